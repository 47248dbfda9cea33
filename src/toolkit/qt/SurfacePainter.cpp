/*
 * Paints on a surface's image in device pixels; the constructor leaves the painter inactive if it
 * returns early, and Device() and Logical() use the surface unchecked, so they need a non-null
 * one.
 */
#include "toolkit/qt/SurfacePainter.h"

namespace tk {

TSurfacePainter::TSurfacePainter(const TCanvasSurface* surface) : FSurface(surface) {
  if (!surface || !surface->Image) return;
  const QRect clip = DeviceClip(*surface);
  if (clip.isEmpty()) return;
  QImage& image = *surface->Image;
  QImage* device = &image;
  if (image.devicePixelRatio() != 1) {
    // Wraps the same pixels without copying, so the image's buffer must outlive the painter.
    FView = QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    device = &FView;
  }
  if (!FPainter.begin(device)) return;
  FPainter.setClipRect(clip);
}

QRect TSurfacePainter::Device(const QRect& r) const { return DeviceRect(*FSurface, r.translated(FSurface->Origin)); }

void TSurfacePainter::Logical() {
  const qreal ratio = PixelRatioOf(*FSurface);
  // Points pass through these steps last to first: with Origin 10, ratio 2 and DeviceOffset 4, x =
  // 5 becomes (5 + 10) * 2 - 4 = 26.
  FPainter.translate(-FSurface->DeviceOffset);
  FPainter.scale(ratio, ratio);
  FPainter.translate(FSurface->Origin);
}

}  // namespace tk
