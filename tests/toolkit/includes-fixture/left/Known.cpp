// A back edge the floors let through until it is removed; it lets through no other.
#include "top/Top.h"
#include "right/Right.h"
