/*
 * Gives bitmaps known pixels through their canvas and turns painted pixels back into text that a
 * test can compare.
 */
#include "GraphicsTestSupport.h"

namespace graphics_test {

void Fill(tk::TBitmap& bitmap, int width, int height, tk::TColor color) {
  bitmap.SetSize(width, height);
  tk::TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush()->SetStyle(tk::bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.FillRect(tk::Rect(0, 0, width, height));
}

std::string Render(tk::TBitmap& bitmap, const std::map<tk::TColor, char>& legend) {
  std::string text;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const auto found = legend.find(bitmap.Canvas()->Pixel(x, y));
      text += found == legend.end() ? '?' : found->second;
    }
    text += '\n';
  }
  return text;
}

// Red steps by 7 per column and green by 11 per row. Both steps are odd, so the wrapped byte
// values repeat only after 256 columns or rows.
tk::TColor PatternAt(int x, int y) { return tk::RGB(std::uint8_t(10 + x * 7), std::uint8_t(20 + y * 11), 77); }

void FillPattern(tk::TBitmap& bitmap, int width, int height) {
  bitmap.SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.Canvas()->SetPixel(x, y, PatternAt(x, y));
}

}  // namespace graphics_test
