#pragma once
// Reading the pixels of a rendered bitmap as red, green and blue, for checks that print the
// colour they found.

#include <iosfwd>

#include "toolkit/base/Types.h"
#include "toolkit/graphics/Bitmap.h"

struct TRgb {
  int R = 0, G = 0, B = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};
std::ostream& operator<<(std::ostream& out, const TRgb& c);

// The red, green and blue parts of a plain colour (not a system colour).
TRgb RgbOf(tk::TColor colour);
TRgb PixelAt(const tk::TBitmap& bitmap, int x, int y);
