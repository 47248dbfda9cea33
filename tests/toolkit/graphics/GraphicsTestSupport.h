#pragma once
// Helpers for checking painted pixels.

#include <map>
#include <string>

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"

namespace graphics_test {

// A bitmap of the given size filled with one colour.
void Fill(tk::TBitmap& bitmap, int width, int height, tk::TColor color);

// The bitmap as text, one character per pixel through the legend ('?' for other colours) and
// one line per row, so a painted shape can be compared with a drawing of it.
std::string Render(tk::TBitmap& bitmap, const std::map<tk::TColor, char>& legend);

// Every pixel's colour is a function of its place, so any moved pixel shows.
tk::TColor PatternAt(int x, int y);
void FillPattern(tk::TBitmap& bitmap, int width, int height);

}  // namespace graphics_test
