#pragma once
// One-pixel lines as Windows draws them, which Qt's cosmetic pen cannot be made to do: the end
// point is always left out, whichever way the line runs. On a surface of ratio r each logical
// pixel of the line covers its r x r device pixels.

#include <QImage>
#include <QPoint>
#include <QRect>

#include "toolkit/graphics/GraphicsObjects.h"
#include "toolkit/qt/CanvasSurface.h"

namespace tk {

class TLinePlotter {
 public:
  TLinePlotter(const TCanvasSurface& surface, TColor color, TPenStyle style);
  // Plots from `from` towards `to` (canvas coordinates), leaving `to` out. The dash pattern runs
  // on across consecutive lines of one plotter, so an outline's rhythm continues round corners.
  void Line(QPoint from, QPoint to);
  // Outlines the outer pixels of r, each once.
  void Frame(const QRect& r);

 private:
  void Plot(QPoint p);
  TCanvasSurface FSurface;
  QRect FClip;  // device pixels
  QRgb FColor;
  const int* FPattern;  // alternating on and off run lengths, ending in 0; nullptr for solid
  int FStep = 0;
};

}  // namespace tk
