#include "toolkit/controls/CheckBox.h"

#include "toolkit/controls/TextFit.h"
#include "toolkit/windowing/WidgetBackend.h"

namespace tk {

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 97, 17); }

int TCheckBox::TextShortfall() const {
  return NativeTextShortfall(TNativeTextBox::CheckBox, Caption(), *Font(), Width(), Height());
}

std::unique_ptr<TWidgetBackend> TCheckBox::CreateBackend() { return CreateCheckBoxBackend(this); }

void TCheckBox::SetState(TCheckBoxState v) {
  if (v == FState) return;
  FState = v;
  if (auto* backend = BackendAs<TCheckBoxBackend>()) backend->SetState(v);
  if (!IsLoading()) Click();
}

void TCheckBox::Toggled(TCheckBoxState state) {
  FState = state;
  Click();
}

}  // namespace tk
