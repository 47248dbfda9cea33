#pragma once
// Test seams. None of them is reachable from the program's inputs: only code can use them.
// Bodies in the core files whose state they set, in qt/ (the message-box responder, the pointer,
// timers) and, for the helpers that only drive Qt, in qt/Test*.cpp, a library of their own that
// only tests and benchmarks link (toolkit_testing).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/base/Types.h"
#include "toolkit/windowing/Accessibility.h"
#include "toolkit/windowing/Messages.h"
#include "toolkit/windowing/Screen.h"

namespace tk {

class TBitmap;
class TCustomForm;
class TWinControl;

namespace testing {

// What GetCursorPos answers; none returns to the real pointer.
void SetCursorPos(std::optional<TPoint> pos);
// Sets the pointer position and runs the check a real pointer move runs, in the application's
// pointer router.
void MovePointer(TPoint pos);

struct TMessageBoxRequest {
  std::string Text;
  std::string Caption;
  unsigned Flags = 0;
};
// Answers message boxes without showing them; each request is recorded. None shows them again.
void SetMessageBoxResponder(std::function<int(const TMessageBoxRequest&)> responder);
const std::vector<TMessageBoxRequest>& MessageBoxRequests();
void ClearMessageBoxRequests();

// Screen size that Screen reports, as one monitor; none returns to the real screen.
void SetScreenSize(std::optional<TPoint> size);
// Monitors that Screen reports; none returns to the real ones.
void SetMonitors(std::optional<std::vector<TMonitor>> monitors);

// Runs the event loop (idle included) until the condition holds or the time is up; answers
// whether the condition held.
bool RunUntil(const std::function<bool()>& condition, int timeoutMs);
void RunFor(int ms);
// Handles every event already queued (paints included) without waiting for more.
void ProcessPendingEvents();

// Called with each windowed control whose window paints (its paint handler runs); none stops.
void SetPaintObserver(std::function<void(TWinControl*)> observer);

// The control's window as it is painted now, children included.
void GrabControl(TWinControl* control, TBitmap& out);
// The same, painted for a screen of the given device pixel ratio: out holds the device pixels.
void GrabControlAt(TWinControl* control, double pixelRatio, TBitmap& out);
// What the screen shows of a parentless control's window, shown and painted first.
void GrabFromScreen(TWinControl* control, TBitmap& out);
// Whether the window system shows the top-level window of the control (mapped and exposed).
bool IsExposed(TWinControl* control);

// Presses and releases a key (VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE, the arrows; a letter,
// digit or function key without the character it would type) as the window system would: it
// goes to the form window's focused widget (the window itself when none), and on to its parents
// while nobody takes it. Raises for another key.
void SendKey(TCustomForm* form, unsigned key, TShiftState shift = {});
// Presses and releases the left mouse button at the middle of the control's window.
void ClickWindow(TWinControl* control);

// While set, SetTimer fails (answers 0) as when the system has no timer left.
void SetTimerFailure(bool fail);
// The period of the window's running timer, none when it does not run.
std::optional<unsigned> TimerPeriod(HWND wnd, UINT_PTR id);
// How many window timers run, of all windows.
int ActiveTimerCount();

// Hears every change that accessible objects report to the platform (with the states that
// changed, for a change of state); none stops listening.
void SetAccessibleChangeObserver(
    std::function<void(const TAccessibleObject&, TAccessibleChange, TAccessibleState)> observer);

}  // namespace testing
}  // namespace tk
