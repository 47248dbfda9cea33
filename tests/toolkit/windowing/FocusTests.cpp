#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWindow>

#include <string>
#include <utility>
#include <vector>

#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

template <typename T>
T* Make(TWinControl* parent, const std::string& name) {
  auto* control = new T(parent->ParentForm() ? static_cast<TComponent*>(parent->ParentForm()) : parent);
  control->SetName(name);
  control->SetParent(parent);
  return control;
}

bool Activate(TCustomForm& form) {
  form.Show();
  form.SetFocus();
  return tk::testing::RunUntil([&] { return form.Active(); }, 2000);
}

std::string NameOf(const TControl* control) { return control ? control->Name() : std::string("(none)"); }

// A form whose controls are spread over a panel and a group box, with controls that Tab must
// pass over: one that is no tab stop, a hidden one and a disabled one. The group box is made
// before the panel and then put behind it in tab order.
class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form.SetName("FocusForm");
    Form.SetBounds(100, 100, 400, 300);
    First = Make<TButton>(&Form, "First");
    Group = Make<TGroupBox>(&Form, "Group");
    Group->SetBounds(10, 40, 150, 90);
    InGroup = Make<TCheckBox>(Group, "InGroup");
    InGroup->SetBounds(40, 16, 97, 17);
    Panel = Make<TCustomPanel>(&Form, "Panel");
    Panel->SetBounds(170, 40, 200, 90);
    Panel->SetTabOrder(1);
    PanelA = Make<TCheckBox>(Panel, "PanelA");
    PanelA->SetTop(5);
    NoStop = Make<TButton>(Panel, "NoStop");
    NoStop->SetTop(25);
    NoStop->SetTabStop(false);
    PanelB = Make<TCheckBox>(Panel, "PanelB");
    PanelB->SetTop(55);
    Hidden = Make<TButton>(&Form, "Hidden");
    Hidden->Hide();
    Disabled = Make<TButton>(&Form, "Disabled");
    Disabled->SetEnabled(false);
    Memo = Make<TMemo>(&Form, "Memo");
    Memo->SetBounds(10, 140, 200, 60);
    Memo->Lines()->Add("text");
  }

  // Leaves the form inactive with PanelB as its active control: another form, with a button
  // of its own, is the active one.
  void MakeAnotherFormActiveAfterPanelB(TForm& other) {
    ASSERT_TRUE(Activate(Form));
    PanelB->SetFocus();
    other.SetBounds(150, 150, 200, 100);
    Make<TButton>(&other, "OtherButton");
    ASSERT_TRUE(Activate(other));
    ASSERT_TRUE(tk::testing::RunUntil([&] { return !Form.Active(); }, 2000));
    ASSERT_EQ(Form.ActiveControl(), PanelB);
  }

  TForm Form{nullptr};
  TButton* First = nullptr;
  TGroupBox* Group = nullptr;
  TCheckBox* InGroup = nullptr;
  TCustomPanel* Panel = nullptr;
  TCheckBox* PanelA = nullptr;
  TButton* NoStop = nullptr;
  TCheckBox* PanelB = nullptr;
  TButton* Hidden = nullptr;
  TButton* Disabled = nullptr;
  TMemo* Memo = nullptr;
};

TEST_F(FocusTest, ControlsPutIntoAParentTakeTheNextTabOrder) {
  EXPECT_EQ(First->TabOrder(), 0);
  EXPECT_EQ(Panel->TabOrder(), 1);
  EXPECT_EQ(Group->TabOrder(), 2);
  EXPECT_EQ(Memo->TabOrder(), 5);
  EXPECT_EQ(PanelA->TabOrder(), 0);
  EXPECT_EQ(PanelB->TabOrder(), 2);
  // Stacking does not change the tab order.
  First->BringToFront();
  EXPECT_EQ(First->TabOrder(), 0);
}

// A tab order outside the list puts the control at the nearer end; the others keep their order.
TEST_F(FocusTest, ATabOrderOutsideTheListGoesToTheNearerEnd) {
  const std::pair<int, int> cases[] = {{-1, 0}, {-7, 0}, {99, 5}, {3, 3}};
  for (const auto& [set, expected] : cases) {
    Memo->SetTabOrder(set);
    EXPECT_EQ(Memo->TabOrder(), expected) << "set " << set;
  }
  // Put first, it pushes every other control one place on.
  Memo->SetTabOrder(-1);
  EXPECT_EQ(First->TabOrder(), 1);
  EXPECT_EQ(Panel->TabOrder(), 2);
  EXPECT_EQ(Disabled->TabOrder(), 5);
}

struct TTabCase {
  const char* Name;
  TShiftState Shift;
  std::vector<std::string> Expected;
};

class TabWalk : public FocusTest, public ::testing::WithParamInterface<TTabCase> {};

TEST_P(TabWalk, TabVisitsTabStopsDepthFirstInTabOrderAndWraps) {
  ASSERT_TRUE(Activate(Form));
  First->SetFocus();
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < GetParam().Expected.size(); ++i) {
    tk::testing::SendKey(&Form, VK_TAB, GetParam().Shift);
    visited.push_back(NameOf(Form.ActiveControl()));
    EXPECT_TRUE(Form.ActiveControl() && Form.ActiveControl()->Focused()) << visited.back();
  }
  EXPECT_EQ(visited, GetParam().Expected);
  // The memo passed the focus on and took no tab into its text.
  EXPECT_EQ(Memo->Text(), "text");
}

INSTANTIATE_TEST_SUITE_P(
    Directions, TabWalk,
    ::testing::Values(TTabCase{"Forward", {}, {"PanelA", "PanelB", "InGroup", "Memo", "First"}},
                      TTabCase{"Backward", {ssShift}, {"Memo", "InGroup", "PanelB", "PanelA", "First"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FocusTest, SetFocusOnAContainerFocusesItsFirstFocusableControl) {
  ASSERT_TRUE(Activate(Form));
  Panel->SetFocus();
  EXPECT_EQ(Form.ActiveControl(), PanelA);
  EXPECT_TRUE(PanelA->Focused());
  Group->SetFocus();
  EXPECT_EQ(Form.ActiveControl(), InGroup);
  // Without a tab stop inside, any control that can take the focus will do.
  PanelA->SetTabStop(false);
  PanelB->SetTabStop(false);
  Panel->SetFocus();
  EXPECT_EQ(Form.ActiveControl(), PanelA);
}

TEST_F(FocusTest, SetFocusLeavesTheFocusAloneWhenTheControlCannotTakeIt) {
  ASSERT_TRUE(Activate(Form));
  First->SetFocus();
  for (TWinControl* refused : std::vector<TWinControl*>{Hidden, Disabled}) {
    refused->SetFocus();
    EXPECT_EQ(Form.ActiveControl(), First) << refused->Name();
  }
  Panel->SetEnabled(false);
  EXPECT_FALSE(PanelA->CanFocus());
  PanelA->SetFocus();
  EXPECT_EQ(Form.ActiveControl(), First);
}

TEST_F(FocusTest, ActiveControlFollowsTheFocusWhateverMovedIt) {
  ASSERT_TRUE(Activate(Form));
  PanelB->SetFocus();
  EXPECT_EQ(Form.ActiveControl(), PanelB);
  // A click gives the focus through Qt alone.
  tk::testing::ClickWindow(Memo);
  EXPECT_EQ(Form.ActiveControl(), Memo);
  EXPECT_TRUE(Memo->Focused());
  Form.SetActiveControl(InGroup);
  EXPECT_TRUE(InGroup->Focused());
  // When the focused control is freed, the focus (and the active control) moves on, never
  // naming the freed one.
  TControlRef gone = InGroup->Ref();
  delete InGroup;
  ASSERT_EQ(gone.Get(), nullptr);
  TWinControl* now = Form.ActiveControl();
  EXPECT_TRUE(now == nullptr || now->Focused()) << NameOf(now);
}

TEST_F(FocusTest, SetActiveControlRefusesAControlOfAnotherForm) {
  TForm other(nullptr);
  auto* stranger = Make<TButton>(&other, "Stranger");
  EXPECT_THROW(Form.SetActiveControl(stranger), Exception);
}

TEST_F(FocusTest, FormSetFocusActivatesTheFormAndRestoresItsActiveControl) {
  ASSERT_TRUE(Activate(Form));
  PanelB->SetFocus();
  TForm other(nullptr);
  other.SetBounds(150, 150, 200, 100);
  auto* otherButton = Make<TButton>(&other, "OtherButton");
  ASSERT_TRUE(Activate(other));
  EXPECT_EQ(other.ActiveControl(), otherButton);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return !Form.Active(); }, 2000));
  EXPECT_EQ(Form.ActiveControl(), PanelB);
  Form.SetFocus();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return Form.Active(); }, 2000));
  EXPECT_EQ(Form.ActiveControl(), PanelB);
  EXPECT_TRUE(PanelB->Focused());
  // Focusing a control of an inactive form activates that form first.
  otherButton->SetFocus();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return other.Active(); }, 2000));
  EXPECT_TRUE(otherButton->Focused());
}

// The window system activates the form again (a click on its frame, say) after its active
// control was hidden: the focus goes to the form's first control, not to the hidden one.
TEST_F(FocusTest, AFormActivatedAgainPassesOverAnActiveControlHiddenMeanwhile) {
  TForm other(nullptr);
  ASSERT_NO_FATAL_FAILURE(MakeAnotherFormActiveAfterPanelB(other));
  PanelB->Hide();
  ASSERT_EQ(Form.ActiveControl(), PanelB);
  // The lower right corner, which the other form does not cover.
  const TPoint corner = Form.ClientToScreen({Form.ClientWidth() - 5, Form.ClientHeight() - 5});
  QWindow* window = QGuiApplication::topLevelAt(QPoint(corner.X, corner.Y));
  ASSERT_NE(window, nullptr);
  window->requestActivate();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return Form.Active(); }, 2000));
  EXPECT_EQ(NameOf(Form.ActiveControl()), "First");
  EXPECT_TRUE(First->Focused());
}

TEST_F(FocusTest, AHiddenFormStaysHiddenOnSetFocus) {
  TForm hidden(nullptr);
  Make<TButton>(&hidden, "Inside");
  hidden.SetFocus();
  tk::testing::RunFor(20);
  EXPECT_FALSE(hidden.Visible());
  EXPECT_FALSE(hidden.Active());
}

TEST_F(FocusTest, APanelMovedToAnotherFormTakesItsFocusAndTabOrderAlong) {
  ASSERT_TRUE(Activate(Form));
  PanelB->SetFocus();
  TForm popup(nullptr);
  popup.SetBounds(200, 200, 300, 200);
  auto* done = Make<TButton>(&popup, "Done");
  done->SetTop(150);
  Panel->SetParent(&popup);
  Panel->SetTabOrder(0);
  // The old form no longer names a control that left it.
  for (const TControl* c = Form.ActiveControl(); c; c = c->Parent()) EXPECT_NE(c, Panel) << NameOf(c);
  ASSERT_TRUE(Activate(popup));
  Panel->SetFocus();
  EXPECT_EQ(popup.ActiveControl(), PanelA);
  std::vector<std::string> visited;
  for (int i = 0; i < 3; ++i) {
    tk::testing::SendKey(&popup, VK_TAB);
    visited.push_back(NameOf(popup.ActiveControl()));
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"PanelB", "Done", "PanelA"}));
  EXPECT_TRUE(PanelA->Focused());
}

// While the form is inactive the window system moves no focus: the form itself must forget an
// active control that leaves inside a panel moving to another form.
TEST_F(FocusTest, AnInactiveFormForgetsAnActiveControlThatLeavesInsideAPanel) {
  TForm other(nullptr);
  ASSERT_NO_FATAL_FAILURE(MakeAnotherFormActiveAfterPanelB(other));
  Panel->SetParent(&other);
  EXPECT_EQ(Form.ActiveControl(), nullptr);
  EXPECT_EQ(NameOf(other.ActiveControl()), "OtherButton");
}

// Keys that the form hands to its buttons.
struct TKeyCase {
  const char* Name;
  const char* Focus;
  unsigned Key;
  std::vector<std::string> Clicked;
};

class ButtonKeys : public FocusTest, public ::testing::WithParamInterface<TKeyCase> {
 protected:
  void SetUp() override {
    FocusTest::SetUp();
    Ok = Make<TButton>(&Form, "Ok");
    Ok->SetDefault(true);
    Cancel = Make<TButton>(&Form, "Cancel");
    Cancel->SetCancel(true);
    Memo->SetReadOnly(true);
    for (TButton* b : {First, Ok, Cancel})
      b->OnClick = [this](TObject* s) { Clicked.push_back(NameOf(static_cast<TControl*>(s))); };
  }
  TButton* Ok = nullptr;
  TButton* Cancel = nullptr;
  std::vector<std::string> Clicked;
};

TEST_P(ButtonKeys, TheKeyPressesTheRightButtonOnce) {
  ASSERT_TRUE(Activate(Form));
  auto* focus = dynamic_cast<TWinControl*>(Form.FindComponent(GetParam().Focus));
  ASSERT_NE(focus, nullptr);
  focus->SetFocus();
  ASSERT_EQ(Form.ActiveControl(), focus);
  bool checkedBefore = PanelA->Checked();
  tk::testing::SendKey(&Form, GetParam().Key);
  EXPECT_EQ(Clicked, GetParam().Clicked);
  // Only Space on the check box itself toggles it.
  bool spaceOnBox = GetParam().Key == VK_SPACE && focus == PanelA;
  EXPECT_EQ(PanelA->Checked(), spaceOnBox ? !checkedBefore : checkedBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKeys,
    ::testing::Values(TKeyCase{"EnterOnACheckBoxPressesTheDefault", "PanelA", VK_RETURN, {"Ok"}},
                      TKeyCase{"EnterOnAnotherButtonPressesThatButton", "First", VK_RETURN, {"First"}},
                      TKeyCase{"EnterOnTheCancelButtonPressesIt", "Cancel", VK_RETURN, {"Cancel"}},
                      TKeyCase{"EnterOnTheDefaultPressesIt", "Ok", VK_RETURN, {"Ok"}},
                      TKeyCase{"SpaceOnAButtonPressesIt", "First", VK_SPACE, {"First"}},
                      TKeyCase{"SpaceOnTheDefaultPressesIt", "Ok", VK_SPACE, {"Ok"}},
                      TKeyCase{"SpaceOnACheckBoxTogglesIt", "PanelA", VK_SPACE, {}},
                      TKeyCase{"EscapeOnACheckBoxPressesCancel", "PanelA", VK_ESCAPE, {"Cancel"}},
                      TKeyCase{"EscapeOnAButtonPressesCancel", "First", VK_ESCAPE, {"Cancel"}},
                      TKeyCase{"EscapeInAReadOnlyMemoPressesCancel", "Memo", VK_ESCAPE, {"Cancel"}},
                      TKeyCase{"EnterInAReadOnlyMemoPressesTheDefault", "Memo", VK_RETURN, {"Ok"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ButtonKeys, HiddenOrDisabledDefaultAndCancelButtonsAreNotPressed) {
  ASSERT_TRUE(Activate(Form));
  PanelA->SetFocus();
  Cancel->Hide();
  Ok->SetEnabled(false);
  tk::testing::SendKey(&Form, VK_ESCAPE);
  tk::testing::SendKey(&Form, VK_RETURN);
  EXPECT_TRUE(Clicked.empty());
}

TEST_F(ButtonKeys, AButtonMayFreeItsFormFromItsClick) {
  auto* form = new TForm(nullptr);
  auto* closer = Make<TButton>(form, "Closer");
  closer->SetCancel(true);
  int clicks = 0;
  closer->OnClick = [&](TObject*) {
    ++clicks;
    delete form;
  };
  ASSERT_TRUE(Activate(*form));
  tk::testing::SendKey(form, VK_ESCAPE);
  EXPECT_EQ(clicks, 1);
  tk::testing::RunFor(20);
}

TEST_F(ButtonKeys, AControlMayFreeItselfInItsOwnClick) {
  ASSERT_TRUE(Activate(Form));
  TControlRef first = First->Ref(), box = PanelA->Ref();
  int clicks = 0;
  auto freeSelf = [&](TObject* sender) {
    ++clicks;
    delete static_cast<TControl*>(sender);
  };
  First->OnClick = freeSelf;
  PanelA->OnClick = freeSelf;
  tk::testing::ClickWindow(First);
  tk::testing::ClickWindow(PanelA);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_EQ(box.Get(), nullptr);
  // The widgets whose signal freed them go from the loop; Tab passes over the freed controls
  // (from the last control round to the first one left).
  tk::testing::RunFor(20);
  Cancel->SetFocus();
  tk::testing::SendKey(&Form, VK_TAB);
  EXPECT_EQ(NameOf(Form.ActiveControl()), "PanelB");
}

// Records the activation messages it gets; it may swallow WM_ACTIVATE.
class TActivationForm : public TForm {
 public:
  TActivationForm(bool swallow) : TForm(nullptr), FSwallow(swallow) {
    OnActivate = [this](TObject*) { Log.push_back("OnActivate"); };
    OnDeactivate = [this](TObject*) { Log.push_back("OnDeactivate"); };
  }
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_ACTIVATE) {
      Log.push_back(message.WParam == WA_INACTIVE ? "WM_ACTIVATE inactive" : "WM_ACTIVATE active");
      if (FSwallow) return;
    }
    if (message.Msg == CM_ACTIVATE) Log.push_back("CM_ACTIVATE");
    if (message.Msg == CM_DEACTIVATE) Log.push_back("CM_DEACTIVATE");
    TForm::WndProc(message);
  }
  std::vector<std::string> Log;

 private:
  bool FSwallow;
};

TEST(Activation, WMActivateComesFirstAndSwallowingItKeepsTheEvents) {
  for (bool swallow : {false, true}) {
    TActivationForm form(swallow);
    ASSERT_TRUE(Activate(form));
    TForm other(nullptr);
    ASSERT_TRUE(Activate(other));
    ASSERT_TRUE(tk::testing::RunUntil([&] { return !form.Active(); }, 2000));
    EXPECT_EQ(form.Log, (std::vector<std::string>{"WM_ACTIVATE active", "CM_ACTIVATE", "OnActivate",
                                                  "WM_ACTIVATE inactive", "CM_DEACTIVATE", "OnDeactivate"}))
        << "swallow " << swallow;
  }
}

}  // namespace
