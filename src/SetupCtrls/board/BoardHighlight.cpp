#include "SetupCtrls/board/BoardHighlight.h"

#include <algorithm>
#include <typeinfo>

#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/RadioPanel.h"
#include "SetupCtrls/windows/PopupForm.h"
#include "toolkit/windowing/Menus.h"

using namespace tk;

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string RemoveAmpersands(std::string text) {
  std::erase(text, '&');
  return text;
}

std::string MakeIdentifier(std::string text) {
  const auto start = std::find_if(text.begin(), text.end(), [](char c) { return IsAsciiLetter(c) || c == '_'; });
  text.erase(text.begin(), start);
  if (text.empty()) return text;
  text.erase(std::remove_if(text.begin() + 1, text.end(),
                            [](char c) { return !IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_'; }),
             text.end());
  return text;
}

TBoardHighlight::TBoardHighlight(TComponent* AOwner)
    : TGraphicControl(AOwner),
      FNormalImage(std::make_unique<TBitmap>()),
      FBrightImage(std::make_unique<TBitmap>()),
      FHotImage(std::make_unique<TBitmap>()) {
  FControlStyle.Include(csReplicatable);
  SetBounds(Left(), Top(), 65, 65);
  SetHighlightType(htSettings);
}

// The popup goes first, while the circle is whole, and unbound: its going reaches no circle.
TBoardHighlight::~TBoardHighlight() {
  if (TPopupForm* popup = FPopup.Get()) {
    popup->Handlers = {};
    delete popup;
  }
}

void TBoardHighlight::SetHighlightType(THighlightType v) {
  if (v == FHighlightType) return;
  FHighlightType = v;
  const TKindLook look = LookOf(v);
  FHighlightColor = look.Color;
  FNormalStrength = look.Normal;
  FHotStrength = look.Hot;
  FBrightStrength = look.Bright;
  Invalidate();
}

TRadioPanel* TBoardHighlight::RadioPanel() const { return FRadioPanel.Get(); }

TMainMenu* TBoardHighlight::BoardMenu() const { return FBoardMenu.Get(); }

void TBoardHighlight::SetTitle(const std::string& v) {
  if (v == FTitle) return;
  FTitle = v;
  FPopupCaption = RemoveAmpersands(v);
  FMenuNameStem = MakeIdentifier(v);
  AccessibleChanged(TAccessibleChange::Name);
}

// Classes derived from the board image or from the circle do not take part in linking.
bool TBoardHighlight::ParentIsBoardImage() const {
  const tk::TWinControl* parent = Parent();
  return parent && typeid(*parent) == typeid(TBoardImage);
}

bool TBoardHighlight::IsLinkedWith(const TControl* other) const {
  if (!other || other->Parent() != Parent() || !ParentIsBoardImage()) return false;
  if (typeid(*this) != typeid(TBoardHighlight) || typeid(*other) != typeid(TBoardHighlight)) return false;
  return SharesTitleAndKind(*static_cast<const TBoardHighlight*>(other));
}

bool TBoardHighlight::SharesTitleAndKind(const TBoardHighlight& other) const {
  return other.FTitle == FTitle && other.FHighlightType == FHighlightType;
}

void TBoardHighlight::SetPopupActive(bool Active, bool Relay) {
  FPopupActive = Active;
  BringToFront();
  Invalidate();
  if (!Relay || !ParentIsBoardImage()) return;
  // Each linked circle moves to the end of the list when it comes to the front, so the list
  // shrinks by one from our point of view and the same index is looked at again.
  TWinControl* parent = Parent();
  int n = parent->ControlCount();
  int i = 0;
  while (i < n) {
    TControl* child = parent->Controls(i);
    if (child != this && IsLinkedWith(child)) {
      static_cast<TBoardHighlight*>(child)->SetPopupActive(Active, false);
      --n;
    } else {
      ++i;
    }
  }
}

void TBoardHighlight::Light() {
  FLit = true;
  Invalidate();
}

void TBoardHighlight::Unlight() {
  FLit = false;
  Invalidate();
}

std::vector<TControlRef> TBoardHighlight::LinkedCircles() const {
  std::vector<TControlRef> circles;
  if (!ParentIsBoardImage()) return circles;
  const TWinControl* parent = Parent();
  for (int i = 0; i < parent->ControlCount(); ++i)
    if (IsLinkedWith(parent->Controls(i))) circles.push_back(parent->Controls(i)->Ref());
  return circles;
}

void TBoardHighlight::PinnedStateChanged() const {
  const TAccessibleState pinState{asChecked, asPressed};
  AccessibleChanged(TAccessibleChange::State, pinState);
  for (const TControlRef& circle : LinkedCircles())
    if (const TControl* linked = circle.Get(); linked && linked != this)
      static_cast<const TBoardHighlight*>(linked)->AccessibleChanged(TAccessibleChange::State, pinState);
}

TMenuItem* TBoardHighlight::MenuItem() const {
  if (TMenuItem* own = FMenuItem.Get()) return own;
  for (const TControlRef& ref : LinkedCircles())
    if (const auto* circle = static_cast<const TBoardHighlight*>(ref.Get()))
      if (TMenuItem* shared = circle->FMenuItem.Get()) return shared;
  return nullptr;
}

void TBoardHighlight::SetMenuCheck(bool Value) {
  if (TMenuItem* item = MenuItem()) item->SetChecked(Value);
}

// The question that a form designer would ask about linked circles has no place at run time.
// The rule asks for linking's title and kind only, not IsLinkedWith's place and class: it holds
// on any parent, and for a derived circle taking the panel too.
void TBoardHighlight::SetRadioPanel(TRadioPanel* v) {
  if (v == FRadioPanel.Get()) return;
  if (v && Parent()) {
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
      const TControl* child = Parent()->Controls(i);
      if (child == this || typeid(*child) != typeid(TBoardHighlight)) continue;
      const auto* other = static_cast<const TBoardHighlight*>(child);
      if (other->RadioPanel() == v && !SharesTitleAndKind(*other)) return;
    }
  }
  FRadioPanel.Set(v);
}

void TBoardHighlight::SetRadioPanelDirect(TRadioPanel* v) { FRadioPanel.Set(v); }

TPopupForm* TBoardHighlight::Popup() const { return FPopup.Get(); }
