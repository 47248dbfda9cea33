#pragma once
// JPEG files made in the test with libjpeg, so no test depends on a file on disk.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace graphics_test {

// One scan of a progressive file: coefficients Ss to Se of one component (of all of them in a
// DC scan when Component is -1), with the successive approximation bits Ah and Al.
struct TJpegScan {
  int Component;
  int Ss;
  int Se;
  int Ah;
  int Al;
};

struct TJpegRecipe {
  int Width = 16;
  int Height = 16;
  int Components = 3;  // 1 grey, 3 RGB, 4 CMYK
  bool Progressive = true;
  // The progressive scans in order; empty for libjpeg's standard progression.
  std::vector<TJpegScan> Scans;
  // Sample values of the pixel at (x, y), the first Components of them used.
  std::function<std::array<std::uint8_t, 4>(int x, int y)> Pixel;
};

// Encoded at quality 100 without chroma subsampling; empty when libjpeg failed.
std::vector<std::uint8_t> EncodeJpeg(const TJpegRecipe& recipe);

// The stored picture form: class-name length, class name, 32-bit little-endian length, data.
std::vector<std::uint8_t> StoredBlock(const std::string& className, const std::vector<std::uint8_t>& data);

}  // namespace graphics_test
