#include "toolkit/controls/CustomMemo.h"

#include "toolkit/windowing/Accelerators.h"
#include "toolkit/windowing/Accessibility.h"
#include "toolkit/windowing/Form.h"

namespace tk {

namespace {

class TTextBoxAccessible : public TAccessibleObject {
 public:
  explicit TTextBoxAccessible(TCustomMemo* box) : TAccessibleObject(box, TAccessibleRole::Pane) {}
  std::string Name() const override {
    std::string name = TAccessibleObject::Name();
    if (!name.empty()) return name;
    const TCustomForm* form = OwnerControl()->ParentForm();
    return form ? StripAccelerators(form->Caption()) : std::string();
  }
};

}  // namespace

TCustomMemo::TCustomMemo(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 185, 89);
  SetTabStop(true);
  SetColor(clWindow);
}

std::unique_ptr<TAccessibleObject> TCustomMemo::CreateAccessibleObject() const {
  return std::make_unique<TTextBoxAccessible>(const_cast<TCustomMemo*>(this));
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
