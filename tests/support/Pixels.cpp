#include "support/Pixels.h"

#include <cstdint>
#include <ostream>

std::ostream& operator<<(std::ostream& out, const TRgb& c) {
  return out << "(" << c.R << ", " << c.G << ", " << c.B << ")";
}

TRgb RgbOf(tk::TColor colour) { return {tk::GetRValue(colour), tk::GetGValue(colour), tk::GetBValue(colour)}; }

// A 32-bit bitmap stores each pixel as blue, green, red and an unused byte.
TRgb PixelAt(const tk::TBitmap& bitmap, int x, int y) {
  const std::uint8_t* p = bitmap.ScanLine(y) + 4 * x;
  return {p[2], p[1], p[0]};
}
