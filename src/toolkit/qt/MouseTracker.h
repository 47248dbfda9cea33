#pragma once
#include "toolkit/Types.h"

namespace tk {

class TControl;

// Finds the control under the pointer and, when it changed, performs CM_MOUSELEAVE on the old
// one and CM_MOUSEENTER on the new one. Called on every pointer move and when the loop goes idle.
void UpdateMouseControl();
// The deepest visible, enabled control at a screen position, windowless ones included.
TControl* FindControlAtScreen(TPoint screenPos);

}  // namespace tk
