#include "SetupCtrls/board/BoardHighlight.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/RadioPanel.h"
#include "SetupCtrls/windows/PopupForm.h"
#include "toolkit/graphics/Canvas.h"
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

void TBoardHighlight::RenderImages() {
  const int w = Width(), h = Height();
  struct TLook {
    TBitmap& Image;
    bool RingMode;
    float Strength;
  };
  const TLook looks[] = {{*FNormalImage, false, FNormalStrength},
                         {*FBrightImage, true, FBrightStrength},
                         {*FHotImage, false, FHotStrength}};
  // At the screen's pixel ratio, so that the looks are made from the photograph as it is shown.
  const double ratio = Canvas()->PixelRatio();
  for (const TLook& look : looks) look.Image.SetLogicalSize(w, h, ratio);
  for (const TLook& look : looks) {
    BitBlt(look.Image.Canvas(), 0, 0, w, h, Canvas(), 0, 0, SRCCOPY);
    ApplyHighlightEffect(look.Image, look.Image.Width() - 1, look.Image.Height() - 1, look.RingMode, FHighlightColor,
                         look.Strength);
  }
}

// The board menu is taken here rather than when the circle is read: the board image's Menu
// is a reference and may be linked after the circle.
void TBoardHighlight::Initialize() {
  RenderImages();
  FBoardMenu.Set(ParentIsBoardImage() ? static_cast<TBoardImage*>(Parent())->Menu() : nullptr);
  RegisterInMenu();
}

TBitmap& TBoardHighlight::CurrentImage() {
  if (FLit && FPopupActive) return *FBrightImage;
  if (FLit || FPopupActive) return *FHotImage;
  return *FNormalImage;
}

// The canvas is clipped to what this paint shows, and the clip is a rectangle: when both corners
// of the circle's part inside its parent answer a colour, all of that part is shown.
bool TBoardHighlight::PaintCoversCircle() {
  TRect shown = BoundsRect();
  if (Parent()) shown = IntersectRect(shown, Parent()->ClientRect());
  if (shown.IsEmpty()) return true;
  const TCanvas* canvas = Canvas();
  return canvas->Pixel(shown.Left - Left(), shown.Top - Top()) != CLR_INVALID &&
         canvas->Pixel(shown.Right - 1 - Left(), shown.Bottom - 1 - Top()) != CLR_INVALID;
}

void TBoardHighlight::Paint() {
  if (IsDesigning()) {
    RenderImages();
  } else if (!FInitialized || FLooksStale || FNormalImage->PixelRatio() != Canvas()->PixelRatio()) {
    // Looks rendered from a part of the circle would carry never-painted pixels for the whole
    // run: a paint that shows only a part (a partly covered window) shows the photograph there
    // as it is and asks for the whole circle. The looks are made again when the window has gone
    // to a screen of another pixel ratio, or the system colours changed.
    if (!PaintCoversCircle()) {
      Invalidate();
      return;
    }
    if (FInitialized)
      RenderImages();
    else
      Initialize();
    FInitialized = true;
    FLooksStale = false;
  }
  BitBlt(Canvas(), 0, 0, Width(), Height(), CurrentImage().Canvas(), 0, 0, SRCCOPY);
  if (const auto* board = dynamic_cast<const TBoardImage*>(Parent()); board && board->ShowsKeyboardFocus(this))
    DrawFocusFrame();
}

// Dots of white over a black line: seen on the photograph's dark and light parts alike.
void TBoardHighlight::DrawFocusFrame() {
  TCanvas& canvas = *Canvas();
  canvas.Brush()->SetStyle(bsClear);
  canvas.Pen()->SetWidth(1);
  for (const auto& [style, colour] : {std::pair{psSolid, clBlack}, std::pair{psDot, clWhite}}) {
    canvas.Pen()->SetStyle(style);
    canvas.Pen()->SetColor(colour);
    canvas.Rectangle(0, 0, Width(), Height());
  }
}
