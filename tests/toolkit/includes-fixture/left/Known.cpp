// A back edge the floors let through until it is removed.
#include "top/Top.h"
