#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "SetupCtrls/board/BoardImage.h"
#include "support/Pixels.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Graphic.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Messages.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

// Counts repaint requests, so a test can tell a setter that changed nothing.
class TCountingBoardImage : public TBoardImage {
 public:
  using TBoardImage::TBoardImage;
  int Invalidations = 0;
  void Invalidate() override {
    ++Invalidations;
    TBoardImage::Invalidate();
  }
};

// A picture of w x h pixels whose colour encodes the position: red = x, green = y.
std::unique_ptr<TPicture> GradientPicture(int w, int h) {
  TBitmap bitmap;
  bitmap.SetSize(w, h);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = bitmap.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      row[4 * x + 0] = 40;
      row[4 * x + 1] = static_cast<std::uint8_t>(y);
      row[4 * x + 2] = static_cast<std::uint8_t>(x);
    }
  }
  auto picture = std::make_unique<TPicture>();
  picture->SetGraphic(&bitmap);
  return picture;
}

class BoardImage : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 300);
    image = new TCountingBoardImage(form);
    image->SetParent(form);
  }
  void TearDown() override { delete form; }

  TForm* form = nullptr;
  TCountingBoardImage* image = nullptr;
};

TEST_F(BoardImage, StartsAs105SquareWithAutoSizeAndCentringOnItsForm) {
  EXPECT_EQ(image->Width(), 105);
  EXPECT_EQ(image->Height(), 105);
  EXPECT_TRUE(image->AutoSize());
  EXPECT_TRUE(image->CenterOnForm());
  EXPECT_TRUE(image->Scale());
  EXPECT_FALSE(image->Stretch());
  EXPECT_FALSE(image->Center());
  EXPECT_EQ(image->AspectRatio(), 1.0);
}

TEST_F(BoardImage, APictureSetsTheAspectRatioAndAutoSizesTheControl) {
  image->SetBounds(7, 9, 50, 50);
  image->SetPicture(*GradientPicture(60, 40));
  EXPECT_DOUBLE_EQ(image->AspectRatio(), 40.0 / 60.0);
  EXPECT_EQ(image->BoundsRect(), Bounds(7, 9, 60, 40));
}

TEST_F(BoardImage, AnEmptyPictureKeepsRatioAndSize) {
  image->SetPicture(*GradientPicture(60, 40));
  image->SetAutoSize(false);
  image->SetBounds(0, 0, 90, 90);
  image->SetPicture(TPicture());
  EXPECT_DOUBLE_EQ(image->AspectRatio(), 40.0 / 60.0);
  EXPECT_EQ(image->BoundsRect(), Bounds(0, 0, 90, 90));
  EXPECT_FALSE(image->ControlStyle().Contains(csOpaque));
}

struct TRectCase {
  const char* Name;
  bool Stretch;
  bool Center;
  int ControlWidth, ControlHeight;
  TRect Expected;  // for a 600 x 357 picture
};

class PictureRect : public BoardImage, public ::testing::WithParamInterface<TRectCase> {};

TEST_P(PictureRect, FollowsStretchAndCenter) {
  const TRectCase& c = GetParam();
  image->SetAutoSize(false);
  image->SetPicture(*GradientPicture(600, 357));
  image->SetBounds(0, 0, c.ControlWidth, c.ControlHeight);
  image->SetStretch(c.Stretch);
  image->SetCenter(c.Center);
  EXPECT_EQ(image->PictureRect(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, PictureRect,
    ::testing::Values(TRectCase{"Stretched", true, false, 300, 200, Bounds(0, 0, 300, 200)},
                      TRectCase{"StretchedAndCentred", true, true, 300, 200, Bounds(0, 0, 300, 200)},
                      TRectCase{"TopLeft", false, false, 300, 200, Bounds(0, 0, 600, 357)},
                      // Larger than the control: negative offsets, halves dropped toward zero.
                      TRectCase{"CentredInASmallerControl", false, true, 500, 300, Bounds(-50, -28, 600, 357)},
                      TRectCase{"CentredInALargerControl", false, true, 700, 400, Bounds(50, 21, 600, 357)}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TAutoSizeCase {
  const char* Name;
  TAlign Align;
  int Width, Height;  // proposed 10 x 10, picture 60 x 40
};

class AutoSizeByAlignment : public BoardImage, public ::testing::WithParamInterface<TAutoSizeCase> {};

TEST_P(AutoSizeByAlignment, OnlyTheFreeSidesFollowThePicture) {
  image->SetPicture(*GradientPicture(60, 40));
  image->SetAutoSize(false);
  image->SetAlign(GetParam().Align);
  int w = 10, h = 10;
  EXPECT_TRUE(image->CanAutoSize(w, h));
  EXPECT_EQ(w, GetParam().Width);
  EXPECT_EQ(h, GetParam().Height);
}

INSTANTIATE_TEST_SUITE_P(Alignments, AutoSizeByAlignment,
                         ::testing::Values(TAutoSizeCase{"None", alNone, 60, 40}, TAutoSizeCase{"Left", alLeft, 60, 10},
                                           TAutoSizeCase{"Right", alRight, 60, 10}, TAutoSizeCase{"Top", alTop, 10, 40},
                                           TAutoSizeCase{"Bottom", alBottom, 10, 40},
                                           TAutoSizeCase{"Client", alClient, 10, 10}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BoardImage, AutoSizeWithTopAlignmentLetsOnlyTheHeightFollow) {
  image->SetAutoSize(false);
  image->SetPicture(*GradientPicture(60, 40));
  image->SetAlign(alTop);
  image->SetAutoSize(true);
  image->HandleNeeded();
  EXPECT_EQ(image->Width(), form->ClientWidth());
  EXPECT_EQ(image->Height(), 40);
}

TEST_F(BoardImage, OpaqueExactlyWhenThePictureCoversTheControl) {
  image->SetAutoSize(false);
  image->SetBounds(0, 0, 100, 100);
  image->SetPicture(*GradientPicture(60, 40));
  EXPECT_FALSE(image->ControlStyle().Contains(csOpaque));
  image->SetStretch(true);
  EXPECT_TRUE(image->ControlStyle().Contains(csOpaque));
  image->SetStretch(false);
  image->SetBounds(0, 0, 60, 40);
  image->SetPicture(*GradientPicture(60, 40));
  EXPECT_TRUE(image->ControlStyle().Contains(csOpaque));
  image->SetTransparent(true);
  EXPECT_FALSE(image->ControlStyle().Contains(csOpaque));
}

TEST_F(BoardImage, WritingTheCurrentValueRequestsNoRepaint) {
  image->SetPicture(*GradientPicture(60, 40));
  image->Invalidations = 0;
  image->SetStretch(false);
  image->SetCenter(false);
  image->SetScale(true);
  image->SetTransparent(false);
  image->SetCenterOnForm(false);
  image->SetMenu(nullptr);
  image->SetFirst(nullptr);
  EXPECT_EQ(image->Invalidations, 0);
  image->SetStretch(true);
  EXPECT_GT(image->Invalidations, 0);
}

TEST_F(BoardImage, StretchedPictureOfTheControlsSizeIsDrawnPixelForPixel) {
  image->SetAutoSize(false);
  image->SetCenterOnForm(false);
  image->SetBounds(0, 0, 200, 120);
  image->SetStretch(true);
  image->SetPicture(*GradientPicture(200, 120));
  TBitmap shot;
  tk::testing::GrabControl(image, shot);
  ASSERT_EQ(shot.Width(), 200);
  for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 119}, {199, 119}, {101, 57}})
    EXPECT_EQ(PixelAt(shot, x, y), (TRgb{x, y, 40})) << x << "," << y;
}

TEST_F(BoardImage, FirstPaintKeepsTheInitialPositionAndCentresOnTheParentsOuterSize) {
  image->SetAutoSize(false);
  image->SetBounds(166, 122, 100, 60);
  TBitmap shot;
  tk::testing::GrabControl(form, shot);
  EXPECT_EQ(image->Left(), (form->Width() - 100) / 2);
  EXPECT_EQ(image->Top(), (form->Height() - 60) / 2);
  EXPECT_EQ(image->MovedSinceFirstPaint(), (TPoint{image->Left() - 166, image->Top() - 122}));
}

TEST_F(BoardImage, ItMovesToTheNewCentreOnlyAtTheNextPaint) {
  image->SetAutoSize(false);
  image->SetBounds(166, 122, 100, 60);
  TBitmap shot;
  tk::testing::GrabControl(form, shot);
  int left = image->Left();
  form->UpdateBoundsFromWindow(Bounds(0, 0, 600, 500));
  EXPECT_EQ(image->Left(), left);
  tk::testing::GrabControl(image, shot);
  EXPECT_EQ(image->Left(), (600 - 100) / 2);
  EXPECT_EQ(image->Top(), (500 - 60) / 2);
  EXPECT_EQ(image->MovedSinceFirstPaint(), (TPoint{(600 - 100) / 2 - 166, (500 - 60) / 2 - 122}));
}

TEST_F(BoardImage, AParentNarrowerThanTheControlGivesANegativeLeft) {
  image->SetAutoSize(false);
  image->SetBounds(0, 0, 600, 357);
  form->UpdateBoundsFromWindow(Bounds(0, 0, 401, 300));
  TBitmap shot;
  tk::testing::GrabControl(image, shot);
  EXPECT_EQ(image->Left(), -99);  // (401 - 600) div 2, the half dropped toward zero
  EXPECT_EQ(image->Top(), -28);
}

TEST_F(BoardImage, WithoutCentringOnTheFormItStaysPut) {
  image->SetAutoSize(false);
  image->SetCenterOnForm(false);
  image->SetBounds(166, 122, 100, 60);
  TBitmap shot;
  tk::testing::GrabControl(form, shot);
  EXPECT_EQ(image->BoundsRect(), Bounds(166, 122, 100, 60));
}

TEST_F(BoardImage, AFreedMenuIsForgotten) {
  auto* menu = new TMainMenu(form);
  image->SetMenu(menu);
  delete menu;
  EXPECT_EQ(image->Menu(), nullptr);
}

TEST_F(BoardImage, NoGraphicMeansNoPalette) {
  EXPECT_EQ(image->GetPalette(), 0u);
  image->SetPicture(*GradientPicture(4, 4));
  EXPECT_EQ(image->GetPalette(), 0u);
}

// A graphic that carries a palette, as graphics on palette-based displays do; none of the
// toolkit's graphics has one under Qt. It is never drawn here.
class TPaletteGraphic : public TGraphic {
 public:
  explicit TPaletteGraphic(std::uintptr_t palette) : FPalette(palette) {}
  int Width() const override { return 8; }
  int Height() const override { return 8; }
  std::uintptr_t Palette() const override { return FPalette; }
  void Draw(TCanvas&, const TRect&) const override {}
  void LoadFromBytes(const std::vector<std::uint8_t>&) override {}
  std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TPaletteGraphic>(FPalette); }

 private:
  std::uintptr_t FPalette;
};

constexpr unsigned WM_MARKER = WM_USER + 1;

// Counts the requests to realise a palette, and notes when the marker message arrives.
class TPaletteForm : public TForm {
 public:
  using TForm::TForm;
  int Queries = 0;
  bool MarkerArrived = false;
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_QUERYNEWPALETTE) ++Queries;
    if (m.Msg == WM_MARKER) MarkerArrived = true;
    TForm::WndProc(m);
  }
};

TEST(BoardImagePalette, AChangedPaletteIsRealisedOnlyThroughTheActiveForm) {
  struct TCase {
    const char* Name;
    std::uintptr_t Palette;
    bool FormActive;
    bool StillMarked;
    int Queries;
  };
  const TCase cases[] = {
      {"no palette, as always under Qt", 0, true, false, 0},
      {"a palette on an inactive form", 42, false, true, 0},
      {"a palette on the active form", 42, true, false, 1},
  };
  for (const TCase& c : cases) {
    TPaletteForm form(nullptr);
    auto* image = new TBoardImage(&form);
    image->SetParent(&form);
    form.Handle();
    if (c.FormActive) form.Perform(CM_ACTIVATE, 0, 0);
    TPaletteGraphic graphic(c.Palette);
    TPicture picture;
    picture.SetGraphic(&graphic);
    image->SetPicture(picture);
    image->Picture()->Graphic()->SetPaletteModified(true);
    image->SetStretch(true);  // any change of the picture's look runs the palette update
    EXPECT_EQ(image->GetPalette(), c.Palette) << c.Name;
    EXPECT_EQ(image->Picture()->Graphic()->PaletteModified(), c.StillMarked) << c.Name;
    // Posted messages arrive in order: once the marker is in, a request posted before it is too.
    ASSERT_TRUE(PostMessageA(form.Handle(), WM_MARKER, 0, 0));
    ASSERT_TRUE(tk::testing::RunUntil([&] { return form.MarkerArrived; }, 5000)) << c.Name;
    EXPECT_EQ(form.Queries, c.Queries) << c.Name;
  }
}

}  // namespace
