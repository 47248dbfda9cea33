// How a circle paints: its three looks made once from what its parent has painted beneath it, at
// the first paint that shows the whole circle (which also lists the circle in the board menu), and
// made again at a new pixel ratio or after a change of the system colours; every paint copies one
// of them, with the keyboard's frame on top where the board shows it.
#include <utility>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "toolkit/graphics/Canvas.h"

using namespace tk;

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
