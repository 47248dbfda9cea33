#pragma once
// A platform-neutral header as the check wants it; a comment naming "toolkit/qt/Canvas.h",
// <QImage> or "top/Top.h" is no include.
#include <vector>

#include "base/Words.h"
