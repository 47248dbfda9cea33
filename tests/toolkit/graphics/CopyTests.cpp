// Block copies: BitBlt and CopyRect between bitmaps, within one image and from a control's place
// in a back buffer.

#include <gtest/gtest.h>

#include "GraphicsTestSupport.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/qt/BitmapImage.h"
#include "toolkit/qt/CanvasSurface.h"

using namespace tk;
using graphics_test::Fill;
using graphics_test::FillPattern;
using graphics_test::PatternAt;

namespace {

// Checks that dest holds the source pattern shifted by (dx, dy) inside block and white elsewhere.
void ExpectShiftedPattern(TBitmap& dest, const TRect& block, int dx, int dy) {
  for (int y = 0; y < dest.Height(); ++y)
    for (int x = 0; x < dest.Width(); ++x) {
      // The pixel at (x, y) must have come from (x - dx, y - dy) in the source. PatternAt has a
      // fixed blue of 77, so a pixel copied to the wrong place cannot pass for the white
      // background.
      const TColor expected = PtInRect(block, {x, y}) ? PatternAt(x - dx, y - dy) : clWhite;
      ASSERT_EQ(dest.Canvas()->Pixel(x, y), expected) << "at " << x << "," << y;
    }
}

TEST(BitBlt, CopiesTheBlockBetweenBitmaps) {
  TBitmap source, dest;
  FillPattern(source, 10, 10);
  Fill(dest, 12, 12, clWhite);
  EXPECT_TRUE(BitBlt(dest.Canvas(), 2, 3, 4, 5, source.Canvas(), 1, 1, SRCCOPY));
  // The shift is the destination corner minus the source corner: 2 - 1 = 1 across and 3 - 1 = 2
  // down, so (2, 3) must show the source's (1, 1).
  ExpectShiftedPattern(dest, Bounds(2, 3, 4, 5), 1, 2);
}

TEST(BitBlt, PartOfTheSourceOutsideItsImageLeavesTheDestinationAlone) {
  TBitmap source, dest;
  FillPattern(source, 6, 6);
  Fill(dest, 10, 10, clWhite);
  EXPECT_TRUE(BitBlt(dest.Canvas(), 0, 0, 8, 8, source.Canvas(), 2, 3, SRCCOPY));
  // Reading starts at (2, 3) in a 6 x 6 image, so only 4 columns and 3 rows of the requested 8 x 8
  // exist. The rest stays white, and the call still reports success.
  ExpectShiftedPattern(dest, Rect(0, 0, 4, 3), -2, -3);
}

TEST(BitBlt, FailsWithoutASurfaceOnEitherSide) {
  TBitmap bitmap;
  Fill(bitmap, 4, 4, clWhite);
  // No surface is bound to this canvas, so it has no pixels to read or write.
  TCanvas unbound;
  EXPECT_FALSE(BitBlt(bitmap.Canvas(), 0, 0, 4, 4, &unbound, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(&unbound, 0, 0, 4, 4, bitmap.Canvas(), 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(bitmap.Canvas(), 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
  // The failed calls must not have painted anything on the valid side either.
  EXPECT_EQ(bitmap.Canvas()->Pixel(0, 0), clWhite);
}

// Overlapping copies within one image must read the pixels as they were before the copy.
TEST(BitBlt, OverlappingCopyWithinOneImage) {
  struct TCase {
    int DestX, DestY;
  };
  // Both signs are needed: a plain forward loop gets a shift of -1 right, but with +1 it reads
  // pixels it has just overwritten.
  for (const TCase c : {TCase{1, 0}, TCase{-1, 0}, TCase{0, 1}, TCase{0, -1}, TCase{2, 2}}) {
    TBitmap bitmap;
    FillPattern(bitmap, 8, 8);
    EXPECT_TRUE(BitBlt(bitmap.Canvas(), 2 + c.DestX, 2 + c.DestY, 4, 4, bitmap.Canvas(), 2, 2, SRCCOPY));
    const TRect block = Bounds(2 + c.DestX, 2 + c.DestY, 4, 4);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        // Outside the destination block each pixel keeps its own pattern. With a shift of (1, 0)
        // that includes column 2, which was read from but not written to.
        const TColor expected = PtInRect(block, {x, y}) ? PatternAt(x - c.DestX, y - c.DestY) : PatternAt(x, y);
        ASSERT_EQ(bitmap.Canvas()->Pixel(x, y), expected)
            << "shift " << c.DestX << "," << c.DestY << " at " << x << "," << y;
      }
  }
}

// A windowless control copies what its parent painted beneath it: its canvas reads the back
// buffer at its own origin.
TEST(BitBlt, FromAControlCanvasReadsTheBackBufferAtTheControlsOrigin) {
  TBitmap backBuffer, image;
  FillPattern(backBuffer, 30, 20);
  // The origin and the clip are both given in back buffer coordinates, so the clip begins exactly
  // at the control's (0, 0).
  const TCanvasSurface surface{&backBuffer.Image().Image, QPoint(10, 5), QRect(10, 5, 7, 6)};
  TCanvas control;
  control.BindSurface(&surface);
  image.SetSize(7, 6);
  EXPECT_TRUE(BitBlt(image.Canvas(), 0, 0, 7, 6, &control, 0, 0, SRCCOPY));
  // The control's (0, 0) is the back buffer's (10, 5), hence the offset added to the pattern's
  // coordinates.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(image.Canvas()->Pixel(x, y), PatternAt(x + 10, y + 5)) << x << "," << y;
}

TEST(BitBlt, ToAControlCanvasLandsAtItsOriginInsideItsClip) {
  TBitmap backBuffer, image;
  Fill(backBuffer, 30, 20, clWhite);
  const TCanvasSurface surface{&backBuffer.Image().Image, QPoint(10, 5), QRect(10, 5, 7, 6)};
  TCanvas control;
  control.BindSurface(&surface);
  // The image is larger than the 7 x 6 clip on purpose: two columns and three rows of it must be
  // cut off.
  FillPattern(image, 9, 9);
  EXPECT_TRUE(BitBlt(&control, 0, 0, 9, 9, image.Canvas(), 0, 0, SRCCOPY));
  // The expected block is the clip, not the 9 x 9 copy, and the shift is the control's origin.
  ExpectShiftedPattern(backBuffer, Bounds(10, 5, 7, 6), 10, 5);
}

TEST(CopyRect, ScalesWithNearestPixelsWhenSizesDiffer) {
  TBitmap source, dest;
  Fill(source, 2, 2, clRed);
  source.Canvas()->SetPixel(1, 0, clLime);
  source.Canvas()->SetPixel(0, 1, clBlue);
  source.Canvas()->SetPixel(1, 1, clBlack);
  Fill(dest, 6, 5, clWhite);
  // Going from 2 x 2 to 4 x 4 turns each source pixel into a 2 x 2 block. Blended colours would be
  // missing from the legend and show as '?', and the white margin reveals a copy that overshoots.
  dest.Canvas()->CopyRect(Rect(1, 1, 5, 5), *source.Canvas(), Rect(0, 0, 2, 2));
  EXPECT_EQ(graphics_test::Render(dest, {{clWhite, '.'}, {clRed, 'r'}, {clLime, 'g'}, {clBlue, 'b'}, {clBlack, '#'}}),
            "......\n"
            ".rrgg.\n"
            ".rrgg.\n"
            ".bb##.\n"
            ".bb##.\n");
}

}  // namespace
