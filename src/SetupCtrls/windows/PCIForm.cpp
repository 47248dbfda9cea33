#include "SetupCtrls/windows/PCIForm.h"

#include <utility>

#include "toolkit/base/Translation.h"
#include "toolkit/controls/Memo.h"

TPCIForm::TPCIForm(tk::TComponent* AOwner, const std::string& cardName, tk::TNotifyEvent closeClick)
    : TMemoWindow(AOwner, "PCIForm", tk::FillIn(tk::Translate("TPCIForm", "%1 Cards installed"), {cardName})) {
  // Up at once, still empty and at its first size: the button below is centred on that size, and
  // not again once the window is fitted.
  Show();
  PCIMemo = AddMemo("PCIMemo");
  PCIMemo->Font()->SetName("Tahoma");
  PCIMemo->Font()->SetSize(10);
  PCIMemo->Font()->SetStyle({tk::fsBold});
  AddCloseButton(*PCIMemo, (Width() - CloseButtonWidth) / 2, std::move(closeClick));
}
