#include "SetupCtrls/BoardHighlight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/RadioPanel.h"
#include "toolkit/Canvas.h"
#include "toolkit/Menus.h"

using namespace tk;

namespace {

struct TKindLook {
  TColor Color;
  float Normal;
  float Hot;
  float Bright;
};

TKindLook LookOf(THighlightType kind) {
  switch (kind) {
    case htOptions:
      return {clBlue, 0.25f, 0.5f, 1.0f};
    case htCalibration:
      return {clRed, 0.5f, 0.75f, 1.0f};
    case htSettings:
      break;
  }
  return {clYellow, 0.5f, 0.75f, 1.0f};
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Squared radius below which a pixel lies in the inner disc, where the weight is constant.
constexpr float InnerDisc = 0.5929f;
constexpr float InnerWeight = 0.16f;

// Weight of the circle's colour at squared radius d in the ring (InnerDisc <= d < 1), before the
// strength applies; in ring mode the pixel may turn white first. Every step is stored as a float on purpose: the looks
// must come out byte for byte the same whatever the compiler would otherwise keep in registers.
float RingWeight(float d, bool ringMode, bool& toWhite) {
  toWhite = false;
  const float r = std::sqrt(d);
  const float offset = std::fabs(r - 0.875f);
  const float spread = 8.0f * offset;
  float w = 1.0f - spread;
  if (!ringMode) return w;
  w = 2.0f * w;
  if (w > 1.0f) {
    toWhite = true;
    w = 2.0f - w;
  }
  return w;
}

// Rounds to the nearest integer, halves to the even neighbour, as nearbyint does in the default
// rounding mode, without its call (which saves and restores the floating-point environment) three
// times a pixel. Adding 1.5 * 2^23 leaves no fraction bits, so the sum itself rounds; the
// subtraction is exact. Holds for |value| < 2^22, far beyond the bytes blended here.
float RoundHalfEven(float value) {
  constexpr float shift = 12582912.0f;
  const float shifted = value + shift;
  return shifted - shift;
}

std::uint8_t Blend(float picture, float colour, float k, float w) {
  const float kept = picture * k;
  const float added = colour * w;
  const float sum = kept + added;
  return static_cast<std::uint8_t>(RoundHalfEven(sum));
}

// Inside the inner disc the weight is the same for every pixel, so each channel's blend depends
// on the picture's byte alone and is looked up.
using TBlendTable = std::array<std::uint8_t, 256>;

TBlendTable BlendTable(float colour, float k, float w) {
  TBlendTable table;
  for (int byte = 0; byte < 256; ++byte) table[byte] = Blend(static_cast<float>(byte), colour, k, w);
  return table;
}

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

void ApplyHighlightEffect(TBitmap& bitmap, int maxX, int maxY, bool ringMode, TColor color, float strength) {
  // An ellipse one pixel wide or high has no inside: the scale would divide by zero, so such a
  // bitmap stays as it is.
  if (maxX <= 0 || maxY <= 0) return;
  const int lastX = std::min(maxX, bitmap.Width() - 1);
  const int lastY = std::min(maxY, bitmap.Height() - 1);
  if (lastX < 0 || lastY < 0) return;
  const float sx = 2.0f / static_cast<float>(maxX);
  const float sy = 2.0f / static_cast<float>(maxY);
  const float red = GetRValue(color), green = GetGValue(color), blue = GetBValue(color);
  // Each column's share of the squared radius is the same on every row.
  std::vector<float> columnSquares(static_cast<std::size_t>(lastX) + 1);
  for (int x = 0; x <= lastX; ++x) {
    const float xs = static_cast<float>(x) * sx;
    const float u = xs - 1.0f;
    columnSquares[static_cast<std::size_t>(x)] = u * u;
  }
  const float innerW = InnerWeight * strength;
  const float innerK = 1.0f - innerW;
  const TBlendTable innerBlue = BlendTable(blue, innerK, innerW);
  const TBlendTable innerGreen = BlendTable(green, innerK, innerW);
  const TBlendTable innerRed = BlendTable(red, innerK, innerW);
  for (int y = 0; y <= lastY; ++y) {
    const float ys = static_cast<float>(y) * sy;
    const float v = ys - 1.0f;
    const float vv = v * v;
    // Adding a column's square never makes the sum smaller: such a row has no pixel inside.
    if (vv >= 1.0f) continue;
    std::uint8_t* pixel = bitmap.ScanLine(y);
    for (int x = 0; x <= lastX; ++x, pixel += 4) {
      const float d = columnSquares[static_cast<std::size_t>(x)] + vv;
      if (d >= 1.0f) continue;
      if (d < InnerDisc) {
        pixel[0] = innerBlue[pixel[0]];
        pixel[1] = innerGreen[pixel[1]];
        pixel[2] = innerRed[pixel[2]];
        continue;
      }
      bool toWhite = false;
      const float weight = RingWeight(d, ringMode, toWhite);
      const float w = weight * strength;
      const float k = 1.0f - w;
      const float b = toWhite ? 255.0f : pixel[0];
      const float g = toWhite ? 255.0f : pixel[1];
      const float r = toWhite ? 255.0f : pixel[2];
      pixel[0] = Blend(b, blue, k, w);
      pixel[1] = Blend(g, green, k, w);
      pixel[2] = Blend(r, red, k, w);
    }
  }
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

// The popup goes first, while the circle is whole; its handlers find no circle from then on.
TBoardHighlight::~TBoardHighlight() {
  if (TPopupForm* popup = FPopup.Get()) {
    popup->SetHighlight(nullptr);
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
  const auto* circle = static_cast<const TBoardHighlight*>(other);
  return circle->FTitle == FTitle && circle->FHighlightType == FHighlightType;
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
  } else if (!FInitialized || FNormalImage->PixelRatio() != Canvas()->PixelRatio()) {
    // Looks rendered from a part of the circle would carry never-painted pixels for the whole
    // run: a paint that shows only a part (a partly covered window) shows the photograph there
    // as it is and asks for the whole circle. The looks are made again when the window has gone
    // to a screen of another pixel ratio.
    if (!PaintCoversCircle()) {
      Invalidate();
      return;
    }
    if (FInitialized)
      RenderImages();
    else
      Initialize();
    FInitialized = true;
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
