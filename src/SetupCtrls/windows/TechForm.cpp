#include "SetupCtrls/windows/TechForm.h"

#include <utility>

#include "toolkit/base/Translation.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Memo.h"

TTechForm::TTechForm(tk::TComponent* AOwner, const std::string& supportText, tk::TNotifyEvent closeClick)
    : TMemoWindow(AOwner, "TechForm", tk::Translate("TTechForm", "Technical Support")) {
  TechMemo = AddMemo("TechMemo");
  TechMemo->SetText(supportText);
  AddCloseButton(*TechMemo, 165, std::move(closeClick));
  // Centred on the fitted window.
  CloseButton->SetLeft((ClientWidth() - CloseButton->Width()) / 2);
}
