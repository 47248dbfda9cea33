#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/CustomControl.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/GraphicControl.h"
#include "toolkit/windowing/Pointer.h"
#include "toolkit/windowing/PointerRouter.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

std::vector<std::string> gEvents;
std::vector<std::string> gPassedOn;

// Records the enter and leave notifications it gets, and passes every message on.
template <typename Base>
class TWatched : public Base {
 public:
  TWatched(TComponent* owner, const std::string& name) : Base(owner) { this->SetName(name); }
  void WndProc(TMessage& m) override {
    // A descendant's notification passed on up names the child it came through in LParam.
    if (m.LParam != 0) {
      const auto* child = reinterpret_cast<const TControl*>(m.LParam);
      if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE)
        gPassedOn.push_back(this->Name() + (m.Msg == CM_MOUSEENTER ? " hears enter " : " hears leave ") +
                            child->Name());
    } else {
      if (m.Msg == CM_MOUSEENTER) gEvents.push_back("enter " + this->Name());
      if (m.Msg == CM_MOUSELEAVE) gEvents.push_back("leave " + this->Name());
      if (m.Msg == CM_MOUSEENTER && OnEnter) OnEnter(this);
    }
    Base::WndProc(m);
  }
  std::function<void(TControl*)> OnEnter;
};

class Pointer : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::testing::SetScreenSize(TPoint{1280, 1024});
    form = new TWatched<TForm>(nullptr, "Form");
    form->SetPosition(poDesigned);
    form->SetBounds(100, 100, 400, 300);
    panel = new TWatched<TCustomControl>(form, "Panel");
    panel->SetParent(form);
    panel->SetBounds(50, 50, 200, 150);
    spot = new TWatched<TGraphicControl>(form, "Spot");
    spot->SetParent(panel);
    spot->SetBounds(10, 10, 30, 30);
    form->Show();
    tk::testing::RunUntil([&] { return form->ClientOrigin().X != 0 || form->ClientOrigin().Y != 0; }, 2000);
    tk::testing::MovePointer({5, 5});  // start outside every window
    gEvents.clear();
    gPassedOn.clear();
  }
  void TearDown() override {
    delete form;
    tk::testing::SetCursorPos(std::nullopt);
    tk::testing::SetScreenSize(std::nullopt);
  }
  TPoint Screen(TControl* c, int x, int y) { return c->ClientToScreen({x, y}); }

  TWatched<TForm>* form = nullptr;
  TWatched<TCustomControl>* panel = nullptr;
  TWatched<TGraphicControl>* spot = nullptr;
};

TEST_F(Pointer, MovingFromTheFormOntoAChildIsAChangeLikeAnyOther) {
  tk::testing::MovePointer(Screen(form, 10, 10));
  tk::testing::MovePointer(Screen(panel, 100, 100));
  tk::testing::MovePointer(Screen(spot, 5, 5));
  tk::testing::MovePointer(Screen(panel, 100, 100));
  tk::testing::MovePointer({5, 5});
  EXPECT_EQ(gEvents, (std::vector<std::string>{"enter Form", "leave Form", "enter Panel", "leave Panel", "enter Spot",
                                               "leave Spot", "enter Panel", "leave Panel"}));
}

// A window that watches the pointer over all of its area learns when the pointer enters or
// leaves any of its controls, however deep.
TEST_F(Pointer, EveryParentHearsOfItsDescendantsNotifications) {
  tk::testing::MovePointer(Screen(spot, 5, 5));
  tk::testing::MovePointer({5, 5});
  EXPECT_EQ(gEvents, (std::vector<std::string>{"enter Spot", "leave Spot"}));
  EXPECT_EQ(gPassedOn, (std::vector<std::string>{"Panel hears enter Spot", "Form hears enter Panel",
                                                 "Panel hears leave Spot", "Form hears leave Panel"}));
}

TEST_F(Pointer, MovesWithinOneControlSendNothing) {
  tk::testing::MovePointer(Screen(spot, 1, 1));
  gEvents.clear();
  tk::testing::MovePointer(Screen(spot, 20, 20));
  tk::testing::MovePointer(Screen(spot, 29, 29));
  EXPECT_TRUE(gEvents.empty());
}

TEST_F(Pointer, HiddenAndDisabledControlsAreLookedThrough) {
  spot->Hide();
  tk::testing::MovePointer(Screen(panel, 15, 15));
  panel->SetEnabled(false);
  tk::testing::MovePointer(Screen(panel, 16, 16));
  EXPECT_EQ(gEvents, (std::vector<std::string>{"enter Panel", "leave Panel", "enter Form"}));
}

TEST_F(Pointer, AControlFreedUnderThePointerGetsNoLeave) {
  tk::testing::MovePointer(Screen(spot, 5, 5));
  delete spot;
  spot = nullptr;
  gEvents.clear();
  tk::testing::MovePointer(Screen(panel, 100, 100));
  EXPECT_EQ(gEvents, (std::vector<std::string>{"enter Panel"}));
}

TEST_F(Pointer, TheIdleCheckNoticesAControlThatAppearedUnderAStillPointer) {
  tk::testing::MovePointer(Screen(panel, 150, 120));
  gEvents.clear();
  auto* late = new TWatched<TGraphicControl>(form, "Late");
  late->SetParent(panel);
  late->SetBounds(140, 110, 20, 20);
  EXPECT_TRUE(tk::testing::RunUntil([] { return !gEvents.empty(); }, 2000));
  EXPECT_EQ(gEvents, (std::vector<std::string>{"leave Panel", "enter Late"}));
}

// A pointer move reaches the top-level window, then the painted widget under it: the control
// under the pointer is checked once for it. Were it checked twice, the second check would find
// that the spot, which jumps away when entered, is no longer there.
TEST_F(Pointer, ARealPointerMoveIsCheckedOnce) {
  spot->OnEnter = [](TControl* self) { self->SetLeft(self->Left() + 100); };
  TPoint at = Screen(spot, 5, 5);
  tk::testing::SetCursorPos(at);
  QWindow* window = QGuiApplication::topLevelAt(QPoint(at.X, at.Y));
  ASSERT_NE(window, nullptr);
  QPointF local = window->mapFromGlobal(QPoint(at.X, at.Y));
  QMouseEvent move(QEvent::MouseMove, local, QPointF(at.X, at.Y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &move);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"enter Spot"}));
}

// Without a test pointer, the pointer is where the window system's own events last put it: over
// nothing of the program's before a window says it entered and after it says it was left, over
// the control beneath it in between, also when a control comes under it while it stays still.
TEST_F(Pointer, FollowsTheWindowSystemsEnterAndLeaveEvents) {
  const TPoint at = Screen(spot, 5, 5);
  QWindow* window = QGuiApplication::topLevelAt(QPoint(at.X, at.Y));
  ASSERT_NE(window, nullptr);
  tk::testing::SetCursorPos(std::nullopt);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(window, &leave);
  gEvents.clear();

  const QPointF local = window->mapFromGlobal(QPoint(at.X, at.Y));
  QEnterEvent enter(local, local, QPointF(at.X, at.Y));
  QCoreApplication::sendEvent(window, &enter);
  Application->Pointer().UpdateMouseControl();
  EXPECT_EQ(gEvents, (std::vector<std::string>{"enter Spot"}));
  TPoint pointer;
  ASSERT_TRUE(GetCursorPos(&pointer));
  EXPECT_EQ(pointer, at);

  gEvents.clear();
  spot->SetVisible(false);
  Application->Pointer().UpdateMouseControl();
  EXPECT_EQ(gEvents, (std::vector<std::string>{"leave Spot", "enter Panel"}));

  gEvents.clear();
  QCoreApplication::sendEvent(window, &leave);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"leave Panel"}));
  Application->Pointer().UpdateMouseControl();
  EXPECT_EQ(Application->Pointer().MouseControl(), nullptr);
}

// A menu opened over the form is a window of its own: the control beneath it is left.
TEST_F(Pointer, AnOpenMenuCoversTheControlsBeneathIt) {
  TPoint at = Screen(panel, 100, 100);
  tk::testing::MovePointer(at);
  QMenu menu(QApplication::topLevelAt(QPoint(at.X, at.Y)));
  menu.addAction("Item");
  menu.popup(QPoint(at.X - 10, at.Y - 10));
  ASSERT_TRUE(tk::testing::RunUntil([&] { return QApplication::topLevelAt(QPoint(at.X, at.Y)) == &menu; }, 2000));
  tk::testing::MovePointer({at.X + 1, at.Y + 1});
  menu.close();
  EXPECT_EQ(gEvents, (std::vector<std::string>{"enter Panel", "leave Panel"}));
}

}  // namespace
