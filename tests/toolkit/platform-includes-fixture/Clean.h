#pragma once
// A platform-neutral header as the check wants it; a comment naming "toolkit/qt/Canvas.h" or
// <QImage> is no include.
#include <vector>

#include "toolkit/base/Types.h"
