#include "toolkit/component/ComponentReference.h"

#include <algorithm>

namespace tk {

TComponentReferenceBase::TComponentReferenceBase(TComponent* holder) : FHolder(holder) {
  FHolder->FReferences.push_back(this);
}

TComponentReferenceBase::~TComponentReferenceBase() {
  Assign(nullptr);
  std::erase(FHolder->FReferences, this);
}

bool TComponentReferenceBase::Assign(TComponent* target) {
  if (target == FTarget) return false;
  TComponent* previous = FTarget;
  FTarget = target;
  // The holder keeps one free notification per component: another of its references may still
  // need it.
  if (previous && !FHolder->Refers(previous)) previous->RemoveFreeNotification(FHolder);
  if (FTarget) FTarget->FreeNotification(FHolder);
  return true;
}

}  // namespace tk
