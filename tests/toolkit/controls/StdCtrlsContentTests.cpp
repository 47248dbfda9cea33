// The standard controls read from declared content with their settings, through their class
// registration.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <string>
#include <string_view>
#include <vector>

#include "controls/ControlsTestSupport.h"
#include "toolkit/content/ClassRegistry.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/controls/RichEdit.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/ToolkitClasses.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;
using namespace controls_test;

namespace {

// Declared content as the main window declares its termination controls.
class TStdCtrlsForm : public TForm {
 public:
  TStdCtrlsForm() : TForm(nullptr) {
    RegisterMethod("TermCheckClick", TNotifyEvent([this](TObject* sender) { Clicks.push_back(sender); }));
  }
  std::string ClassName() const override { return "TStdCtrlsForm"; }
  void Load(std::string_view text) { LoadContent(text, "stdctrls.content"); }
  template <typename T>
  T* Find(std::string_view name) {
    auto* found = dynamic_cast<T*>(FindComponent(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  std::vector<TObject*> Clicks;
};

void RegisterStdCtrlsForm() {
  static const bool registered = (RegisterToolkitClasses(), RegisterClass("TStdCtrlsForm", "TForm"), true);
  (void)registered;
}

constexpr const char* kTermContent = R"(object StdCtrlsForm: TStdCtrlsForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  ActiveControl = StatusMemo
  object TermGroup: TGroupBox
    Left = 8
    Top = 8
    Width = 145
    Height = 89
    Caption = ' Enable Termination '
    TabOrder = 0
    object TermCheck1: TCheckBox
      Left = 40
      Top = 16
      Width = 97
      Height = 17
      Caption = 'On Port A'
      Checked = True
      State = cbChecked
      TabOrder = 0
      OnClick = TermCheckClick
    end
    object TermCheck2: TCheckBox
      Left = 40
      Top = 32
      Width = 97
      Height = 17
      Caption = 'On Port B'
      State = cbUnchecked
      TabOrder = 1
      TabStop = False
      OnClick = TermCheckClick
    end
  end
  object Label23: TLabel
    Left = 160
    Top = 8
    Width = 57
    Height = 16
    Alignment = taCenter
    AutoSize = False
    Caption = 'TERM'
    Layout = tlCenter
    Transparent = True
    WordWrap = True
  end
  object StatusMemo: TMemo
    Left = 8
    Top = 100
    Width = 200
    Height = 58
    Lines.Strings = (
      'First line'
      'Second line')
    ReadOnly = True
    ScrollBars = ssVertical
    WordWrap = False
    TabOrder = 1
  end
  object DoneButton: TButton
    Left = 220
    Top = 100
    Width = 58
    Height = 25
    Caption = 'Done'
    Default = True
    Cancel = True
    TabOrder = 2
  end
  object PopupStatus: TStatusBar
    SimplePanel = True
    SimpleText = 'Ready'
  end
end
)";

TEST(StdCtrlsContent, DeclaredControlsReadWithTheirSettingsAndRunNoClick) {
  RegisterStdCtrlsForm();
  TStdCtrlsForm form;
  form.Load(kTermContent);
  auto* check1 = form.Find<TCheckBox>("TermCheck1");
  auto* check2 = form.Find<TCheckBox>("TermCheck2");
  auto* group = form.Find<TGroupBox>("TermGroup");
  auto* label = form.Find<TLabel>("Label23");
  auto* memo = form.Find<TMemo>("StatusMemo");
  auto* button = form.Find<TButton>("DoneButton");
  auto* bar = form.Find<TStatusBar>("PopupStatus");
  ASSERT_TRUE(check1 && check2 && group && label && memo && button && bar);
  EXPECT_TRUE(check1->Checked());
  EXPECT_FALSE(check2->Checked());
  EXPECT_FALSE(check2->TabStop());
  EXPECT_EQ(group->Caption(), " Enable Termination ");
  EXPECT_EQ(check1->Parent(), group);
  EXPECT_EQ(check2->TabOrder(), 1);
  EXPECT_EQ(label->Alignment(), taCenter);
  EXPECT_EQ(label->Layout(), tlCenter);
  EXPECT_TRUE(label->Transparent());
  EXPECT_TRUE(label->WordWrap());
  EXPECT_EQ(label->BoundsRect(), Bounds(160, 8, 57, 16));
  EXPECT_EQ(memo->Text(), "First line\nSecond line");
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_EQ(memo->ScrollBars(), ssVertical);
  EXPECT_FALSE(memo->WordWrap());
  EXPECT_TRUE(button->Default());
  EXPECT_TRUE(button->Cancel());
  EXPECT_TRUE(bar->SimplePanel());
  EXPECT_EQ(bar->SimpleText(), "Ready");
  // The form's font reaches the controls.
  EXPECT_EQ(check1->Font()->Height(), -11);
  EXPECT_EQ(check1->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(form.ActiveControl(), memo);
  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(memo->Focused());
  tk::testing::RunFor(20);
  EXPECT_TRUE(form.Clicks.empty());
  EXPECT_EQ(QtWidgetOf<QCheckBox>(check1)->checkState(), Qt::Checked);
  // Children sit relative to the group box's outer corner.
  TPoint inGroup = check1->ClientOrigin(), groupCorner = group->ClientOrigin();
  EXPECT_EQ(inGroup.X - groupCorner.X, 40);
  EXPECT_EQ(inGroup.Y - groupCorner.Y, 16);
  // The bound handler runs for a user's click, with the box as sender.
  tk::testing::ClickWindow(check1);
  EXPECT_EQ(form.Clicks, (std::vector<TObject*>{check1}));
  EXPECT_FALSE(check1->Checked());
}

TEST(StdCtrlsContent, ADeclaredRichEditReadsItsSettings) {
  RegisterStdCtrlsForm();
  TStdCtrlsForm form;
  form.Load(R"(object StdCtrlsForm: TStdCtrlsForm
  object First: TButton
    TabOrder = 1
  end
  object HelpRich: TRichEdit
    Left = 0
    Top = 24
    Width = 305
    Height = 72
    Color = 14540253
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 0
  end
end
)");
  auto* rich = form.Find<TRichEdit>("HelpRich");
  ASSERT_NE(rich, nullptr);
  EXPECT_EQ(rich->BoundsRect(), Bounds(0, 24, 305, 72));
  EXPECT_EQ(rich->Color(), RGB(0xDD, 0xDD, 0xDD));
  EXPECT_TRUE(rich->ReadOnly());
  EXPECT_EQ(rich->ScrollBars(), ssVertical);
  EXPECT_EQ(rich->TabOrder(), 0);
  EXPECT_TRUE(rich->TabStop());
}

}  // namespace
