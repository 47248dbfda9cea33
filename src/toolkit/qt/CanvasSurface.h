#pragma once
// What a canvas draws on: an image, the origin of the canvas' (0, 0) in it, and the clip
// rectangle in image coordinates.

#include <QImage>
#include <QPoint>
#include <QRect>

namespace tk {

struct TCanvasSurface {
  QImage* Image = nullptr;
  QPoint Origin;
  QRect Clip;
};

}  // namespace tk
