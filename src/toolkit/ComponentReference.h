#pragma once
// A component's reference to another component that it does not own. While it names a component
// it holds that component's free notification, so it turns to none when the component is
// destroyed and never dangles; naming another component or none withdraws the notification.
// The holder's Notification still runs first and sees the reference as it was.

#include "toolkit/Component.h"

namespace tk {

class TComponentReferenceBase {
 public:
  TComponentReferenceBase(const TComponentReferenceBase&) = delete;
  TComponentReferenceBase& operator=(const TComponentReferenceBase&) = delete;

 protected:
  explicit TComponentReferenceBase(TComponent* holder);
  ~TComponentReferenceBase();
  TComponent* Target() const { return FTarget; }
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
  T* Get() const { return static_cast<T*>(Target()); }
  bool Set(T* target) { return Assign(target); }
};

}  // namespace tk
