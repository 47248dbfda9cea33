#pragma once
// A drawing surface with a pen, a brush and a font. A canvas draws either into a bitmap it
// belongs to, or, while a control paints, into the back buffer of that paint at the control's
// place. Outside a paint a control's canvas has no surface and its operations do nothing.
// Body in qt/QtCanvas.cpp (a QPainter on a QImage surface).

#include <memory>
#include <string>

#include "toolkit/base/Types.h"
#include "toolkit/graphics/GraphicsObjects.h"

namespace tk {

class TGraphic;
struct TCanvasSurface;  // the backend's view of a QImage with origin and clip

class TCanvas {
 public:
  TCanvas();
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen* Pen() { return &FPen; }
  TBrush* Brush() { return &FBrush; }
  TFont* Font() { return &FFont; }

  // Fills the inside with the brush, then outlines columns left..right-1, rows top..bottom-1
  // with the pen.
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // Text with its top-left corner at (x, y); the background is the brush unless it is clear.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& dest, TGraphic* graphic);
  // Plain copy of the source canvas' rectangle into this canvas' rectangle (scaled when sizes differ).
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);
  // Outside the clip, or without a surface, Pixel answers CLR_INVALID and SetPixel does nothing.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);
  bool HasSurface() const;
  // Device pixels a logical pixel of the surface: 1 on an ordinary screen and in a plain
  // bitmap, 1.5 or 2 on a scaled screen. Coordinates stay logical whatever the ratio.
  double PixelRatio() const;

  // Toolkit use: the backend points a canvas at the surface it should draw on.
  void BindSurface(const TCanvasSurface* surface);
  // Toolkit use: draws on the parent's surface with this canvas' (0, 0) at origin and clipped to
  // clip (both in the parent's coordinates, the clip within the parent's own); a parent without
  // a surface leaves this canvas without one.
  void BindToPart(const TCanvas& parent, TPoint origin, const TRect& clip);
  const TCanvasSurface* Surface() const { return FSurface.get(); }

 private:
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
  TPoint FPenPos;
  std::unique_ptr<TCanvasSurface> FSurface;
};

constexpr TColor CLR_INVALID = 0xFFFFFFFF;

enum TRasterOp : unsigned { SRCCOPY = 0x00CC0020 };
// Copies a w x h block from the source canvas at (sx, sy) to the destination at (x, y);
// false when either canvas has no surface.
bool BitBlt(TCanvas* dest, int x, int y, int w, int h, TCanvas* source, int sx, int sy, TRasterOp rop);

}  // namespace tk
