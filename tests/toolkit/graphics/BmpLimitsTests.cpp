// The sizes of stored BMP data the bitmap accepts. Run-length coded files stay tiny whatever size
// they claim, so the bound has to come from the header, before any pixel memory is taken.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"

using namespace tk;

namespace {

constexpr TColor Background = RGB(10, 20, 30);
constexpr TColor Ink = RGB(200, 100, 50);

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes = 4) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

// A run-length coded BMP file (bits 4 or 8) of the claimed size with a two-colour palette: its
// bottom row starts with a run of Ink, and the end-of-bitmap mark follows, so the file stays
// at about 70 bytes however large the picture it describes.
std::vector<std::uint8_t> RleBmp(int bits, std::int32_t width, std::int32_t height) {
  const std::vector<std::uint8_t> data = {2, std::uint8_t(bits == 4 ? 0x11 : 0x01), 0, 1};
  constexpr std::uint32_t HeadersSize = 14 + 40 + 2 * 4;
  std::vector<std::uint8_t> file = {'B', 'M'};
  Put(file, HeadersSize + std::uint32_t(data.size()));
  Put(file, 0);
  Put(file, HeadersSize);
  Put(file, 40);
  Put(file, std::uint32_t(width));
  Put(file, std::uint32_t(height));
  Put(file, 1, 2);
  Put(file, std::uint32_t(bits), 2);
  Put(file, bits == 4 ? 2 : 1);  // the compression: RLE4 or RLE8
  Put(file, std::uint32_t(data.size()));
  Put(file, 2835);
  Put(file, 2835);
  Put(file, 2);  // palette entries
  Put(file, 0);
  for (const TColor color : {Background, Ink}) {
    file.insert(file.end(), {GetBValue(color), GetGValue(color), GetRValue(color), 0});
  }
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

struct TSizeCase {
  const char* Name;
  int Bits;
  std::int32_t Width;
  std::int32_t Height;
  const char* Refusal;  // empty: the file is read
};

class BmpLimits : public ::testing::TestWithParam<TSizeCase> {};

TEST_P(BmpLimits, SizeFromTheHeaderIsCheckedBeforeDecoding) {
  const TSizeCase& c = GetParam();
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  const std::vector<std::uint8_t> file = RleBmp(c.Bits, c.Width, c.Height);
  if (std::string(c.Refusal).empty()) {
    bitmap.LoadFromBytes(file);
    ASSERT_EQ(bitmap.Width(), c.Width);
    ASSERT_EQ(bitmap.Height(), c.Height);
    EXPECT_EQ(bitmap.Canvas()->Pixel(0, c.Height - 1), Ink) << "the bottom row starts with the run";
    return;
  }
  try {
    bitmap.LoadFromBytes(file);
    ADD_FAILURE() << "a file of " << file.size() << " bytes was read as " << bitmap.Width() << " x " << bitmap.Height();
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(c.Refusal), std::string::npos) << e.Message();
  }
  EXPECT_EQ(bitmap.Width(), 3) << "a refused load keeps the pixels";
  EXPECT_EQ(bitmap.Height(), 2);
}

std::string CaseName(const ::testing::TestParamInfo<TSizeCase>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(
    Sizes, BmpLimits,
    ::testing::Values(TSizeCase{"WidestRle4", 4, 16384, 1, ""}, TSizeCase{"TallestRle8", 8, 1, 16384, ""},
                      TSizeCase{"Rle4TwiceThePixelLimit", 4, 5792, 5792, "is more than the limit of 16777216 pixels"},
                      TSizeCase{"Rle8OneColumnPastThePixelLimit", 8, 4097, 4096,
                                "is more than the limit of 16777216 pixels"},
                      TSizeCase{"WiderThanASide", 4, 16385, 1, "is larger than the limit of 16384 per side"},
                      TSizeCase{"TallerThanASide", 8, 1, 16385, "is larger than the limit of 16384 per side"}),
    CaseName);

}  // namespace
