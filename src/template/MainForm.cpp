#include "template/MainForm.h"

#include <string_view>

#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/SetupCtrlsClasses.h"
#include "template/ProtocolLauncher.h"
#include "toolkit/ClassRegistry.h"

extern const std::string_view kMainFormContent;

TMainForm* MainForm = nullptr;

namespace {

void RegisterMainFormClass() {
  static const bool registered = (RegisterSetupCtrlsClasses(), tk::RegisterClass("TMainForm", "TForm"), true);
  (void)registered;
}

}  // namespace

TMainForm::TMainForm(tk::TComponent* AOwner) : tk::TForm(AOwner) {
  RegisterMainFormClass();
  RegisterMethod("Exit2Click", tk::TNotifyEvent([this](tk::TObject* s) { Exit2Click(s); }));
  RegisterMethod("ProtocolButtonClick", tk::TNotifyEvent([this](tk::TObject* s) { ProtocolButtonClick(s); }));
  DeclareField("MainMenu1", MainMenu1);
  DeclareField("File1", File1);
  DeclareField("Help1", Help1);
  DeclareField("Howtousethisprogram1", Howtousethisprogram1);
  DeclareField("Exit2", Exit2);
  DeclareField("TechnicalSupport1", TechnicalSupport1);
  DeclareField("BoardImage1", BoardImage1);
  LoadContent(kMainFormContent, "MainForm");
}

void TMainForm::Exit2Click(tk::TObject*) { Close(); }

void TMainForm::ProtocolButtonClick(tk::TObject*) { LaunchProtocolUtility(); }
