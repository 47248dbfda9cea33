#include "toolkit/controls/StdCtrlsClasses.h"

#include "toolkit/content/ClassRegistry.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/CustomMemo.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/controls/RichEdit.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/ToolkitClasses.h"

namespace tk {

namespace {

const TIdentMap& ScrollStyleNames() {
  static const TIdentMap names{
      {"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth}};
  return names;
}

void RegisterLabel() {
  TClassInfo& info = RegisterClass("TLabel", "TControl", Factory<TLabel>());
  info.Enum<TLabel, TAlignment>("Alignment", &TLabel::SetAlignment, AlignmentNames());
  info.Enum<TLabel, TTextLayout>("Layout", &TLabel::SetLayout,
                                 {{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}});
  info.Boolean<TLabel>("Transparent", &TLabel::SetTransparent);
  info.Boolean<TLabel>("WordWrap", &TLabel::SetWordWrap);
}

void RegisterCheckBox() {
  TClassInfo& info = RegisterClass("TCheckBox", "TWinControl", Factory<TCheckBox>());
  info.Boolean<TCheckBox>("Checked", &TCheckBox::SetChecked);
  info.Enum<TCheckBox, TCheckBoxState>(
      "State", &TCheckBox::SetState, {{"cbUnchecked", cbUnchecked}, {"cbChecked", cbChecked}, {"cbGrayed", cbGrayed}});
}

void RegisterButton() {
  TClassInfo& info = RegisterClass("TButton", "TWinControl", Factory<TButton>());
  info.Boolean<TButton>("Default", &TButton::SetDefault);
  info.Boolean<TButton>("Cancel", &TButton::SetCancel);
}

void RegisterCustomMemo() {
  TClassInfo& info = RegisterClass("TCustomMemo", "TWinControl");
  info.Boolean<TCustomMemo>("ReadOnly", &TCustomMemo::SetReadOnly);
  info.Enum<TCustomMemo, TScrollStyle>("ScrollBars", &TCustomMemo::SetScrollBars, ScrollStyleNames());
}

void RegisterMemo() {
  TClassInfo& info = RegisterClass("TMemo", "TCustomMemo", Factory<TMemo>());
  info.TextLines<TMemo>("Lines.Strings", [](TMemo* m, const TStringList& lines) { m->Lines()->Assign(lines); });
  info.Boolean<TMemo>("WordWrap", &TMemo::SetWordWrap);
}

void RegisterStatusBar() {
  TClassInfo& info = RegisterClass("TStatusBar", "TWinControl", Factory<TStatusBar>());
  info.Boolean<TStatusBar>("SimplePanel", &TStatusBar::SetSimplePanel);
  info.Text<TStatusBar>("SimpleText", &TStatusBar::SetSimpleText);
}

}  // namespace

void RegisterStdCtrlsClasses() {
  RegisterLabel();
  RegisterClass("TGroupBox", "TWinControl", Factory<TGroupBox>());
  RegisterCheckBox();
  RegisterButton();
  RegisterCustomMemo();
  RegisterMemo();
  RegisterClass("TRichEdit", "TCustomMemo", Factory<TRichEdit>());
  RegisterStatusBar();
}

}  // namespace tk
