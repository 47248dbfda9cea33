#pragma once
// Drawing a whole image through a canvas: what the graphic classes' Draw needs.

#include <QImage>

#include "toolkit/graphics/Canvas.h"

namespace tk {

// Draws image scaled into dest on the canvas' surface; 1:1 and pixel-exact when the sizes
// match, otherwise smoothed when smooth is set and nearest-pixel when not.
void DrawImage(TCanvas& canvas, const TRect& dest, const QImage& image, bool smooth);

}  // namespace tk
