// Rectangles, fills, frames, lines and pixels, checked pixel by pixel.

#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"

using namespace tk;
using graphics_test::Fill;
using graphics_test::Render;

namespace {

constexpr TColor Grey = RGB(128, 128, 128);
// Red is listed although no expected picture contains it: where a test sets a red pen that must
// not be used, a stray pen pixel shows up as 'r' in the output.
const std::map<TColor, char> Legend = {{clWhite, '.'}, {clBlack, '#'}, {Grey, 'o'}, {clRed, 'r'}};

struct TRectangleCase {
  const char* Name;
  TRect Corners;  // as passed, possibly reversed
  TPenStyle Pen;
  TBrushStyle Brush;
};
// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TRectangleCase& c, std::ostream* os) { *os << c.Name; }

// What Rectangle must paint: outline on the outer pixels of the normalised rectangle, brush inside.
char ExpectedAt(const TRectangleCase& c, int x, int y) {
  // Reversed corners describe the same rectangle: (13, 40, 3, 13) gives left 3, right 13, top 13
  // and bottom 40.
  const int left = std::min(c.Corners.Left, c.Corners.Right), right = std::max(c.Corners.Left, c.Corners.Right);
  const int top = std::min(c.Corners.Top, c.Corners.Bottom), bottom = std::max(c.Corners.Top, c.Corners.Bottom);
  // Right and bottom are exclusive. With left equal to right, as in the Empty case, no x passes
  // and nothing is expected to be painted.
  if (x < left || x >= right || y < top || y >= bottom) return '.';
  // In a rectangle one pixel wide, left equals right - 1, so each of its pixels is edge and the
  // brush never shows. The same holds for one row, and for 2 x 2.
  const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
  if (edge && c.Pen != psClear) return '#';
  // With a clear pen the edge pixels come here too, so the brush is expected to cover the full
  // rectangle and not just its inside.
  return c.Brush == bsClear ? '.' : 'o';
}

class RectangleGeometry : public ::testing::TestWithParam<TRectangleCase> {};

TEST_P(RectangleGeometry, OutlineOnOuterPixelsAndBrushInside) {
  const TRectangleCase& c = GetParam();
  TBitmap bitmap;
  Fill(bitmap, 20, 44, clWhite);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Pen()->SetColor(clBlack);
  canvas.Pen()->SetStyle(c.Pen);
  canvas.Brush()->SetColor(Grey);
  canvas.Brush()->SetStyle(c.Brush);
  canvas.Rectangle(c.Corners);

  // The expectation covers the whole bitmap, so paint that strays outside the rectangle fails as
  // surely as a missing pixel.
  std::string expected;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) expected += ExpectedAt(c, x, y);
    expected += '\n';
  }
  EXPECT_EQ(Render(bitmap, Legend), expected);
}

// DipSwitchSlot has its outline on columns 3 and 12 and rows 13 and 39. In PastTheEdges the left,
// top and bottom edges lie outside the bitmap, so just the right one is visible, at column 7; the
// outline must not be pulled in to the bitmap's border. The names become part of the test names,
// so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RectangleGeometry,
                         ::testing::Values(TRectangleCase{"DipSwitchSlot", Rect(3, 13, 13, 40), psSolid, bsSolid},
                                           TRectangleCase{"WholeBitmap", Rect(0, 0, 20, 44), psSolid, bsSolid},
                                           TRectangleCase{"TwoByTwo", Rect(5, 5, 7, 7), psSolid, bsSolid},
                                           TRectangleCase{"OneColumn", Rect(4, 2, 5, 9), psSolid, bsSolid},
                                           TRectangleCase{"OneRow", Rect(2, 4, 9, 5), psSolid, bsSolid},
                                           TRectangleCase{"ReversedCorners", Rect(13, 40, 3, 13), psSolid, bsSolid},
                                           TRectangleCase{"PastTheEdges", Rect(-3, -2, 8, 50), psSolid, bsSolid},
                                           TRectangleCase{"ClearPen", Rect(3, 13, 13, 40), psClear, bsSolid},
                                           TRectangleCase{"ClearBrush", Rect(3, 13, 13, 40), psSolid, bsClear},
                                           TRectangleCase{"ClearBoth", Rect(3, 13, 13, 40), psClear, bsClear},
                                           TRectangleCase{"Empty", Rect(6, 6, 6, 12), psSolid, bsSolid}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CanvasFill, FillRectCoversExactlyTheRectangleAndIgnoresThePen) {
  TBitmap bitmap;
  Fill(bitmap, 6, 5, clWhite);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Pen()->SetColor(clRed);
  canvas.Brush()->SetColor(Grey);
  // Covers columns 1 to 3 and rows 1 to 2, without the outline that Rectangle would add with the
  // red pen.
  canvas.FillRect(Rect(1, 1, 4, 3));
  EXPECT_EQ(Render(bitmap, Legend),
            "......\n"
            ".ooo..\n"
            ".ooo..\n"
            "......\n"
            "......\n");
}

TEST(CanvasFill, FrameRectDrawsOnePixelFrameInTheBrushColour) {
  TBitmap bitmap;
  Fill(bitmap, 7, 6, clWhite);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Pen()->SetColor(clRed);
  canvas.Brush()->SetColor(clBlack);
  // The frame takes its colour from the brush, not the pen, and leaves the inside as it was, where
  // Rectangle would fill it.
  canvas.FrameRect(Rect(1, 1, 6, 5));
  EXPECT_EQ(Render(bitmap, Legend),
            ".......\n"
            ".#####.\n"
            ".#...#.\n"
            ".#...#.\n"
            ".#####.\n"
            ".......\n");
}

TEST(CanvasFill, ClearBrushFillsAndFramesNothing) {
  TBitmap bitmap;
  Fill(bitmap, 5, 5, clWhite);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush()->SetColor(clBlack);
  canvas.Brush()->SetStyle(bsClear);
  canvas.FillRect(Rect(0, 0, 5, 5));
  canvas.FrameRect(Rect(0, 0, 5, 5));
  EXPECT_EQ(Render(bitmap, Legend),
            ".....\n"
            ".....\n"
            ".....\n"
            ".....\n"
            ".....\n");
}

// A system colour is a symbolic value rather than a mix of red, green and blue. Pixel must return
// the resolved colour, whether it was painted by a fill or by SetPixel.
TEST(CanvasFill, SystemColoursPaintTheirFixedValues) {
  TBitmap bitmap;
  Fill(bitmap, 2, 1, clBtnFace);
  EXPECT_EQ(bitmap.Canvas()->Pixel(0, 0), RGB(240, 240, 240));
  bitmap.Canvas()->SetPixel(1, 0, clInfoBk);
  EXPECT_EQ(bitmap.Canvas()->Pixel(1, 0), RGB(255, 255, 225));
}

TEST(CanvasLines, LineToLeavesOutItsEndPointSoAPolylineClosesWithoutOverlap) {
  TBitmap bitmap;
  Fill(bitmap, 8, 7, clWhite);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Pen()->SetColor(clBlack);
  canvas.MoveTo(1, 1);
  // Paints columns 1 to 5. The corner (6, 1) is left to the next line, which starts there, and the
  // last line stops short of (1, 1), which this one has painted. So each corner is drawn once, by
  // the line that begins on it.
  canvas.LineTo(6, 1);
  canvas.LineTo(6, 5);
  canvas.LineTo(1, 5);
  canvas.LineTo(1, 1);
  EXPECT_EQ(Render(bitmap, Legend),
            "........\n"
            ".######.\n"
            ".#....#.\n"
            ".#....#.\n"
            ".#....#.\n"
            ".######.\n"
            "........\n");
}

// Whichever way a line runs, it starts on its first point and stops before its last.
TEST(CanvasLines, EveryDirectionDrawsTheStartAndLeavesOutTheEnd) {
  // Four targets lie straight along the axes and six on diagonals, with both signs of x and y,
  // since rounding or swapped end points tend to go wrong in some directions only.
  for (const TPoint to : {TPoint{9, 5}, TPoint{1, 5}, TPoint{5, 9}, TPoint{5, 1}, TPoint{9, 9}, TPoint{1, 1},
                          TPoint{9, 1}, TPoint{1, 9}, TPoint{8, 2}, TPoint{2, 8}}) {
    TBitmap bitmap;
    Fill(bitmap, 11, 11, clWhite);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Pen()->SetColor(clBlack);
    canvas.MoveTo(5, 5);
    canvas.LineTo(to.X, to.Y);
    int drawn = 0;
    // The comparison adds 1 for each black pixel.
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 11; ++x) drawn += canvas.Pixel(x, y) == clBlack;
    const std::string where = "to " + std::to_string(to.X) + "," + std::to_string(to.Y);
    EXPECT_EQ(canvas.Pixel(5, 5), clBlack) << where;
    EXPECT_EQ(canvas.Pixel(to.X, to.Y), clWhite) << where;
    // A line has one pixel per step along its longer axis. Towards (8, 2) that makes 3: (5, 5),
    // (6, 4) and (7, 3).
    EXPECT_EQ(drawn, std::max(std::abs(to.X - 5), std::abs(to.Y - 5))) << where;
  }
}

TEST(CanvasLines, DottedPenDrawsItsRhythm) {
  TBitmap bitmap;
  Fill(bitmap, 14, 1, clWhite);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Pen()->SetColor(clBlack);
  canvas.Pen()->SetStyle(psDot);
  canvas.MoveTo(0, 0);
  // The pattern is three pixels on and three off, starting with the pen down. Over 14 pixels that
  // gives 3 + 3 + 3 + 3 + 2, so the last dash is cut off and not stretched to fit.
  canvas.LineTo(14, 0);
  EXPECT_EQ(Render(bitmap, Legend), "###...###...##\n");
}

TEST(CanvasLines, ClearPenDrawsNothingButMovesThePenPosition) {
  TBitmap bitmap;
  Fill(bitmap, 6, 3, clWhite);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Pen()->SetColor(clBlack);
  canvas.Pen()->SetStyle(psClear);
  canvas.MoveTo(0, 1);
  // Nothing is painted, but the position must advance to (3, 1). Had it stayed at (0, 1), the
  // solid line below would fill the whole row instead of columns 3 to 5.
  canvas.LineTo(3, 1);
  canvas.Pen()->SetStyle(psSolid);
  canvas.LineTo(6, 1);
  EXPECT_EQ(Render(bitmap, Legend),
            "......\n"
            "...###\n"
            "......\n");
}

TEST(CanvasPixels, OutsideTheSurfaceReadsInvalidAndWritesNothing) {
  TBitmap bitmap;
  Fill(bitmap, 3, 2, clWhite);
  TCanvas& canvas = *bitmap.Canvas();
  // On a surface of 3 x 2 these are the first positions past the left, right, top and bottom
  // edges.
  for (const TPoint p : {TPoint{-1, 0}, TPoint{3, 0}, TPoint{0, -1}, TPoint{0, 2}}) {
    canvas.SetPixel(p.X, p.Y, clBlack);
    EXPECT_EQ(canvas.Pixel(p.X, p.Y), CLR_INVALID) << p.X << "," << p.Y;
  }
  EXPECT_EQ(Render(bitmap, Legend), "...\n...\n");
}

TEST(CanvasPixels, UnboundCanvasDoesNothing) {
  TCanvas canvas;
  EXPECT_FALSE(canvas.HasSurface());
  canvas.Rectangle(0, 0, 5, 5);
  canvas.FillRect(Rect(0, 0, 5, 5));
  canvas.LineTo(5, 5);
  canvas.TextOut(0, 0, "text");
  canvas.SetPixel(0, 0, clBlack);
  EXPECT_EQ(canvas.Pixel(0, 0), CLR_INVALID);
  // Measuring text has to work without a surface, so a caller can ask for a width outside a paint.
  EXPECT_GT(canvas.TextWidth("text"), 0);
}

}  // namespace
