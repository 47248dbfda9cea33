// The card's content as assistive technology sees it, read from the toolkit's accessible objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/DipSwitch.h"
#include "SetupCtrls/windows/PopupForm.h"
#include "template/MainForm.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

// Each test gets its own form, shown and with its pending events processed, before any accessible
// object is read.
class CardAccessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TMainForm>(nullptr);
    form->Show();
    tk::testing::ProcessPendingEvents();
  }
  // The observers capture vectors local to a test body, while the form lives until the fixture is
  // destroyed. Removing the observer here keeps changes reported during the form's destruction
  // from reaching vectors that are gone.
  void TearDown() override { tk::testing::SetAccessibleChangeObserver(nullptr); }
  static const TAccessibleObject& Of(const TControl* control) { return *control->AccessibleObject(); }
  std::unique_ptr<TMainForm> form;
};

struct TExpected {
  const char* Component;
  TAccessibleRole Role;
  const char* Name;
};

TEST_F(CardAccessibility, PaintedControlsHaveRolesAndNames) {
  const TExpected table[] = {
      {"IENHighlight", TAccessibleRole::ToggleButton, "Termination"},
      {"ProtocolHighlight", TAccessibleRole::ToggleButton, "Protocol"},
      {"Label23", TAccessibleRole::Label, "TERM"},
      {"TermGroup", TAccessibleRole::Grouping, "Enable Termination"},
      {"TermDipSwitch", TAccessibleRole::Image, "Switches: 1 on, 2 on, 3 on, 4 on"},
  };
  for (const TExpected& row : table) {
    const auto* control = dynamic_cast<TControl*>(form->FindComponent(row.Component));
    ASSERT_NE(control, nullptr) << row.Component;
    EXPECT_EQ(Of(control).Role(), row.Role) << row.Component;
    EXPECT_EQ(Of(control).Name(), row.Name) << row.Component;
  }
  // Made directly, the form is not the application's main form: only that one is a frame.
  EXPECT_EQ(Of(form.get()).Role(), TAccessibleRole::Dialog);
  EXPECT_EQ(Of(form.get()).Name(), "Setup");
  EXPECT_EQ(Of(form->TermDipSwitch).Value(), "1 on, 2 on, 3 on, 4 on");
  EXPECT_NE(Of(form->IENHighlight).Description().find("terminated at the receiving end"), std::string::npos);
  EXPECT_EQ(Of(form->IENHighlight).DefaultActionName(), "press");
  EXPECT_EQ(Of(form->IENHighlight).Bounds(), form->IENHighlight->BoundsRect());
}

TEST_F(CardAccessibility, PressingACirclePinsItsPopupDialog) {
  TBoardHighlight* circle = form->IENHighlight;
  EXPECT_FALSE(Of(circle).State().Contains(asPressed));
  Of(circle).DoDefaultAction();
  tk::testing::ProcessPendingEvents();
  TPopupForm* popup = circle->Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->Visible());
  EXPECT_EQ(Of(popup).Role(), TAccessibleRole::Dialog);
  EXPECT_EQ(Of(popup).Name(), "Termination");
  EXPECT_TRUE(Of(circle).State().Contains(asPressed));
  EXPECT_TRUE(Of(circle).State().Contains(asChecked));
  EXPECT_FALSE(Of(form->ProtocolHighlight).State().Contains(asPressed));
  // In the popup the bank takes the popup's title.
  EXPECT_EQ(Of(form->TermDipSwitch).Name(), "Termination switches: 1 on, 2 on, 3 on, 4 on");
  EXPECT_EQ(Of(popup->PopupStatus()).Role(), TAccessibleRole::StatusBar);

  std::vector<TAccessibleChange> circleChanges;
  tk::testing::SetAccessibleChangeObserver(
      [&](const TAccessibleObject& object, TAccessibleChange change, TAccessibleState) {
        if (object.OwnerControl() == circle) circleChanges.push_back(change);
      });
  popup->Close();
  tk::testing::ProcessPendingEvents();
  EXPECT_FALSE(Of(circle).State().Contains(asPressed));
  EXPECT_EQ(circleChanges, std::vector<TAccessibleChange>{TAccessibleChange::State});
}

TEST_F(CardAccessibility, TheSwitchPictureReportsEveryChangeOfABox) {
  std::vector<std::string> values;
  tk::testing::SetAccessibleChangeObserver(
      [&](const TAccessibleObject& object, TAccessibleChange change, TAccessibleState) {
        if (object.OwnerControl() == form->TermDipSwitch && change == TAccessibleChange::Value)
          values.push_back(object.Value());
      });
  Of(form->TermDipSwitch);  // made before the change, as a screen reader that looked would have
  form->TermCheck3->SetChecked(false);
  form->TermCheckClick(form->TermCheck3);
  EXPECT_EQ(values, std::vector<std::string>{"1 on, 2 on, 3 off, 4 on"});
}

TEST_F(CardAccessibility, TheKeyboardCircleIsHeldWeaklyAndAnnouncedAsFocus) {
  std::vector<TAccessibleChange> changes;
  tk::testing::SetAccessibleChangeObserver(
      [&](const TAccessibleObject& object, TAccessibleChange change, TAccessibleState) {
        if (object.OwnerControl() == form->ProtocolHighlight) changes.push_back(change);
      });
  form->BoardImage1->SetKeyboardCircle(form->ProtocolHighlight);
  EXPECT_EQ(form->BoardImage1->KeyboardCircle(), form->ProtocolHighlight);
  EXPECT_NE(std::find(changes.begin(), changes.end(), TAccessibleChange::Focus), changes.end());
  EXPECT_TRUE(Of(form->ProtocolHighlight).State().Contains(asFocusable));
  delete form->ProtocolHighlight;
  form->ProtocolHighlight = nullptr;
  EXPECT_EQ(form->BoardImage1->KeyboardCircle(), nullptr);
}

}  // namespace
