// Stored BMP data cut short within its pixel rows is refused, as a truncated JPEG file is, and
// the bitmap keeps what it held; the file of exactly the size its headers describe is read,
// rows padded to 4 bytes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BmpFixtures.h"
#include "GraphicsTestSupport.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"

using namespace tk;
using graphics_test::BmpHeadersSize;
using graphics_test::BmpRowBytes;
using graphics_test::PatternAt;
using graphics_test::UncompressedBmp;

namespace {

// Three pixels wide, so that a 24-bit row (9 bytes) carries 3 bytes of padding.
constexpr int Width = 3;
constexpr int Height = 4;

struct TLayout {
  const char* Name;
  int Bits;
  bool TopDown;
};

// How many bytes of the whole file are kept.
struct TCut {
  const char* Name;
  std::function<std::size_t(const TLayout&, std::size_t fileSize)> Kept;
};

const TCut Cuts[] = {
    {"HeadersOnly", [](const TLayout&, std::size_t) { return BmpHeadersSize; }},
    {"OneRowShort", [](const TLayout& l, std::size_t size) { return size - BmpRowBytes(l.Bits, Width); }},
    {"OneByteShort", [](const TLayout&, std::size_t size) { return size - 1; }},
    // Rows read as if they were not padded: only a 24-bit row of 3 pixels has padding.
    {"RowsUnpadded",
     [](const TLayout& l, std::size_t) {
       return BmpHeadersSize + std::size_t(Width * l.Bits / 8) * Height - (l.Bits == 32 ? 1 : 0);
     }},
};

class BmpTruncation : public ::testing::TestWithParam<TLayout> {};

TEST_P(BmpTruncation, ExactFileIsReadAndEveryCutShortOneRefused) {
  const TLayout& layout = GetParam();
  const std::vector<std::uint8_t> file = UncompressedBmp(layout.Bits, Width, Height, layout.TopDown);
  ASSERT_EQ(file.size(), BmpHeadersSize + BmpRowBytes(layout.Bits, Width) * Height);

  TBitmap bitmap;
  bitmap.LoadFromBytes(file);
  ASSERT_EQ(bitmap.Width(), Width);
  ASSERT_EQ(bitmap.Height(), Height);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) EXPECT_EQ(bitmap.Canvas()->Pixel(x, y), PatternAt(x, y)) << x << "," << y;

  for (const TCut& cut : Cuts) {
    const std::size_t kept = cut.Kept(layout, file.size());
    TBitmap held;
    held.SetSize(5, 2);
    try {
      held.LoadFromBytes(std::vector<std::uint8_t>(file.begin(), file.begin() + std::ptrdiff_t(kept)));
      ADD_FAILURE() << cut.Name << ": " << kept << " of " << file.size() << " bytes were read";
    } catch (const Exception& e) {
      const std::string expected = std::to_string(file.size() - kept) + " of the " + std::to_string(file.size()) +
                                   " bytes its headers describe are missing";
      EXPECT_NE(e.Message().find("Bitmap data is truncated: " + expected), std::string::npos)
          << cut.Name << ": " << e.Message();
    }
    EXPECT_EQ(held.Width(), 5) << cut.Name << ": a refused load keeps the pixels";
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, BmpTruncation,
                         ::testing::Values(TLayout{"Bits24BottomUp", 24, false}, TLayout{"Bits24TopDown", 24, true},
                                           TLayout{"Bits32BottomUp", 32, false}, TLayout{"Bits32TopDown", 32, true}),
                         [](const ::testing::TestParamInfo<TLayout>& info) { return std::string(info.param.Name); });

}  // namespace
