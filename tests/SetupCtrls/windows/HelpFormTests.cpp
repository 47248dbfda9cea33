// The Help window: its layout, its scaling for large screens, the document it shows and the Start
// button that begins the tour at the main window's board image.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/supporter/SupportTexts.h"
#include "SetupCtrls/windows/HelpForm.h"
#include "SupporterTestSupport.h"
#include "support/Pixels.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/RichEdit.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

TSupportTextSettings MainWindowTexts() {
  TSupportTextSettings settings;
  settings.CompanyName = "Quorlan";
  settings.CardName = "Lumet-S4";
  settings.MultiPort = true;
  return settings;
}

class HelpWindow : public SupporterTest {
 protected:
  THelpForm* Build() { return new THelpForm(main, HelpText(MainWindowTexts())); }
};

TEST_F(HelpWindow, IsAHiddenStayOnTopWindowCentredOverTheMainWindow) {
  THelpForm* help = Build();
  EXPECT_EQ(help->Name(), "HelpForm");
  EXPECT_EQ(help->Caption(), "Instructions for Settings utility");
  EXPECT_EQ(help->FormStyle(), fsStayOnTop);
  EXPECT_EQ(help->Position(), poMainFormCenter);
  EXPECT_FALSE(help->Visible());
  EXPECT_EQ(help->Owner(), main);
}

TEST_F(HelpWindow, IsLaidOutAroundTheTextView) {
  tk::testing::SetScreenSize(TPoint{800, 600});
  THelpForm* help = Build();
  TLabel* label = help->HelpLabel;
  EXPECT_EQ(label->Name(), "HelpLabel");
  EXPECT_EQ(label->Parent(), help);
  EXPECT_EQ(label->Caption(), "How to use this program");
  EXPECT_EQ(label->Align(), alTop);
  EXPECT_EQ(label->Alignment(), taCenter);
  EXPECT_EQ(label->Font()->Name(), "Verdana");
  EXPECT_EQ(label->Font()->Size(), 12);
  EXPECT_EQ(label->Font()->Style(), TFontStyles{fsBold});
  EXPECT_EQ(label->BoundsRect(), Bounds(0, 0, 305, label->Height()));
  EXPECT_GT(label->Height(), 12);

  TRichEdit* rich = help->HelpRich;
  EXPECT_EQ(rich->Name(), "HelpRich");
  EXPECT_EQ(rich->Parent(), help);
  EXPECT_EQ(rich->BoundsRect(), Bounds(0, 24, 305, 72));
  EXPECT_TRUE(rich->ReadOnly());
  EXPECT_EQ(rich->ScrollBars(), ssVertical);
  EXPECT_EQ(rich->Color(), 0xDDDDDDu);
  EXPECT_EQ(rich->Anchors(), (TAnchors{akLeft, akTop, akRight, akBottom}));

  TButton* start = help->StartButton;
  EXPECT_EQ(start->Name(), "StartButton");
  EXPECT_EQ(start->Parent(), help);
  EXPECT_EQ(start->Caption(), "Start");
  EXPECT_TRUE(start->Default());
  EXPECT_TRUE(start->Cancel());
  EXPECT_EQ(start->TabOrder(), 0);
  EXPECT_EQ(start->BoundsRect(), Bounds(66, label->Height() + 72 + 16, 172, 24));
  EXPECT_EQ(start->Anchors(), TAnchors{akBottom});

  EXPECT_EQ(help->ClientWidth(), 305);
  EXPECT_EQ(help->ClientHeight(), start->Top() + 24 + 8);
}

struct TScaleCase {
  const char* Name;
  TPoint Screen;
  int ClientWidth;
};

class HelpWindowScaling : public HelpWindow, public ::testing::WithParamInterface<TScaleCase> {};

// The factor is the smaller of height / 450 and width / 800, never below 1; sizes round to the
// nearest pixel, halves to even.
TEST_P(HelpWindowScaling, GrowsWithTheScreen) {
  tk::testing::SetScreenSize(TPoint{800, 600});
  THelpForm* plain = Build();
  const int plainHeight = plain->ClientHeight();
  const int startTop = plain->StartButton->Top();
  delete plain;

  tk::testing::SetScreenSize(GetParam().Screen);
  THelpForm* help = Build();
  EXPECT_EQ(help->ClientWidth(), GetParam().ClientWidth);
  const double factor = GetParam().ClientWidth == 305 ? 1.0 : double(GetParam().ClientWidth) / 305;
  EXPECT_LE(std::abs(help->ClientHeight() - plainHeight * factor), 0.5 + plainHeight * 0.004)
      << help->ClientHeight() << " for " << plainHeight;

  // The text view takes the room; the button keeps its distance from the bottom, and its centre
  // the same fraction of the width (66 + 86 of 305).
  const int grown = help->ClientHeight() - plainHeight;
  EXPECT_EQ(help->HelpRich->BoundsRect(), Bounds(0, 24, help->ClientWidth(), 72 + grown));
  EXPECT_EQ(help->StartButton->Top(), startTop + grown);
  EXPECT_LE(std::abs(help->StartButton->Left() + 86 - 152.0 / 305 * help->ClientWidth()), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpWindowScaling,
                         ::testing::Values(TScaleCase{"FullHd", {1920, 1080}, 732},
                                           TScaleCase{"Sxga", {1280, 1024}, 488}, TScaleCase{"Xga", {1024, 768}, 390},
                                           TScaleCase{"HalfToEven", {2000, 1200}, 762},
                                           TScaleCase{"Svga", {800, 600}, 305}, TScaleCase{"Vga", {640, 480}, 305},
                                           TScaleCase{"WideButLow", {1920, 400}, 305}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The rows of the text view that show text: bands of rows with a pixel unlike the view's
// background, between its border and its scroll bar. A line cut by the bottom counts.
int VisibleTextLines(THelpForm* help) {
  TRichEdit* rich = help->HelpRich;
  TBitmap shot;
  tk::testing::ProcessPendingEvents();
  tk::testing::GrabControl(rich, shot);
  const TRgb background = RgbOf(rich->Color());
  constexpr int Border = 3, ScrollBar = 20;
  int lines = 0;
  bool inLine = false;
  for (int y = Border; y < rich->Height() - Border; ++y) {
    bool text = false;
    for (int x = Border; x < rich->Width() - ScrollBar && !text; ++x) text = PixelAt(shot, x, y) != background;
    if (text && !inLine) ++lines;
    inLine = text;
  }
  return lines;
}

struct TRatioCase {
  const char* Name;
  TPoint DevicePixels;
  double Ratio;
};

class HelpWindowAtLargerFonts : public HelpWindow, public ::testing::WithParamInterface<TRatioCase> {
 protected:
  // A shown Help window on one monitor of the given device size and ratio.
  THelpForm* BuildOn(TPoint devicePixels, double ratio) {
    const TRect logical = Bounds(0, 0, static_cast<int>(std::lround(devicePixels.X / ratio)),
                                 static_cast<int>(std::lround(devicePixels.Y / ratio)));
    tk::testing::SetMonitors(std::vector<TMonitor>{{logical, logical, true, ratio}});
    THelpForm* help = Build();
    help->Show();
    return help;
  }
};

// Text is laid out in logical pixels, which a larger font DPI makes larger on the screen: the
// window grows with it and shows as many lines of the text as at 96 dpi on the same screen.
TEST_P(HelpWindowAtLargerFonts, ShowsAsManyLinesAsAt96Dpi) {
  THelpForm* plain = BuildOn(GetParam().DevicePixels, 1.0);
  const int plainLines = VisibleTextLines(plain);
  const int plainWidth = plain->ClientWidth(), plainHeight = plain->ClientHeight();
  delete plain;
  ASSERT_GE(plainLines, 5) << "too few lines at 96 dpi to compare";

  THelpForm* help = BuildOn(GetParam().DevicePixels, GetParam().Ratio);
  EXPECT_GE(VisibleTextLines(help), plainLines);
  EXPECT_LE(std::abs(help->ClientWidth() - plainWidth), 1) << "logical width at 96 dpi: " << plainWidth;
  EXPECT_LE(std::abs(help->ClientHeight() - plainHeight), 1) << "logical height at 96 dpi: " << plainHeight;
}

INSTANTIATE_TEST_SUITE_P(Ratios, HelpWindowAtLargerFonts,
                         ::testing::Values(TRatioCase{"Sxga144Dpi", {1280, 1024}, 1.5},
                                           TRatioCase{"FullHd120Dpi", {1920, 1080}, 1.25},
                                           TRatioCase{"FullHd192Dpi", {1920, 1080}, 2.0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// At a ratio where the window in proportion would not fit, it takes the work area.
TEST_F(HelpWindow, AtALargeRatioKeepsWithinTheWorkArea) {
  const TRect whole = Bounds(0, 0, 427, 341), work = Bounds(0, 0, 400, 341);
  tk::testing::SetMonitors(std::vector<TMonitor>{{whole, work, true, 3.0}});
  THelpForm* help = Build();
  EXPECT_EQ(help->ClientWidth(), 400);
  EXPECT_LE(help->ClientHeight(), 341);
  EXPECT_GT(help->ClientHeight(), 200);
}

struct TRunCheck {
  std::string Text;
  double Size;
  TRgb Colour;
  bool Bold;
};

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Each run begins with the expected text and has the expected format.
void ExpectRuns(const TRichParagraph& paragraph, const std::vector<TRunCheck>& expected) {
  ASSERT_EQ(paragraph.Runs.size(), expected.size()) << paragraph.Text();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TRichRun& run = paragraph.Runs[i];
    SCOPED_TRACE(run.Text);
    EXPECT_TRUE(StartsWith(run.Text, expected[i].Text)) << expected[i].Text;
    EXPECT_EQ(run.Format.FontName, "Verdana");
    EXPECT_EQ(run.Format.Size, expected[i].Size);
    EXPECT_EQ(RgbOf(run.Format.Color), expected[i].Colour);
    EXPECT_EQ(run.Format.Bold, expected[i].Bold);
  }
}

TEST_F(HelpWindow, ShowsTheDocumentInItsColoursSizesAndParagraphs) {
  const TRichDocument& doc = Build()->HelpRich->Document();
  const TRgb grey{64, 64, 64}, yellow{255, 255, 64}, blue{64, 64, 255}, red{255, 64, 64};
  const auto& p = doc.Paragraphs();
  ASSERT_EQ(p.size(), 13u) << doc.Text();
  // Paragraphs are separated by empty lines in the body size.
  for (std::size_t i = 1; i < p.size(); i += 2) {
    EXPECT_TRUE(p[i].Runs.empty()) << i;
    EXPECT_EQ(p[i].Mark.Size, 12) << i;
  }
  ExpectRuns(p[0], {{"Quorlan Lumet-S4 Series Settings Program", 16, grey, true}});
  ExpectRuns(p[2], {{"This program will help you configure the option jumpers", 12, grey, false}});
  ExpectRuns(p[4], {{"Yellow circles", 12, yellow, true},
                    {" provide information on configuring jumpers and switches.", 12, grey, false}});
  ExpectRuns(p[6], {{"Blue circles", 12, blue, true}, {" are informational only. They provide", 12, grey, false}});
  ExpectRuns(p[8], {{"Red circles", 12, red, true},
                    {" handle calibration and types of configuration that require", 12, grey, false},
                    {"setup circles", 12, yellow, false},
                    {" (using the same settings) to configure this program, then perform the ", 12, grey, false},
                    {"calibration circles", 12, red, false},
                    {".", 12, grey, false}});
  ExpectRuns(p[10], {{"Mouse over the highlight circles to see configuration or", 12, grey, false},
                     {"setup", 12, yellow, false},
                     {", ", 12, grey, false},
                     {"features", 12, blue, false},
                     {", and ", 12, grey, false},
                     {"calibration", 12, red, false},
                     {". Click a highlight circle to make its popup remain on-screen. You can have", 12, grey, false}});
  ExpectRuns(p[12],
             {{"Note:", 16, grey, true}, {" Make sure to set the jumpers for each option group", 12, grey, false}});
  EXPECT_NE(p[12].Text().find("option group \u2014 the configuration options"), std::string::npos) << p[12].Text();
  EXPECT_EQ(p[0].Runs[0].Text, "Quorlan Lumet-S4 Series Settings Program");
  EXPECT_EQ(p[4].Runs[0].Text, "Yellow circles");
  EXPECT_EQ(p[8].Runs[2].Text, "setup circles");
  EXPECT_EQ(p[10].Runs[5].Text, "calibration");
  EXPECT_EQ(p[12].Runs[0].Text, "Note:");
  EXPECT_TRUE(EndsWith(p[8].Text(),
                       "installed. Repeat the setup circles (using the same settings) to configure this "
                       "program, then perform the calibration circles."))
      << p[8].Text();
  EXPECT_TRUE(EndsWith(p[10].Text(),
                       "popup remain on-screen. You can have all or as many of these popups onscreen at "
                       "the same time as you desire."))
      << p[10].Text();
  EXPECT_TRUE(EndsWith(p[12].Text(), "for each group of options on your device.")) << p[12].Text();
}

// A board image that notes the tour's message before handling it.
class TRecordingBoardImage : public TBoardImage {
 public:
  using TBoardImage::TBoardImage;
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_SHOWFIRSTHIGHLIGHT) Received.push_back(message);
    TBoardImage::WndProc(message);
  }
  std::vector<TMessage> Received;
};

enum class TStartWay { Click, Enter, Escape };

struct TStartCase {
  const char* Name;
  TStartWay Way;
};

class HelpWindowStart : public HelpWindow, public ::testing::WithParamInterface<TStartCase> {};

// The supporter's Help window, as the first idle moment builds it and its first tick shows it.
TEST_P(HelpWindowStart, HidesTheWindowAndStartsTheTourAtTheFirstDirectBoardImage) {
  // A board image inside a panel is not a direct child; the first direct one is asked, once.
  auto* panel = new TCustomPanel(main);
  panel->SetParent(main);
  auto* nested = new TRecordingBoardImage(main);
  nested->SetParent(panel);
  auto* first = new TRecordingBoardImage(main);
  first->SetParent(main);
  auto* second = new TRecordingBoardImage(main);
  second->SetParent(main);
  RunFirstIdle();
  THelpForm* help = supporter->HelpForm();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return !supporter->HelpPending() && help->Active(); }, 5000));

  switch (GetParam().Way) {
    case TStartWay::Click:
      tk::testing::ClickWindow(help->StartButton);
      break;
    case TStartWay::Enter:
      tk::testing::SendKey(help, VK_RETURN);
      break;
    case TStartWay::Escape:
      tk::testing::SendKey(help, VK_ESCAPE);
      break;
  }
  EXPECT_FALSE(help->Visible());
  ASSERT_EQ(first->Received.size(), 1u);
  EXPECT_EQ(first->Received[0].WParam, 0u);
  EXPECT_EQ(first->Received[0].LParam, 0);
  EXPECT_TRUE(second->Received.empty());
  EXPECT_TRUE(nested->Received.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, HelpWindowStart,
                         ::testing::Values(TStartCase{"Click", TStartWay::Click}, TStartCase{"Enter", TStartWay::Enter},
                                           TStartCase{"Escape", TStartWay::Escape}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HelpWindow, StartWithoutABoardImageOnlyHides) {
  RunFirstIdle();
  THelpForm* help = supporter->HelpForm();
  ASSERT_NE(help, nullptr);
  help->Show();
  help->StartButtonClick(help->StartButton);
  EXPECT_FALSE(help->Visible());
  EXPECT_EQ(ErrorReports(), 0);
}

// Built alone, the window knows no tour: Start hides it and runs what its owner bound, if anything.
TEST_F(HelpWindow, StartRunsTheBoundHandlerOnceTheWindowIsHidden) {
  THelpForm* help = Build();
  help->Show();
  help->StartButtonClick(help->StartButton);
  EXPECT_FALSE(help->Visible());
  std::vector<bool> visibleAtStart;
  help->OnStart = [&](TObject* sender) {
    EXPECT_EQ(sender, help);
    visibleAtStart.push_back(help->Visible());
  };
  help->Show();
  help->StartButtonClick(help->StartButton);
  EXPECT_EQ(visibleAtStart, std::vector<bool>{false});
}

TEST_F(HelpWindow, ClosingHidesItAndShowingBringsBackTheSameWindow) {
  THelpForm* help = Build();
  help->Show();
  help->Close();
  EXPECT_FALSE(help->Visible());
  help->Show();
  EXPECT_TRUE(help->Visible());
  EXPECT_EQ(help->HelpRich->Document().Paragraphs().size(), 13u);
}

}  // namespace
