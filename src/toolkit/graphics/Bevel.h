#pragma once
// A one-pixel bevel: the top and left edges in one colour, the bottom and right in another.

#include "toolkit/graphics/Canvas.h"

namespace tk {

void DrawBevel(TCanvas& canvas, const TRect& r, TColor topLeft, TColor bottomRight);

}  // namespace tk
