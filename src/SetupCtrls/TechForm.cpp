#include "SetupCtrls/TechForm.h"

#include <utility>

#include "toolkit/Button.h"
#include "toolkit/Memo.h"
#include "toolkit/Translation.h"

TTechForm::TTechForm(tk::TComponent* AOwner, const std::string& supportText, tk::TNotifyEvent closeClick)
    : TMemoWindow(AOwner, "TechForm", tk::Translate("TTechForm", "Technical Support")) {
  TechMemo = AddMemo("TechMemo");
  TechMemo->SetText(supportText);
  AddCloseButton(*TechMemo, 165, std::move(closeClick));
  // Centred on the fitted window.
  CloseButton->SetLeft((ClientWidth() - CloseButton->Width()) / 2);
}
