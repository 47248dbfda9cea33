// Painted controls on screens of 1.5 and 2 device pixels a logical pixel: text at the device
// resolution, shapes on device pixel edges, the looks of a circle made at the screen's ratio, a
// picture of 1x smoothed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PaintedTestSupport.h"
#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/DipSwitch.h"
#include "toolkit/controls/Label.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

constexpr TRgb Backdrop{0, 128, 0}, Black{0, 0, 0}, Grey{128, 128, 128}, White{255, 255, 255};

std::unique_ptr<TBitmap> GrabAt(TWinControl* control, double ratio) {
  auto out = std::make_unique<TBitmap>();
  tk::testing::GrabControlAt(control, ratio, *out);
  return out;
}

int Device(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// A stage with a painted label, a switch bank and a circle, each at an odd place so that at a
// ratio of 1.5 their edges fall between the two roundings.
struct TScene {
  TScene() : Stage(MakeStage(160, 90, Backdrop)) {
    Label = new TLabel(nullptr);
    Label->SetParent(Stage.get());
    Label->SetLeft(3);
    Label->SetTop(1);
    Label->SetCaption("TERM Help");
    Switch = new TDipSwitch(nullptr);
    Switch->SetParent(Stage.get());
    Switch->SetBounds(SwitchLeft, SwitchTop, 53, 43);
    Circle = new TBoardHighlight(nullptr);
    Circle->SetParent(Stage.get());
    Circle->SetBounds(81, 17, 65, 65);
  }
  static constexpr int SwitchLeft = 3, SwitchTop = 21;
  std::unique_ptr<TCustomPanel> Stage;
  TLabel* Label;
  TDipSwitch* Switch;
  TBoardHighlight* Circle;
};

bool SameBitmaps(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (PixelAt(a, x, y) != PixelAt(b, x, y)) return false;
  return true;
}

}  // namespace

// Painted straight into the window's image on screen, or through a buffer of the dirty
// rectangle (a grab), the pixels are the same.
TEST(PixelRatio, PaintingStraightIntoTheWindowsImageMatchesTheBufferedPaint) {
  TScene scene;
  const auto buffered = Grab(scene.Stage.get());
  TBitmap onScreen;
  tk::testing::GrabFromScreen(scene.Stage.get(), onScreen);
  EXPECT_TRUE(SameBitmaps(*buffered, onScreen));
}

// With an opaque windowed child at the bottom, Qt hands the stage a region of two pieces, each
// painted straight on its own; the child's pixels are left alone.
TEST(PixelRatio, ARegionOfSeveralPiecesIsPaintedStraightLikeTheBufferedPaint) {
  TScene scene;
  auto* corner = new TCustomPanel(scene.Stage.get());
  corner->SetParent(scene.Stage.get());
  corner->SetBevelOuter(bvNone);
  corner->SetColor(clRed);
  corner->SetBounds(100, 84, 60, 6);
  TBitmap onScreen;
  tk::testing::GrabFromScreen(scene.Stage.get(), onScreen);
  // The stage alone repainted: the child is not, so its pixels must survive the stage's paint.
  scene.Stage->Invalidate();
  tk::testing::GrabFromScreen(scene.Stage.get(), onScreen);
  EXPECT_EQ(PixelAt(onScreen, 130, 87), (TRgb{255, 0, 0}));
  EXPECT_TRUE(SameBitmaps(*Grab(scene.Stage.get()), onScreen));
}

class PixelRatioText : public ::testing::TestWithParam<double> {};

// Text drawn at 1x and scaled pixel by pixel would repeat every pixel; drawn at the device
// resolution its strokes have edges of their own.
TEST_P(PixelRatioText, ALabelsTextIsDrawnAtTheDeviceResolution) {
  const double ratio = GetParam();
  TScene scene;
  const auto once = Grab(scene.Stage.get());
  const auto scaled = GrabAt(scene.Stage.get(), ratio);
  const TRect text = scene.Label->BoundsRect();
  int ink = 0, unlikeACopy = 0, blocks = 0, uniformBlocks = 0;
  for (int y = Device(text.Top, ratio); y < Device(text.Bottom, ratio); ++y)
    for (int x = Device(text.Left, ratio); x < Device(text.Right, ratio); ++x) {
      const TRgb pixel = PixelAt(*scaled, x, y);
      if (pixel == Backdrop) continue;
      ++ink;
      unlikeACopy += pixel != PixelAt(*once, static_cast<int>(x / ratio), static_cast<int>(y / ratio));
    }
  ASSERT_GT(ink, 20);
  EXPECT_GT(unlikeACopy, ink / 4) << "of " << ink << " text pixels";
  if (ratio != 2) return;
  for (int y = text.Top * 2; y < text.Bottom * 2; y += 2)
    for (int x = text.Left * 2; x < text.Right * 2; x += 2) {
      const TRgb corner = PixelAt(*scaled, x, y);
      const TRgb others[] = {PixelAt(*scaled, x + 1, y), PixelAt(*scaled, x, y + 1), PixelAt(*scaled, x + 1, y + 1)};
      if (corner == Backdrop && others[0] == Backdrop && others[1] == Backdrop && others[2] == Backdrop) continue;
      ++blocks;
      uniformBlocks += corner == others[0] && corner == others[1] && corner == others[2];
    }
  EXPECT_LT(uniformBlocks * 2, blocks) << uniformBlocks << " of " << blocks << " 2 x 2 blocks are of one colour";
}

INSTANTIATE_TEST_SUITE_P(Ratios, PixelRatioText, ::testing::Values(1.5, 2.0));

class PixelRatioShapes : public ::testing::TestWithParam<double> {};

// A slot of the bank: a black outline round a grey inside, logical columns 6..15 of the switch
// inside. Its edges are the device pixels of its logical edges, with no blended pixel between.
TEST_P(PixelRatioShapes, ASwitchSlotCoversExactlyTheDevicePixelsOfItsLogicalPixels) {
  const double ratio = GetParam();
  TScene scene;
  const auto shot = GrabAt(scene.Stage.get(), ratio);
  const int insideLeft = Device(TScene::SwitchLeft + 6, ratio), insideEnd = Device(TScene::SwitchLeft + 16, ratio);
  const int switchLeft = Device(TScene::SwitchLeft, ratio), switchEnd = Device(TScene::SwitchLeft + 53, ratio);
  for (int logicalRow : {15, 20, 27}) {
    const int y = Device(TScene::SwitchTop + logicalRow, ratio);
    for (int x = switchLeft; x < switchEnd; ++x) {
      const TRgb pixel = PixelAt(*shot, x, y);
      const bool inside = x >= insideLeft && x < insideEnd;
      if (x < Device(TScene::SwitchLeft + 18, ratio))
        ASSERT_EQ(pixel, inside ? Grey : Black) << "column " << x << ", row " << y;
      else
        ASSERT_TRUE(pixel == Grey || pixel == Black) << "column " << x << " is " << pixel;
    }
  }
  // The switch beyond its right edge is the stage's, from the first device pixel on.
  EXPECT_EQ(PixelAt(*shot, switchEnd, Device(TScene::SwitchTop + 20, ratio)), Backdrop);
  EXPECT_EQ(PixelAt(*shot, switchEnd - 1, Device(TScene::SwitchTop + 20, ratio)), Black);
}

// A window that goes to a screen of another ratio shows the circle as one painted there first.
TEST_P(PixelRatioShapes, ACirclesLooksAreMadeAgainAtANewRatio) {
  const double ratio = GetParam();
  TScene moved;
  Grab(moved.Stage.get());
  const auto afterMove = GrabAt(moved.Stage.get(), ratio);
  TScene fresh;
  const auto there = GrabAt(fresh.Stage.get(), ratio);
  EXPECT_TRUE(SameBitmaps(*afterMove, *there));
  // Back at 1x the looks are those of 1x again.
  EXPECT_TRUE(SameBitmaps(*Grab(moved.Stage.get()), *Grab(fresh.Stage.get())));
}

INSTANTIATE_TEST_SUITE_P(Ratios, PixelRatioShapes, ::testing::Values(1.0, 1.5, 2.0));

// The board's picture made at 1x, on a 2x screen: smoothed, the device pixels either side of the
// edge between its black and its white half lie between the two, where pixel doubling would
// leave a step.
TEST(PixelRatio, ABoardPictureOf1xIsSmoothedOnA2xScreen) {
  auto stage = MakeStage(40, 20, Backdrop);
  auto* board = new TBoardImage(nullptr);
  board->SetParent(stage.get());
  board->SetCenterOnForm(false);
  TBitmap bitmap;
  FillBitmap(bitmap, 8, 4, Black);
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) bitmap.Canvas()->SetPixel(x, y, clWhite);
  TPicture picture;
  picture.SetGraphic(&bitmap);
  board->SetPicture(picture);
  ASSERT_EQ(board->BoundsRect(), Bounds(0, 0, 8, 4));

  const auto shot = GrabAt(board, 2.0);

  for (int y = 2; y < 6; ++y) {
    SCOPED_TRACE(y);
    EXPECT_EQ(PixelAt(*shot, 3, y), Black);
    EXPECT_EQ(PixelAt(*shot, 12, y), White);
    const int beforeEdge = PixelAt(*shot, 7, y).R, afterEdge = PixelAt(*shot, 8, y).R;
    EXPECT_GT(beforeEdge, 0);
    EXPECT_LT(beforeEdge, afterEdge);
    EXPECT_LT(afterEdge, 255);
  }
}
