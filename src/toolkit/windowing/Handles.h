#pragma once
// Toolkit use: the handle table. Every windowed control and hidden message window gets a handle;
// messages to a released handle are dropped.

#include <functional>

#include "toolkit/windowing/Messages.h"

namespace tk {

using TMessageTarget = std::function<void(TMessage&)>;
HWND RegisterHandle(TMessageTarget target);
// Also stops the handle's timers.
void ReleaseHandle(HWND handle);
bool DeliverToHandle(HWND handle, TMessage& message);
bool HandleExists(HWND handle);
// The Qt side: stops every timer of the handle.
void KillTimersOf(HWND handle);

}  // namespace tk
