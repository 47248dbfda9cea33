// The effect on its own, on bitmaps filled by the test.
#include <gtest/gtest.h>

#include "PaintedTestSupport.h"
#include "SetupCtrls/board/BoardHighlight.h"

using namespace tk;

namespace {

constexpr TRgb Grey{128, 128, 128};

struct TLookCase {
  const char* Look;
  bool RingMode;
  float Strength;
  int X, Y;
  TRgb Expected;
};

// A 65 x 65 yellow circle over grey, in its three looks (resting, hot, bright).
const TLookCase SettingsCircle[] = {
    {"resting", false, 0.5f, 32, 32, {138, 138, 118}},  // inner disc
    {"resting", false, 0.5f, 60, 32, {192, 192, 64}},   // ring peak: 191.5 goes to the even 192
    {"resting", false, 0.5f, 57, 32, {144, 144, 112}},  // ring at r = 0.78125
    {"hot", false, 0.75f, 32, 32, {143, 143, 113}},
    {"hot", false, 0.75f, 60, 32, {223, 223, 32}},
    {"hot", false, 0.75f, 57, 32, {152, 152, 104}},
    {"bright", true, 1.0f, 32, 32, {148, 148, 108}},  // ring mode keeps the inner disc
    {"bright", true, 1.0f, 60, 32, {255, 255, 255}},  // the ring's core turns white
    {"bright", true, 1.0f, 57, 32, {192, 192, 64}},
};

}  // namespace

TEST(HighlightEffect, TintsTheSettingsCircleToTheExpectedBytes) {
  for (const TLookCase& c : SettingsCircle) {
    TBitmap bitmap;
    FillBitmap(bitmap, 65, 65, Grey);
    ApplyHighlightEffect(bitmap, 64, 64, c.RingMode, clYellow, c.Strength);
    EXPECT_EQ(PixelAt(bitmap, c.X, c.Y), c.Expected) << c.Look << " at (" << c.X << ", " << c.Y << ")";
  }
}

TEST(HighlightEffect, LeavesEverythingOnAndOutsideTheEllipseAlone) {
  for (bool ring : {false, true}) {
    TBitmap bitmap;
    FillBitmap(bitmap, 65, 65, Grey);
    ApplyHighlightEffect(bitmap, 64, 64, ring, clYellow, 1.0f);
    // The ends of both axes lie on the ellipse (d = 1); the corners far outside it.
    for (auto [x, y] : {std::pair{64, 32}, {0, 32}, {32, 0}, {32, 64}, {0, 0}, {64, 64}, {0, 64}, {64, 0}, {5, 5}})
      EXPECT_EQ(PixelAt(bitmap, x, y), Grey) << "ring " << ring << " at (" << x << ", " << y << ")";
  }
}

// Computed in double precision these pixels of a circle of the main window's size would come out
// one step different: the arithmetic must stay in single precision throughout.
TEST(HighlightEffect, StaysInSinglePrecision) {
  TBitmap bitmap;
  FillBitmap(bitmap, 97, 105, Grey);
  ApplyHighlightEffect(bitmap, 96, 104, false, clYellow, 0.75f);
  EXPECT_EQ(PixelAt(bitmap, 16, 26), (TRgb{191, 191, 64}));
  EXPECT_EQ(PixelAt(bitmap, 80, 26), (TRgb{192, 192, 64}));
  EXPECT_EQ(PixelAt(bitmap, 8, 52), (TRgb{191, 191, 64}));

  TBitmap coloured;
  FillBitmap(coloured, 97, 105, {100, 150, 200});
  ApplyHighlightEffect(coloured, 96, 104, false, clYellow, 0.5f);
  EXPECT_EQ(PixelAt(coloured, 10, 52), (TRgb{126, 167, 167}));
  EXPECT_EQ(PixelAt(coloured, 86, 52), (TRgb{126, 168, 167}));
}

TEST(HighlightEffect, BlendsOnlyRedGreenAndBlueAndKeepsTheFourthByte) {
  TBitmap bitmap;
  FillBitmap(bitmap, 65, 65, Grey);
  bitmap.ScanLine(32)[4 * 32 + 3] = 0x5A;
  ApplyHighlightEffect(bitmap, 64, 64, false, clBlue, 0.25f);
  // An options circle at rest puts a quarter of blue into its ring's peak.
  EXPECT_EQ(PixelAt(bitmap, 60, 32), (TRgb{96, 96, 160}));
  EXPECT_EQ(bitmap.ScanLine(32)[4 * 32 + 3], 0x5A);
}

TEST(HighlightEffect, LeavesAOnePixelWideOrHighBitmapUntouched) {
  for (auto [w, h] : {std::pair{1, 65}, {65, 1}, {1, 1}}) {
    TBitmap bitmap;
    FillBitmap(bitmap, w, h, Grey);
    ApplyHighlightEffect(bitmap, w - 1, h - 1, true, clRed, 1.0f);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ASSERT_EQ(PixelAt(bitmap, x, y), Grey) << w << " x " << h;
  }
}

// The ellipse may be larger than the bitmap: the part that lies inside it is tinted as it would
// be in a bitmap of the full size, and nothing is written beyond it.
TEST(HighlightEffect, ClipsAnEllipseLargerThanTheBitmap) {
  TBitmap full, part;
  FillBitmap(full, 65, 65, Grey);
  FillBitmap(part, 40, 20, Grey);
  ApplyHighlightEffect(full, 64, 64, false, clYellow, 0.5f);
  ApplyHighlightEffect(part, 64, 64, false, clYellow, 0.5f);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(PixelAt(part, x, y), PixelAt(full, x, y)) << x << ", " << y;
}

namespace {

// A photograph's stand-in in which every byte differs from its neighbours, the fourth too.
void FillPattern(TBitmap& bitmap, int width, int height) {
  bitmap.SetSize(width, height);
  std::uint32_t state = 12345;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = bitmap.ScanLine(y);
    for (int i = 0; i < 4 * width; ++i)
      row[i] = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
  }
}

std::uint64_t Fnv1a(const TBitmap& bitmap) {
  std::uint64_t hash = 14695981039346656037u;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint8_t* row = bitmap.ScanLine(y);
    for (int i = 0; i < 4 * bitmap.Width(); ++i) hash = (hash ^ row[i]) * 1099511628211u;
  }
  return hash;
}

struct TReferenceCase {
  int Width, Height, MaxX, MaxY;
  THighlightType Kind;
  int Look;  // 0 resting, 1 hot, 2 bright (ring mode)
  std::uint64_t Hash;
};

// The bytes the effect produced when its every pixel went through scalar code, recorded as a
// hash of the whole bitmap: the main window's circles at 1x and 2x, odd and even widths,
// widths below, at and just past a multiple of eight, and an ellipse clipped by its bitmap.
const TReferenceCase ReferenceCases[] = {
    {97, 105, 96, 104, htSettings, 0, 7681664173895613838u},
    {97, 105, 96, 104, htSettings, 1, 17879183712333354389u},
    {97, 105, 96, 104, htSettings, 2, 4802318522594418122u},
    {185, 185, 184, 184, htOptions, 0, 11936114525821241886u},
    {185, 185, 184, 184, htOptions, 2, 13158274397426304432u},
    {194, 210, 193, 209, htCalibration, 1, 8325869934388517120u},
    {194, 210, 193, 209, htCalibration, 2, 5393323009631603487u},
    {370, 370, 369, 369, htSettings, 2, 6797763978531515703u},
    {3, 3, 2, 2, htSettings, 0, 13342905597156379935u},
    {5, 7, 4, 6, htOptions, 2, 1328515123454065627u},
    {8, 8, 7, 7, htCalibration, 0, 2053247534358569153u},
    {9, 4, 8, 3, htSettings, 2, 1004464828803855647u},
    {40, 20, 64, 64, htSettings, 1, 16728749460192325539u},
};

}  // namespace

TEST(HighlightEffect, ProducesTheRecordedBytes) {
  for (const TReferenceCase& c : ReferenceCases) {
    const TKindLook look = LookOf(c.Kind);
    const float strengths[] = {look.Normal, look.Hot, look.Bright};
    TBitmap bitmap;
    FillPattern(bitmap, c.Width, c.Height);
    ApplyHighlightEffect(bitmap, c.MaxX, c.MaxY, c.Look == 2, look.Color, strengths[c.Look]);
    EXPECT_EQ(Fnv1a(bitmap), c.Hash) << c.Width << " x " << c.Height << ", kind " << int(c.Kind) << ", look " << c.Look;
  }
}
