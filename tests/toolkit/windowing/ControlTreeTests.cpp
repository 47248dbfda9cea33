#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/windowing/CustomControl.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/GraphicControl.h"

using namespace tk;

namespace {

std::vector<std::string> gLog;

class TLoggedShape : public TGraphicControl {
 public:
  TLoggedShape(TComponent* owner, const std::string& name) : TGraphicControl(owner) { SetName(name); }
  ~TLoggedShape() override { gLog.push_back(Name()); }
};

class TLoggedBox : public TCustomControl {
 public:
  TLoggedBox(TComponent* owner, const std::string& name) : TCustomControl(owner) { SetName(name); }
  ~TLoggedBox() override { gLog.push_back(Name()); }
};

TEST(ControlTree, WindowlessChildrenAreListedBeforeWindowedOnes) {
  TForm form(nullptr);
  auto* box = new TLoggedBox(&form, "Box");
  box->SetParent(&form);
  auto* shape = new TLoggedShape(&form, "Shape");
  shape->SetParent(&form);
  ASSERT_EQ(form.ControlCount(), 2);
  EXPECT_EQ(form.Controls(0), shape);
  EXPECT_EQ(form.Controls(1), box);
}

TEST(ControlTree, DestroyingAWindowedControlDestroysItsChildrenFirst) {
  gLog.clear();
  TForm owner(nullptr);
  auto* box = new TLoggedBox(&owner, "Box");
  // Owned by the form, parented by the box: the box still takes them down with it.
  auto* inner = new TLoggedShape(&owner, "Inner");
  inner->SetParent(box);
  auto* innerBox = new TLoggedBox(&owner, "InnerBox");
  innerBox->SetParent(box);
  delete box;
  // The box's own destructor body logs first; then it takes its children down, windowed first.
  EXPECT_EQ(gLog, (std::vector<std::string>{"Box", "InnerBox", "Inner"}));
  EXPECT_EQ(owner.ComponentCount(), 0);
}

// Records, when it goes, what a reference to another control gives.
class TRefReader : public TGraphicControl {
 public:
  TRefReader(TComponent* owner, TControlRef watched, std::vector<TControl*>* seen)
      : TGraphicControl(owner), FWatched(watched), FSeen(seen) {}
  ~TRefReader() override { FSeen->push_back(FWatched.Get()); }

 private:
  TControlRef FWatched;
  std::vector<TControl*>* FSeen;
};

class TRefReaderBox : public TCustomControl {
 public:
  TRefReaderBox(TComponent* owner, std::vector<TControl*>* seen) : TCustomControl(owner), FSeen(seen) {}
  ~TRefReaderBox() override { FSeen->push_back(Ref().Get()); }

 private:
  std::vector<TControl*>* FSeen;
};

TEST(ControlTree, AControlsReferencesHoldWhileItsChildrenGoAndAreNoneForItsOwnedComponents) {
  std::vector<TControl*> seen;
  TForm form(nullptr);
  auto* box = new TRefReaderBox(&form, &seen);
  box->SetParent(&form);
  // Owned by the form, parented by the box: the windowed part takes it down, before ~TControl.
  auto* child = new TRefReader(&form, box->Ref(), &seen);
  child->SetParent(box);
  // Owned by the box: the component's part frees it, after ~TControl.
  new TRefReader(box, box->Ref(), &seen);
  delete box;
  EXPECT_EQ(seen, (std::vector<TControl*>{box, box, nullptr}));
}

// A hidden windowed child makes its window, and those of its children, when it is shown or when
// its handle is asked for, not when its parent's window is made.
TEST(ControlTree, AHiddenWindowedChildMakesItsWindowWhenShown) {
  TForm form(nullptr);
  auto* hidden = new TCustomControl(&form);
  hidden->SetVisible(false);
  hidden->SetParent(&form);
  auto* inner = new TCustomControl(&form);
  inner->SetParent(hidden);
  auto* shown = new TCustomControl(&form);
  shown->SetParent(&form);
  auto* asked = new TCustomControl(&form);
  asked->SetVisible(false);
  asked->SetParent(&form);
  form.Show();
  EXPECT_TRUE(shown->HandleAllocated());
  EXPECT_FALSE(hidden->HandleAllocated());
  EXPECT_FALSE(inner->HandleAllocated());
  hidden->SetVisible(true);
  EXPECT_TRUE(hidden->HandleAllocated());
  EXPECT_TRUE(inner->HandleAllocated());
  EXPECT_NE(asked->Handle(), HWND{});
  EXPECT_TRUE(asked->HandleAllocated());
}

// Asking a control for its window makes its parents' first, and a parent's new window makes
// its shown children's: the control then has its window and must not make a second one (whose
// making found the first one's children freed with it).
TEST(ControlTree, AskingAControlForItsWindowBeforeItsFormsMakesEachWindowOnce) {
  for (int asked = 0; asked < 2; ++asked) {
    TForm form(nullptr);
    auto* panel = new TCustomControl(&form);
    panel->SetParent(&form);
    auto* child = new TCustomControl(&form);
    child->SetParent(panel);
    TWinControl* first = asked == 0 ? static_cast<TWinControl*>(panel) : child;
    first->HandleNeeded();
    const TWidgetBackend* panelWindow = panel->Backend();
    const TWidgetBackend* childWindow = child->Backend();
    ASSERT_NE(childWindow, nullptr) << asked;
    form.Show();
    EXPECT_EQ(panel->Backend(), panelWindow) << asked;
    EXPECT_EQ(child->Backend(), childWindow) << asked;
  }
}

TEST(ControlTree, BringToFrontMovesAWindowlessControlToTheEndOfItsGroup) {
  TForm form(nullptr);
  std::vector<TLoggedShape*> shapes;
  for (const char* name : {"A", "B", "C"}) {
    shapes.push_back(new TLoggedShape(&form, name));
    shapes.back()->SetParent(&form);
  }
  shapes[0]->BringToFront();
  EXPECT_EQ(form.Controls(0)->Name(), "B");
  EXPECT_EQ(form.Controls(1)->Name(), "C");
  EXPECT_EQ(form.Controls(2)->Name(), "A");
  shapes[0]->SendToBack();
  EXPECT_EQ(form.Controls(0)->Name(), "A");
}

TEST(ControlTree, ControlAtPosFindsTheTopmostVisibleEnabledChild) {
  TForm form(nullptr);
  auto* below = new TLoggedShape(&form, "Below");
  below->SetParent(&form);
  below->SetBounds(10, 10, 50, 50);
  auto* above = new TLoggedShape(&form, "Above");
  above->SetParent(&form);
  above->SetBounds(30, 30, 50, 50);
  EXPECT_EQ(form.ControlAtPos({40, 40}, false, false), above);
  EXPECT_EQ(form.ControlAtPos({15, 15}, false, false), below);
  // The right and bottom edges lie outside.
  EXPECT_EQ(form.ControlAtPos({80, 40}, false, false), nullptr);
  above->SetEnabled(false);
  EXPECT_EQ(form.ControlAtPos({40, 40}, false, false), below);
  EXPECT_EQ(form.ControlAtPos({40, 40}, true, false), above);
  below->Hide();
  above->SetEnabled(true);
  EXPECT_EQ(form.ControlAtPos({15, 15}, false, false), nullptr);
}

TEST(ControlTree, ReparentingLeavesTheOldParent) {
  TForm form(nullptr);
  auto* left = new TLoggedBox(&form, "Left");
  left->SetParent(&form);
  auto* right = new TLoggedBox(&form, "Right");
  right->SetParent(&form);
  auto* shape = new TLoggedShape(&form, "Shape");
  shape->SetParent(left);
  shape->SetParent(right);
  EXPECT_EQ(left->ControlCount(), 0);
  ASSERT_EQ(right->ControlCount(), 1);
  EXPECT_EQ(shape->Parent(), right);
}

TEST(ControlTree, ClientAndScreenCoordinatesMapThroughParents) {
  TForm form(nullptr);
  form.SetBounds(100, 50, 400, 300);
  auto* box = new TLoggedBox(&form, "Box");
  box->SetParent(&form);
  box->SetBounds(20, 30, 200, 100);
  auto* shape = new TLoggedShape(&form, "Shape");
  shape->SetParent(box);
  shape->SetBounds(5, 6, 10, 10);
  TPoint origin = form.ClientOrigin();
  EXPECT_EQ(shape->ClientToScreen({1, 2}), (TPoint{origin.X + 20 + 5 + 1, origin.Y + 30 + 6 + 2}));
  EXPECT_EQ(shape->ScreenToClient(shape->ClientToScreen({7, 8})), (TPoint{7, 8}));
}

struct TAlignCase {
  const char* Name;
  TAlign Align;
  TRect Expected;
};

class AlignLayout : public ::testing::TestWithParam<TAlignCase> {};

TEST_P(AlignLayout, AlignedChildFillsItsSide) {
  TForm form(nullptr);
  auto* panel = new TLoggedBox(&form, "Panel");
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 300, 200);
  auto* child = new TLoggedBox(&form, "Child");
  child->SetBounds(7, 9, 40, 30);
  child->SetParent(panel);
  child->SetAlign(GetParam().Align);
  EXPECT_EQ(child->BoundsRect(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Sides, AlignLayout,
                         ::testing::Values(TAlignCase{"Top", alTop, Bounds(0, 0, 300, 30)},
                                           TAlignCase{"Bottom", alBottom, Bounds(0, 170, 300, 30)},
                                           TAlignCase{"Left", alLeft, Bounds(0, 0, 40, 200)},
                                           TAlignCase{"Right", alRight, Bounds(260, 0, 40, 200)},
                                           TAlignCase{"Client", alClient, Bounds(0, 0, 300, 200)},
                                           TAlignCase{"None", alNone, Bounds(7, 9, 40, 30)}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TAnchorCase {
  const char* Name;
  TAnchors Anchors;
  TRect Expected;  // after the parent grows from 300 x 200 to 400 x 260
};

class AnchorLayout : public ::testing::TestWithParam<TAnchorCase> {};

TEST_P(AnchorLayout, AnchoredChildFollowsTheParentsResize) {
  TForm form(nullptr);
  auto* panel = new TLoggedBox(&form, "Panel");
  panel->SetParent(&form);
  panel->SetBounds(0, 0, 300, 200);
  auto* child = new TLoggedBox(&form, "Child");
  child->SetParent(panel);
  child->SetBounds(100, 50, 50, 40);
  child->SetAnchors(GetParam().Anchors);
  panel->SetBounds(0, 0, 400, 260);
  EXPECT_EQ(child->BoundsRect(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorLayout,
    ::testing::Values(TAnchorCase{"LeftTop", {akLeft, akTop}, Bounds(100, 50, 50, 40)},
                      TAnchorCase{"RightBottom", {akRight, akBottom}, Bounds(200, 110, 50, 40)},
                      TAnchorCase{"AllSides", {akLeft, akTop, akRight, akBottom}, Bounds(100, 50, 150, 100)},
                      // Neither side: the centre keeps its fraction (125/300 of the width, 70/200 of the height).
                      TAnchorCase{"NoSide", TAnchors{}, Bounds(141, 71, 50, 40)}),
    [](const auto& info) { return std::string(info.param.Name); });

class TSizedByContent : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  bool CanAutoSize(int& w, int& h) override {
    w = 77;
    h = 33;
    return true;
  }
};

TEST(ControlTree, AutoSizeAppliesOnceTheWindowExistsAndConstraintsLimitIt) {
  TForm form(nullptr);
  auto* c = new TSizedByContent(&form);
  c->SetBounds(5, 5, 10, 10);
  c->SetAutoSize(true);
  EXPECT_EQ(c->BoundsRect(), Bounds(5, 5, 10, 10));
  c->HandleNeeded();
  EXPECT_EQ(c->BoundsRect(), Bounds(5, 5, 77, 33));
  c->Constraints()->SetMaxWidth(50);
  EXPECT_EQ(c->Width(), 50);
}

}  // namespace
