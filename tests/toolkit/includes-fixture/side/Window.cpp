// A platform side: it may include the platform's headers and every floor below.
#include <QImage>
#include "top/Top.h"
