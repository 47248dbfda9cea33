#include "toolkit/controls/Button.h"

#include "toolkit/controls/TextFit.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/WidgetBackend.h"

namespace tk {

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 75, 25); }

int TButton::TextShortfall() const {
  return NativeTextShortfall(TNativeTextBox::PushButton, Caption(), *Font(), Width(), Height());
}

std::unique_ptr<TWidgetBackend> TButton::CreateBackend() { return CreateButtonBackend(this); }

void TButton::SetDefault(bool v) {
  if (v == FDefault) return;
  FDefault = v;
  if (auto* backend = BackendAs<TButtonBackend>()) backend->SetDefault(v);
}

void TButton::WndProc(TMessage& message) {
  if (message.Msg != CM_DIALOGKEY) {
    TButtonControl::WndProc(message);
    return;
  }
  const TCustomForm* form = ParentForm();
  TWinControl* focused = form ? form->ActiveControl() : nullptr;
  bool pressed = false;
  if (message.WParam == VK_RETURN)
    pressed = focused == this || (FDefault && !dynamic_cast<TButton*>(focused));
  else if (message.WParam == VK_ESCAPE)
    pressed = FCancel;
  if (!pressed) return;
  message.Result = 1;
  Click();
}

}  // namespace tk
