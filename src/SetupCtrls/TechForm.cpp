/*
 * Builds the support window in its constructor: a read-only text box above a Close button, both
 * owned by the form, sized first and anchored afterwards.
 */
#include "SetupCtrls/TechForm.h"

#include <utility>

#include "SetupCtrls/ClientFit.h"
#include "toolkit/Button.h"
#include "toolkit/Memo.h"

TTechForm::TTechForm(tk::TComponent* AOwner, const std::string& supportText, tk::TNotifyEvent closeClick)
    : tk::TForm(AOwner) {
  SetName("TechForm");
  SetCaption("Technical Support");
  SetFormStyle(tk::fsStayOnTop);
  SetPosition(tk::poDefaultPosOnly);

  TechMemo = new tk::TMemo(this);
  TechMemo->SetName("TechMemo");
  TechMemo->SetParent(this);
  TechMemo->SetBounds(8, 8, 305, 89);
  TechMemo->SetReadOnly(true);
  TechMemo->SetScrollBars(tk::ssVertical);
  TechMemo->SetText(supportText);

  CloseButton = new tk::TButton(this);
  CloseButton->SetName("CloseButton");
  CloseButton->SetParent(this);
  // The box ends at 8 + 89 = 97, so 105 leaves a gap of 8. The left edge is provisional and is
  // replaced by the centring below.
  CloseButton->SetBounds(165, 105, 73, 25);
  CloseButton->SetCancel(true);
  CloseButton->SetCaption("Close");
  CloseButton->SetTabOrder(0);
  // The shared handler hides its sender's parent, which is this form.
  CloseButton->OnClick = std::move(closeClick);

  // The text box takes any room the window gains; the button stays centred near the bottom.
  FitClientToControls(*this);
  TechMemo->SetAnchors({tk::akLeft, tk::akTop, tk::akRight, tk::akBottom});
  CloseButton->SetLeft((ClientWidth() - CloseButton->Width()) / 2);
  CloseButton->SetAnchors({tk::akBottom});
}
