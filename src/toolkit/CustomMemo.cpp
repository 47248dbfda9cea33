#include "toolkit/CustomMemo.h"

namespace tk {

TCustomMemo::TCustomMemo(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 185, 89);
  SetTabStop(true);
  SetColor(clWindow);
}

void TCustomMemo::SetReadOnly(bool v) {
  if (v == FReadOnly) return;
  FReadOnly = v;
  if (auto* backend = BackendAs<TCustomMemoBackend>()) backend->SetReadOnly(v);
}

void TCustomMemo::SetScrollBars(TScrollStyle v) {
  if (v == FScrollBars) return;
  FScrollBars = v;
  if (auto* backend = BackendAs<TCustomMemoBackend>()) backend->SetScrollBars(v);
}

}  // namespace tk
