#pragma once
// A copyable reference to a component that turns to none when the component starts to go, so
// code that may outlive the component (the control under the pointer, a handler that may free
// its own control, an entry that a modal box or a menu keeps) never reaches a freed object.
// Every copy shares the component's liveness cell. A control's references turn to none first
// thing in ~TControl (a windowed control's children have gone by then, its owned components have
// not); any other component's at the start of its free notifications.
//
// TComponentReference is the member form: it turns to none only after its holder's Notification
// has run (see ComponentReference.h).

#include <memory>

namespace tk {

class TComponent;

template <typename T>
class TWeakRef {
 public:
  TWeakRef() = default;
  // None for none.
  explicit TWeakRef(T* component) : FTarget(component) {
    if (component) FAlive = component->TComponent::FAlive;
  }

  T* Get() const { return FAlive && *FAlive ? FTarget : nullptr; }

 private:
  std::shared_ptr<const bool> FAlive;
  // Kept as given, valid while the cell says alive: no cast from the component's own pointer,
  // which would be wrong on a component in the middle of its destruction.
  T* FTarget = nullptr;
};

}  // namespace tk
