#pragma once
// Components: ownership, names, tags, loading/designing state and free notifications.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/base/Object.h"
#include "toolkit/base/SameText.h"
#include "toolkit/base/Types.h"
#include "toolkit/component/WeakRef.h"

namespace tk {

enum TComponentStateFlag { csLoading, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateFlag>;

enum TOperation { opInsert, opRemove };

class TComponentReferenceBase;

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  std::string ClassName() const override { return "TComponent"; }

  TComponent* Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }
  // Raises when another component of the same owner already has the name.
  virtual void SetName(const std::string& value);
  std::intptr_t Tag() const { return FTag; }
  void SetTag(std::intptr_t value) { FTag = value; }

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const { return FComponents.at(static_cast<std::size_t>(index)); }
  TComponent* FindComponent(std::string_view name) const;

  bool IsLoading() const { return FComponentState.Contains(csLoading); }
  bool IsDesigning() const { return FComponentState.Contains(csDesigning); }
  bool IsDestroying() const { return FComponentState.Contains(csDestroying); }
  // A form designer would host components this way; owned components follow.
  void SetDesigning(bool designing);
  void BeginLoading();
  // Called once the whole declared content has been read and linked.
  virtual void Loaded();
  // Declared content nests components; the enclosing one becomes the parent here (a control's
  // parent window, a menu item's parent item). Raises when the nesting makes no sense.
  virtual void SetParentComponent(TComponent* parent);

  // The other component is told through Notification(this, opRemove) when this one goes.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Destroys the owned components, last created first.
  void DestroyComponents();

  // Handlers that declared content binds by name ("OnClick = Exit2Click"). Each holds a
  // std::function of the event's own signature.
  std::any MethodAddress(std::string_view name) const;

 protected:
  virtual void Notification(TComponent* component, TOperation operation);
  template <typename Handler>
  void RegisterMethod(const std::string& name, Handler handler) {
    FMethods[name] = std::any(std::move(handler));
  }
  void SetComponentStateFlag(TComponentStateFlag flag, bool on) { FComponentState.Set(flag, on); }
  // Tells the components that keep a reference to this one that it goes. The destructor does it
  // too; a class whose own members must still work while others let go calls it first thing.
  void SendFreeNotifications();
  // Turns the weak references to this component (TWeakRef) to none. SendFreeNotifications does
  // it first; ~TControl does it before the control leaves its parent and its owned components go.
  void ReleaseWeakRefs() { *FAlive = false; }

 private:
  friend class TComponentReferenceBase;
  template <typename>
  friend class TWeakRef;
  bool Refers(const TComponent* component) const;
  void ReleaseReferencesTo(const TComponent* component);

  // Shared with every TWeakRef to this component.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
  TComponent* FOwner = nullptr;
  std::string FName;
  std::intptr_t FTag = 0;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  // The references this component holds as members (TComponentReference).
  std::vector<TComponentReferenceBase*> FReferences;
  TComponentState FComponentState;
  std::map<std::string, std::any, std::less<>> FMethods;
};

}  // namespace tk
