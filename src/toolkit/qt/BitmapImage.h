#pragma once
// The pixel store behind a bitmap (and a decoded JPEG): one 32-bit image.

#include <QImage>

namespace tk {

struct TBitmapImage {
  // Format_RGB32, never shared with another store: row pointers handed out stay valid.
  QImage Image;
};

}  // namespace tk
