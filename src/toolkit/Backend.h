#pragma once
// Internal: the few calls platform-neutral toolkit code makes into the Qt side besides a
// control's own backend.

#include <functional>
#include <memory>

#include "toolkit/Messages.h"
#include "toolkit/Types.h"

namespace tk {

class TControl;
class TWidgetBackend;
class TWinControl;

// A plain window whose paint runs the control's PaintHandler.
std::unique_ptr<TWidgetBackend> CreatePaintBackend(TWinControl* control);

// Handles: every windowed control and hidden message window gets one; messages to a released
// handle are dropped.
using TMessageTarget = std::function<void(TMessage&)>;
HWND RegisterHandle(TMessageTarget target);
void ReleaseHandle(HWND handle);
bool DeliverToHandle(HWND handle, TMessage& message);
bool HandleExists(HWND handle);

}  // namespace tk
