// Bitmaps: size changes, row access, copies, drawing (at screen ratios too) and stored BMP data.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <cstring>

#include "GraphicsTestSupport.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"

using namespace tk;
using graphics_test::Fill;
using graphics_test::FillPattern;
using graphics_test::PatternAt;

namespace {

// One call widens the bitmap from 4 to 6 columns and cuts it from 3 to 2 rows, so columns 4 and 5
// are new while the overlap of 4 x 2 must survive.
TEST(Bitmap, SetSizeKeepsTheOverlapAndBlackensNewPixels) {
  TBitmap bitmap;
  FillPattern(bitmap, 4, 3);
  bitmap.SetSize(6, 2);
  ASSERT_EQ(bitmap.Width(), 6);
  ASSERT_EQ(bitmap.Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(bitmap.Canvas()->Pixel(x, y), x < 4 ? PatternAt(x, y) : clBlack) << x << "," << y;
  // Rows 2 and 3 are both new here, since the old row 2 went with the shrink to two rows. Row 1
  // has to survive both changes.
  bitmap.SetHeight(4);
  EXPECT_EQ(bitmap.Canvas()->Pixel(3, 1), PatternAt(3, 1));
  EXPECT_EQ(bitmap.Canvas()->Pixel(3, 3), clBlack);
}

TEST(Bitmap, EmptyBitmapHasNoRowsAndGrowsBlack) {
  TBitmap bitmap;
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 0);
  EXPECT_TRUE(bitmap.Empty());
  // The bitmap holds a picture before it is emptied, so the black pixel at the end also shows that
  // nothing of the old content came back.
  FillPattern(bitmap, 3, 3);
  bitmap.SetSize(0, 0);
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 0);
  EXPECT_THROW(bitmap.ScanLine(0), Exception);
  // Filling a bitmap without pixels must neither fail nor leave a trace that appears once it grows
  // to 2 x 2.
  bitmap.Canvas()->FillRect(Rect(0, 0, 3, 3));
  bitmap.SetSize(2, 2);
  EXPECT_EQ(bitmap.Canvas()->Pixel(1, 1), clBlack);
}

// The canvas must follow the new image; a stale binding would clip to the old size or write
// to freed memory.
TEST(Bitmap, CanvasDrawsOnTheResizedImage) {
  TBitmap bitmap;
  Fill(bitmap, 2, 2, clWhite);
  bitmap.SetSize(5, 4);
  bitmap.Canvas()->Brush()->SetColor(clRed);
  bitmap.Canvas()->FillRect(Rect(0, 0, 5, 4));
  EXPECT_EQ(bitmap.Canvas()->Pixel(4, 3), clRed);
  // Pixel 4 starts at byte 4 * 4 = 16 of the row, and its red byte is the third one, at 18.
  EXPECT_EQ(bitmap.ScanLine(3)[4 * 4 + 2], 255);
}

TEST(Bitmap, ScanLineBytesAreBlueGreenRedUnusedAndMatchPixel) {
  TBitmap bitmap;
  Fill(bitmap, 3, 2, clBlack);
  bitmap.Canvas()->SetPixel(1, 1, RGB(10, 20, 30));
  // The cast selects the const overload of ScanLine. Bytes 4 to 7 belong to pixel 1, blue first,
  // so RGB(10, 20, 30) is stored as 30, 20, 10.
  const std::uint8_t* row = static_cast<const TBitmap&>(bitmap).ScanLine(1);
  EXPECT_EQ(row[4], 30);
  EXPECT_EQ(row[5], 20);
  EXPECT_EQ(row[6], 10);

  // The other direction: bytes written through the row pointer must show up in Pixel without any
  // further call.
  std::uint8_t* writable = bitmap.ScanLine(0);
  writable[8] = 200;  // blue of pixel 2
  writable[9] = 100;  // green
  writable[10] = 50;  // red
  EXPECT_EQ(bitmap.Canvas()->Pixel(2, 0), RGB(50, 100, 200));
  EXPECT_EQ(bitmap.ScanLine(1) - bitmap.ScanLine(0), 3 * 4) << "rows of a 32-bit bitmap are packed";
}

TEST(Bitmap, ScanLineOutsideTheRowsThrows) {
  TBitmap bitmap;
  Fill(bitmap, 2, 3, clBlack);
  const TBitmap& constant = bitmap;
  // With three rows the valid range is 0 to 2, so -1 and 3 are the nearest misses on either side.
  for (const int y : {-1, 3, 1000}) {
    EXPECT_THROW(bitmap.ScanLine(y), Exception) << y;
    EXPECT_THROW(constant.ScanLine(y), Exception) << y;
  }
}

// Row pointers handed out before a copy must not write into the copy.
TEST(Bitmap, AssignAndCloneAreIndependentCopies) {
  TBitmap original, assigned;
  FillPattern(original, 3, 2);
  // Taken before the copies on purpose: the pointer stays in use after Assign and Clone, when an
  // image that shares its pixels until written could still be shared.
  std::uint8_t* row = original.ScanLine(0);
  assigned.Assign(original);
  // Set after Assign and before Clone, so that the clone has a property besides its pixels to
  // carry over.
  original.SetTransparent(true);
  std::unique_ptr<TGraphic> clone = original.Clone();
  // Both copies exist by now. One change goes through the old row pointer and one through the
  // canvas, and neither may reach a copy.
  row[0] = row[1] = row[2] = 0;
  original.Canvas()->SetPixel(2, 1, clRed);

  auto& cloned = dynamic_cast<TBitmap&>(*clone);
  EXPECT_TRUE(cloned.Transparent());
  for (TBitmap* copy : {&assigned, &cloned}) {
    ASSERT_EQ(copy->Width(), 3);
    ASSERT_EQ(copy->Height(), 2);
    EXPECT_EQ(copy->Canvas()->Pixel(0, 0), PatternAt(0, 0));
    EXPECT_EQ(copy->Canvas()->Pixel(2, 1), PatternAt(2, 1));
  }
}

TEST(Bitmap, ChangesAreReported) {
  TBitmap bitmap, other;
  int changes = 0;
  bitmap.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &bitmap);
    ++changes;
  };
  bitmap.SetSize(2, 2);
  bitmap.SetSize(2, 2);
  EXPECT_EQ(changes, 1) << "an unchanged size is no change";
  // Assigning an empty bitmap to one of 2 x 2 is a single change, although width, height and
  // pixels all differ afterwards.
  bitmap.Assign(other);
  EXPECT_EQ(changes, 2);
}

TEST(Bitmap, StretchDrawScalesIntoTheDestination) {
  TBitmap picture, dest;
  Fill(picture, 2, 1, clRed);
  picture.Canvas()->SetPixel(1, 0, clBlue);
  Fill(dest, 6, 3, clWhite);
  // The right and bottom edges are exclusive, so the target is columns 1 to 4 and rows 0 to 1.
  // Each of the two source pixels grows to a block of 2 x 2.
  dest.Canvas()->StretchDraw(Rect(1, 0, 5, 2), &picture);
  EXPECT_EQ(graphics_test::Render(dest, {{clWhite, '.'}, {clRed, 'r'}, {clBlue, 'b'}}),
            ".rrbb.\n"
            ".rrbb.\n"
            "......\n");
}

TEST(Bitmap, DrawingOntoItsOwnCanvasReadsThePixelsAsTheyWere) {
  TBitmap bitmap;
  FillPattern(bitmap, 5, 3);
  // Source and target overlap, shifted by one column. Copying in place from left to right would
  // smear column 0 over the whole row; instead, column x must show the old column x - 1, and
  // column 0 stays as it was.
  bitmap.Canvas()->Draw(1, 0, &bitmap);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(bitmap.Canvas()->Pixel(x, y), PatternAt(x == 0 ? 0 : x - 1, y)) << x << "," << y;
}

TEST(Bitmap, LoadsStoredBmpDataAndRefusesOtherBytes) {
  QImage source(3, 2, QImage::Format_RGB32);
  source.fill(QColor(1, 2, 3));
  // The odd pixel sits in the last column of the lower row. BMP data usually stores its rows
  // bottom up, so a picture loaded upside down or mirrored would fail the check on this pixel.
  source.setPixel(2, 1, qRgb(200, 100, 50));
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(source.save(&buffer, "BMP"));

  TBitmap bitmap;
  bitmap.LoadFromBytes(std::vector<std::uint8_t>(bmp.begin(), bmp.end()));
  ASSERT_EQ(bitmap.Width(), 3);
  ASSERT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.Canvas()->Pixel(0, 0), RGB(1, 2, 3));
  EXPECT_EQ(bitmap.Canvas()->Pixel(2, 1), RGB(200, 100, 50));

  // These bytes begin with the right signature but end long before a complete header, so checking
  // the first two bytes alone is not enough to refuse them.
  EXPECT_THROW(bitmap.LoadFromBytes({'B', 'M', 0, 1, 2}), Exception);
  EXPECT_EQ(bitmap.Width(), 3) << "a failed load keeps the pixels";
}

// The grey level of a device pixel of a grey bitmap (its red byte).
int GreyAt(const TBitmap& bitmap, int x, int y) { return bitmap.ScanLine(y)[4 * x + 2]; }

// A 1x picture on a 2x canvas: pixel-doubled, its edges would show as steps; smoothed, the device
// pixels either side of the edge between a black and a white column lie between the two.
TEST(Bitmap, A1xBitmapOnA2xCanvasIsSmoothedNotPixelDoubled) {
  TBitmap picture, dest;
  Fill(picture, 4, 1, clBlack);
  picture.Canvas()->Brush()->SetColor(clWhite);
  picture.Canvas()->FillRect(Rect(2, 0, 4, 1));
  dest.SetLogicalSize(4, 1, 2.0);
  ASSERT_EQ(dest.Width(), 8);

  dest.Canvas()->Draw(0, 0, &picture);

  for (int y = 0; y < 2; ++y) {
    SCOPED_TRACE(y);
    EXPECT_EQ(GreyAt(dest, 1, y), 0) << "inside the black columns";
    EXPECT_EQ(GreyAt(dest, 6, y), 255) << "inside the white columns";
    const int beforeEdge = GreyAt(dest, 3, y), afterEdge = GreyAt(dest, 4, y);
    EXPECT_GT(beforeEdge, 0);
    EXPECT_LT(beforeEdge, afterEdge);
    EXPECT_LT(afterEdge, 255);
  }
}

// A picture made at the canvas' ratio is already at the device resolution: copied pixel for pixel.
TEST(Bitmap, A2xBitmapOnA2xCanvasIsCopiedPixelForPixel) {
  TBitmap picture, dest;
  picture.SetLogicalSize(4, 2, 2.0);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      std::uint8_t* pixel = picture.ScanLine(y) + 4 * x;
      pixel[0] = 77, pixel[1] = std::uint8_t(20 + y * 11), pixel[2] = std::uint8_t(10 + x * 7);
    }
  dest.SetLogicalSize(6, 3, 2.0);

  dest.Canvas()->StretchDraw(Rect(1, 1, 5, 3), &picture);

  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      EXPECT_EQ(std::memcmp(dest.ScanLine(y + 2) + 4 * (x + 2), picture.ScanLine(y) + 4 * x, 3), 0)
          << "device pixel " << x << "," << y << " of the picture";
}

}  // namespace
