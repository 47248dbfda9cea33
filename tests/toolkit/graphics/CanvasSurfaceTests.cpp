// A canvas bound to part of a larger image, as a windowless control's canvas is during a paint.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "GraphicsTestSupport.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/ChildCanvasBinding.h"
#include "toolkit/qt/BitmapImage.h"
#include "toolkit/qt/CanvasSurface.h"

using namespace tk;
using graphics_test::Fill;
using graphics_test::FillPattern;

namespace {

// The buffer is larger than the 8 x 6 control area used below, which covers columns 10 to 17 and
// rows 5 to 10. This leaves a margin on each side where escaping paint shows.
constexpr int BufferWidth = 30, BufferHeight = 20;
const QPoint ControlOrigin(10, 5);

// A back buffer and a canvas whose (0, 0) is at ControlOrigin in it.
struct TControlCanvas {
  // The clip is given in buffer coordinates, not relative to the control's origin. The surface
  // description is a local that ends with the constructor, which works because the canvas keeps
  // its own copy.
  explicit TControlCanvas(const QRect& clip) {
    Fill(Buffer, BufferWidth, BufferHeight, clWhite);
    const TCanvasSurface surface{&Buffer.Image().Image, ControlOrigin, clip};
    Canvas.BindSurface(&surface);
  }
  // Reads through the buffer's own canvas, so the result does not depend on the origin and clip
  // under test.
  TColor At(int x, int y) { return Buffer.Canvas()->Pixel(x, y); }
  // Declared before Canvas and so destroyed after it: the image that the canvas points into
  // outlives the binding.
  TBitmap Buffer;
  TCanvas Canvas;
};

TEST(CanvasSurface, DrawingAtZeroLandsAtTheOriginAndStopsAtTheClip) {
  TControlCanvas control(QRect(ControlOrigin, QSize(8, 6)));
  control.Canvas.Brush()->SetColor(clRed);
  control.Canvas.FillRect(Rect(-5, -5, 50, 50));
  control.Canvas.Pen()->SetColor(clBlack);
  control.Canvas.Brush()->SetColor(clBlue);
  control.Canvas.Rectangle(0, 0, 3, 3);

  for (int y = 0; y < BufferHeight; ++y)
    for (int x = 0; x < BufferWidth; ++x) {
      // Back to control coordinates: buffer pixel (11, 6) is control pixel (1, 1), the single
      // inside pixel of the 3 x 3 rectangle and hence the one that shows the brush. The later
      // assignment wins, as the rectangle is painted over the fill.
      const int cx = x - ControlOrigin.x(), cy = y - ControlOrigin.y();
      TColor expected = clWhite;
      if (cx >= 0 && cx < 8 && cy >= 0 && cy < 6) expected = clRed;
      if (cx >= 0 && cx < 3 && cy >= 0 && cy < 3) expected = (cx == 1 && cy == 1) ? clBlue : clBlack;
      // ASSERT stops at the first wrong pixel, where EXPECT could print up to 600 failures.
      ASSERT_EQ(control.At(x, y), expected) << "at " << x << "," << y;
    }
}

TEST(CanvasSurface, PixelReadsAndWritesThroughTheOrigin) {
  TControlCanvas control(QRect(ControlOrigin, QSize(8, 6)));
  control.Canvas.SetPixel(2, 1, clRed);
  EXPECT_EQ(control.At(12, 6), clRed);
  // Buffer pixel (17, 10) is the last one inside the clip, and (7, 5) once the origin (10, 5) is
  // taken off.
  control.Buffer.Canvas()->SetPixel(17, 10, clBlue);
  EXPECT_EQ(control.Canvas.Pixel(7, 5), clBlue);
  EXPECT_EQ(control.Canvas.Pixel(-1, 0), CLR_INVALID);
  // This is buffer pixel (18, 5), which exists in the image but lies past the clip. Reading is
  // bounded by the clip just as drawing is.
  EXPECT_EQ(control.Canvas.Pixel(8, 0), CLR_INVALID);
}

struct TOperation {
  const char* Name;
  std::function<void(TCanvas&)> Paint;
};
void PrintTo(const TOperation& op, std::ostream* os) { *os << op.Name; }

class ClippedOperation : public ::testing::TestWithParam<TOperation> {};

// A clip smaller than the control (a partial repaint): inside it the operation paints what it
// paints unclipped, outside it nothing changes.
TEST_P(ClippedOperation, PaintsInsideTheClipExactlyAsUnclipped) {
  // Columns 12 to 15 and rows 7 to 9 of the buffer, which are columns 2 to 5 and rows 2 to 4 of
  // the control.
  const QRect clip(12, 7, 4, 3);
  TControlCanvas clipped(clip);
  // Same origin, but the clip is the whole buffer, so this one shows what the operation paints
  // when nothing is cut off.
  TControlCanvas reference(QRect(0, 0, BufferWidth, BufferHeight));
  for (TControlCanvas* c : {&clipped, &reference}) {
    c->Canvas.Pen()->SetColor(clBlack);
    c->Canvas.Brush()->SetColor(clLime);
    GetParam().Paint(c->Canvas);
  }
  int changedInside = 0;
  for (int y = 0; y < BufferHeight; ++y)
    for (int x = 0; x < BufferWidth; ++x) {
      if (clip.contains(x, y)) {
        ASSERT_EQ(clipped.At(x, y), reference.At(x, y)) << "at " << x << "," << y;
        changedInside += reference.At(x, y) != clWhite;
      } else {
        ASSERT_EQ(clipped.At(x, y), clWhite) << "at " << x << "," << y;
      }
    }
  // Without this, an operation that painted nothing, or missed the clip altogether, would pass
  // with two white buffers.
  EXPECT_GT(changedInside, 0) << "the case must paint inside the clip to show anything";
}

// The cases reach beyond the clip so that there is something to cut off. FrameRect, for example,
// has its left edge at buffer column 11, just outside, and its right edge at column 15, just
// inside.
INSTANTIATE_TEST_SUITE_P(Operations, ClippedOperation,
                         ::testing::Values(TOperation{"Rectangle", [](TCanvas& c) { c.Rectangle(0, 0, 8, 6); }},
                                           TOperation{"FillRect",
                                                      [](TCanvas& c) { c.FillRect(Rect(-10, -10, 40, 40)); }},
                                           TOperation{"FrameRect", [](TCanvas& c) { c.FrameRect(Rect(1, 2, 6, 5)); }},
                                           TOperation{"Line",
                                                      [](TCanvas& c) {
                                                        c.MoveTo(-5, 3);
                                                        c.LineTo(20, 3);
                                                      }},
                                           TOperation{"Text", [](TCanvas& c) { c.TextOut(0, 0, "WWWW"); }},
                                           TOperation{"SetPixel",
                                                      [](TCanvas& c) {
                                                        for (int x = -3; x < 12; ++x) c.SetPixel(x, 3, clNavy);
                                                      }},
                                           TOperation{"DrawBitmap",
                                                      [](TCanvas& c) {
                                                        TBitmap source;
                                                        FillPattern(source, 9, 7);
                                                        // The 9 x 7 source starts one pixel up and left of
                                                        // the control, so source pixel (1, 1) lands on (0,
                                                        // 0) and the remaining 8 x 6 pixels cover the
                                                        // control.
                                                        c.Draw(-1, -1, &source);
                                                      }},
                                           TOperation{"CopyRectFromBitmap",
                                                      [](TCanvas& c) {
                                                        TBitmap source;
                                                        FillPattern(source, 9, 7);
                                                        // Both rectangles are 8 x 6, so the pixels are
                                                        // copied without scaling, and the same part of the
                                                        // source lands in the same place as in the
                                                        // DrawBitmap case.
                                                        c.CopyRect(Rect(0, 0, 8, 6), *source.Canvas(),
                                                                   Rect(1, 1, 9, 7));
                                                      }}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CanvasSurface, TheCanvasKeepsItsOwnCopyOfTheSurfaceDescription) {
  TBitmap buffer;
  Fill(buffer, 4, 4, clWhite);
  TCanvas canvas;
  {
    TCanvasSurface surface{&buffer.Image().Image, QPoint(1, 1), QRect(0, 0, 4, 4)};
    canvas.BindSurface(&surface);
    // Changed after binding and gone after the block. The canvas must go on using (1, 1), which it
    // could not do if it had kept the pointer.
    surface.Origin = QPoint(0, 0);
  }
  canvas.SetPixel(0, 0, clRed);
  EXPECT_EQ(buffer.Canvas()->Pixel(1, 1), clRed);
  EXPECT_EQ(canvas.Surface()->Origin, QPoint(1, 1));
  canvas.BindSurface(nullptr);
  EXPECT_FALSE(canvas.HasSurface());
  EXPECT_EQ(canvas.Surface(), nullptr);
}

// A windowless child inside a windowed child inside the painted window: each level moves the
// origin by its place and narrows the clip to its own area within the parent's.
TEST(ChildCanvasBinding, OriginsAddUpAndClipsNarrowAtEachLevel) {
  TControlCanvas window(QRect(ControlOrigin, QSize(8, 6)));
  TCanvas child, grandchild;
  // The origin becomes (10, 5) + (2, 1) = (12, 6). The area given reaches far past the window's
  // clip, which cuts it down to 6 x 5 pixels.
  TChildCanvasBinding childBinding(child, window.Canvas, {2, 1}, Rect(2, 1, 30, 30));
  // Has to follow the child's binding, because it derives its surface from the one the child holds
  // at this moment. The origin adds up to (13, 7), and the area is 2 x 2.
  TChildCanvasBinding grandchildBinding(grandchild, child, {1, 1}, Rect(1, 1, 3, 3));
  child.Brush()->SetColor(clBlue);
  child.FillRect(Rect(-10, -10, 50, 50));
  grandchild.Brush()->SetColor(clRed);
  grandchild.FillRect(Rect(-10, -10, 50, 50));

  const QRect childArea(12, 6, 6, 5);  // from (12, 6) to the window's clip edge at (17, 10)
  const QRect grandchildArea(13, 7, 2, 2);
  for (int y = 0; y < BufferHeight; ++y)
    for (int x = 0; x < BufferWidth; ++x) {
      TColor expected = clWhite;
      if (childArea.contains(x, y)) expected = clBlue;
      if (grandchildArea.contains(x, y)) expected = clRed;
      ASSERT_EQ(window.At(x, y), expected) << "at " << x << "," << y;
    }
  EXPECT_EQ(grandchild.Pixel(0, 0), clRed);
  // Buffer pixel (15, 7) lies inside the child's area but past the grandchild's right edge, so the
  // narrower clip decides.
  EXPECT_EQ(grandchild.Pixel(2, 0), CLR_INVALID);
}

TEST(ChildCanvasBinding, TheChildLosesTheSurfaceWhenThePaintEndsByAnError) {
  TControlCanvas window(QRect(ControlOrigin, QSize(8, 6)));
  TCanvas child;
  // The binding is a local of the block that throws, so its destructor runs while the stack
  // unwinds. The check inside the block shows that there was a surface to lose.
  EXPECT_THROW(
      {
        TChildCanvasBinding binding(child, window.Canvas, {0, 0}, Rect(0, 0, 8, 6));
        EXPECT_TRUE(child.HasSurface());
        throw std::runtime_error("paint failed");
      },
      std::runtime_error);
  EXPECT_FALSE(child.HasSurface());
}

// A parent outside its paint has nothing to lend: the child must not keep an older surface.
TEST(ChildCanvasBinding, AParentWithoutSurfaceLeavesTheChildWithout) {
  TControlCanvas earlier(QRect(ControlOrigin, QSize(8, 6)));
  TCanvas parent, child;
  // Bound directly, without a binding object that would release it, so the child still holds this
  // surface when the next binding is made.
  child.BindToPart(earlier.Canvas, {0, 0}, Rect(0, 0, 8, 6));
  ASSERT_TRUE(child.HasSurface());
  TChildCanvasBinding binding(child, parent, {0, 0}, Rect(0, 0, 8, 6));
  EXPECT_FALSE(child.HasSurface());
  // With the old surface still in place this would paint buffer pixel (10, 5) of the earlier
  // window red.
  child.SetPixel(0, 0, clRed);
  EXPECT_EQ(earlier.At(ControlOrigin.x(), ControlOrigin.y()), clWhite);
}

}  // namespace
