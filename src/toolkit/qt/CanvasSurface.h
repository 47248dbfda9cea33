#pragma once
// What a canvas draws on: an image, the origin of the canvas' (0, 0) in it, and the clip
// rectangle, both in the image's logical coordinates. An image with a device pixel ratio r holds
// r x r pixels a logical pixel; logical point p is the pixel qRound(p * r) - DeviceOffset, the
// rounding Qt's own aliased fills use, so edges of shapes the toolkit plots and of those Qt
// fills meet without seams. DeviceOffset lets an image hold a part of a larger device grid (a
// back buffer for part of a window) with the window's rounding.

#include <QImage>
#include <QPoint>
#include <QRect>

namespace tk {

struct TCanvasSurface {
  TCanvasSurface() = default;
  TCanvasSurface(QImage* image, QPoint origin, QRect clip, QPoint deviceOffset = {})
      : Image(image), Origin(origin), Clip(clip), DeviceOffset(deviceOffset) {}

  QImage* Image = nullptr;
  QPoint Origin;
  QRect Clip;
  QPoint DeviceOffset;
};

inline qreal PixelRatioOf(const TCanvasSurface& surface) {
  return surface.Image ? surface.Image->devicePixelRatio() : 1.0;
}

// Device coordinate of a logical coordinate at the given ratio.
inline int ToDevicePixel(int logical, qreal ratio) { return ratio == 1.0 ? logical : qRound(logical * ratio); }

// The device pixels of the logical rectangle r at the ratio.
inline QRect DeviceRect(const QRect& r, qreal ratio) {
  const QPoint topLeft(ToDevicePixel(r.left(), ratio), ToDevicePixel(r.top(), ratio));
  const QPoint end(ToDevicePixel(r.left() + r.width(), ratio), ToDevicePixel(r.top() + r.height(), ratio));
  return QRect(topLeft, end - QPoint(1, 1));
}

// The image pixels of the logical rectangle r (in the image's logical coordinates).
inline QRect DeviceRect(const TCanvasSurface& surface, const QRect& r) {
  return DeviceRect(r, PixelRatioOf(surface)).translated(-surface.DeviceOffset);
}

// The image pixels a canvas on the surface may touch.
inline QRect DeviceClip(const TCanvasSurface& surface) {
  if (!surface.Image) return {};
  return DeviceRect(surface, surface.Clip) & surface.Image->rect();
}

}  // namespace tk
