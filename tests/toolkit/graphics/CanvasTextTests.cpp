// Text on a canvas and the font substitution behind it.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "GraphicsTestSupport.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/qt/FontSubstitution.h"

using namespace tk;
using graphics_test::Fill;

namespace {

// The cell is half-open: Left and Top belong to it, Right and Bottom do not. Its area is therefore
// (Right - Left) * (Bottom - Top), and a cell at x 5 with a width of 16 covers columns 5 to 20.
struct TCell {
  int Left, Top, Right, Bottom;
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

// Writes "ON" in the font the DIP switch labels its bank with.
TCell WriteOn(TBitmap& bitmap, int x, int y, TColor fontColor, TBrushStyle brushStyle, TColor brushColor) {
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Font()->SetName("MS Sans Serif");
  canvas.Font()->SetSize(8);
  canvas.Font()->SetColor(fontColor);
  canvas.Brush()->SetStyle(brushStyle);
  canvas.Brush()->SetColor(brushColor);
  canvas.TextOut(x, y, "ON");
  // TextWidth and TextHeight measure with the canvas's current font, so the name and size must be
  // set before this line. The tests take this cell as the exact border between text and
  // background.
  return {x, y, x + canvas.TextWidth("ON"), y + canvas.TextHeight("ON")};
}

TEST(CanvasText, ClearBrushLeavesTheBackgroundAndInksInTheFontColour) {
  TBitmap bitmap;
  Fill(bitmap, 40, 24, clBlack);
  // Red has unequal channels, so the equal-channel check below would notice any of it behind the
  // text.
  const TCell cell = WriteOn(bitmap, 5, 3, clWhite, bsClear, clRed);
  int strongInk = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor c = bitmap.Canvas()->Pixel(x, y);
      if (!cell.Contains(x, y)) {
        ASSERT_EQ(c, clBlack) << "outside the text cell at " << x << "," << y;
      }
      // Antialiased edges are greys between black and white, never the brush's red.
      ASSERT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c)) << "at " << x << "," << y;
      // The comparison adds 0 or 1. Only nearly white pixels count, so faint edges alone do not
      // pass as text.
      strongInk += GetRValue(c) >= 192;
    }
  // Without this count a TextOut that draws nothing would pass every check in the loop.
  EXPECT_GT(strongInk, 5);
}

TEST(CanvasText, SolidBrushFillsTheWholeTextCell) {
  TBitmap bitmap;
  Fill(bitmap, 40, 24, clWhite);
  const TCell cell = WriteOn(bitmap, 5, 3, clBlack, bsSolid, clYellow);
  int background = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor c = bitmap.Canvas()->Pixel(x, y);
      if (cell.Contains(x, y)) {
        // Black and yellow both have a blue of 0, so an antialiased mix of them cannot be white.
        // White inside the cell means the brush missed that pixel.
        ASSERT_NE(c, clWhite) << "unfilled inside the text cell at " << x << "," << y;
        background += c == clYellow;
      } else {
        ASSERT_EQ(c, clWhite) << "outside the text cell at " << x << "," << y;
      }
    }
  // The strokes must leave more than half the cell in pure yellow: a 16 x 13 cell has 208 pixels
  // and needs at least 105.
  EXPECT_GT(background, (cell.Right - cell.Left) * (cell.Bottom - cell.Top) / 2);
}

// The y of TextOut is the top of the text cell: capitals stand on the baseline, ascent below it.
TEST(CanvasText, YIsTheTopOfTheTextCell) {
  TBitmap bitmap;
  // The second position shows that the ink moves with y instead of standing at a fixed row.
  for (const int y : {0, 7}) {
    Fill(bitmap, 40, 30, clBlack);
    WriteOn(bitmap, 2, y, clWhite, bsClear, clBlack);
    // -1 stands for no ink yet. A blank bitmap keeps it and fails both checks below.
    int top = -1, bottom = -1;
    for (int row = 0; row < bitmap.Height(); ++row)
      for (int x = 0; x < bitmap.Width(); ++x)
        if (bitmap.Canvas()->Pixel(x, row) != clBlack) {
          // Rows are scanned downwards, so the first inked row stays in top while bottom is
          // overwritten until the last one.
          if (top < 0) top = row;
          bottom = row;
        }
    const int ascent = QFontMetrics(MakeQFont(*bitmap.Canvas()->Font())).ascent();
    // At least one empty row must remain above the capitals, so for y = 7 the ink may start at row
    // 8 but not at 7.
    EXPECT_GE(top, y + 1) << "ink above the cell's top for y = " << y;
    // With an ascent of 10 and y = 7, rows 7 to 16 lie above the baseline and the last ink must be
    // in row 16. This holds because neither letter of "ON" has a descender.
    EXPECT_EQ(bottom, y + ascent - 1) << "capitals must end on the baseline for y = " << y;
  }
}

struct TSubstitutionCase {
  const char* Name;
  const char* Family;
};
// GoogleTest finds this overload through the namespace of the type and prints the font name for a
// failing case instead of its raw bytes.
void PrintTo(const TSubstitutionCase& c, std::ostream* os) { *os << c.Name; }

class FontSubstitution : public ::testing::TestWithParam<TSubstitutionCase> {};

// Resolving through QFontInfo also proves that the family is installed.
TEST_P(FontSubstitution, WindowsNamesResolveToInstalledFamilies) {
  TFont font;
  font.SetName(GetParam().Name);
  EXPECT_EQ(QFontInfo(MakeQFont(font)).family().toStdString(), GetParam().Family);
}

INSTANTIATE_TEST_SUITE_P(Table, FontSubstitution,
                         ::testing::Values(TSubstitutionCase{"MS Sans Serif", "Liberation Sans"},
                                           TSubstitutionCase{"Tahoma", "DejaVu Sans"},
                                           TSubstitutionCase{"Verdana", "DejaVu Sans"},
                                           TSubstitutionCase{"Arial", "Liberation Sans"},
                                           TSubstitutionCase{"Times New Roman", "Liberation Serif"},
                                           TSubstitutionCase{"Courier New", "Liberation Mono"},
                                           TSubstitutionCase{"DejaVu Sans Mono", "DejaVu Sans Mono"}),
                         [](const auto& info) {
                           // Test names take letters and digits only.
                           std::string name = info.param.Name;
                           // "MS Sans Serif" becomes "MSSansSerif". New table entries must still
                           // differ once their spaces are gone, since test names have to be
                           // unique.
                           std::erase(name, ' ');
                           return name;
                         });

TEST(FontSubstitution, PointsBecomePixelsAt96DpiAndStylesCarryOver) {
  struct TCase {
    int Points;
    TFontStyles Style;
    int Pixels;
  };
  // At 96 dpi a point is 96 / 72 pixels, rounded to whole pixels: 8 points give 10.67 and so 11,
  // 10 give 13.33 and so 13, while 12 and 9 come out even at 16 and 12.
  for (const TCase& c : {TCase{8, {}, 11}, TCase{10, {fsBold}, 13}, TCase{12, {fsItalic, fsUnderline}, 16},
                         TCase{9, {fsStrikeOut}, 12}}) {
    TFont font;
    font.SetSize(c.Points);
    font.SetStyle(c.Style);
    const QFont q = MakeQFont(font);
    EXPECT_EQ(q.pixelSize(), c.Pixels) << c.Points << " points";
    // All four flags are compared in each case, so a style that was not asked for fails as well as
    // one that got lost.
    EXPECT_EQ(q.bold(), c.Style.Contains(fsBold));
    EXPECT_EQ(q.italic(), c.Style.Contains(fsItalic));
    EXPECT_EQ(q.underline(), c.Style.Contains(fsUnderline));
    EXPECT_EQ(q.strikeOut(), c.Style.Contains(fsStrikeOut));
  }
}

}  // namespace
