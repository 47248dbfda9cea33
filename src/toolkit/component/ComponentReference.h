#pragma once
// A component's reference to another component that it does not own. While it names a component
// it holds that component's free notification, so it turns to none when the component is
// destroyed and never dangles; naming another component or none withdraws the notification.
// The holder's Notification still runs first and sees the reference as it was.
//
// It is the member form of TWeakRef (WeakRef.h), kept apart because it differs in when it lets
// go: a TWeakRef is none from the start of the component's free notifications (for a control,
// from the start of ~TControl), so a holder's Notification would already find it empty. This one
// still names the component while its holder hears of the going (Names() compares addresses
// alone, which is safe on a component half destroyed) and lets go right after. That takes the
// holder's free notification, which is why it is a non-copyable member of the holder.

#include "toolkit/component/Component.h"

namespace tk {

class TComponentReferenceBase {
 public:
  TComponentReferenceBase(const TComponentReferenceBase&) = delete;
  TComponentReferenceBase& operator=(const TComponentReferenceBase&) = delete;
  // Compares without any conversion, so it is safe on a component that is being destroyed.
  bool Names(const TComponent* component) const { return FTarget && FTarget == component; }

 protected:
  explicit TComponentReferenceBase(TComponent* holder);
  ~TComponentReferenceBase();
  bool Assigned() const { return FTarget != nullptr; }
  // Returns whether the reference changed.
  bool Assign(TComponent* target);

 private:
  friend class TComponent;
  TComponent* FHolder;
  TComponent* FTarget = nullptr;
};

// A member of the holder, constructed with it: TComponentReference<TMainMenu> FMenu{this}.
template <typename T>
class TComponentReference : public TComponentReferenceBase {
 public:
  explicit TComponentReference(TComponent* holder) : TComponentReferenceBase(holder) {}
  T* Get() const { return Assigned() ? FTyped : nullptr; }
  bool Set(T* target) {
    if (!Assign(target)) return false;
    FTyped = target;
    return true;
  }

 private:
  // Kept as given, valid while the base names the component: a cast back down from the base's
  // pointer would be wrong on a component in the middle of its destruction.
  T* FTyped = nullptr;
};

}  // namespace tk
