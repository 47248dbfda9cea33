/*
 * Keeps the box's state and its window in step, whichever side changes first.
 */
#include "toolkit/CheckBox.h"

#include "toolkit/WidgetBackend.h"

namespace tk {

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 97, 17);
  SetTabStop(true);
}

std::unique_ptr<TWidgetBackend> TCheckBox::CreateBackend() {
  auto backend = CreateCheckBoxBackend(this);
  // Shows a state that was set before the window existed.
  dynamic_cast<TCheckBoxBackend&>(*backend).SetState(FState);
  return backend;
}

void TCheckBox::SetState(TCheckBoxState v) {
  if (v == FState) return;
  FState = v;
  if (auto* backend = dynamic_cast<TCheckBoxBackend*>(Backend())) backend->SetState(v);
  if (!IsLoading()) Click();
}

void TCheckBox::Toggled(TCheckBoxState state) {
  // Stored before Click, so that a handler reads the new state.
  FState = state;
  Click();
}

}  // namespace tk
