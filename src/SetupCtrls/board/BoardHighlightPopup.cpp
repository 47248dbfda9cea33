// A circle's popup: built on first use around the circle's content panel, its buttons and its
// activation bound to the circle, placed where the panel was designed relative to the board image,
// and the way "Previous" and "Next" step through the circles of the menu group.
#include <algorithm>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/DipSwitch.h"
#include "SetupCtrls/board/RadioPanel.h"
#include "SetupCtrls/windows/PopupForm.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/controls/TextFit.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/Screen.h"
#include "toolkit/windowing/WinControl.h"

using namespace tk;

namespace {

// The popup of a circle without a panel, and the least a popup is (outer sizes).
constexpr int DefaultWidth = 194, DefaultHeight = 141;
constexpr int LeastWidth = 194, LeastHeight = 122;
constexpr int DefaultMemoHeight = 58;
// The rows below the panel: memo gap, buttons and status bar (Done's top is CH - 44).
constexpr int RowsBelowMemo = 51;
// Where a popup without a panel goes: this far below the board image's bottom edge.
constexpr int GapBelowBoard = 38;

// The start that keeps [start, start + size) on [low, high): one correction, so a window larger
// than the work area starts before it.
int KeptOnScreen(int start, int size, int low, int high) {
  if (start < low) return low;
  if (start + size > high) return high - size;
  return start;
}

// The banks of switches anywhere in the panel are named after the popup from now on.
void TitleBanks(const TWinControl& parent, const std::string& title) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* child = parent.Controls(i);
    if (auto* bank = dynamic_cast<TDipSwitch*>(child))
      bank->SetBankTitle(title);
    else if (const auto* holder = dynamic_cast<const TWinControl*>(child))
      TitleBanks(*holder, title);
  }
}

}  // namespace

void TBoardHighlight::ShowPopup() {
  if (TPopupForm* popup = FPopup.Get()) {
    // A hidden popup comes back unpinned, and at its content, not at the control used last.
    const bool wasHidden = !popup->Visible();
    if (wasHidden) FPinned = false;
    popup->Show();
    if (wasHidden) FocusPopupContent();
    return;
  }
  // A linked circle that owns the group's popup shows it through the relayed notification.
  for (const TControlRef& ref : LinkedCircles())
    if (const auto* circle = static_cast<const TBoardHighlight*>(ref.Get()); circle && circle->FPopup.Get()) return;
  BuildPopup();
}

void TBoardHighlight::BuildPopup() {
  auto* popup = new TPopupForm(this);
  FPopup.Set(popup);
  // Unbound again by the destructor, which frees the popup before the circle goes.
  popup->Handlers = {[this](TObject* sender) { PreviousClick(sender); }, [this](TObject* sender) { NextClick(sender); },
                     [this](TObject* sender) { DoneClick(sender); },
                     // The circles show the active look.
                     [this](bool active) { SetPopupActive(active, true); }};
  popup->SetBorderStyle(bsSizeToolWin);
  popup->SetFormStyle(fsStayOnTop);
  FPinned = false;
  TRadioPanel* panel = RadioPanel();
  int memoHeight = DefaultMemoHeight, panelLeft = 0, panelTop = 0;
  if (panel) {
    memoHeight = panel->MemoHeight();
    popup->OnActivate = panel->OnActivate();
    popup->OnDeactivate = panel->OnDeactivate();
    panelLeft = panel->Left();
    panelTop = panel->Top();
    panel->SetBounds(0, 0, panel->Width(), panel->Height());
    // A longer text widens the panel, and the popup with it; its left edge stays beside the circle.
    GrowToFitTexts(*panel);
    popup->SetClientSize(panel->Width(), panel->Height() + memoHeight + RowsBelowMemo);
    // Shown only once in the popup: shown on the main window first, its windows would be made
    // and laid out there, and then moved over, and the main window repainted where it had been.
    panel->SetParent(popup);
    panel->SetAnchors(panel->FinalAnchors());
    panel->SetInPopup(true);
    TitleBanks(*panel, FPopupCaption);
    panel->SetVisible(true);
  } else {
    popup->SetBounds(popup->Left(), popup->Top(), DefaultWidth, DefaultHeight);
  }
  popup->SetCaption(FPopupCaption);
  popup->SetBounds(popup->Left(), popup->Top(), std::max(LeastWidth, popup->Width()),
                   std::max(LeastHeight, popup->Height()));
  // The popup may grow but not shrink below its first size.
  popup->Constraints()->SetMinWidth(popup->Width());
  popup->Constraints()->SetMinHeight(popup->Height());
  popup->SetTag(FHighlightType);
  popup->SetPosition(poDesigned);
  // Placed afresh each time it is shown, and while shown whenever the main window moves, so that
  // it stays beside its circle wherever the circle goes.
  popup->SetPlacement([this, panelLeft, panelTop] { return PopupPlace(panelLeft, panelTop); });
  popup->OnClose = [this](TObject* sender, TCloseAction& action) { PopupClosed(sender, action); };
  TMemo* memo = popup->CreateControls(memoHeight);
  if (panel) {
    memo->Lines()->Assign(*panel->Lines());
    panel->SetPopupMemo(memo);
  }
  popup->Show();
  FocusPopupContent();
}

// A panel takes the focus on behalf of its first control; one without any leaves it to "Done".
void TBoardHighlight::FocusPopupContent() {
  TPopupForm* popup = FPopup.Get();
  if (!popup) return;
  popup->SetActiveControl(nullptr);
  if (TRadioPanel* panel = RadioPanel(); panel && panel->Parent() == popup) panel->SetFocus();
  if (!popup->ActiveControl()) popup->DoneButton()->SetFocus();
}

// The panel's designed place on the main window, moved as far as the board image has moved since
// its first paint; a popup without a panel goes below the board image. The place is a point of
// the board image's parent's client area, turned into screen coordinates, and kept on the work
// area of the monitor the circle is on, clear of the desktop's panels.
TPoint TBoardHighlight::PopupPlace(int panelLeft, int panelTop) const {
  const TPopupForm* popup = FPopup.Get();
  TControl* board = Parent();
  if (!popup || !board) return {};
  // Asked first: the board image centres itself on the way, as it will be painted (the main window
  // may have changed size a moment ago).
  const TPoint moved = ParentIsBoardImage() ? static_cast<TBoardImage*>(board)->MovedSinceFirstPaint() : TPoint{0, 0};
  TPoint place{board->Left(), board->Top()};
  if (!RadioPanel())
    place.Y += board->Height() + GapBelowBoard;
  else if (ParentIsBoardImage())
    place = {panelLeft + moved.X, panelTop + moved.Y};
  if (const TWinControl* host = board->Parent()) place = host->ClientToScreen(place);
  const TRect area = Screen->MonitorFromPoint(ClientToScreen({Width() / 2, Height() / 2})).WorkareaRect;
  return {KeptOnScreen(place.X, popup->Width(), area.Left, area.Right),
          KeptOnScreen(place.Y, popup->Height(), area.Top, area.Bottom)};
}

void TBoardHighlight::PopupClosed(TObject*, TCloseAction&) {
  SetMenuCheck(false);
  if (TPopupForm* popup = FPopup.Get()) popup->SetCloseOnLeave(false);
  Unlight();
  for (const TControlRef& circle : LinkedCircles())
    if (auto* linked = static_cast<TBoardHighlight*>(circle.Get())) linked->Unlight();
  PinnedStateChanged();
}

void TBoardHighlight::ClosePopup() {
  if (TPopupForm* popup = FPopup.Get()) popup->Close();
}

void TBoardHighlight::DoneClick(TObject*) { ClosePopup(); }

void TBoardHighlight::PreviousClick(TObject*) { StepInMenu(-1); }

void TBoardHighlight::NextClick(TObject*) { StepInMenu(1); }

void TBoardHighlight::StepInMenu(int step) {
  TMenuItem* item = MenuItem();
  if (!item) return;
  TMenuItem* group = item->Parent();
  const int count = group->Count();
  const int target = (group->IndexOf(item) + step + count) % count;
  ClosePopup();
  // The target's handler is its circle's MenuItemClick: with a circle as sender it opens that
  // circle's popup and pins it.
  if (target < group->Count())
    if (TNotifyEvent handler = group->Items(target)->OnClick) handler(this);
}
