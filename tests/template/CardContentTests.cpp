#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/DipSwitch.h"
#include "SetupCtrls/board/RadioPanel.h"
#include "template/MainForm.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/Label.h"

using namespace tk;

namespace {

class CardContent : public ::testing::Test {
 protected:
  // The window is made without an owner, so the unique_ptr alone frees it. Nothing calls Show, so
  // the tests see what construction leaves behind.
  void SetUp() override { form = std::make_unique<TMainForm>(nullptr); }
  std::unique_ptr<TMainForm> form;
};

// One expected control. Bounds takes left, top, width and height, measured from the parent and not
// from the window: TermCheck1 at 40, 16 lies inside TermGroup.
struct TDeclared {
  const char* Name;
  const char* Class;
  const char* Parent;
  TRect Bounds;
};

TEST_F(CardContent, EveryComponentSitsWhereItIsDeclared) {
  const TDeclared table[] = {
      {"IENHighlight", "TBoardHighlight", "BoardImage1", Bounds(424, 128, 97, 105)},
      {"ProtocolHighlight", "TBoardHighlight", "BoardImage1", Bounds(80, 136, 185, 185)},
      {"TermPanel", "TRadioPanel", "MainForm", Bounds(392, 128, 209, 89)},
      {"Label23", "TLabel", "TermPanel", Bounds(152, 8, 57, 16)},
      {"TermDipSwitch", "TDipSwitch", "TermPanel", Bounds(160, 24, 43, 53)},
      {"TermGroup", "TGroupBox", "TermPanel", Bounds(0, 0, 145, 89)},
      {"TermCheck1", "TCheckBox", "TermGroup", Bounds(40, 16, 97, 17)},
      {"TermCheck2", "TCheckBox", "TermGroup", Bounds(40, 32, 97, 17)},
      {"TermCheck3", "TCheckBox", "TermGroup", Bounds(40, 48, 97, 17)},
      {"TermCheck4", "TCheckBox", "TermGroup", Bounds(40, 64, 97, 17)},
      {"ProtocolPanel", "TRadioPanel", "MainForm", Bounds(464, 392, 209, 41)},
      {"ProtocolButton", "TButton", "ProtocolPanel", Bounds(40, 8, 129, 25)},
  };
  for (const TDeclared& row : table) {
    // The cast gives null for a component that is not a control, and the assertion ends the test
    // before the pointer is used.
    auto* control = dynamic_cast<TControl*>(form->FindComponent(row.Name));
    ASSERT_NE(control, nullptr) << row.Name;
    // The form owns nested controls too, which is why one lookup on the form reaches a box inside
    // a group inside a panel.
    EXPECT_EQ(control->Owner(), form.get()) << row.Name;
    EXPECT_EQ(control->ClassName(), row.Class) << row.Name;
    ASSERT_NE(control->Parent(), nullptr) << row.Name;
    EXPECT_EQ(control->Parent()->Name(), row.Parent) << row.Name;
    EXPECT_EQ(control->BoundsRect(), row.Bounds) << row.Name;
    // No declared control sets a font of its own.
    EXPECT_TRUE(control->ParentFont()) << row.Name;
    EXPECT_EQ(control->Font()->Name(), "MS Sans Serif") << row.Name;
  }
}

TEST_F(CardContent, TheCirclesNameTheirPanelsAndTheBoardStartsWithTermination) {
  struct TCircle {
    TBoardHighlight* Circle;
    TRadioPanel* Panel;
    const char* Title;
  };
  for (const TCircle& row : {TCircle{form->IENHighlight, form->TermPanel, "&Termination"},
                             TCircle{form->ProtocolHighlight, form->ProtocolPanel, "&Protocol"}}) {
    // Circle and panel are compared by pointer, so panels swapped between the circles fail here
    // even if the titles are right.
    EXPECT_EQ(row.Circle->RadioPanel(), row.Panel) << row.Title;
    EXPECT_EQ(row.Circle->Title(), row.Title);
    EXPECT_EQ(row.Circle->HighlightType(), htSettings) << row.Title;
    EXPECT_TRUE(row.Circle->CreatePopup()) << row.Title;
  }
  // Termination comes first although its circle lies further right, at 424 against 80; it is the
  // higher of the two, with its top at 128 against 136.
  EXPECT_EQ(form->BoardImage1->First(), form->IENHighlight);
}

TEST_F(CardContent, ThePanelsWaitHiddenWithTheirTexts) {
  struct TPanel {
    TRadioPanel* Panel;
    int TabOrder;
    const char* Text;
  };
  // The adjacent literals join into one string, so each text is a single entry in Lines and the
  // wrapping here adds no line breaks.
  const TPanel panels[] = {
      {form->TermPanel, 1,
       "A transmission line should be terminated at the receiving end in its characteristic impedance. These dip "
       "switches apply termination loads to their respective ports. For RS-422 operation, this is specifically on the "
       "receive side."},
      {form->ProtocolPanel, 2,
       "Most cards in this series can change between multiple protocols, on a per-port basis. With a card plugged in, "
       "click Change Protocols to change the protocols for its ports."},
  };
  for (const TPanel& row : panels) {
    EXPECT_FALSE(row.Panel->Visible()) << row.Panel->Name();
    EXPECT_EQ(row.Panel->BevelOuter(), bvNone) << row.Panel->Name();
    EXPECT_EQ(row.Panel->TabOrder(), row.TabOrder) << row.Panel->Name();
    ASSERT_EQ(row.Panel->Lines()->Count(), 1) << row.Panel->Name();
    EXPECT_EQ(row.Panel->Lines()->Strings(0), row.Text);
  }
}

TEST_F(CardContent, TheTerminationControlsReadAsDeclared) {
  EXPECT_EQ(form->Label23->Caption(), "TERM");
  EXPECT_EQ(form->Label23->Alignment(), taCenter);
  EXPECT_EQ(form->Label23->Layout(), tlCenter);
  EXPECT_FALSE(form->Label23->AutoSize());
  EXPECT_EQ(form->TermGroup->Caption(), " Enable Termination ");
  EXPECT_EQ(form->TermGroup->TabOrder(), 0);
  EXPECT_EQ(form->TermDipSwitch->Orientation(), otRight);
  EXPECT_EQ(form->TermDipSwitch->NumSwitches(), 4);
  // All four switches on give 8 + 4 + 2 + 1 = 15, in step with the four boxes checked below.
  EXPECT_EQ(form->TermDipSwitch->Value(), 15u);
  EXPECT_EQ(form->TermDipSwitch->BinaryValueStr(), "1111");
  const char* captions[] = {"On Port A", "On Port B", "On Port C", "On Port D"};
  // Ordered from port A to port D like the captions; the index is also the expected tab order
  // within the group.
  TCheckBox* boxes[] = {form->TermCheck1, form->TermCheck2, form->TermCheck3, form->TermCheck4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(boxes[i]->Caption(), captions[i]);
    EXPECT_TRUE(boxes[i]->Checked()) << captions[i];
    EXPECT_EQ(boxes[i]->TabOrder(), i) << captions[i];
  }
  EXPECT_EQ(form->ProtocolButton->Caption(), "Change Protocols");
  EXPECT_EQ(form->ProtocolButton->TabOrder(), 0);
}

// Each row: which boxes end up checked (A to D) after the clicks, and the switch value and text.
struct TTermCase {
  // Becomes the end of the test's name, where GoogleTest accepts no spaces or punctuation.
  const char* Name;
  bool A, B, C, D;
  // Bits is this value in binary with port A leftmost: A and D on give 8 + 1 = 9, written 1001.
  unsigned Value;
  const char* Bits;
};

class TerminationBinding : public CardContent, public ::testing::WithParamInterface<TTermCase> {};

TEST_P(TerminationBinding, TheSwitchPictureFollowsTheBoxes) {
  const TTermCase& c = GetParam();
  TCheckBox* boxes[] = {form->TermCheck1, form->TermCheck2, form->TermCheck3, form->TermCheck4};
  const bool wanted[] = {c.A, c.B, c.C, c.D};
  // The boxes start checked, so only the unchecked ports change anything, and the AllOn row
  // confirms that setting a box to the state it already has leaves 15 in place. Nothing else is
  // called before the reading: SetChecked itself must bring the switch up to date.
  for (int i = 0; i < 4; ++i) boxes[i]->SetChecked(wanted[i]);
  EXPECT_EQ(form->TermDipSwitch->Value(), c.Value);
  EXPECT_EQ(form->TermDipSwitch->BinaryValueStr(), c.Bits);
}

INSTANTIATE_TEST_SUITE_P(Ports, TerminationBinding,
                         ::testing::Values(TTermCase{"PortAOff", false, true, true, true, 7, "0111"},
                                           TTermCase{"PortDOff", true, true, true, false, 14, "1110"},
                                           TTermCase{"AllOff", false, false, false, false, 0, "0000"},
                                           TTermCase{"AllOn", true, true, true, true, 15, "1111"},
                                           TTermCase{"BAndCOff", true, false, false, true, 9, "1001"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CardContent, ClickingABoxTwiceReturnsThePicture) {
  form->TermCheck2->SetChecked(false);
  // Port B has the weight 4, so 15 - 4 = 11; taking port C off as well removes 2 more and gives 9.
  ASSERT_EQ(form->TermDipSwitch->Value(), 11u);
  form->TermCheck3->SetChecked(false);
  EXPECT_EQ(form->TermDipSwitch->Value(), 9u);
  form->TermCheck3->SetChecked(true);
  EXPECT_EQ(form->TermDipSwitch->Value(), 11u);
  form->TermCheck2->SetChecked(true);
  EXPECT_EQ(form->TermDipSwitch->Value(), 15u);
  EXPECT_EQ(form->TermDipSwitch->BinaryValueStr(), "1111");
}

TEST_F(CardContent, TheHandlerReadsAllFourBoxesWhateverTheSender) {
  form->TermCheck1->SetChecked(false);
  form->TermCheck4->SetChecked(false);
  // With no sender to ask, the value has to come from the boxes themselves. A and D are off, so 4
  // + 2 = 6 is left.
  form->TermCheckClick(nullptr);
  EXPECT_EQ(form->TermDipSwitch->Value(), 6u);
}

}  // namespace
