// Colour resolution and rectangle helpers.

#include <gtest/gtest.h>

#include "toolkit/base/Types.h"

using namespace tk;

namespace {

TEST(ColorToRGB, SystemColoursHaveTheirFixedValuesAndPlainColoursPassThrough) {
  struct TCase {
    TColor In, Out;
  };
  for (const TCase c :
       {TCase{clBtnFace, RGB(240, 240, 240)}, TCase{clWindow, clWhite}, TCase{clWindowText, clBlack},
        TCase{clBtnText, clBlack}, TCase{clGrayText, RGB(109, 109, 109)}, TCase{clBtnShadow, RGB(160, 160, 160)},
        TCase{clBtnHighlight, clWhite}, TCase{clInfoBk, RGB(255, 255, 225)}, TCase{clScrollBar, RGB(200, 200, 200)},
        TCase{clBackground, clBlack}, TCase{0x80000002, clBlack}, TCase{RGB(1, 2, 3), RGB(1, 2, 3)},
        TCase{clWhite, clWhite}})
    EXPECT_EQ(ColorToRGB(c.In), c.Out) << std::hex << c.In;
}

TEST(Rectangles, IntersectAndOffset) {
  EXPECT_EQ(IntersectRect(Rect(0, 0, 10, 10), Rect(5, -2, 20, 4)), Rect(5, 0, 10, 4));
  EXPECT_EQ(IntersectRect(Rect(0, 0, 10, 10), Rect(10, 0, 20, 10)), TRect{}) << "touching edges do not overlap";
  EXPECT_EQ(IntersectRect(Rect(0, 0, 10, 10), Rect(20, 20, 30, 30)), TRect{});
  EXPECT_EQ(OffsetRect(Rect(1, 2, 3, 4), 10, -5), Rect(11, -3, 13, -1));
}

}  // namespace
