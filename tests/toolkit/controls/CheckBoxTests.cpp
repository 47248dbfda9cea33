// Every way a check box changes: each runs OnClick once and the window shows the new state.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <functional>
#include <string>
#include <vector>

#include "controls/ControlsTestSupport.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;
using namespace controls_test;

namespace {

class CheckBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form.SetBounds(100, 100, 300, 200);
    Box = new TCheckBox(&Form);
    Box->SetParent(&Form);
    Box->SetCaption("On Port A");
    Box->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, Box);
      // The box is already in its new state when OnClick runs.
      SeenChecked.push_back(Box->Checked());
    };
    ASSERT_TRUE(ShowActive(Form));
  }
  TForm Form{nullptr};
  TCheckBox* Box = nullptr;
  std::vector<bool> SeenChecked;
};

struct TToggleCase {
  const char* Name;
  std::function<void(TCheckBox*, TForm*)> Act;
  std::vector<bool> Clicks;  // Checked as OnClick saw it, one entry a call
  TCheckBoxState State;
};

// What a screen reader's Toggle action does: it toggles the box without clicking it.
void ToggleAsAScreenReader(TCheckBox* box) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(QtWidgetOf<QCheckBox>(box));
  ASSERT_NE(accessible, nullptr);
  QAccessibleActionInterface* actions = accessible->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
}

class CheckBoxToggles : public CheckBoxTest, public ::testing::WithParamInterface<TToggleCase> {};

TEST_P(CheckBoxToggles, EveryChangeRunsOnClickOnceAndTheBoxShowsIt) {
  GetParam().Act(Box, &Form);
  EXPECT_EQ(SeenChecked, GetParam().Clicks);
  EXPECT_EQ(Box->State(), GetParam().State);
  Qt::CheckState shown = QtWidgetOf<QCheckBox>(Box)->checkState();
  EXPECT_EQ(shown, GetParam().State == cbChecked  ? Qt::Checked
                   : GetParam().State == cbGrayed ? Qt::PartiallyChecked
                                                  : Qt::Unchecked);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CheckBoxToggles,
    ::testing::Values(
        TToggleCase{"CodeChecks", [](TCheckBox* b, TForm*) { b->SetChecked(true); }, {true}, cbChecked},
        TToggleCase{"CodeSetsTheSameValue", [](TCheckBox* b, TForm*) { b->SetChecked(false); }, {}, cbUnchecked},
        TToggleCase{"CodeChecksAndUnchecks",
                    [](TCheckBox* b, TForm*) {
                      b->SetChecked(true);
                      b->SetChecked(false);
                    },
                    {true, false},
                    cbUnchecked},
        TToggleCase{"CodeGrays", [](TCheckBox* b, TForm*) { b->SetState(cbGrayed); }, {false}, cbGrayed},
        TToggleCase{"MouseClick", [](TCheckBox* b, TForm*) { tk::testing::ClickWindow(b); }, {true}, cbChecked},
        TToggleCase{"TwoMouseClicks",
                    [](TCheckBox* b, TForm*) {
                      tk::testing::ClickWindow(b);
                      tk::testing::ClickWindow(b);
                    },
                    {true, false},
                    cbUnchecked},
        TToggleCase{"ClickOnAGrayedBoxChecks",
                    [](TCheckBox* b, TForm*) {
                      b->SetState(cbGrayed);
                      tk::testing::ClickWindow(b);
                    },
                    {false, true},
                    cbChecked},
        TToggleCase{
            "ScreenReadersToggleAction", [](TCheckBox* b, TForm*) { ToggleAsAScreenReader(b); }, {true}, cbChecked},
        // Qt's Toggle takes a grayed box to unchecked; the control hears of it like any change.
        TToggleCase{"ScreenReadersToggleOnAGrayedBoxUnchecks",
                    [](TCheckBox* b, TForm*) {
                      b->SetState(cbGrayed);
                      ToggleAsAScreenReader(b);
                    },
                    {false, false},
                    cbUnchecked},
        TToggleCase{"SpaceWhileFocused",
                    [](TCheckBox* b, TForm* f) {
                      b->SetFocus();
                      tk::testing::SendKey(f, VK_SPACE);
                    },
                    {true},
                    cbChecked}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
