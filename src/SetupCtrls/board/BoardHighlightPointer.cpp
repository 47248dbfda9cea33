// How a circle answers the pointer: entering shows the popup, leaving closes it unless the
// pointer went into the popup or the popup is pinned; a click pins it. Linked circles hear of
// every notification that the toolkit sends one of them. The same message handler has the
// looks made again when the system colours change.
#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/windows/PopupForm.h"

using namespace tk;

void TBoardHighlight::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CM_MOUSEENTER:
      MouseEnter(message);
      return;
    case CM_MOUSELEAVE:
      MouseLeave(message);
      return;
    case CM_SYSCOLORCHANGE:
      // The parent's window repaints the circle.
      FLooksStale = true;
      return;
    default:
      TGraphicControl::WndProc(message);
  }
}

void TBoardHighlight::SendToLinked(unsigned msg) {
  for (const TControlRef& circle : LinkedCircles())
    if (TControl* control = circle.Get()) control->Perform(msg, RelayedNotification, 0);
}

void TBoardHighlight::MouseEnter(TMessage& message) {
  if (FLit) return;
  Light();
  if (FCreatePopup) ShowPopup();
  if (message.WParam == RelayedNotification) return;
  SendToLinked(CM_MOUSEENTER);
}

void TBoardHighlight::MouseLeave(TMessage& message) {
  if (!FLit) return;
  TPopupForm* popup = FPopup.Get();
  if (popup && !FPinned) {
    if (popup->ContainsPointer()) {
      // Into the popup: it stays until the pointer leaves it.
      popup->SetCloseOnLeave(true);
      PinPopup();
    } else {
      popup->Close();
    }
  }
  if (message.WParam == RelayedNotification) return;
  SendToLinked(CM_MOUSELEAVE);
}

// The pointer's entry has already lit the circle and opened its popup; the click runs OnClick,
// then pins. A popup that was closed while the pointer stayed on the circle left it unlit: a
// CM_MOUSEENTER of the toolkit's own kind (first parameter 0) lights it and its linked circles
// and opens the popup again first. The pin checks the menu item and, on a board image, gives the
// popup the focus; the user sees the popup stay open when the pointer leaves.
void TBoardHighlight::Click() {
  const TControlRef self = Ref();
  TGraphicControl::Click();
  if (!self.Get()) return;
  if (!FLit) Perform(CM_MOUSEENTER, 0, 0);
  PinPopup();
}

// The pointer's enter, click and leave in turn, handed to the handlers directly: the enter lights
// the circle and its linked circles and opens the popup, the click runs OnClick and pins the popup
// (checking the menu item), and the leave finds it pinned and leaves it open. The user sees the
// popup open and pinned with the circle lit, as after a real click. Each step may free the circle
// (its handlers run user code).
void TBoardHighlight::OpenAndPin() {
  const TControlRef self = Ref();
  TMessage enter{CM_MOUSEENTER, 0, 0, 0};
  MouseEnter(enter);
  if (!self.Get()) return;
  Click();
  if (!self.Get()) return;
  TMessage leave{CM_MOUSELEAVE, 0, 0, 0};
  MouseLeave(leave);
}

bool TBoardHighlight::PopupPinned() const {
  const auto pinned = [](const TBoardHighlight* circle) {
    const TPopupForm* popup = circle->FPopup.Get();
    return circle->FPinned && popup && popup->Visible();
  };
  if (pinned(this)) return true;
  for (const TControlRef& circle : LinkedCircles())
    if (pinned(static_cast<const TBoardHighlight*>(circle.Get()))) return true;
  return false;
}

void TBoardHighlight::PinPopup() {
  if (FPopup.Get()) {
    FPinned = true;
    SetMenuCheck(true);
  }
  for (const TControlRef& circle : LinkedCircles())
    if (auto* linked = static_cast<TBoardHighlight*>(circle.Get())) linked->PinAndFocus();
  PinnedStateChanged();
}

void TBoardHighlight::PinAndFocus() {
  TPopupForm* popup = FPopup.Get();
  if (!popup) return;
  FPinned = true;
  SetMenuCheck(true);
  popup->SetFocus();
}
