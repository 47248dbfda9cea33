#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/component/Component.h"
#include "toolkit/component/ComponentReference.h"
#include "toolkit/component/WeakRef.h"

using namespace tk;

namespace {

// Records its destruction in a shared log.
class TLogged : public TComponent {
 public:
  TLogged(TComponent* owner, std::string name, std::vector<std::string>* log) : TComponent(owner), FLog(log) {
    SetName(name);
  }
  ~TLogged() override { FLog->push_back(Name()); }

 private:
  std::vector<std::string>* FLog;
};

// Keeps a reference to another component and drops it when told the other one goes.
class TReferrer : public TComponent {
 public:
  using TComponent::TComponent;
  TComponent* Target = nullptr;
  void Watch(TComponent* target) {
    Target = target;
    target->FreeNotification(this);
  }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    if (operation == opRemove && component == Target) Target = nullptr;
  }
};

TEST(Component, OwnerDestroysOwnedComponentsLastCreatedFirst) {
  std::vector<std::string> log;
  auto* owner = new TLogged(nullptr, "Owner", &log);
  new TLogged(owner, "A", &log);
  auto* b = new TLogged(owner, "B", &log);
  new TLogged(b, "B1", &log);
  new TLogged(owner, "C", &log);
  delete owner;
  // Each destructor logs before the components it owns go.
  EXPECT_EQ(log, (std::vector<std::string>{"Owner", "C", "B", "B1", "A"}));
}

TEST(Component, DestroyedComponentLeavesItsOwnersList) {
  std::vector<std::string> log;
  TComponent owner(nullptr);
  auto* a = new TLogged(&owner, "A", &log);
  new TLogged(&owner, "B", &log);
  delete a;
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0)->Name(), "B");
  EXPECT_EQ(owner.FindComponent("A"), nullptr);
}

TEST(Component, FindComponentIgnoresAsciiCase) {
  TComponent owner(nullptr);
  auto* item = new TComponent(&owner);
  item->SetName("BoardImage1");
  EXPECT_EQ(owner.FindComponent("boardimage1"), item);
  EXPECT_EQ(owner.FindComponent("BOARDIMAGE1"), item);
  EXPECT_EQ(owner.FindComponent("BoardImage"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(Component, NamesAreUniqueAmongAnOwnersComponents) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  first->SetName("Exit2");
  auto* second = new TComponent(&owner);
  EXPECT_THROW(second->SetName("EXIT2"), Exception);
  EXPECT_EQ(second->Name(), "");
  TComponent elsewhere(nullptr);
  auto* other = new TComponent(&elsewhere);
  EXPECT_NO_THROW(other->SetName("Exit2"));
}

TEST(Component, FreeNotificationClearsReferencesToADestroyedComponent) {
  TComponent owner(nullptr);
  auto* referrer = new TReferrer(&owner);
  auto* target = new TComponent(&owner);
  referrer->Watch(target);
  delete target;
  EXPECT_EQ(referrer->Target, nullptr);
  // The referrer going first must not leave the target pointing at it.
  auto* second = new TComponent(&owner);
  referrer->Watch(second);
  delete referrer;
  delete second;
}

// Holds two references; its Notification records what its first reference named when told.
class THolder : public TComponent {
 public:
  using TComponent::TComponent;
  TComponentReference<TComponent> First{this};
  TComponentReference<TComponent> Second{this};
  std::vector<TComponent*> FirstWhenTold;

 protected:
  void Notification(TComponent*, TOperation operation) override {
    if (operation == opRemove) FirstWhenTold.push_back(First.Get());
  }
};

// Records every component whose going it is told about.
class TListener : public TComponent {
 public:
  using TComponent::TComponent;
  std::vector<const TComponent*> Removed;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    if (operation == opRemove) Removed.push_back(component);
  }
};

TEST(ComponentReference, TurnsToNoneWhenItsComponentIsFreedAfterTheHolderHeard) {
  THolder holder(nullptr);
  auto* target = new TComponent(nullptr);
  EXPECT_TRUE(holder.First.Set(target));
  EXPECT_FALSE(holder.First.Set(target)) << "naming the same component again changes nothing";
  delete target;
  EXPECT_EQ(holder.First.Get(), nullptr);
  EXPECT_EQ(holder.FirstWhenTold, (std::vector<TComponent*>{target}));
}

// A holder that goes must leave no notification behind on the component it named: the
// component would otherwise tell a freed holder when it goes itself.
TEST(ComponentReference, AHolderThatGoesLeavesNoNotificationBehind) {
  for (const bool unassignFirst : {true, false}) {
    auto* target = new TListener(nullptr);
    auto* holder = new THolder(nullptr);
    holder->First.Set(target);
    if (unassignFirst) holder->First.Set(nullptr);
    delete holder;
    EXPECT_TRUE(target->Removed.empty()) << "unassigned first: " << unassignFirst;
    delete target;
  }
}

TEST(ComponentReference, NamingAnotherComponentMovesTheNotification) {
  THolder holder(nullptr);
  auto* before = new TListener(nullptr);
  auto* after = new TComponent(nullptr);
  holder.First.Set(before);
  holder.First.Set(after);
  delete before;
  EXPECT_EQ(holder.First.Get(), after);
  EXPECT_TRUE(holder.FirstWhenTold.empty()) << "the holder no longer listens to the old component";
  delete after;
  EXPECT_EQ(holder.First.Get(), nullptr);
}

TEST(ComponentReference, ReleasingOneOfTwoReferencesKeepsTheOtherGuarded) {
  THolder holder(nullptr);
  auto* target = new TComponent(nullptr);
  holder.First.Set(target);
  holder.Second.Set(target);
  holder.First.Set(nullptr);
  delete target;
  EXPECT_EQ(holder.Second.Get(), nullptr);
}

TEST(WeakRef, TurnsToNoneWhenItsComponentGoesInEveryCopy) {
  std::vector<std::string> log;
  auto* target = new TLogged(nullptr, "Target", &log);
  TComponent other(nullptr);
  const TWeakRef<TLogged> ref(target);
  TWeakRef<TLogged> copy;
  copy = ref;
  const TWeakRef<TComponent> toOther(&other);
  EXPECT_EQ(ref.Get(), target);
  EXPECT_EQ(copy.Get(), target);
  delete target;
  // The copies outlive the component and read its shared cell, never the freed object.
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_EQ(toOther.Get(), &other) << "another component's references stay";
  EXPECT_EQ(TWeakRef<TComponent>(nullptr).Get(), nullptr);
  EXPECT_EQ(TWeakRef<TComponent>().Get(), nullptr);
}

// When told that a component goes, records what its reference held from before gives, and what
// a reference taken then gives.
class TWeakWatcher : public TComponent {
 public:
  using TComponent::TComponent;
  TWeakRef<TComponent> Watched;
  std::vector<TComponent*> SeenWhenTold;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    if (operation != opRemove) return;
    SeenWhenTold = {Watched.Get(), TWeakRef<TComponent>(component).Get()};
  }
};

// Records, when it goes, what a reference to its owner gives.
class TOwnerWatcher : public TComponent {
 public:
  TOwnerWatcher(TComponent* owner, std::vector<TComponent*>* seen) : TComponent(owner), FOwnerRef(owner), FSeen(seen) {}
  ~TOwnerWatcher() override { FSeen->push_back(FOwnerRef.Get()); }

 private:
  TWeakRef<TComponent> FOwnerRef;
  std::vector<TComponent*>* FSeen;
};

TEST(WeakRef, IsNoneFromTheStartOfTheFreeNotifications) {
  TWeakWatcher watcher(nullptr);
  auto* target = new TComponent(nullptr);
  std::vector<TComponent*> seenByOwned;
  new TOwnerWatcher(target, &seenByOwned);
  watcher.Watched = TWeakRef<TComponent>(target);
  target->FreeNotification(&watcher);
  delete target;
  // Those told of the going, and the owned components that go after them, see none: a reference
  // taken inside the destruction is none from the start.
  EXPECT_EQ(watcher.SeenWhenTold, (std::vector<TComponent*>{nullptr, nullptr}));
  EXPECT_EQ(seenByOwned, (std::vector<TComponent*>{nullptr}));
}

TEST(Component, TagAndDesigningStateReachOwnedComponents) {
  TComponent owner(nullptr);
  auto* child = new TComponent(&owner);
  child->SetTag(42);
  owner.SetDesigning(true);
  EXPECT_TRUE(child->IsDesigning());
  EXPECT_EQ(child->Tag(), 42);
  auto* late = new TComponent(&owner);
  EXPECT_TRUE(late->IsDesigning());
  owner.SetDesigning(false);
  EXPECT_FALSE(child->IsDesigning());
  EXPECT_FALSE(late->IsDesigning());
}

TEST(Component, LoadingStateEndsWithLoaded) {
  TComponent c(nullptr);
  c.BeginLoading();
  EXPECT_TRUE(c.IsLoading());
  c.Loaded();
  EXPECT_FALSE(c.IsLoading());
}

}  // namespace
