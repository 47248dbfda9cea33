#include "toolkit/component/Component.h"

#include <algorithm>

#include "toolkit/component/ComponentReference.h"

namespace tk {

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) {
    AOwner->InsertComponent(this);
    if (AOwner->IsDesigning()) FComponentState.Include(csDesigning);
  }
}

TComponent::~TComponent() {
  SendFreeNotifications();
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::SendFreeNotifications() {
  ReleaseWeakRefs();
  FComponentState.Include(csDestroying);
  // Everyone who keeps a reference to us drops it in Notification.
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    auto& back = other->FFreeNotifies;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
    other->Notification(this, opRemove);
    other->ReleaseReferencesTo(this);
  }
}

bool TComponent::Refers(const TComponent* component) const {
  return std::any_of(FReferences.begin(), FReferences.end(),
                     [component](const TComponentReferenceBase* r) { return r->FTarget == component; });
}

void TComponent::ReleaseReferencesTo(const TComponent* component) {
  for (TComponentReferenceBase* reference : FReferences)
    if (reference->FTarget == component) reference->FTarget = nullptr;
}

void TComponent::SetName(const std::string& value) {
  if (value == FName) return;
  if (FOwner && !value.empty()) {
    TComponent* same = FOwner->FindComponent(value);
    if (same && same != this) throw Exception("A component named " + value + " already exists");
  }
  FName = value;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameText(c->FName, name)) return c;
  return nullptr;
}

void TComponent::SetDesigning(bool designing) {
  SetComponentStateFlag(csDesigning, designing);
  for (TComponent* c : FComponents) c->SetDesigning(designing);
}

void TComponent::BeginLoading() { FComponentState.Include(csLoading); }

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

void TComponent::SetParentComponent(TComponent* parent) {
  // A plain component only sits directly in its owner.
  if (parent && parent != Owner()) throw Exception(ClassName() + " cannot be placed inside " + parent->ClassName());
}

void TComponent::FreeNotification(TComponent* other) {
  if (!other || other == this) return;
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), other) == FFreeNotifies.end()) {
    FFreeNotifies.push_back(other);
    other->FFreeNotifies.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (!other) return;
  FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), other), FFreeNotifies.end());
  auto& back = other->FFreeNotifies;
  back.erase(std::remove(back.begin(), back.end(), this), back.end());
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  FComponents.push_back(component);
  component->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(FComponents.begin(), FComponents.end(), component);
  if (it == FComponents.end()) return;
  FComponents.erase(it);
  component->FOwner = nullptr;
  Notification(component, opRemove);
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* last = FComponents.back();
    RemoveComponent(last);
    delete last;
  }
}

std::any TComponent::MethodAddress(std::string_view name) const {
  for (const auto& [key, handler] : FMethods)
    if (SameText(key, name)) return handler;
  return {};
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  (void)component;
  (void)operation;
}

}  // namespace tk
