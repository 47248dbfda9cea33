#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/windows/PopupForm.h"
#include "support/Pixels.h"
#include "template/MainForm.h"
#include "toolkit/controls/Button.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/JPEGImage.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/Messages.h"
#include "toolkit/windowing/Screen.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override { form = std::make_unique<TMainForm>(nullptr); }
  std::unique_ptr<TMainForm> form;
};

// Shown, the window fills the screen, and the photograph stands on a white face.
TEST_F(MainWindow, ComesUpMaximisedWithThePhotographOnAWhiteFace) {
  form->Show();
  ASSERT_TRUE(tk::testing::RunUntil(
      [&] { return form->Width() == Screen->Width() && form->Height() == Screen->Height(); }, 2000))
      << form->Width() << "x" << form->Height() << " on " << Screen->Width() << "x" << Screen->Height();
  TBitmap shot;
  tk::testing::GrabControl(form.get(), shot);
  // Two corners of the face and beside the photograph on either side.
  const TRect board = form->BoardImage1->BoundsRect();
  ASSERT_GT(board.Left, 3);
  for (TPoint p : {TPoint{2, 2}, TPoint{board.Left - 2, board.Top + 10}, TPoint{board.Right + 1, board.Bottom - 10},
                   TPoint{shot.Width() - 3, shot.Height() - 3}})
    EXPECT_EQ(PixelAt(shot, p.X, p.Y), RgbOf(clWhite)) << p.X << "," << p.Y;
}

TEST_F(MainWindow, TheRestoredWindowIsCentredOnTheScreen) {
  tk::testing::SetScreenSize(TPoint{1280, 1024});
  EXPECT_EQ(form->PlacedBounds(), Bounds(224, 189, 831, 645));
  tk::testing::SetScreenSize(std::nullopt);
}

TEST(MainWindowGlobal, NamesTheWindowWhileItLivesAndIsTheApplicationsMainForm) {
  // The fixture's window is not made here: this one is the only one.
  ASSERT_EQ(Application->MainForm(), nullptr);
  TMainForm* created = nullptr;
  Application->CreateForm(created);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(MainForm, created);
  EXPECT_EQ(Application->MainForm(), created);
  // Deleting the form directly has to clear both pointers; otherwise they would be left pointing
  // at a destroyed window.
  delete created;
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(MainWindow, TheMenuBarHoldsExactlyFileAndHelp) {
  TMenuItem* bar = form->MainMenu1->Items();
  ASSERT_EQ(bar->Count(), 2);
  EXPECT_EQ(bar->Items(0), form->File1);
  EXPECT_EQ(bar->Items(1), form->Help1);
  EXPECT_EQ(form->File1->Caption(), "&File");
  ASSERT_EQ(form->File1->Count(), 1);
  EXPECT_EQ(form->File1->Items(0), form->Exit2);
  EXPECT_EQ(form->Exit2->Caption(), "&Exit");
  EXPECT_EQ(form->Help1->Caption(), "&Help");
  ASSERT_EQ(form->Help1->Count(), 4);
  EXPECT_EQ(form->Help1->Items(0), form->Howtousethisprogram1);
  EXPECT_EQ(form->Howtousethisprogram1->Caption(), "H&ow to use this program");
  EXPECT_EQ(form->Help1->Items(1), form->TechnicalSupport1);
  EXPECT_EQ(form->TechnicalSupport1->Caption(), "&Technical Support");
  EXPECT_EQ(form->Help1->Items(2)->Caption(), "-");
  EXPECT_EQ(form->Help1->Items(3), form->About1);
  EXPECT_EQ(form->About1->Caption(), "&About");
  for (TMenuItem* item :
       {form->File1, form->Exit2, form->Help1, form->Howtousethisprogram1, form->TechnicalSupport1, form->About1})
    EXPECT_FALSE(item->Checked()) << item->Name();
}

TEST_F(MainWindow, HelpAndExitHaveTheDesktopsShortcuts) {
  EXPECT_EQ(form->Howtousethisprogram1->ShortCut(), ShortCut(VK_F1, scNone));
  EXPECT_EQ(form->Exit2->ShortCut(), ShortCut('Q', scCtrl));
  for (TMenuItem* item : {form->File1, form->Help1, form->TechnicalSupport1, form->About1})
    EXPECT_EQ(item->ShortCut(), scNone) << item->Name();
}

TEST_F(MainWindow, ExitAsksTheWindowToClose) {
  int closes = 0;
  form->OnClose = [&](TObject*, TCloseAction& action) {
    ++closes;
    // caNone turns the close request down, so the window stays as it is and only the request is
    // counted.
    action = caNone;
  };
  ASSERT_TRUE(form->Exit2->OnClick);
  form->Exit2->Click();
  EXPECT_EQ(closes, 1);
}

TEST_F(MainWindow, OffersItsHandlersToDeclaredContentByName) {
  for (const char* name : {"Exit2Click", "TermCheckClick", "ProtocolButtonClick"}) {
    // The pointer form of any_cast answers null on a wrong type instead of throwing, so the check
    // covers both that the name is found and that it holds a TNotifyEvent. An unknown name has to
    // give an empty any.
    std::any method = form->MethodAddress(name);
    EXPECT_NE(std::any_cast<TNotifyEvent>(&method), nullptr) << name;
  }
  EXPECT_FALSE(form->MethodAddress("NoSuchHandler").has_value());
}

TEST_F(MainWindow, TheBoardImageIsTheFirstWindowedChildWithItsSettings) {
  TBoardImage* image = form->BoardImage1;
  EXPECT_EQ(image->Parent(), form.get());
  EXPECT_EQ(image->TabOrder(), 0);
  EXPECT_EQ(image->BoundsRect(), Bounds(166, 122, 600, 357));
  EXPECT_FALSE(image->AutoSize());
  EXPECT_TRUE(image->Stretch());
  EXPECT_TRUE(image->CenterOnForm());
  EXPECT_TRUE(image->Scale());
  EXPECT_FALSE(image->Center());
  EXPECT_FALSE(image->Transparent());
  EXPECT_EQ(image->Menu(), form->MainMenu1);
  // The picture has the same size as the control, 600 by 357, so stretching it changes no pixel.
  // The comparison with the JPEG file depends on that.
  EXPECT_EQ(image->Picture()->Width(), 600);
  EXPECT_EQ(image->Picture()->Height(), 357);
  EXPECT_TRUE(image->ControlStyle().Contains(csOpaque));
}

TEST_F(MainWindow, ThePhotographIsDrawnPixelForPixelFromTheCommittedJpeg) {
  std::ifstream file(std::filesystem::path(LUMET_SOURCE_DIR) / "assets/board/board.jpg", std::ios::binary);
  ASSERT_TRUE(file) << "the committed photograph is missing";
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  TJPEGImage jpeg;
  jpeg.LoadFromBytes(bytes);
  TBitmap expected;
  expected.SetSize(600, 357);
  expected.Canvas()->Draw(0, 0, &jpeg);

  // Keeps the board from moving itself to the middle of the window when the grab paints it.
  form->BoardImage1->SetCenterOnForm(false);
  TBitmap shot;
  tk::testing::GrabControl(form->BoardImage1, shot);
  ASSERT_EQ(shot.Width(), 600);
  ASSERT_EQ(shot.Height(), 357);
  // The circles tint the photograph beneath them; everywhere else it is drawn unchanged.
  const TRect circles[] = {form->IENHighlight->BoundsRect(), form->ProtocolHighlight->BoundsRect()};
  auto underCircle = [&](int x, int y) {
    return std::any_of(std::begin(circles), std::end(circles), [&](const TRect& r) { return PtInRect(r, {x, y}); });
  };
  // Samples a grid of 21 rows and 27 columns instead of all 214,200 pixels: y runs from 0 to 340
  // and x from 0 to 598.
  for (int y = 0; y < 357; y += 17) {
    for (int x = 0; x < 600; x += 23) {
      if (underCircle(x, y)) continue;
      // A pixel takes four bytes; the three colour bytes are compared and the fourth is left out.
      ASSERT_EQ(std::memcmp(shot.ScanLine(y) + 4 * x, expected.ScanLine(y) + 4 * x, 3), 0) << x << "," << y;
    }
  }
}

// The board centres itself, and the circles take their looks from the photograph beneath them,
// before anything of the photograph is on the screen: its window is painted once, with all of it
// in place, not again for each of them.
TEST(MainWindowFirstPaint, TheBoardsWindowIsPaintedOnceUntilThePhotographIsComplete) {
  // The program's main window, as its supporter looks for it at idle.
  TMainForm* created = nullptr;
  Application->CreateForm(created);
  // CreateForm hands back a plain pointer; holding it here deletes the window at the end of the
  // test, also when an assertion returns early.
  std::unique_ptr<TMainForm> owner(created);
  TMainForm& form = *created;
  const TBoardImage* board = form.BoardImage1;
  int boardPaints = 0;
  int paintsUntilInPlace = 0;
  tk::testing::SetPaintObserver([&](TWinControl* control) {
    if (control != board) return;
    ++boardPaints;
    // Seen as the paint starts: a board that only centres itself inside it is painted again.
    const bool centred =
        board->Left() == (form.Width() - board->Width()) / 2 && board->Top() == (form.Height() - board->Height()) / 2;
    // Keeps the number of the first paint that found the board centred and ignores later ones. A
    // board in place from the start gives 1; one that moves during its first paint and is painted
    // again gives 2.
    if (centred && paintsUntilInPlace == 0) paintsUntilInPlace = boardPaints;
  });
  form.Show();
  const bool complete = tk::testing::RunUntil(
      [&] {
        return paintsUntilInPlace > 0 && form.IENHighlight->Initialized() && form.ProtocolHighlight->Initialized();
      },
      5000);
  // The observer holds references to this test's variables, so it is removed before the assertion,
  // which may leave the test at once.
  tk::testing::SetPaintObserver(nullptr);
  ASSERT_TRUE(complete);
  EXPECT_EQ(paintsUntilInPlace, 1);
}

// The circles register their menu items at their first paint, in the order they are declared;
// Next and Previous walk that order round.
TEST_F(MainWindow, AfterTheFirstPaintTheSettingsMenuListsTerminationThenProtocol) {
  form->Show();
  TBitmap shot;
  // Grabbing the board makes it paint, which is when the circles add their items; the search below
  // needs that to have happened.
  tk::testing::GrabControl(form->BoardImage1, shot);
  TMenuItem* settings = nullptr;
  for (int i = 0; i < form->MainMenu1->Items()->Count(); ++i)
    if (form->MainMenu1->Items()->Items(i)->Caption() == "&Settings") settings = form->MainMenu1->Items()->Items(i);
  ASSERT_NE(settings, nullptr);
  ASSERT_EQ(settings->Count(), 2);
  EXPECT_EQ(settings->Items(0)->Caption(), "&Termination");
  EXPECT_EQ(settings->Items(1)->Caption(), "&Protocol");

  // In the order of the menu items, so one index names both a circle and its item.
  TBoardHighlight* const circles[] = {form->IENHighlight, form->ProtocolHighlight};
  struct TStep {
    int From;
    const char* Button;
    int To;
  };
  // With two circles, Next and Previous both lead to the other one. Next from 1 and Previous from
  // 0 are the steps that go round the end.
  for (const TStep& step : {TStep{0, "NextButton", 1}, TStep{1, "NextButton", 0}, TStep{0, "PreviousButton", 1},
                            TStep{1, "PreviousButton", 0}}) {
    SCOPED_TRACE(std::string(step.Button) + " from " + circles[step.From]->Name());
    // The menu item opens its circle's popup, whose own button then makes the step.
    settings->Items(step.From)->Click();
    TPopupForm* from = circles[step.From]->Popup();
    ASSERT_TRUE(from && from->Visible());
    auto* button = dynamic_cast<TButton*>(from->FindComponent(step.Button));
    ASSERT_NE(button, nullptr);
    button->Click();
    EXPECT_FALSE(from->Visible());
    TPopupForm* to = circles[step.To]->Popup();
    ASSERT_TRUE(to && to->Visible());
    // The check mark has to move along with the popup, although the menu itself was not clicked
    // again.
    EXPECT_TRUE(settings->Items(step.To)->Checked());
    EXPECT_FALSE(settings->Items(step.From)->Checked());
    // Done with this popup, so that the next step does not begin with it still open.
    to->DoneButton()->Click();
  }
}

}  // namespace
