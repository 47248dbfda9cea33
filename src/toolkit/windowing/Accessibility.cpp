#include "toolkit/windowing/Accessibility.h"

#include "toolkit/windowing/Accelerators.h"
#include "toolkit/windowing/WinControl.h"

namespace tk {

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool ShownUpToTop(const TControl* control) {
  for (const TControl* c = control; c; c = c->Parent())
    if (!c->Visible()) return false;
  return true;
}

bool EnabledUpToTop(const TControl* control) {
  for (const TControl* c = control; c; c = c->Parent())
    if (!c->Enabled()) return false;
  return true;
}

}  // namespace

TAccessibleObject::TAccessibleObject(TControl* owner, TAccessibleRole role) : FOwner(owner), FRole(role) {}

TAccessibleObject::~TAccessibleObject() { ForgetAccessibleObject(*this); }

std::string TAccessibleObject::Name() const {
  if (!FName.empty()) return FName;
  return Trimmed(StripAccelerators(FOwner->Caption()));
}

void TAccessibleObject::SetName(const std::string& v) {
  if (v == FName) return;
  FName = v;
  Changed(TAccessibleChange::Name);
}

std::string TAccessibleObject::Description() const {
  if (!FDescription.empty()) return FDescription;
  return FOwner->Hint();
}

void TAccessibleObject::SetDescription(const std::string& v) {
  if (v == FDescription) return;
  FDescription = v;
  Changed(TAccessibleChange::Description);
}

void TAccessibleObject::SetValue(const std::string& v) {
  if (v == FValue) return;
  FValue = v;
  Changed(TAccessibleChange::Value);
}

TAccessibleState TAccessibleObject::State() const {
  TAccessibleState state;
  state.Set(asInvisible, !ShownUpToTop(FOwner));
  state.Set(asUnavailable, !EnabledUpToTop(FOwner));
  if (const auto* windowed = dynamic_cast<const TWinControl*>(FOwner); windowed && windowed->TakesFocus()) {
    state.Include(asFocusable);
    state.Set(asFocused, windowed->Focused());
  }
  return state;
}

TRect TAccessibleObject::Bounds() const { return FOwner->BoundsRect(); }

void TAccessibleObject::SetDefaultAction(const std::string& name, std::function<void()> action) {
  FActionName = name;
  FAction = std::move(action);
}

void TAccessibleObject::DoDefaultAction() const {
  if (FAction) FAction();
}

void TAccessibleObject::Changed(TAccessibleChange change, TAccessibleState states) {
  NotifyAccessibleChange(*this, change, states);
}

}  // namespace tk
