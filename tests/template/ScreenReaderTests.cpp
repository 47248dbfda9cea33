// What a screen reader is told of the card while a user works it by keyboard: the focus only
// where it is, the state that changed, the switch's positions spoken where the user is, and each
// popup opening at its content.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/DipSwitch.h"
#include "SetupCtrls/windows/PopupForm.h"
#include "template/FocusedBoard.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

struct THeard {
  const TControl* Control;
  TAccessibleChange Change;
  TAccessibleState States;
};

class ScreenReader : public FocusedBoard {
 protected:
  void SetUp() override {
    FocusedBoard::SetUp();
    tk::testing::SetAccessibleChangeObserver(
        [this](const TAccessibleObject& object, TAccessibleChange change, TAccessibleState states) {
          heard.push_back({object.OwnerControl(), change, states});
        });
  }
  void TearDown() override { tk::testing::SetAccessibleChangeObserver(nullptr); }
  std::vector<THeard> HeardOf(const TControl* control, TAccessibleChange change) const {
    std::vector<THeard> found;
    for (const THeard& h : heard)
      if (h.Control == control && h.Change == change) found.push_back(h);
    return found;
  }
  TPopupForm* OpenTermination(const std::function<void()>& open) {
    open();
    TPopupForm* popup = form->IENHighlight->Popup();
    EXPECT_NE(popup, nullptr);
    if (popup) {
      EXPECT_TRUE(tk::testing::RunUntil([&] { return popup->Active(); }, 2000));
    }
    return popup;
  }
  std::vector<THeard> heard;
};

TEST_F(ScreenReader, FocusMovingIntoThePopupLeavesTheCircleNeitherFramedNorFocused) {
  TBoardHighlight* const circle = form->IENHighlight;
  // A key used on the board frames the circle it is on.
  tk::testing::SendKey(form.get(), VK_RIGHT);
  tk::testing::SendKey(form.get(), VK_LEFT);
  ASSERT_EQ(form->BoardImage1->KeyboardCircle(), circle);
  ASSERT_TRUE(form->BoardImage1->ShowsKeyboardFocus(circle));
  ASSERT_TRUE(circle->AccessibleObject()->State().Contains(asFocused));
  heard.clear();

  TPopupForm* popup = OpenTermination([&] { tk::testing::SendKey(form.get(), VK_RETURN); });
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(form->BoardImage1->ShowsKeyboardFocus(circle));
  EXPECT_FALSE(circle->AccessibleObject()->State().Contains(asFocused));
  EXPECT_TRUE(HeardOf(circle, TAccessibleChange::Focus).empty()) << "the focus went into the popup";
  const std::vector<THeard> states = HeardOf(circle, TAccessibleChange::State);
  const auto reported = [&](TAccessibleState which) {
    return std::any_of(states.begin(), states.end(), [&](const THeard& h) { return h.States == which; });
  };
  EXPECT_TRUE(reported({asFocused})) << "the focus left the circle";
  EXPECT_TRUE(reported({asChecked, asPressed})) << "the popup is pinned";
  const TAccessibleState focusState{asFocused}, pinState{asChecked, asPressed};
  for (const THeard& h : states) EXPECT_TRUE(h.States == focusState || h.States == pinState);
}

TEST_F(ScreenReader, FocusIsReportedForTheCircleTheKeyboardMovesTo) {
  tk::testing::SendKey(form.get(), VK_RIGHT);
  EXPECT_EQ(HeardOf(form->ProtocolHighlight, TAccessibleChange::Focus).size(), 1u);
  ASSERT_EQ(HeardOf(form->IENHighlight, TAccessibleChange::State).size(), 1u);
  EXPECT_EQ(HeardOf(form->IENHighlight, TAccessibleChange::State)[0].States, TAccessibleState{asFocused});
  EXPECT_TRUE(HeardOf(form->IENHighlight, TAccessibleChange::Focus).empty());
}

TEST_F(ScreenReader, TheSwitchIsSpokenOnceWhenABoxOfItsPopupIsToggled) {
  TPopupForm* popup = OpenTermination([&] { form->IENHighlight->AccessibleObject()->DoDefaultAction(); });
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(form->TermCheck1->Focused());
  heard.clear();
  tk::testing::SendKey(popup, VK_SPACE);
  ASSERT_FALSE(form->TermCheck1->Checked());
  ASSERT_EQ(HeardOf(form->TermDipSwitch, TAccessibleChange::Announcement).size(), 1u);
  EXPECT_EQ(form->TermDipSwitch->AccessibleObject()->Name(), "Termination switches: 1 off, 2 on, 3 on, 4 on");
  EXPECT_EQ(HeardOf(form->TermDipSwitch, TAccessibleChange::Name).size(), 1u);
}

TEST_F(ScreenReader, AHiddenSwitchIsNotSpoken) {
  // Its panel waits, hidden, on the main window until the popup is first built.
  form->TermCheck3->SetChecked(false);
  form->TermCheckClick(form->TermCheck3);
  ASSERT_EQ(form->TermDipSwitch->Value(), 0b1101u);
  EXPECT_TRUE(HeardOf(form->TermDipSwitch, TAccessibleChange::Announcement).empty());
}

// However the popup was left, each opening starts at its first control and describes the popup
// by its explanation.
TEST_F(ScreenReader, EveryOpeningOfThePopupStartsAtItsFirstControl) {
  struct TOpener {
    const char* How;
    std::function<void()> Open;
  };
  const TOpener openers[] = {
      {"the circle's action", [&] { form->IENHighlight->AccessibleObject()->DoDefaultAction(); }},
      {"Enter on the board", [&] { tk::testing::SendKey(form.get(), VK_RETURN); }},
      {"Space on the board", [&] { tk::testing::SendKey(form.get(), VK_SPACE); }},
      {"the tour's start", [&] { form->BoardImage1->Perform(WM_SHOWFIRSTHIGHLIGHT, 0, 0); }},
  };
  for (const TOpener& opener : openers) {
    for (int time = 1; time <= 2; ++time) {
      TPopupForm* popup = OpenTermination(opener.Open);
      ASSERT_NE(popup, nullptr) << opener.How;
      EXPECT_EQ(popup->ActiveControl(), form->TermCheck1) << opener.How << ", opening " << time;
      EXPECT_TRUE(tk::testing::RunUntil([&] { return form->TermCheck1->Focused(); }, 2000)) << opener.How;
      EXPECT_NE(popup->AccessibleObject()->Description().find("terminated at the receiving end"), std::string::npos);
      // Left at "Done", one key from closing it.
      popup->DoneButton()->SetFocus();
      popup->Close();
      form->SetFocus();
      ASSERT_TRUE(tk::testing::RunUntil([&] { return form->Active(); }, 2000));
      form->BoardImage1->SetFocus();
      ASSERT_TRUE(tk::testing::RunUntil([&] { return form->BoardImage1->Focused(); }, 2000));
    }
  }
}

}  // namespace
