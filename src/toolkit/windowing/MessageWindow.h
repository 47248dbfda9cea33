#pragma once
// Hidden message windows and their timers: a window that is only a handle and a method, for
// components that need messages (posted ones, WM_TIMER) without anything on screen.
// Body in MessageWindow.cpp (handle-table entries) and qt/Timers.cpp (the timers).

#include <cstddef>
#include <functional>

#include "toolkit/windowing/Messages.h"

namespace tk {

using TWndMethod = std::function<void(TMessage&)>;

// A new handle whose messages go to the method. Handles are never reused.
HWND AllocateHWnd(TWndMethod method);
// Stops the window's timers and releases the handle: nothing reaches the method afterwards,
// posted messages still queued included.
void DeallocateHWnd(HWND wnd);

// Starts timer `id` of the window: WM_TIMER (WParam = id, LParam = 0) reaches the window every
// elapseMs milliseconds (at least 10) on the user-interface thread, modal loops included.
// Setting a running timer again restarts its period. Answers the id, or 0 when the timer could
// not be started (an unknown window, an id of 0, no event loop). Callbacks are not supported.
UINT_PTR SetTimer(HWND wnd, UINT_PTR id, unsigned elapseMs, std::nullptr_t timerFunc = nullptr);
// Stops the timer; answers whether it was running.
bool KillTimer(HWND wnd, UINT_PTR id);
// The default handling of a message that a window's method does not handle: none, result 0.
LRESULT DefWindowProcA(HWND wnd, unsigned msg, WPARAM wparam, LPARAM lparam);

}  // namespace tk
