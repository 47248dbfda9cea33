#pragma once
// A QPainter on a canvas surface for one operation, clipped to the surface's clip. It starts in
// device pixels, for fills that must cover exactly the pixels the toolkit plots; Logical() turns
// it to the canvas' coordinates for text, pictures and wide pens, which Qt then draws at the
// device resolution.

#include <QImage>
#include <QPainter>

#include "toolkit/qt/CanvasSurface.h"

namespace tk {

class TSurfacePainter {
 public:
  explicit TSurfacePainter(const TCanvasSurface* surface);
  TSurfacePainter(const TSurfacePainter&) = delete;
  TSurfacePainter& operator=(const TSurfacePainter&) = delete;

  // False when there is nothing to paint on (no surface, or an empty clip).
  bool Active() const { return FPainter.isActive(); }
  QPainter& Painter() { return FPainter; }
  // Device rectangle of r in canvas coordinates.
  QRect Device(const QRect& r) const;
  void Logical();

 private:
  const TCanvasSurface* FSurface;
  // The surface's pixels seen at ratio 1, so that device coordinates are the painter's own (an
  // image at ratio 1 is painted on directly).
  QImage FView;
  QPainter FPainter;
};

}  // namespace tk
