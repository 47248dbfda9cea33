#include "BmpFixtures.h"

#include "GraphicsTestSupport.h"

namespace graphics_test {

namespace {
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes = 4) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}
}  // namespace

std::size_t BmpRowBytes(int bits, int width) { return (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4; }

std::vector<std::uint8_t> UncompressedBmp(int bits, int width, int height, bool topDown) {
  const std::size_t rowBytes = BmpRowBytes(bits, width);
  std::vector<std::uint8_t> file = {'B', 'M'};
  Put(file, std::uint32_t(BmpHeadersSize + rowBytes * std::size_t(height)));
  Put(file, 0);
  Put(file, BmpHeadersSize);
  Put(file, 40);
  Put(file, std::uint32_t(width));
  Put(file, std::uint32_t(topDown ? -height : height));
  Put(file, 1, 2);
  Put(file, std::uint32_t(bits), 2);
  Put(file, 0);  // uncompressed
  Put(file, std::uint32_t(rowBytes * std::size_t(height)));
  Put(file, 2835);
  Put(file, 2835);
  Put(file, 0);
  Put(file, 0);
  for (int row = 0; row < height; ++row) {
    const int y = topDown ? row : height - 1 - row;
    const std::size_t start = file.size();
    for (int x = 0; x < width; ++x) {
      const tk::TColor color = PatternAt(x, y);
      file.insert(file.end(), {tk::GetBValue(color), tk::GetGValue(color), tk::GetRValue(color)});
      if (bits == 32) file.push_back(0);
    }
    file.resize(start + rowBytes, 0xEE);  // padding no reader may show
  }
  return file;
}

}  // namespace graphics_test
