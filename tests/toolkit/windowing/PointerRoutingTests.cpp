// The pointer router driven directly, against a made-up screen: no Qt event is involved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/windowing/CustomControl.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/GraphicControl.h"
#include "toolkit/windowing/PointerHost.h"
#include "toolkit/windowing/PointerRouter.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

using TLog = std::vector<std::string>;

std::string Describe(const TMessage& m, const std::string& name) {
  auto at = [&](const char* what) {
    return std::string(what) + " " + name + " " + std::to_string(PointParamX(m.LParam)) + "," +
           std::to_string(PointParamY(m.LParam));
  };
  switch (m.Msg) {
    case CM_MOUSEENTER:
      return "enter " + name;
    case CM_MOUSELEAVE:
      return "leave " + name;
    case WM_MOUSEMOVE:
      return at("move");
    case WM_LBUTTONDOWN:
      return at("down");
    case WM_LBUTTONUP:
      return at("up");
    case WM_LBUTTONDBLCLK:
      return at("double");
    case WM_RBUTTONDOWN:
      return at("rdown");
    case WM_RBUTTONUP:
      return at("rup");
    default:
      return "";
  }
}

// Logs the pointer messages it gets. An enter or leave handler set here runs instead of the
// control's own handling and may free the control.
template <typename Base>
class TProbe : public Base {
 public:
  TProbe(TComponent* owner, TWinControl* parent, const std::string& name, TRect bounds, TLog& log)
      : Base(owner), FLog(log) {
    this->SetName(name);
    this->SetParent(parent);
    this->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    this->OnClick = [this](TObject*) { FLog.push_back("click " + this->Name()); };
  }
  std::function<void(TControl*)> OnEnter, OnLeave;

  void WndProc(TMessage& m) override {
    // Notifications that children pass on up (the child in LParam) are not this control's own.
    const bool passedOn = (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) && m.LParam != 0;
    if (std::string line = Describe(m, this->Name()); !line.empty() && !passedOn) FLog.push_back(line);
    std::function<void(TControl*)> handler;
    if (m.Msg == CM_MOUSEENTER && !passedOn) handler = OnEnter;
    if (m.Msg == CM_MOUSELEAVE && !passedOn) handler = OnLeave;
    if (handler) {
      handler(this);
      return;
    }
    Base::WndProc(m);
  }

 private:
  TLog& FLog;
};

// One form of ours covers its client area; everything else is desktop.
class TMadeUpScreen : public TPointerHost {
 public:
  TCustomForm* FormAt(TPoint screenPos) const override {
    return Form && PtInRect(Form->ClientRect(), Form->ScreenToClient(screenPos)) ? Form : nullptr;
  }
  TPoint CursorPos() const override { return Pointer; }
  TCustomForm* Form = nullptr;
  TPoint Pointer{-1000, -1000};
};

constexpr TShiftState kLeftHeld{ssLeft};
constexpr TShiftState kNoneHeld{};

// Form 400x300 > windowed Panel at (50,50) 200x150 > windowless Spot at (10,10) 30x30 and Cover
// at (30,30) 30x30, which lies over Spot's lower right corner.
class PointerRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::testing::SetScreenSize(TPoint{1280, 1024});
    form = new TProbe<TForm>(nullptr, nullptr, "Form", Bounds(100, 100, 400, 300), log);
    form->SetPosition(poDesigned);
    panel = new TProbe<TCustomControl>(form, form, "Panel", Bounds(50, 50, 200, 150), log);
    spot = new TProbe<TGraphicControl>(form, panel, "Spot", Bounds(10, 10, 30, 30), log);
    cover = new TProbe<TGraphicControl>(form, panel, "Cover", Bounds(30, 30, 30, 30), log);
    form->Show();
    screen.Form = form;
  }
  void TearDown() override {
    delete form;
    tk::testing::SetScreenSize(std::nullopt);
  }

  void MoveTo(TControl* control, int x, int y) { MoveTo(control->ClientToScreen({x, y})); }
  void MoveTo(TPoint screenPos) {
    screen.Pointer = screenPos;
    router.UpdateMouseControl();
  }

  TLog log;
  TMadeUpScreen screen;
  TPointerRouter router{screen};
  TProbe<TForm>* form = nullptr;
  TProbe<TCustomControl>* panel = nullptr;
  TProbe<TGraphicControl>* spot = nullptr;
  TProbe<TGraphicControl>* cover = nullptr;
};

TEST_F(PointerRouting, EachChangeLeavesTheOldControlThenEntersTheNewOne) {
  MoveTo(form, 10, 10);
  MoveTo(panel, 100, 100);  // from a form onto its child
  MoveTo(spot, 5, 5);
  MoveTo(form, 20, 20);  // from a grandchild straight to the form
  MoveTo({5, 5});        // onto the desktop
  EXPECT_EQ(log, (TLog{"enter Form", "leave Form", "enter Panel", "leave Panel", "enter Spot", "leave Spot",
                       "enter Form", "leave Form"}));
  EXPECT_EQ(router.MouseControl(), nullptr);
}

TEST_F(PointerRouting, TheTopmostWindowlessSiblingWins) {
  TPoint overlap = panel->ClientToScreen({35, 35});
  EXPECT_EQ(router.ControlAtScreen(overlap), cover);
  router.RouteMouseMessage(panel, WM_RBUTTONDOWN, {ssRight}, {35, 35});
  spot->BringToFront();
  EXPECT_EQ(router.ControlAtScreen(overlap), spot);
  router.RouteMouseMessage(panel, WM_RBUTTONUP, kNoneHeld, {35, 35});
  router.RouteMouseMessage(panel, WM_RBUTTONDOWN, {ssRight}, {35, 35});
  EXPECT_EQ(log, (TLog{"rdown Cover 5,5", "rup Cover 5,5", "rdown Spot 25,25"}));
}

TEST_F(PointerRouting, TheControlThatTookThePressKeepsTheMouseUntilTheRelease) {
  router.RouteMouseMessage(panel, WM_LBUTTONDOWN, kLeftHeld, {15, 15});
  EXPECT_EQ(router.CaptureControl(), spot);
  router.RouteMouseMessage(panel, WM_MOUSEMOVE, kLeftHeld, {150, 100});          // over the panel, far from the spot
  router.RouteMouseMessage(panel, WM_RBUTTONDOWN, {ssLeft, ssRight}, {35, 35});  // over the cover
  router.RouteMouseMessage(panel, WM_RBUTTONUP, kLeftHeld, {35, 35});
  EXPECT_EQ(router.CaptureControl(), spot);
  router.RouteMouseMessage(panel, WM_LBUTTONUP, kNoneHeld, {150, 100});
  EXPECT_EQ(router.CaptureControl(), nullptr);
  router.RouteMouseMessage(panel, WM_MOUSEMOVE, kNoneHeld, {150, 100});
  // Released outside the spot: no click.
  EXPECT_EQ(log, (TLog{"down Spot 5,5", "move Spot 140,90", "rdown Spot 25,25", "rup Spot 25,25", "up Spot 140,90",
                       "move Panel 150,100"}));
}

// The second press of a double click holds the mouse as the first did: its release, wherever
// the pointer has gone, goes to the control that took the press.
TEST_F(PointerRouting, TheSecondPressOfADoubleClickKeepsTheMouseUntilTheRelease) {
  router.RouteMouseMessage(panel, WM_LBUTTONDBLCLK, kLeftHeld, {15, 15});
  EXPECT_EQ(router.CaptureControl(), spot);
  router.RouteMouseMessage(panel, WM_MOUSEMOVE, kLeftHeld, {150, 100});
  router.RouteMouseMessage(panel, WM_LBUTTONUP, kNoneHeld, {150, 100});
  EXPECT_EQ(router.CaptureControl(), nullptr);
  EXPECT_EQ(log, (TLog{"double Spot 5,5", "move Spot 140,90", "up Spot 140,90"}));
}

// A form kept disabled (under a modal window) has nothing under the pointer: the control the
// pointer was on is left, and none of the form's controls is entered.
TEST_F(PointerRouting, ADisabledFormHasNoControlUnderThePointer) {
  MoveTo(panel, 100, 100);
  form->SetEnabled(false);
  router.UpdateMouseControl();
  MoveTo(spot, 5, 5);
  EXPECT_EQ(router.ControlAtScreen(panel->ClientToScreen({100, 100})), nullptr);
  EXPECT_EQ(router.MouseControl(), nullptr);
  form->SetEnabled(true);
  MoveTo(spot, 6, 6);
  EXPECT_EQ(log, (TLog{"enter Panel", "leave Panel", "enter Spot"}));
}

TEST_F(PointerRouting, APressAndReleaseInsideIsOneClick) {
  router.RouteMouseMessage(panel, WM_LBUTTONDOWN, kLeftHeld, {15, 15});
  router.RouteMouseMessage(panel, WM_LBUTTONUP, kNoneHeld, {16, 16});
  EXPECT_EQ(log, (TLog{"down Spot 5,5", "up Spot 6,6", "click Spot"}));
}

enum TReporter { kByPanel, kByForm, kBySibling };

struct TTranslationCase {
  const char* Name;
  TReporter Reporter;
  TPoint Pos;
  const char* Expected;
};

class PointerRoutingTranslation : public PointerRouting, public ::testing::WithParamInterface<TTranslationCase> {};

// The spot holds the mouse; whichever window reports the next move, it arrives in the spot's
// own client coordinates. A window outside the spot's parents (one a handler opened, say) goes
// by way of the screen.
TEST_P(PointerRoutingTranslation, CoordinatesArriveInTheTargetsOwnClientArea) {
  const TTranslationCase& c = GetParam();
  auto* sibling = new TProbe<TCustomControl>(form, form, "Sibling", Bounds(300, 210, 50, 50), log);
  router.RouteMouseMessage(panel, WM_LBUTTONDOWN, kLeftHeld, {12, 14});
  log.clear();
  TWinControl* reporters[] = {panel, form, sibling};
  router.RouteMouseMessage(reporters[c.Reporter], WM_MOUSEMOVE, kLeftHeld, c.Pos);
  EXPECT_EQ(log, (TLog{c.Expected}));
}

INSTANTIATE_TEST_SUITE_P(Windows, PointerRoutingTranslation,
                         ::testing::Values(TTranslationCase{"PanelInside", kByPanel, {20, 25}, "move Spot 10,15"},
                                           TTranslationCase{"PanelLeftAbove", kByPanel, {3, 4}, "move Spot -7,-6"},
                                           TTranslationCase{"FormInside", kByForm, {70, 75}, "move Spot 10,15"},
                                           TTranslationCase{"FormCorner", kByForm, {0, 0}, "move Spot -60,-60"},
                                           TTranslationCase{"Sibling", kBySibling, {0, 0}, "move Spot 240,150"}),
                         [](const ::testing::TestParamInfo<TTranslationCase>& info) { return info.param.Name; });

enum TFreeingHandler { kInMouseDown, kInClick, kInDblClick, kInMouseUp };

struct TGestureCase {
  const char* Name;
  TFreeingHandler Handler;
  TLog Expected;
};

class PointerRoutingGesture : public PointerRouting, public ::testing::WithParamInterface<TGestureCase> {};

// A double click on the spot, whose handler frees it on the way. The rest of the gesture goes to
// the panel beneath, and neither hover nor capture keeps the freed spot.
TEST_P(PointerRoutingGesture, AControlFreedInItsOwnMouseHandlerLeavesNothingBehind) {
  const TGestureCase& c = GetParam();
  auto freeSpot = [this] {
    delete spot;
    spot = nullptr;
  };
  switch (c.Handler) {
    case kInMouseDown:
      spot->OnMouseDown = [=](TObject*, TMouseButton, TShiftState, int, int) { freeSpot(); };
      break;
    case kInClick:
      spot->OnClick = [=](TObject*) { freeSpot(); };
      break;
    case kInDblClick:
      spot->OnDblClick = [=](TObject*) { freeSpot(); };
      break;
    case kInMouseUp:
      spot->OnMouseUp = [=](TObject*, TMouseButton, TShiftState, int, int) { freeSpot(); };
      break;
  }
  MoveTo(panel, 15, 15);
  log.clear();
  router.RouteMouseMessage(panel, WM_LBUTTONDOWN, kLeftHeld, {15, 15});
  router.RouteMouseMessage(panel, WM_LBUTTONUP, kNoneHeld, {15, 15});
  router.RouteMouseMessage(panel, WM_LBUTTONDBLCLK, kLeftHeld, {15, 15});
  router.RouteMouseMessage(panel, WM_LBUTTONUP, kNoneHeld, {15, 15});
  EXPECT_EQ(spot, nullptr);
  EXPECT_EQ(router.CaptureControl(), nullptr);
  EXPECT_EQ(router.MouseControl(), nullptr);
  MoveTo(panel, 16, 16);
  EXPECT_EQ(log, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, PointerRoutingGesture,
    ::testing::Values(
        TGestureCase{"MouseDown",
                     kInMouseDown,
                     {"down Spot 5,5", "up Panel 15,15", "double Panel 15,15", "up Panel 15,15", "enter Panel"}},
        TGestureCase{
            "Click", kInClick, {"down Spot 5,5", "up Spot 5,5", "double Panel 15,15", "up Panel 15,15", "enter Panel"}},
        TGestureCase{
            "DblClick",
            kInDblClick,
            {"down Spot 5,5", "up Spot 5,5", "click Spot", "double Spot 5,5", "up Panel 15,15", "enter Panel"}},
        TGestureCase{
            "MouseUp",
            kInMouseUp,
            {"down Spot 5,5", "up Spot 5,5", "click Spot", "double Panel 15,15", "up Panel 15,15", "enter Panel"}}),
    [](const ::testing::TestParamInfo<TGestureCase>& info) { return info.param.Name; });

struct TFreeingCase {
  const char* Name;
  bool InEnter;     // else in the leave handler, both on the spot
  bool FreesCover;  // else the spot frees itself
  TLog Expected;
};

class PointerRoutingFreeing : public PointerRouting, public ::testing::WithParamInterface<TFreeingCase> {};

// Walks spot -> cover -> panel; a handler of the spot frees a control on the way. Nothing freed
// is told anything afterwards, and the router holds on to nothing freed.
TEST_P(PointerRoutingFreeing, AControlFreedFromAnEnterOrLeaveHandlerIsForgotten) {
  const TFreeingCase& c = GetParam();
  auto freeOne = [this, c](TControl*) {
    if (c.FreesCover) {
      delete cover;
      cover = nullptr;
    } else {
      delete spot;
      spot = nullptr;
    }
  };
  (c.InEnter ? spot->OnEnter : spot->OnLeave) = freeOne;
  MoveTo(panel, 15, 15);  // the spot
  MoveTo(panel, 45, 45);  // the cover, if it is still there
  MoveTo(panel, 150, 100);
  EXPECT_EQ(log, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, PointerRoutingFreeing,
    ::testing::Values(
        TFreeingCase{"EnterFreesItself", true, false, {"enter Spot", "enter Cover", "leave Cover", "enter Panel"}},
        TFreeingCase{"LeaveFreesItself",
                     false,
                     false,
                     {"enter Spot", "leave Spot", "enter Cover", "leave Cover", "enter Panel"}},
        TFreeingCase{"LeaveFreesTheNextControl", false, true, {"enter Spot", "leave Spot", "enter Panel"}}),
    [](const ::testing::TestParamInfo<TFreeingCase>& info) { return info.param.Name; });

TEST_F(PointerRouting, OneCheckDeliversAtMostOneEnter) {
  // The spot slips away from under the pointer as soon as it is entered.
  spot->OnEnter = [](TControl* self) { self->SetLeft(self->Left() + 100); };
  MoveTo(panel, 15, 15);
  EXPECT_EQ(log, (TLog{"enter Spot"}));
  router.UpdateMouseControl();  // the next check (a move or idle) notices
  EXPECT_EQ(log, (TLog{"enter Spot", "leave Spot", "enter Panel"}));
}

}  // namespace
