#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/Component.h"

using namespace tk;

namespace {

// Records its destruction in a shared log.
class TLogged : public TComponent {
 public:
  // The log is borrowed and must outlive the component, whose destructor still writes to it.
  TLogged(TComponent* owner, std::string name, std::vector<std::string>* log) : TComponent(owner), FLog(log) {
    SetName(name);
  }
  // Runs before the TComponent destructor frees the owned components, so an owner's name enters
  // the log ahead of theirs.
  ~TLogged() override { FLog->push_back(Name()); }

 private:
  std::vector<std::string>* FLog;
};

// Keeps a reference to another component and drops it when told the other one goes.
class TReferrer : public TComponent {
 public:
  using TComponent::TComponent;
  TComponent* Target = nullptr;
  // This class never withdraws the request itself. If the referrer goes first, the base class has
  // to undo the link.
  void Watch(TComponent* target) {
    Target = target;
    target->FreeNotification(this);
  }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    // Removals of other components arrive here too, so the comparison keeps Target from being
    // cleared by an unrelated one.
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
  // The owner holds A, B and C in that order, and B holds B1. Going backwards, C goes first, then
  // B together with B1, and A last: B's whole branch is finished before A is touched.
  delete owner;
  // Each destructor logs before the components it owns go.
  EXPECT_EQ(log, (std::vector<std::string>{"Owner", "C", "B", "B1", "A"}));
}

TEST(Component, DestroyedComponentLeavesItsOwnersList) {
  // Declared before the owner so that it outlives it: B is destroyed with the owner at the end of
  // the test and still writes to the log.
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
  // A mere prefix of a name does not match, and neither does an empty string.
  EXPECT_EQ(owner.FindComponent("BoardImage"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(Component, NamesAreUniqueAmongAnOwnersComponents) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  first->SetName("Exit2");
  auto* second = new TComponent(&owner);
  // The clash is found regardless of case, in line with FindComponent, which could not tell the
  // two apart. The refused component keeps its previous, empty name.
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
  // If the link had survived the referrer, this delete would call Notification on freed memory.
  delete second;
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
}

TEST(Component, LoadingStateEndsWithLoaded) {
  TComponent c(nullptr);
  c.BeginLoading();
  EXPECT_TRUE(c.IsLoading());
  c.Loaded();
  EXPECT_FALSE(c.IsLoading());
}

}  // namespace
