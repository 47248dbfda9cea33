// The system colour table and the readability rule, apart from any window.

#include <gtest/gtest.h>

#include "toolkit/base/SystemColors.h"

using namespace tk;

namespace {

// A dark scheme as a desktop might give it; restores the classic values afterwards.
class DarkSystemColors : public ::testing::Test {
 protected:
  static constexpr TColor Face = RGB(34, 32, 32), Text = RGB(255, 255, 255), Base = RGB(61, 61, 61);
  void SetUp() override {
    TSystemColorTable dark = ClassicSystemColors();
    dark[clBtnFace & 0xFF] = Face;
    dark[clWindow & 0xFF] = Base;
    dark[clWindowText & 0xFF] = Text;
    dark[clBtnText & 0xFF] = Text;
    dark[clGrayText & 0xFF] = RGB(70, 70, 70);
    SetSystemColors(dark);
  }
  void TearDown() override { SetSystemColors(ClassicSystemColors()); }
};

TEST(ContrastRatio, FollowsTheWcagFormulaForPlainAndSystemColours) {
  struct TCase {
    TColor A, B;
    double Ratio;
  };
  for (const TCase c :
       {TCase{clBlack, clWhite, 21.0}, TCase{clWhite, clBlack, 21.0}, TCase{RGB(90, 90, 90), RGB(90, 90, 90), 1.0},
        TCase{clGrayText, clBtnFace, 4.55}, TCase{clWhite, RGB(119, 119, 119), 4.48}, TCase{clRed, clWhite, 4.0},
        TCase{clWindowText, clWindow, 21.0}})
    EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.01) << std::hex << c.A << " on " << c.B;
}

TEST(ReadableTextColor, TheClassicValuesKeepEveryPairAsDesigned) {
  ASSERT_EQ(SystemColors(), ClassicSystemColors());
  EXPECT_EQ(ReadableTextColor(RGB(255, 255, 64), clWindow), RGB(255, 255, 64)) << "yellow on the white base";
  EXPECT_EQ(ReadableTextColor(clBtnFace, clWhite), RGB(240, 240, 240));
  EXPECT_EQ(ReadableTextColor(clWindowText, clWhite), clBlack);
}

TEST_F(DarkSystemColors, ATextWhereFixedMeetsSystemTakesTheSchemeColourThatReads) {
  struct TCase {
    const char* What;
    TColor Text, Background, Drawn;
  };
  const TCase cases[] = {
      // Mixed pairs below 4.5:1.
      {"window text on the fixed white main window", clWindowText, clWhite, Base},
      {"fixed black header on the dark face", clBlack, clBtnFace, Text},
      {"disabled text on a fixed grey", clGrayText, RGB(90, 90, 90), Text},
      {"fixed red on the dark face, 4.1:1", clRed, clBtnFace, Text},
      // Mixed pairs that read already.
      {"fixed white on the dark face", clWhite, clBtnFace, clWhite},
      {"window text on a fixed black", clWindowText, clBlack, Text},
      {"disabled text on a fixed light grey", clGrayText, RGB(221, 221, 221), RGB(70, 70, 70)},
      // Pairs of one kind.
      {"the scheme's own pair, however weak", clGrayText, clBtnFace, RGB(70, 70, 70)},
      {"the design's own pair", RGB(255, 255, 64), clWhite, RGB(255, 255, 64)},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ReadableTextColor(c.Text, c.Background), c.Drawn) << c.What;
    if (IsSystemColor(c.Text) != IsSystemColor(c.Background)) {
      EXPECT_GE(ContrastRatio(ReadableTextColor(c.Text, c.Background), c.Background), kReadableContrast) << c.What;
    }
  }
}

TEST_F(DarkSystemColors, WhenNeitherSchemeColourReadsBlackOrWhiteDoes) {
  TSystemColorTable grey = SystemColors();
  grey[clWindowText & 0xFF] = RGB(128, 128, 128);
  grey[clWindow & 0xFF] = RGB(100, 100, 100);
  SetSystemColors(grey);
  EXPECT_EQ(ReadableTextColor(clWindowText, RGB(100, 100, 100)), clWhite);
  EXPECT_EQ(ReadableTextColor(clWindowText, RGB(150, 150, 150)), clBlack);
  // Every ground has one of the two at 4.5:1 or better.
  for (int v = 0; v <= 255; v += 5) {
    const TColor ground = RGB(v, 255 - v, v / 2);
    EXPECT_GE(ContrastRatio(ReadableTextColor(clWindowText, ground), ground), kReadableContrast) << v;
  }
}

TEST_F(DarkSystemColors, SystemColoursResolveThroughTheTable) {
  EXPECT_EQ(ColorToRGB(clBtnFace), Face);
  EXPECT_EQ(ColorToRGB(clWindowText), Text);
  EXPECT_EQ(ColorToRGB(clBtnShadow), RGB(160, 160, 160)) << "an entry the scheme left";
  EXPECT_EQ(ColorToRGB(0x80000040), clBlack) << "beyond the table";
  EXPECT_EQ(ColorToRGB(RGB(1, 2, 3)), RGB(1, 2, 3));
}

}  // namespace
