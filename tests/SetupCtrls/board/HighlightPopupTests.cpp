// Circles and their popups on a shown form, driven by pointer moves, clicks, the popup's buttons
// and the menu items.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PaintedTestSupport.h"
#include "SetupCtrls/board/DipSwitch.h"
#include "SetupCtrls/windows/PopupForm.h"
#include "TourTestSupport.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/windowing/Screen.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

// The popups that exist with the given caption.
int PopupsCaptioned(const std::string& caption) {
  int count = 0;
  for (int i = 0; i < Screen->FormCount(); ++i)
    count += dynamic_cast<TPopupForm*>(Screen->Forms(i)) && Screen->Forms(i)->Caption() == caption;
  return count;
}

template <typename T>
T* Part(const TPopupForm* popup, const std::string& name) {
  auto* found = dynamic_cast<T*>(popup->FindComponent(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

class HighlightPopup : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::testing::SetScreenSize(TPoint{1280, 1024});
    Tour = std::make_unique<TTourForm>();
  }
  void TearDown() override {
    Tour.reset();
    tk::testing::SetCursorPos(std::nullopt);
    tk::testing::SetScreenSize(std::nullopt);
  }

  // Where nothing of ours is.
  static constexpr TPoint Nowhere{5, 5};

  void PointAt(const TControl* control, int x = 10, int y = 10) {
    tk::testing::MovePointer(control->ClientToScreen({x, y}));
  }
  void PointAtBoard() { PointAt(Tour->Board, TTourForm::BoardWidth - 5, TTourForm::BoardHeight - 5); }
  void Hover(TBoardHighlight* circle) {
    PointAtBoard();
    PointAt(circle);
  }
  // A press and release of the left button over the circle.
  static void ClickOn(TBoardHighlight* circle) {
    circle->Perform(WM_LBUTTONDOWN, 0, MakePointParam(10, 10));
    circle->Perform(WM_LBUTTONUP, 0, MakePointParam(10, 10));
  }
  TMenuItem* ItemOf(const TBoardHighlight* circle) const {
    TMenuItem* group = Tour->TopLevel(MenuGroupCaption(circle->HighlightType()));
    for (int i = 0; group && i < group->Count(); ++i)
      if (group->Items(i)->Caption() == circle->Title()) return group->Items(i);
    ADD_FAILURE() << "no menu item for " << circle->Title();
    return nullptr;
  }
  static bool Open(const TBoardHighlight* circle) { return circle->Popup() && circle->Popup()->Visible(); }
  void ExpectPinned(const TBoardHighlight* circle) {
    EXPECT_TRUE(Open(circle));
    EXPECT_TRUE(circle->Pinned());
    EXPECT_TRUE(circle->Lit());
    EXPECT_TRUE(ItemOf(circle)->Checked());
  }
  // Hidden, its item unchecked and the circle back to rest.
  void ExpectClosed(const TBoardHighlight* circle) {
    EXPECT_FALSE(Open(circle));
    EXPECT_FALSE(circle->Lit());
    EXPECT_FALSE(ItemOf(circle)->Checked());
  }

  std::unique_ptr<TTourForm> Tour;
};

struct TLayoutCase {
  const char* What;
  int PanelWidth, PanelHeight, MemoHeight;
  int ClientWidth, ClientHeight;
};

// The table of a popup's controls for a client area of the given size with a memo of height m.
void ExpectLayout(TPopupForm* popup, const TLayoutCase& c) {
  SCOPED_TRACE(c.What);
  ASSERT_EQ(popup->ClientWidth(), c.ClientWidth);
  ASSERT_EQ(popup->ClientHeight(), c.ClientHeight);
  const int cw = c.ClientWidth, ch = c.ClientHeight;
  auto* status = Part<TStatusBar>(popup, "PopupStatus");
  EXPECT_EQ(popup->PopupStatus(), status);
  EXPECT_EQ(status->BoundsRect(), Rect(0, ch - 19, cw, ch));
  EXPECT_EQ(status->Align(), alNone);
  EXPECT_EQ(status->Anchors(), (TAnchors{akLeft, akRight, akBottom}));
  ASSERT_EQ(status->Panels()->Count(), 1);
  EXPECT_EQ(status->Panels()->Items(0)->Bevel(), pbNone);
  struct TButtonRow {
    const char* Name;
    const char* Caption;
    int Left;
    TAnchors Anchors;
  };
  const TButtonRow buttons[] = {{"PreviousButton", "Previous", 6, {akLeft, akBottom}},
                                {"NextButton", "Next", (cw - 58) / 2, {akBottom}},
                                {"DoneButton", "Done", cw - 64, {akRight, akBottom}}};
  for (const TButtonRow& row : buttons) {
    auto* button = Part<TButton>(popup, row.Name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), row.Caption);
    EXPECT_EQ(button->BoundsRect(), Rect(row.Left, ch - 44, row.Left + 58, ch - 19)) << row.Name;
    EXPECT_EQ(button->Anchors(), row.Anchors) << row.Name;
    EXPECT_EQ(button->Parent(), popup);
  }
  EXPECT_TRUE(popup->DoneButton()->Cancel());
  auto* memo = Part<TMemo>(popup, "StatusMemo");
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->BoundsRect(), Rect(6, ch - 50 - c.MemoHeight, cw - 6, ch - 50));
  EXPECT_EQ(memo->Anchors(), (TAnchors{akLeft, akTop, akRight, akBottom}));
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_EQ(memo->ScrollBars(), ssVertical);
  // The popup may grow, never shrink below its first size.
  EXPECT_EQ(popup->Constraints()->MinWidth(), popup->Width());
  EXPECT_EQ(popup->Constraints()->MinHeight(), popup->Height());
  EXPECT_EQ(popup->BorderStyle(), bsSizeToolWin);
  EXPECT_EQ(popup->FormStyle(), fsStayOnTop);
}

}  // namespace

TEST_F(HighlightPopup, APanelsPopupIsLaidOutAroundThePanel) {
  const TLayoutCase cases[] = {
      {"a terminal panel", 209, 89, 58, 209, 198},
      {"a low panel", 209, 41, 58, 209, 150},
      {"a panel with a taller memo", 250, 60, 90, 250, 201},
      {"a panel narrower than the least popup", 150, 89, 58, 194, 198},
  };
  for (const TLayoutCase& c : cases) {
    Tour = std::make_unique<TTourForm>();
    TRadioPanel* panel = Tour->AddPanel("TermPanel", Bounds(392, 128, c.PanelWidth, c.PanelHeight), c.MemoHeight,
                                        "Terminate the line\nat the receiving end.");
    panel->SetFinalAnchors({akLeft, akTop, akRight});
    TBoardHighlight* circle = Tour->AddCircle("IENHighlight", "&Termination", htSettings, panel);
    Tour->Show();
    Hover(circle);
    TPopupForm* popup = circle->Popup();
    ASSERT_NE(popup, nullptr) << c.What;
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(popup->Caption(), "Termination");
    EXPECT_EQ(popup->Tag(), htSettings);
    EXPECT_EQ(popup->Owner(), circle);
    ExpectLayout(popup, c);
    EXPECT_EQ(panel->Parent(), popup);
    // Anchored on both sides, the panel spans a popup widened to its least width.
    EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, c.ClientWidth, c.PanelHeight));
    EXPECT_TRUE(panel->Visible());
    EXPECT_TRUE(panel->InPopup());
    EXPECT_EQ(panel->Anchors(), (TAnchors{akLeft, akTop, akRight}));
    EXPECT_EQ(panel->PopupMemo(), popup->FindComponent("StatusMemo"));
    EXPECT_EQ(Part<TMemo>(popup, "StatusMemo")->Text(), "Terminate the line\nat the receiving end.");
  }
}

// The panel is shown only in its popup: shown on the main window first, its windows would be made
// there and moved over, and the main window repainted where the panel had been for a moment.
TEST_F(HighlightPopup, BuildingAPopupLeavesTheMainWindowUnpainted) {
  TRadioPanel* panel = Tour->AddPanel("TermPanel", Bounds(40, 20, 209, 89), 58, "Terminate the line.");
  TBoardHighlight* circle = Tour->AddCircle("IENHighlight", "&Termination", htSettings, panel);
  Tour->Show();
  PointAtBoard();
  tk::testing::ProcessPendingEvents();
  std::vector<TWinControl*> painted;
  tk::testing::SetPaintObserver([&](TWinControl* control) { painted.push_back(control); });
  PointAt(circle);
  const bool shown =
      tk::testing::RunUntil([&] { return Open(circle) && tk::testing::IsExposed(circle->Popup()); }, 5000);
  tk::testing::ProcessPendingEvents();
  tk::testing::SetPaintObserver(nullptr);
  ASSERT_TRUE(shown);
  EXPECT_EQ(std::count(painted.begin(), painted.end(), Tour->Form), 0);
  // The popup itself was painted, so the observer saw the paints of this show.
  EXPECT_NE(std::count(painted.begin(), painted.end(), panel), 0);
}

TEST_F(HighlightPopup, APopupWithoutPanelHasTheDefaultSize) {
  TBoardHighlight* circle = Tour->AddCircle("Spot", "&Spot");
  Tour->Show();
  Hover(circle);
  TPopupForm* popup = circle->Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Width(), 194);
  EXPECT_EQ(popup->Height(), 141);
  ExpectLayout(popup, {"no panel", 0, 0, 58, popup->ClientWidth(), popup->ClientHeight()});
  EXPECT_EQ(Part<TMemo>(popup, "StatusMemo")->Text(), "");
}

// The popup appears at its panel's designed place on the main window, wherever the window is and
// however far the board image has moved since its first paint.
TEST_F(HighlightPopup, APopupGoesToItsPanelsDesignedPlace) {
  TRadioPanel* panel = Tour->AddPanel("TermPanel", Bounds(392, 128, 209, 89), 58, "");
  TBoardHighlight* circle = Tour->AddCircle("IENHighlight", "&Termination", htSettings, panel);
  TBoardHighlight* bare = Tour->AddCircle("Bare", "&Bare");
  bare->SetLeft(100);
  Tour->Board->SetCenterOnForm(true);
  Tour->Show();
  const int movedX = Tour->Board->Left() - TTourForm::BoardLeft, movedY = Tour->Board->Top() - TTourForm::BoardTop;
  ASSERT_TRUE(movedX != 0 || movedY != 0) << "the board should have centred itself";
  Hover(circle);
  const TPoint designed = Tour->Form->ClientToScreen({392 + movedX, 128 + movedY});
  EXPECT_EQ(circle->Popup()->Left(), designed.X);
  EXPECT_EQ(circle->Popup()->Top(), designed.Y);

  // Without a panel: at the board's left edge, 38 pixels below it.
  Hover(bare);
  const TPoint below = Tour->Form->ClientToScreen({Tour->Board->Left(), Tour->Board->BoundsRect().Bottom + 38});
  EXPECT_EQ(bare->Popup()->Left(), below.X);
  EXPECT_EQ(bare->Popup()->Top(), below.Y);
}

// Shown again, a popup is placed afresh beside its circle: after the main window changed size the
// board image centres itself anew, also before it is painted again.
TEST_F(HighlightPopup, APopupShownAgainGoesBesideItsCircleWhereTheCircleNowIs) {
  TRadioPanel* panel = Tour->AddPanel("TermPanel", Bounds(392, 128, 209, 89), 58, "");
  TBoardHighlight* circle = Tour->AddCircle("IENHighlight", "&Termination", htSettings, panel);
  Tour->Board->SetCenterOnForm(true);
  Tour->Show();
  Hover(circle);
  ASSERT_TRUE(Open(circle));
  tk::testing::MovePointer(Nowhere);
  ASSERT_FALSE(Open(circle));
  const TPoint boardBefore{Tour->Board->Left(), Tour->Board->Top()};
  Tour->Form->SetBounds(Tour->Form->Left(), Tour->Form->Top(), Tour->Form->Width() + 200, Tour->Form->Height() + 100);

  Hover(circle);
  ASSERT_TRUE(Open(circle));
  ASSERT_NE(TPoint(Tour->Board->Left(), Tour->Board->Top()), boardBefore)
      << "the board should have centred itself anew";
  const int movedX = Tour->Board->Left() - TTourForm::BoardLeft, movedY = Tour->Board->Top() - TTourForm::BoardTop;
  const TPoint designed = Tour->Form->ClientToScreen({392 + movedX, 128 + movedY});
  EXPECT_EQ(circle->Popup()->Left(), designed.X);
  EXPECT_EQ(circle->Popup()->Top(), designed.Y);
}

// On another parent than a board image nothing has moved: the popup goes to the parent's place.
TEST_F(HighlightPopup, APopupOfACircleOffTheBoardGoesToItsParentsPlace) {
  auto* holder = new TCustomPanel(Tour->Form);
  holder->SetBounds(30, 240, 200, 150);
  holder->SetParent(Tour->Form);
  TRadioPanel* panel = Tour->AddPanel("TermPanel", Bounds(392, 128, 209, 89), 58, "");
  TBoardHighlight* circle = Tour->AddCircle("Loose", "&Loose", htSettings, panel);
  circle->SetParent(holder);
  Tour->Show();
  PointAt(circle);
  ASSERT_TRUE(Open(circle));
  const TPoint place = Tour->Form->ClientToScreen({30, 240});
  EXPECT_EQ(circle->Popup()->Left(), place.X);
  EXPECT_EQ(circle->Popup()->Top(), place.Y);
}

TEST_F(HighlightPopup, APopupIsKeptOnTheScreenOnceAnAxis) {
  struct TCase {
    const char* What;
    int PanelLeft, PanelTop;
    int ScreenWidth, ScreenHeight;
    // None: the designed place. A negative size: the screen's size less the popup's.
    std::optional<int> Left, Top;
  };
  constexpr int ScreenLess = -1;
  const TCase cases[] = {
      {"inside", 300, 50, 1280, 1024, std::nullopt, std::nullopt},
      {"over the right edge", 300, 50, 600, 1024, ScreenLess, std::nullopt},
      {"over the bottom edge", 300, 50, 1280, 300, std::nullopt, ScreenLess},
      {"left of the screen", -400, 50, 1280, 1024, 0, std::nullopt},
      {"above the screen", 300, -400, 1280, 1024, std::nullopt, 0},
      {"larger than the screen", 300, 50, 150, 100, ScreenLess, ScreenLess},
      {"larger than the screen, above and left of it", -400, -400, 150, 100, 0, 0},
      {"larger than the screen, over both edges", -150, -150, 150, 100, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Tour = std::make_unique<TTourForm>();
    TRadioPanel* panel = Tour->AddPanel("TermPanel", Bounds(c.PanelLeft, c.PanelTop, 209, 89), 58, "");
    TBoardHighlight* circle = Tour->AddCircle("IENHighlight", "&Termination", htSettings, panel);
    Tour->Show();
    tk::testing::SetScreenSize(TPoint{c.ScreenWidth, c.ScreenHeight});
    Hover(circle);
    TPopupForm* popup = circle->Popup();
    ASSERT_NE(popup, nullptr);
    const TPoint designed = Tour->Form->ClientToScreen({c.PanelLeft, c.PanelTop});
    auto expected = [](std::optional<int> rule, int designedAt, int screen, int size) {
      if (!rule) return designedAt;
      return *rule == ScreenLess ? screen - size : *rule;
    };
    EXPECT_EQ(popup->Left(), expected(c.Left, designed.X, c.ScreenWidth, popup->Width()));
    EXPECT_EQ(popup->Top(), expected(c.Top, designed.Y, c.ScreenHeight, popup->Height()));
    tk::testing::SetScreenSize(TPoint{1280, 1024});
  }
}

// The popup keeps to the work area of the monitor its circle is on, not to the primary monitor,
// and clear of that monitor's panels; also on a monitor at negative coordinates (left of or
// above the primary one).
TEST_F(HighlightPopup, APopupIsKeptOnTheWorkAreaOfItsCirclesMonitor) {
  struct TCase {
    const char* What;
    TPoint FormAt;
    // The circle's monitor's work area, as its edges' distances from the popup's designed
    // place, outwards (negative: the edge cuts into the popup).
    int Left, Top, Right, Bottom;
    // Where the popup goes, from its designed place.
    int MovedX, MovedY;
  };
  const TCase cases[] = {
      {"inside a monitor right of the primary one", {100, 100}, 500, 400, 600, 300, 0, 0},
      {"over the right edge of its monitor", {100, 100}, 500, 400, -10, 300, -10, 0},
      {"under a panel at the top of its monitor", {100, 100}, 500, -20, 600, 300, 0, 20},
      {"over the left edge of a monitor left of the primary one", {-1500, 100}, -30, 400, 600, 300, 30, 0},
      {"over the bottom edge of a monitor above the primary one", {100, -1200}, 500, 400, 600, -15, 0, -15},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Tour = std::make_unique<TTourForm>();
    TRadioPanel* panel = Tour->AddPanel("TermPanel", Bounds(300, 50, 209, 89), 58, "");
    TBoardHighlight* circle = Tour->AddCircle("IENHighlight", "&Termination", htSettings, panel);
    Tour->Show();
    Tour->Form->SetBounds(c.FormAt.X, c.FormAt.Y, Tour->Form->Width(), Tour->Form->Height());
    tk::testing::ProcessPendingEvents();
    // The popup's outer size, as a first popup of this panel on another form gets it.
    constexpr int PopupWidth = 209, PopupHeight = 198;
    const TPoint designed = Tour->Form->ClientToScreen({300, 50});
    const TRect area = Rect(designed.X - c.Left, designed.Y - c.Top, designed.X + PopupWidth + c.Right,
                            designed.Y + PopupHeight + c.Bottom);
    const TRect whole = Rect(area.Left - 40, area.Top - 40, area.Right + 40, area.Bottom + 40);
    // A small primary monitor at the origin, which holds neither the circle nor the popup.
    const TRect primary = Bounds(0, 0, 100, 100);
    tk::testing::SetMonitors(std::vector<TMonitor>{{primary, primary, true}, {whole, area, false}});
    // From the menu: the pointer cannot reach a place off the test platform's only screen.
    ItemOf(circle)->Click();
    TPopupForm* popup = circle->Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Width(), PopupWidth);
    ASSERT_EQ(popup->Height(), PopupHeight);
    EXPECT_EQ(popup->Left(), designed.X + c.MovedX);
    EXPECT_EQ(popup->Top(), designed.Y + c.MovedY);
    tk::testing::SetScreenSize(TPoint{1280, 1024});
  }
}

TEST_F(HighlightPopup, HoveringOnAndOffClosesThePopupAndRestoresTheLook) {
  TBoardHighlight* circle = Tour->AddCircle("Spot", "&Spot");
  Tour->Show();
  const TPoint centre{circle->Left() + circle->Width() / 2, circle->Top() + circle->Height() / 2};
  const TRgb resting = PixelAt(*Grab(Tour->Board), centre.X, centre.Y);
  Hover(circle);
  EXPECT_TRUE(Open(circle));
  EXPECT_TRUE(circle->Lit());
  EXPECT_FALSE(circle->Pinned());
  EXPECT_FALSE(ItemOf(circle)->Checked());
  EXPECT_NE(PixelAt(*Grab(Tour->Board), centre.X, centre.Y), resting);
  PointAtBoard();
  EXPECT_FALSE(Open(circle));
  EXPECT_FALSE(circle->Lit());
  EXPECT_EQ(PixelAt(*Grab(Tour->Board), centre.X, centre.Y), resting);
  // The hidden popup is shown again, not built again.
  TPopupForm* popup = circle->Popup();
  Hover(circle);
  EXPECT_EQ(circle->Popup(), popup);
  EXPECT_TRUE(Open(circle));
  EXPECT_EQ(PopupsCaptioned("Spot"), 1);
}

// From the circle into the popup, onto any part of it, pins the popup and checks the item;
// leaving the popup, from whichever part, closes it.
TEST_F(HighlightPopup, ThePointerInThePopupKeepsItUntilItLeaves) {
  TRadioPanel* panel = Tour->AddPanel("TermPanel", Bounds(392, 128, 209, 89), 58, "");
  TBoardHighlight* circle = Tour->AddCircle("IENHighlight", "&Termination", htSettings, panel);
  Tour->Show();
  // Each spot is in the popup's client area: its own left margin, the panel, a check box in the
  // panel, the memo and a button.
  const std::pair<const char*, TPoint> spots[] = {
      {"its own margin", {2, 120}}, {"the panel", {150, 60}}, {"a check box in the panel", {12, 12}},
      {"the memo", {100, 110}},     {"a button", {20, 165}},
  };
  for (const auto& [what, spot] : spots) {
    SCOPED_TRACE(what);
    Hover(circle);
    TPopupForm* popup = circle->Popup();
    ASSERT_NE(popup, nullptr);
    tk::testing::MovePointer(popup->ClientToScreen(spot));
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(circle->Pinned());
    EXPECT_TRUE(popup->CloseOnLeave());
    EXPECT_TRUE(ItemOf(circle)->Checked());
    tk::testing::MovePointer(Nowhere);
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(ItemOf(circle)->Checked());
    EXPECT_FALSE(circle->Lit());
    EXPECT_FALSE(popup->CloseOnLeave());
  }
}

TEST_F(HighlightPopup, AClickPinsThePopup) {
  TBoardHighlight* circle = Tour->AddCircle("Spot", "&Spot");
  int clicks = 0;
  circle->OnClick = [&](TObject*) { ++clicks; };
  Tour->Show();
  Hover(circle);
  ClickOn(circle);
  EXPECT_EQ(clicks, 1);
  tk::testing::MovePointer(Nowhere);
  ExpectPinned(circle);
}

// The close box is the toolkit's Close, as Done is; Escape presses Done.
TEST_F(HighlightPopup, EveryWayOutOfAPinnedPopupReturnsToRest) {
  TBoardHighlight* circle = Tour->AddCircle("Spot", "&Spot");
  Tour->Show();
  const std::pair<const char*, std::function<void(TPopupForm*)>> ways[] = {
      {"Done", [](TPopupForm* popup) { tk::testing::ClickWindow(popup->DoneButton()); }},
      {"the close box", [](TPopupForm* popup) { popup->Perform(WM_CLOSE, 0, 0); }},
      {"Escape", [](TPopupForm* popup) { tk::testing::SendKey(popup, VK_ESCAPE); }},
      {"the checked menu item", [&](TPopupForm*) { ItemOf(circle)->Click(); }},
  };
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    Hover(circle);
    ClickOn(circle);
    tk::testing::MovePointer(Nowhere);
    ExpectPinned(circle);
    close(circle->Popup());
    ExpectClosed(circle);
    // Entering again brings it back unpinned.
    Hover(circle);
    EXPECT_TRUE(Open(circle));
    EXPECT_FALSE(circle->Pinned());
    tk::testing::MovePointer(Nowhere);
    EXPECT_FALSE(Open(circle));
  }
}

// Done closed the popup while the pointer stayed on the circle: a click opens it again, pinned.
TEST_F(HighlightPopup, AClickAfterDoneOpensThePopupAgain) {
  TBoardHighlight* circle = Tour->AddCircle("Spot", "&Spot");
  Tour->Show();
  Hover(circle);
  ClickOn(circle);
  circle->Popup()->DoneButton()->Click();
  ASSERT_FALSE(Open(circle));
  ClickOn(circle);
  ExpectPinned(circle);
}

TEST_F(HighlightPopup, PreviousAndNextStepThroughTheGroupAndWrap) {
  TBoardHighlight* circles[] = {Tour->AddCircle("A", "&Alpha"), Tour->AddCircle("B", "&Beta"),
                                Tour->AddCircle("C", "&Gamma")};
  TBoardHighlight* other = Tour->AddCircle("O", "&Omega", htOptions);
  circles[1]->SetLeft(70);
  circles[2]->SetLeft(140);
  other->SetLeft(210);
  Tour->Show();
  struct TCase {
    int From;
    const char* Button;
    int To;
  };
  const TCase cases[] = {{0, "NextButton", 1},     {1, "NextButton", 2},     {2, "NextButton", 0},
                         {0, "PreviousButton", 2}, {2, "PreviousButton", 1}, {1, "PreviousButton", 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Button) + " from " + circles[c.From]->Name());
    ItemOf(circles[c.From])->Click();
    ASSERT_TRUE(Open(circles[c.From]));
    Part<TButton>(circles[c.From]->Popup(), c.Button)->Click();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Open(circles[i]), i == c.To) << circles[i]->Name();
      EXPECT_EQ(ItemOf(circles[i])->Checked(), i == c.To) << circles[i]->Name();
    }
    EXPECT_TRUE(circles[c.To]->Pinned());
    EXPECT_FALSE(Open(other));
    circles[c.To]->Popup()->DoneButton()->Click();
  }
}

TEST_F(HighlightPopup, NextOnTheOnlyCircleOfAGroupOpensItAgain) {
  TBoardHighlight* circle = Tour->AddCircle("Spot", "&Spot");
  Tour->Show();
  Hover(circle);
  TPopupForm* popup = circle->Popup();
  Part<TButton>(popup, "NextButton")->Click();
  EXPECT_EQ(circle->Popup(), popup);
  ExpectPinned(circle);
}

TEST_F(HighlightPopup, WithoutAMenuPreviousAndNextDoNothing) {
  Tour->Board->SetMenu(nullptr);
  TBoardHighlight* circle = Tour->AddCircle("Spot", "&Spot");
  Tour->Show();
  Hover(circle);
  ClickOn(circle);
  Part<TButton>(circle->Popup(), "NextButton")->Click();
  Part<TButton>(circle->Popup(), "PreviousButton")->Click();
  EXPECT_TRUE(Open(circle));
  EXPECT_TRUE(circle->Pinned());
}

TEST_F(HighlightPopup, LinkedCirclesShareOnePopupAndOneLook) {
  TRadioPanel* panel = Tour->AddPanel("PortPanel", Bounds(392, 128, 209, 89), 58, "");
  // The panel's handlers become the popup's: they run with the popup as sender.
  std::vector<std::pair<bool, TObject*>> activations;
  panel->SetOnActivate([&](TObject* sender) { activations.emplace_back(true, sender); });
  panel->SetOnDeactivate([&](TObject* sender) { activations.emplace_back(false, sender); });
  TBoardHighlight* left = Tour->AddCircle("Left", "&Port", htSettings, panel);
  TBoardHighlight* right = Tour->AddCircle("Right", "&Port", htSettings, panel);
  right->SetLeft(150);
  Tour->Show();
  const TPoint leftCentre{left->Left() + 32, left->Top() + 32}, rightCentre{right->Left() + 32, right->Top() + 32};
  const TRgb resting = PixelAt(*Grab(Tour->Board), leftCentre.X, leftCentre.Y);
  Hover(right);
  EXPECT_EQ(PopupsCaptioned("Port"), 1);
  EXPECT_TRUE(left->Lit());
  EXPECT_TRUE(right->Lit());
  TPopupForm* popup = right->Popup();
  ASSERT_NE(popup, nullptr) << "the hovered circle builds the shared popup";
  EXPECT_EQ(left->Popup(), nullptr);
  EXPECT_EQ(panel->Parent(), popup);

  // The popup takes the focus, which makes it the active window: both circles look bright.
  ASSERT_TRUE(tk::testing::RunUntil([&] { return popup->Active(); }, 2000));
  EXPECT_TRUE(left->PopupActive());
  EXPECT_TRUE(right->PopupActive());
  const TRgb bright = PixelAt(*Grab(Tour->Board), leftCentre.X, leftCentre.Y);
  EXPECT_NE(bright, resting);
  EXPECT_EQ(PixelAt(*Grab(Tour->Board), rightCentre.X, rightCentre.Y), bright);
  Tour->Form->SetFocus();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return !popup->Active(); }, 2000));
  EXPECT_FALSE(left->PopupActive());
  EXPECT_FALSE(right->PopupActive());
  EXPECT_EQ(activations, (std::vector<std::pair<bool, TObject*>>{{true, popup}, {false, popup}}));

  // Leaving for the other circle closes it; entering that circle opens it again.
  PointAt(left);
  EXPECT_TRUE(popup->Visible());
  EXPECT_TRUE(left->Lit() && right->Lit());
  PointAtBoard();
  EXPECT_FALSE(popup->Visible());
  EXPECT_FALSE(left->Lit() || right->Lit());

  // The one menu item opens and pins the shared popup, and closes it.
  ItemOf(left)->Click();
  EXPECT_TRUE(popup->Visible());
  EXPECT_TRUE(right->Pinned());
  EXPECT_TRUE(ItemOf(left)->Checked());
  ItemOf(left)->Click();
  EXPECT_FALSE(popup->Visible());
  EXPECT_FALSE(ItemOf(left)->Checked());
}

// Circles of one title but of different kinds are not linked: each has a popup of its own,
// though the other's popup, captioned alike, is already there.
TEST_F(HighlightPopup, UnlinkedCirclesOfOneTitleHaveAPopupEach) {
  TBoardHighlight* settings = Tour->AddCircle("SettingsPort", "&Port", htSettings);
  TBoardHighlight* options = Tour->AddCircle("OptionsPort", "&Port", htOptions);
  options->SetLeft(150);
  Tour->Show();
  Hover(settings);
  ASSERT_TRUE(Open(settings));
  Hover(options);
  ASSERT_NE(options->Popup(), nullptr);
  EXPECT_NE(options->Popup(), settings->Popup());
  EXPECT_TRUE(Open(options));
  EXPECT_EQ(options->Popup()->Tag(), htOptions);
  EXPECT_EQ(PopupsCaptioned("Port"), 2);
}

// Pinning the shared popup through the circle that does not hold it, while another window is
// active, makes the popup the active window.
TEST_F(HighlightPopup, PinningASharedPopupThroughTheOtherCircleActivatesIt) {
  TBoardHighlight* left = Tour->AddCircle("Left", "&Port");
  TBoardHighlight* right = Tour->AddCircle("Right", "&Port");
  right->SetLeft(150);
  Tour->Show();
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"a click on the circle", [&] { ClickOn(left); }},
      {"the menu item", [&] { ItemOf(left)->Click(); }},
  };
  for (const auto& [way, pin] : ways) {
    SCOPED_TRACE(way);
    Hover(right);
    TPopupForm* popup = right->Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(left->Popup(), nullptr);
    PointAt(left);
    ASSERT_TRUE(popup->Visible());
    Tour->Form->SetFocus();
    ASSERT_TRUE(tk::testing::RunUntil([&] { return Tour->Form->Active(); }, 2000));
    pin();
    EXPECT_TRUE(right->Pinned());
    EXPECT_TRUE(tk::testing::RunUntil([&] { return popup->Active(); }, 2000));
    popup->DoneButton()->Click();
    ASSERT_FALSE(popup->Visible());
    tk::testing::MovePointer(Nowhere);
  }
}

TEST_F(HighlightPopup, AnActivePopupThatClosesNoLongerCountsAsActive) {
  TBoardHighlight* circle = Tour->AddCircle("Circle", "&Circle");
  Tour->Show();
  ItemOf(circle)->Click();
  TPopupForm* popup = circle->Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return popup->Active(); }, 2000));
  ASSERT_TRUE(circle->PopupActive());
  popup->DoneButton()->Click();
  EXPECT_FALSE(popup->Visible());
  EXPECT_TRUE(tk::testing::RunUntil([&] { return !circle->PopupActive(); }, 2000));
  EXPECT_FALSE(popup->Active());
}

TEST_F(HighlightPopup, APinnedPopupStaysWhileAnotherOpens) {
  TBoardHighlight* first = Tour->AddCircle("First", "&First");
  TBoardHighlight* second = Tour->AddCircle("Second", "&Second");
  second->SetLeft(150);
  Tour->Show();
  Hover(first);
  ClickOn(first);
  Hover(second);
  EXPECT_TRUE(Open(first));
  EXPECT_TRUE(Open(second));
  PointAtBoard();
  EXPECT_TRUE(Open(first));
  EXPECT_FALSE(Open(second));
}

TEST_F(HighlightPopup, ACircleWithoutItsOwnPopupLightsItsGroup) {
  TBoardHighlight* silent = Tour->AddCircle("Silent", "&Silent");
  silent->SetCreatePopup(false);
  TBoardHighlight* quietLinked = Tour->AddCircle("QuietLinked", "&Port");
  quietLinked->SetCreatePopup(false);
  TBoardHighlight* linked = Tour->AddCircle("Linked", "&Port");
  quietLinked->SetLeft(80);
  linked->SetLeft(160);
  Tour->Show();
  Hover(silent);
  EXPECT_EQ(silent->Popup(), nullptr);
  EXPECT_EQ(PopupsCaptioned("Silent"), 0);
  PointAtBoard();
  EXPECT_TRUE(silent->Lit()) << "nothing but a closing popup unlights a circle";

  Hover(quietLinked);
  EXPECT_EQ(quietLinked->Popup(), nullptr);
  ASSERT_NE(linked->Popup(), nullptr);
  EXPECT_TRUE(linked->Popup()->Visible());
  ClickOn(quietLinked);
  EXPECT_TRUE(linked->Pinned());
  EXPECT_TRUE(ItemOf(linked)->Checked());
}

TEST_F(HighlightPopup, TheCheckedItemClosesThePopupAndTheNextClickOpensIt) {
  TBoardHighlight* circle = Tour->AddCircle("Spot", "&Spot");
  Tour->Show();
  tk::testing::MovePointer(Nowhere);
  TMenuItem* item = ItemOf(circle);
  item->Click();
  ExpectPinned(circle);
  item->Click();
  ExpectClosed(circle);
  item->Click();
  ExpectPinned(circle);
}

TEST_F(HighlightPopup, TheFirstHighlightMessageOpensAndPinsTheFirstCircle) {
  TBoardHighlight* circle = Tour->AddCircle("Spot", "&Spot");
  Tour->Show();
  tk::testing::MovePointer(Nowhere);
  Tour->Board->Perform(WM_SHOWFIRSTHIGHLIGHT, 0, 0);
  EXPECT_EQ(circle->Popup(), nullptr) << "a board image without a first circle does nothing";
  EXPECT_FALSE(circle->Lit());

  Tour->Board->SetFirst(circle);
  Tour->Board->Perform(WM_SHOWFIRSTHIGHLIGHT, 0, 0);
  ExpectPinned(circle);
}

TEST_F(HighlightPopup, ThePopupTakesTheFocusWhereTheTourNeedsIt) {
  TRadioPanel* panel = Tour->AddPanel("TermPanel", Bounds(392, 128, 209, 89), 58, "");
  TBoardHighlight* withPanel = Tour->AddCircle("WithPanel", "&Termination", htSettings, panel);
  TBoardHighlight* bare = Tour->AddCircle("Bare", "&Bare");
  bare->SetLeft(150);
  TRadioPanel* emptyPanel = Tour->AddPanel("EmptyPanel", Bounds(392, 300, 209, 40), 58, "");
  delete Tour->Form->FindComponent("EmptyPanelCheck");
  TBoardHighlight* empty = Tour->AddCircle("Empty", "&Empty", htSettings, emptyPanel);
  empty->SetTop(100);
  Tour->Show();
  Hover(withPanel);
  auto* box = dynamic_cast<TCheckBox*>(Tour->Form->FindComponent("TermPanelCheck"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(withPanel->Popup()->ActiveControl(), box);
  Hover(bare);
  EXPECT_EQ(bare->Popup()->ActiveControl(), bare->Popup()->DoneButton());
  Hover(empty);
  EXPECT_EQ(empty->Popup()->ActiveControl(), empty->Popup()->DoneButton()) << "a panel without controls";

  // Tab goes from the panel's controls to the buttons, then to the memo.
  std::vector<TWinControl*> order;
  withPanel->Popup()->GetTabOrderList(order);
  std::vector<std::string> names;
  for (const TWinControl* control : order)
    if (control->TabStop()) names.push_back(control->Name());
  EXPECT_EQ(names,
            (std::vector<std::string>{"TermPanelCheck", "PreviousButton", "NextButton", "DoneButton", "StatusMemo"}));
}

// A bank of switches is named after the popup that shows it, wherever it stands in the panel; on
// the main window it has no title.
TEST_F(HighlightPopup, BanksAnywhereInThePanelTakeThePopupsTitle) {
  TRadioPanel* panel = Tour->AddPanel("TermPanel", Bounds(392, 128, 209, 89), 58, "");
  auto* direct = new TDipSwitch(Tour->Form);
  direct->SetParent(panel);
  auto* group = new TCustomPanel(Tour->Form);
  group->SetParent(panel);
  auto* nested = new TDipSwitch(Tour->Form);
  nested->SetParent(group);
  TBoardHighlight* circle = Tour->AddCircle("Circle", "&Termination", htSettings, panel);
  Tour->Show();
  EXPECT_EQ(direct->BankTitle(), "");
  Hover(circle);
  ASSERT_TRUE(Open(circle));
  EXPECT_EQ(direct->BankTitle(), "Termination");
  EXPECT_EQ(nested->BankTitle(), "Termination");
}

TEST_F(HighlightPopup, ACircleTakesItsPopupWithIt) {
  TRadioPanel* panel = Tour->AddPanel("TermPanel", Bounds(392, 128, 209, 89), 58, "");
  TBoardHighlight* circle = Tour->AddCircle("IENHighlight", "&Termination", htSettings, panel);
  Tour->Show();
  Hover(circle);
  ASSERT_EQ(PopupsCaptioned("Termination"), 1);
  delete circle;
  EXPECT_EQ(PopupsCaptioned("Termination"), 0);
  EXPECT_EQ(Tour->Form->FindComponent("TermPanel"), nullptr) << "the panel lived in the popup";
}
