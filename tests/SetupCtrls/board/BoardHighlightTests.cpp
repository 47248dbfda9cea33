// A circle on a grey panel, rendered through the real paint pipeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "PaintedTestSupport.h"
#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/RadioPanel.h"
#include "toolkit/windowing/Menus.h"

using namespace tk;

namespace {

constexpr TRgb Grey{128, 128, 128};

// A board image without a picture, kept at a size of its own.
std::unique_ptr<TBoardImage> MakeBoard(TMainMenu* menu) {
  auto board = std::make_unique<TBoardImage>(nullptr);
  board->SetAutoSize(false);
  board->SetBounds(0, 0, 100, 100);
  board->SetMenu(menu);
  return board;
}

// Counts the repaint requests that the circle itself makes.
class TCountingHighlight : public TBoardHighlight {
 public:
  using TBoardHighlight::TBoardHighlight;
  void Invalidate() override {
    ++Invalidations;
    TBoardHighlight::Invalidate();
  }
  int Invalidations = 0;
};

class CircleOnGrey : public ::testing::Test {
 protected:
  // The circle sits away from the stage's corner so that pixels around it can be checked too.
  static constexpr int CircleLeft = 10, CircleTop = 6;

  void SetUp() override {
    Stage = MakeStage(100, 80, Grey);
    Circle = new TCountingHighlight(nullptr);
    Circle->SetParent(Stage.get());
    Circle->SetBounds(CircleLeft, CircleTop, 65, 65);
  }
  // The stage's pixel at the circle's (x, y).
  TRgb Look(int x, int y) {
    Shot = Grab(Stage.get());
    return PixelAt(*Shot, CircleLeft + x, CircleTop + y);
  }
  // Every pixel of the circle in the resting, hot and bright look, as the stage shows them.
  std::vector<TRgb> Looks() {
    std::vector<TRgb> pixels;
    for (auto [lit, active] : {std::pair{false, false}, {true, false}, {true, true}}) {
      lit ? Circle->Light() : Circle->Unlight();
      Circle->SetPopupActive(active, false);
      Shot = Grab(Stage.get());
      for (int y = 0; y < Circle->Height(); ++y)
        for (int x = 0; x < Circle->Width(); ++x) pixels.push_back(PixelAt(*Shot, CircleLeft + x, CircleTop + y));
    }
    return pixels;
  }
  // Paints only a part of the stage, as for a partly covered window, into a buffer whose other
  // pixels no paint has reached.
  void PaintPart(const TRect& part) {
    TBitmap buffer;
    FillBitmap(buffer, Stage->Width(), Stage->Height(), TRgb{255, 0, 255});
    TCanvas canvas;
    canvas.BindToPart(*buffer.Canvas(), {0, 0}, part);
    Stage->PaintHandler(canvas, part);
  }

  std::unique_ptr<TCustomPanel> Stage;
  TCountingHighlight* Circle = nullptr;  // destroyed with the stage
  std::unique_ptr<TBitmap> Shot;
};

}  // namespace

TEST(BoardHighlight, StartsAsASettingsCircle) {
  TBoardHighlight circle(nullptr);
  EXPECT_EQ(circle.Width(), 65);
  EXPECT_EQ(circle.Height(), 65);
  EXPECT_TRUE(circle.ControlStyle().Contains(csReplicatable));
  EXPECT_EQ(circle.HighlightType(), htSettings);
  EXPECT_EQ(circle.HighlightColor(), 0x0000FFFFu);
  EXPECT_FLOAT_EQ(circle.NormalStrength(), 0.5f);
  EXPECT_FLOAT_EQ(circle.HotStrength(), 0.75f);
  EXPECT_FLOAT_EQ(circle.BrightStrength(), 1.0f);
  EXPECT_TRUE(circle.CreatePopup());
  EXPECT_FALSE(circle.Lit());
  EXPECT_FALSE(circle.PopupActive());
  EXPECT_FALSE(circle.Initialized());
  EXPECT_EQ(circle.BoardMenu(), nullptr);
  EXPECT_EQ(circle.RadioPanel(), nullptr);
  EXPECT_EQ(circle.Title(), "");
}

TEST(BoardHighlight, KindSetsColourAndStrengthsAndRepaintsOnlyOnChange) {
  struct TCase {
    THighlightType Kind;
    TColor Color;
    float Normal, Hot, Bright;
  };
  const TCase cases[] = {{htOptions, 0x00FF0000, 0.25f, 0.5f, 1.0f},
                         {htCalibration, 0x000000FF, 0.5f, 0.75f, 1.0f},
                         {htSettings, 0x0000FFFF, 0.5f, 0.75f, 1.0f}};
  TCountingHighlight circle(nullptr);
  for (const TCase& c : cases) {
    circle.Invalidations = 0;
    circle.SetHighlightType(c.Kind);
    EXPECT_EQ(circle.Invalidations, 1) << int(c.Kind);
    EXPECT_EQ(circle.HighlightColor(), c.Color) << int(c.Kind);
    EXPECT_FLOAT_EQ(circle.NormalStrength(), c.Normal) << int(c.Kind);
    EXPECT_FLOAT_EQ(circle.HotStrength(), c.Hot) << int(c.Kind);
    EXPECT_FLOAT_EQ(circle.BrightStrength(), c.Bright) << int(c.Kind);
    circle.SetHighlightType(c.Kind);
    EXPECT_EQ(circle.Invalidations, 1) << "rewriting " << int(c.Kind);
  }
}

TEST(BoardHighlight, TitleGivesThePopupCaptionAndTheMenuNameStem) {
  struct TCase {
    const char* Title;
    const char* Caption;
    const char* Stem;
  };
  const TCase cases[] = {
      {"&Termination", "Termination", "Termination"},
      {"A&&B", "AB", "AB"},
      {"Port A/B", "Port A/B", "PortAB"},
      {"1st Port", "1st Port", "stPort"},
      {"&123", "123", ""},
      {"_Already_1dentifier", "_Already_1dentifier", "_Already_1dentifier"},
      {"", "", ""},
  };
  TCountingHighlight circle(nullptr);
  circle.SetTitle("something else");
  circle.Invalidations = 0;
  for (const TCase& c : cases) {
    circle.SetTitle(c.Title);
    EXPECT_EQ(circle.Title(), c.Title);
    EXPECT_EQ(circle.PopupCaption(), c.Caption) << c.Title;
    EXPECT_EQ(circle.MenuNameStem(), c.Stem) << c.Title;
  }
  EXPECT_EQ(circle.Invalidations, 0) << "a title does not change the look";
}

TEST_F(CircleOnGrey, ShowsTheLookThatLitAndPopupActiveSelect) {
  struct TLook {
    const char* Name;
    TRgb Centre, RingPeak, Ring;
  };
  const TLook resting{"resting", {138, 138, 118}, {192, 192, 64}, {144, 144, 112}};
  const TLook hot{"hot", {143, 143, 113}, {223, 223, 32}, {152, 152, 104}};
  const TLook bright{"bright", {148, 148, 108}, {255, 255, 255}, {192, 192, 64}};
  auto expectLook = [&](const TLook& look) {
    EXPECT_EQ(Look(32, 32), look.Centre) << look.Name;
    EXPECT_EQ(PixelAt(*Shot, CircleLeft + 60, CircleTop + 32), look.RingPeak) << look.Name;
    EXPECT_EQ(PixelAt(*Shot, CircleLeft + 57, CircleTop + 32), look.Ring) << look.Name;
    // On the ellipse, in the circle's corner and beside the circle the panel shows through.
    EXPECT_EQ(PixelAt(*Shot, CircleLeft + 64, CircleTop + 32), Grey) << look.Name;
    EXPECT_EQ(PixelAt(*Shot, CircleLeft, CircleTop), Grey) << look.Name;
    EXPECT_EQ(PixelAt(*Shot, CircleLeft + 70, CircleTop + 32), Grey) << look.Name;
  };
  expectLook(resting);
  EXPECT_TRUE(Circle->Initialized());

  Circle->Invalidations = 0;
  Circle->SetPopupActive(true, false);
  EXPECT_GE(Circle->Invalidations, 1);
  expectLook(hot);
  Circle->Light();
  expectLook(bright);
  Circle->SetPopupActive(false, false);
  expectLook(hot);
  Circle->Unlight();
  EXPECT_FALSE(Circle->Lit());
  expectLook(resting);
}

// The looks are rendered at the first paint only: what the parent paints later, a new kind or a
// new size does not change them.
TEST_F(CircleOnGrey, KeepsTheLooksOfItsFirstPaint) {
  ASSERT_EQ(Look(32, 32), (TRgb{138, 138, 118}));
  Stage->SetColor(clWhite);
  Circle->Invalidations = 0;
  Circle->SetHighlightType(htOptions);
  EXPECT_EQ(Circle->Invalidations, 1);
  EXPECT_EQ(Look(32, 32), (TRgb{138, 138, 118}));
  EXPECT_EQ(PixelAt(*Shot, CircleLeft + 60, CircleTop + 32), (TRgb{192, 192, 64}));

  // A wider circle copies its 65 x 65 images; beyond them the parent shows through.
  Circle->SetWidth(80);
  EXPECT_EQ(Look(60, 32), (TRgb{192, 192, 64}));
  EXPECT_EQ(PixelAt(*Shot, CircleLeft + 70, CircleTop + 32), (TRgb{255, 255, 255}));
}

// The looks may hold the board's face (a system colour) where the photograph leaves it: a
// change of the system colours makes them again, from what lies beneath then.
TEST_F(CircleOnGrey, MakesItsLooksAgainAfterAChangeOfTheSystemColours) {
  ASSERT_EQ(Look(32, 32), (TRgb{138, 138, 118}));
  Stage->SetColor(clWhite);
  ASSERT_EQ(Look(32, 32), (TRgb{138, 138, 118}));
  Stage->Perform(CM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(Look(32, 32), (TRgb{255, 255, 235}));
  EXPECT_EQ(PixelAt(*Shot, CircleLeft + 60, CircleTop + 32), (TRgb{255, 255, 128})) << "half yellow over white";
  Circle->Light();
  EXPECT_EQ(Look(60, 32), (TRgb{255, 255, 64})) << "the hot look, made again too";
}

TEST_F(CircleOnGrey, RendersAgainAtEveryPaintInADesigner) {
  Circle->SetDesigning(true);
  ASSERT_EQ(Look(32, 32), (TRgb{138, 138, 118}));
  Stage->SetColor(RGB(0, 0, 0));
  Circle->SetHighlightType(htCalibration);
  // Red at strength 0.5 over black: the ring's peak is half red, the inner disc 0.08 of it.
  EXPECT_EQ(Look(60, 32), (TRgb{128, 0, 0}));
  EXPECT_EQ(PixelAt(*Shot, CircleLeft + 32, CircleTop + 32), (TRgb{20, 0, 0}));
  EXPECT_FALSE(Circle->Initialized());
}

// A window that is partly covered when it first shows paints only a part of a circle. The looks
// must still come from the whole picture beneath it, not from pixels that no paint has reached.
TEST_F(CircleOnGrey, AFirstPaintOfAPartGivesTheLooksOfAWholeOne) {
  const std::vector<TRgb> whole = Looks();
  const TRect parts[] = {
      Rect(0, 0, 40, 80),                                                      // the left half
      Rect(0, 0, 100, 30),                                                     // the top
      Rect(CircleLeft + 64, CircleTop + 64, CircleLeft + 65, CircleTop + 65),  // its last pixel
      Rect(CircleLeft + 1, CircleTop, CircleLeft + 65, CircleTop + 65),        // all but one column
  };
  for (const TRect& part : parts) {
    SetUp();
    PaintPart(part);
    const std::vector<TRgb> looks = Looks();
    const auto wrong = std::mismatch(looks.begin(), looks.end(), whole.begin());
    EXPECT_TRUE(wrong.first == looks.end())
        << "first paint of (" << part.Left << ", " << part.Top << ")-(" << part.Right << ", " << part.Bottom
        << ") gives " << *wrong.first << " where a whole one gives " << *wrong.second;
  }
}

// The part of a circle beyond its parent is never painted: the first paint of the rest renders.
TEST_F(CircleOnGrey, ACircleReachingBeyondItsParentRendersAtItsFirstPaint) {
  Stage->SetBounds(0, 0, 40, 40);
  Look(0, 0);
  EXPECT_TRUE(Circle->Initialized());
  EXPECT_EQ(Look(20, 20), (TRgb{138, 138, 118}));
}

TEST_F(CircleOnGrey, ADegenerateCircleShowsThePictureBeneath) {
  for (auto [w, h] : {std::pair{1, 65}, {65, 1}, {1, 1}, {0, 0}}) {
    Circle->SetBounds(CircleLeft, CircleTop, w, h);
    EXPECT_EQ(Look(0, 0), Grey) << w << " x " << h;
    // The first size was rendered by the first paint; the others are rendered as a designer would.
    Circle->SetDesigning(true);
  }
}

TEST(BoardHighlight, TakesTheBoardImagesMenuAtItsFirstPaint) {
  TMainMenu menu(nullptr);
  auto board = MakeBoard(&menu);
  auto* onBoard = new TBoardHighlight(nullptr);
  onBoard->SetParent(board.get());
  EXPECT_EQ(onBoard->BoardMenu(), nullptr) << "taken at the first paint, not before";
  Grab(board.get());
  EXPECT_TRUE(onBoard->Initialized());
  EXPECT_EQ(onBoard->BoardMenu(), &menu);

  auto stage = MakeStage(80, 80, Grey);
  auto* onPanel = new TBoardHighlight(nullptr);
  onPanel->SetParent(stage.get());
  Grab(stage.get());
  EXPECT_TRUE(onPanel->Initialized());
  EXPECT_EQ(onPanel->BoardMenu(), nullptr);
}

TEST(BoardHighlight, DropsReferencesToAMenuOrPanelThatGoes) {
  auto menu = std::make_unique<TMainMenu>(nullptr);
  auto panel = std::make_unique<TRadioPanel>(nullptr);
  auto board = MakeBoard(menu.get());
  auto* circle = new TBoardHighlight(nullptr);
  circle->SetParent(board.get());
  circle->SetRadioPanel(panel.get());
  Grab(board.get());
  ASSERT_EQ(circle->BoardMenu(), menu.get());
  ASSERT_EQ(circle->RadioPanel(), panel.get());
  menu.reset();
  panel.reset();
  EXPECT_EQ(circle->BoardMenu(), nullptr);
  EXPECT_EQ(circle->RadioPanel(), nullptr);
}
