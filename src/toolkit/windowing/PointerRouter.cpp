#include "toolkit/windowing/PointerRouter.h"

#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/PointerHost.h"
#include "toolkit/windowing/WinControl.h"

namespace tk {

namespace {

bool IsButtonDown(unsigned msg) {
  return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK;
}

bool IsButtonUp(unsigned msg) { return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP; }

bool AnyButtonHeld(TShiftState shift) { return !(shift * TShiftState{ssLeft, ssRight, ssMiddle}).Empty(); }

// A client position of window as a client position of target. The capturing control is normally
// inside the window that reports the message; any other control goes by way of the screen.
TPoint TranslateInto(const TControl* target, const TWinControl* window, TPoint pos) {
  TPoint p = pos;
  for (const TControl* c = target; c; c = c->Parent()) {
    if (c == window) return p;
    p = {p.X - c->Left(), p.Y - c->Top()};
  }
  return target->ScreenToClient(window->ClientToScreen(pos));
}

}  // namespace

TControl* TPointerRouter::ControlAtScreen(TPoint screenPos) const {
  TCustomForm* form = FHost.FormAt(screenPos);
  if (!form || !form->Visible() || !form->Enabled()) return nullptr;
  TPoint p = form->ScreenToClient(screenPos);
  // The menu bar and the frame belong to the form itself.
  if (!PtInRect(form->ClientRect(), p)) return form;
  TControl* found = form;
  for (auto* container = static_cast<TWinControl*>(form); container;) {
    TControl* child = container->ControlAtPos(p, false, true);
    if (!child) break;
    found = child;
    p = {p.X - child->Left(), p.Y - child->Top()};
    container = dynamic_cast<TWinControl*>(child);
  }
  return found;
}

void TPointerRouter::UpdateMouseControl() {
  TControl* now = FHost.PointerMayBeOverForm() ? ControlAtScreen(FHost.CursorPos()) : nullptr;
  TControl* before = FMouseControl.Get();
  if (now == before) return;
  // The new control is current before anyone hears of it, so a check run from inside a handler
  // sees no change. The leave handler may free the new control: hold it by reference.
  FMouseControl = now ? now->Ref() : TControlRef();
  TControlRef entered = FMouseControl;
  if (before) before->Perform(CM_MOUSELEAVE, 0, 0);
  if (TControl* target = entered.Get()) target->Perform(CM_MOUSEENTER, 0, 0);
}

void TPointerRouter::RouteMouseMessage(TWinControl* window, unsigned msg, TShiftState shift, TPoint pos) {
  TControl* target = FCapture.Get();
  if (!target) target = window->ControlAtPos(pos, false, false);
  if (!target) target = window;
  // Settled before delivery: the handler may free the target, the window or both.
  if (IsButtonDown(msg) && !FCapture.Get()) FCapture = target->Ref();
  if (IsButtonUp(msg) && !AnyButtonHeld(shift)) FCapture = TControlRef();
  TPoint p = TranslateInto(target, window, pos);
  target->Perform(msg, shift.Bits(), MakePointParam(p.X, p.Y));
}

}  // namespace tk
