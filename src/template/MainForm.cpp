#include "template/MainForm.h"

#include <string_view>

#include "SetupCtrls/SetupCtrlsClasses.h"
#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/board/DipSwitch.h"
#include "SetupCtrls/board/RadioPanel.h"
#include "SetupCtrls/supporter/SetupSupporter.h"
#include "SetupCtrls/windows/HelpForm.h"
#include "SetupCtrls/windows/TechForm.h"
#include "template/AboutBox.h"
#include "template/ProtocolLauncher.h"
#include "toolkit/content/ClassRegistry.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/Label.h"
#include "toolkit/windowing/Application.h"

TMainForm* MainForm = nullptr;

void RegisterMainFormClass() {
  // The static runs this once, however many forms are made. The comma operator keeps the order:
  // the control classes first, then the form's own class.
  static const bool registered = (RegisterSetupCtrlsClasses(), tk::RegisterClass("TMainForm", "TForm"), true);
  (void)registered;
}

TMainForm::TMainForm(tk::TComponent* AOwner) : tk::TForm(AOwner) {
  // Set before the content loads: its components and OnCreate already reach the main form.
  ::MainForm = this;
  RegisterMainFormClass();
  RegisterMethod("Exit2Click", tk::TNotifyEvent([this](tk::TObject* s) { Exit2Click(s); }));
  RegisterMethod("TermCheckClick", tk::TNotifyEvent([this](tk::TObject* s) { TermCheckClick(s); }));
  RegisterMethod("ProtocolButtonClick", tk::TNotifyEvent([this](tk::TObject* s) { ProtocolButtonClick(s); }));
  RegisterMethod("FormCreate", tk::TNotifyEvent([this](tk::TObject* s) { FormCreate(s); }));
  RegisterMethod("Howtousethisprogram1Click",
                 tk::TNotifyEvent([this](tk::TObject* s) { Howtousethisprogram1Click(s); }));
  RegisterMethod("TechnicalSupport1Click", tk::TNotifyEvent([this](tk::TObject* s) { TechnicalSupport1Click(s); }));
  RegisterMethod("About1Click", tk::TNotifyEvent([this](tk::TObject* s) { About1Click(s); }));
  DeclareField("MainMenu1", MainMenu1);
  DeclareField("File1", File1);
  DeclareField("Help1", Help1);
  DeclareField("Howtousethisprogram1", Howtousethisprogram1);
  DeclareField("Exit2", Exit2);
  DeclareField("TechnicalSupport1", TechnicalSupport1);
  DeclareField("N1", N1);
  DeclareField("About1", About1);
  DeclareField("BoardImage1", BoardImage1);
  DeclareField("IENHighlight", IENHighlight);
  DeclareField("SetSup", SetSup);
  DeclareField("TermPanel", TermPanel);
  DeclareField("Label23", Label23);
  DeclareField("TermDipSwitch", TermDipSwitch);
  DeclareField("TermGroup", TermGroup);
  DeclareField("TermCheck1", TermCheck1);
  DeclareField("TermCheck2", TermCheck2);
  DeclareField("TermCheck3", TermCheck3);
  DeclareField("TermCheck4", TermCheck4);
  DeclareField("ProtocolHighlight", ProtocolHighlight);
  DeclareField("ProtocolPanel", ProtocolPanel);
  DeclareField("ProtocolButton", ProtocolButton);
  LoadContent(kMainFormContent, "MainForm");
}

TMainForm::~TMainForm() {
  // Clears the global only if it still points here, so a form created later keeps its place.
  if (::MainForm == this) ::MainForm = nullptr;
}

void TMainForm::Exit2Click(tk::TObject*) { Close(); }

// Rebuilds the whole value from all four boxes at each click, so it doesn't matter which one
// changed. Boxes 1 and 3 checked give 8 + 2 = 10; all four give 15.
void TMainForm::TermCheckClick(tk::TObject*) {
  unsigned value = 0;
  if (TermCheck1->Checked()) value += 8;
  if (TermCheck2->Checked()) value += 4;
  if (TermCheck3->Checked()) value += 2;
  if (TermCheck4->Checked()) value += 1;
  TermDipSwitch->SetValue(value);
}

void TMainForm::ProtocolButtonClick(tk::TObject*) { LaunchProtocolUtility(); }

// Replaces whatever idle handler was set. The supporter's destructor recognises its binding by the
// TSupporterIdleEvent type, so a lambda in its place would not be taken out.
void TMainForm::FormCreate(tk::TObject*) { tk::Application->OnIdle = TSupporterIdleEvent(SetSup); }

void TMainForm::Howtousethisprogram1Click(tk::TObject*) {
  if (THelpForm* help = SetSup->HelpForm()) help->SetVisible(true);
}

// Closing that window only hides it, so this brings back the same one.
void TMainForm::TechnicalSupport1Click(tk::TObject*) {
  if (TTechForm* tech = SetSup->TechForm()) tech->SetVisible(true);
}

void TMainForm::About1Click(tk::TObject*) { ShowAboutBox(SetSup->TextSettings()); }
