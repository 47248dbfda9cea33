#pragma once
// Where the pointer is.
// Body in qt/QtPointerHost.cpp.

#include "toolkit/base/Types.h"

namespace tk {

// The pointer's screen position; answers false, and leaves nothing written, when point is none.
bool GetCursorPos(TPoint* point);

}  // namespace tk
