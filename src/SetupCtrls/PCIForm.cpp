#include "SetupCtrls/PCIForm.h"

#include <utility>

#include "SetupCtrls/ClientFit.h"
#include "toolkit/Button.h"
#include "toolkit/Memo.h"

TPCIForm::TPCIForm(tk::TComponent* AOwner, const std::string& cardName, tk::TNotifyEvent closeClick)
    : tk::TForm(AOwner) {
  SetName("PCIForm");
  SetCaption(cardName + " Cards installed");
  SetFormStyle(tk::fsStayOnTop);
  SetPosition(tk::poDefaultPosOnly);
  // Up at once, still empty and at its first size: the button below is centred on that size.
  Show();

  PCIMemo = new tk::TMemo(this);
  PCIMemo->SetName("PCIMemo");
  PCIMemo->SetParent(this);
  PCIMemo->SetBounds(8, 8, 305, 89);
  PCIMemo->Font()->SetName("Tahoma");
  PCIMemo->Font()->SetSize(10);
  PCIMemo->Font()->SetStyle({tk::fsBold});
  PCIMemo->SetReadOnly(true);
  PCIMemo->SetScrollBars(tk::ssVertical);

  CloseButton = new tk::TButton(this);
  CloseButton->SetName("CloseButton");
  CloseButton->SetParent(this);
  CloseButton->SetBounds((Width() - 73) / 2, 105, 73, 25);
  CloseButton->SetCancel(true);
  CloseButton->SetCaption("Close");
  CloseButton->SetTabOrder(0);
  CloseButton->OnClick = std::move(closeClick);

  // The list takes any room the window gains; the button keeps its distance from the bottom.
  FitClientToControls(*this);
  PCIMemo->SetAnchors({tk::akLeft, tk::akTop, tk::akRight, tk::akBottom});
  CloseButton->SetAnchors({tk::akBottom});
}
