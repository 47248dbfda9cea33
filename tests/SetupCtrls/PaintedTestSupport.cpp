#include "PaintedTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "toolkit/windowing/Testing.h"

using namespace tk;

void FillBitmap(TBitmap& bitmap, int width, int height, TRgb colour) {
  bitmap.SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    // A pixel takes four bytes in the order blue, green, red. The fourth byte is left as SetSize
    // made it.
    std::uint8_t* p = bitmap.ScanLine(y);
    for (int x = 0; x < width; ++x, p += 4) {
      p[0] = static_cast<std::uint8_t>(colour.B);
      p[1] = static_cast<std::uint8_t>(colour.G);
      p[2] = static_cast<std::uint8_t>(colour.R);
    }
  }
}

std::unique_ptr<TCustomPanel> MakeStage(int width, int height, TRgb colour) {
  // The panel has no owner, so the returned pointer alone decides its lifetime.
  auto stage = std::make_unique<TCustomPanel>(nullptr);
  stage->SetBevelOuter(bvNone);
  stage->SetBounds(0, 0, width, height);
  stage->SetColor(RGB(static_cast<std::uint8_t>(colour.R), static_cast<std::uint8_t>(colour.G),
                      static_cast<std::uint8_t>(colour.B)));
  return stage;
}

std::unique_ptr<TBitmap> Grab(TWinControl* control) {
  auto out = std::make_unique<TBitmap>();
  tk::testing::GrabControl(control, *out);
  return out;
}

std::string BoardPictureHex() {
  std::ifstream in(std::filesystem::path(LUMET_SOURCE_DIR) / "assets/board/board-picture.txt");
  // A file that cannot be opened fails the test but does not stop it; the function then returns an
  // empty string.
  EXPECT_TRUE(in) << "the committed picture block is missing";
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WritePpm(const TBitmap& bitmap, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << bitmap.Width() << " " << bitmap.Height() << "\n255\n";
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      // PPM wants three bytes a pixel, red first and without padding, so pixels are written one by
      // one and not as whole scan lines.
      const TRgb c = PixelAt(bitmap, x, y);
      out.put(static_cast<char>(c.R)).put(static_cast<char>(c.G)).put(static_cast<char>(c.B));
    }
}
