#include "SetupCtrls/windows/MemoWindow.h"

#include <utility>

#include "SetupCtrls/windows/ClientFit.h"
#include "toolkit/base/Translation.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Memo.h"

TMemoWindow::TMemoWindow(tk::TComponent* AOwner, const std::string& name, const std::string& caption)
    : tk::TForm(AOwner) {
  SetName(name);
  SetCaption(caption);
  SetFormStyle(tk::fsStayOnTop);
  SetPosition(tk::poDefaultPosOnly);
}

tk::TMemo* TMemoWindow::AddMemo(const std::string& name) {
  auto* memo = new tk::TMemo(this);
  memo->SetName(name);
  memo->SetParent(this);
  memo->SetBounds(8, 8, 305, 89);
  memo->SetReadOnly(true);
  memo->SetScrollBars(tk::ssVertical);
  return memo;
}

void TMemoWindow::AddCloseButton(tk::TMemo& memo, int left, tk::TNotifyEvent click) {
  CloseButton = new tk::TButton(this);
  CloseButton->SetName("CloseButton");
  CloseButton->SetParent(this);
  CloseButton->SetBounds(left, 105, CloseButtonWidth, 25);
  CloseButton->SetCancel(true);
  CloseButton->SetCaption(tk::Translate("TMemoWindow", "Close"));
  CloseButton->SetTabOrder(0);
  CloseButton->OnClick = std::move(click);

  FitClientToControls(*this);
  memo.SetAnchors({tk::akLeft, tk::akTop, tk::akRight, tk::akBottom});
  CloseButton->SetAnchors({tk::akBottom});
}
