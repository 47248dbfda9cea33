#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/CustomControl.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

constexpr unsigned WM_PING = WM_USER + 7;
constexpr unsigned WM_FAIL = WM_USER + 8;

class TReceiver : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  std::vector<LPARAM> Received;
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_PING) Received.push_back(m.LParam);
    if (m.Msg == WM_FAIL) throw Exception("the handler failed");
    TCustomControl::WndProc(m);
  }
};

class MessageLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::testing::ClearMessageBoxRequests();
    tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return IDOK; });
  }
  void TearDown() override { tk::testing::SetMessageBoxResponder(nullptr); }
};

TEST_F(MessageLoop, PostedMessagesArriveLaterInOrder) {
  TForm form(nullptr);
  auto* receiver = new TReceiver(&form);
  receiver->SetParent(&form);
  ASSERT_TRUE(PostMessageA(receiver->Handle(), WM_PING, 0, 1));
  ASSERT_TRUE(PostMessageA(receiver->Handle(), WM_PING, 0, 2));
  EXPECT_TRUE(receiver->Received.empty());
  EXPECT_TRUE(tk::testing::RunUntil([&] { return receiver->Received.size() == 2; }, 2000));
  EXPECT_EQ(receiver->Received, (std::vector<LPARAM>{1, 2}));
}

TEST_F(MessageLoop, MessagesToADestroyedWindowAreDropped) {
  auto* form = new TForm(nullptr);
  auto* receiver = new TReceiver(form);
  receiver->SetParent(form);
  HWND handle = receiver->Handle();
  ASSERT_TRUE(PostMessageA(handle, WM_PING, 0, 1));
  delete form;
  tk::testing::RunFor(50);
  EXPECT_FALSE(PostMessageA(handle, WM_PING, 0, 2));
}

TEST_F(MessageLoop, AnErrorInAHandlerIsReportedAndTheLoopGoesOn) {
  TForm form(nullptr);
  auto* receiver = new TReceiver(&form);
  receiver->SetParent(&form);
  PostMessageA(receiver->Handle(), WM_FAIL, 0, 0);
  PostMessageA(receiver->Handle(), WM_PING, 0, 9);
  EXPECT_TRUE(tk::testing::RunUntil([&] { return !receiver->Received.empty(); }, 2000));
  ASSERT_EQ(tk::testing::MessageBoxRequests().size(), 1u);
  EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Text, "the handler failed");
  EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Flags & 0xF0, MB_ICONERROR);
  EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Flags & (MB_SETFOREGROUND | MB_TOPMOST),
            MB_SETFOREGROUND | MB_TOPMOST);
}

TEST_F(MessageLoop, IdleRunsWhenTheQueueRunsEmptyAndItsErrorsAreReported) {
  int calls = 0;
  Application->OnIdle = [&](TObject* sender, bool&) {
    EXPECT_EQ(sender, Application);
    if (++calls == 1) throw Exception("idle failed");
  };
  EXPECT_TRUE(tk::testing::RunUntil([&] { return calls >= 2; }, 2000));
  Application->OnIdle = nullptr;
  ASSERT_FALSE(tk::testing::MessageBoxRequests().empty());
  EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Text, "idle failed");
}

// A window just shown is owed its first paint: idle work waits for it, as it would behind a
// pending paint message, and runs once the window has been exposed; a hidden window owes nothing.
TEST_F(MessageLoop, IdleWaitsForTheFirstPaintOfAWindowJustShown) {
  int calls = 0;
  Application->OnIdle = [&](TObject*, bool&) { ++calls; };
  TForm form(nullptr);
  form.SetBounds(10, 10, 200, 120);
  form.Show();
  ASSERT_FALSE(tk::testing::IsExposed(&form));
  EXPECT_TRUE(form.AwaitsFirstPaint());
  Application->DoIdle();
  EXPECT_EQ(calls, 0) << "idle work ran before the window's first paint";
  ASSERT_TRUE(tk::testing::RunUntil([&] { return tk::testing::IsExposed(&form) && calls > 0; }, 2000));
  EXPECT_FALSE(form.AwaitsFirstPaint());

  form.Hide();
  form.Show();
  form.Hide();
  EXPECT_FALSE(form.AwaitsFirstPaint());
  const int before = calls;
  Application->DoIdle();
  Application->OnIdle = nullptr;
  EXPECT_EQ(calls, before + 1);
}

// Counts the copies of itself alive, so a handler can tell whether what it captured still lives.
struct TLiveCount {
  explicit TLiveCount(int& count) : Count(&count) { ++*Count; }
  TLiveCount(const TLiveCount& other) : Count(other.Count) { ++*Count; }
  TLiveCount& operator=(const TLiveCount&) = delete;
  ~TLiveCount() { --*Count; }
  int* Count;
};

TEST_F(MessageLoop, AnIdleHandlerThatTakesItselfOutRunsToItsEnd) {
  int alive = 0, seenAfterClearing = -1;
  {
    TLiveCount captured(alive);
    Application->OnIdle = [captured, &seenAfterClearing](TObject*, bool&) {
      Application->OnIdle = nullptr;
      seenAfterClearing = *captured.Count;
    };
  }
  EXPECT_TRUE(tk::testing::RunUntil([&] { return !Application->OnIdle; }, 2000));
  // The running handler's own captures were still there after it had cleared the event.
  EXPECT_EQ(seenAfterClearing, 1);
  EXPECT_EQ(alive, 0);
}

TEST_F(MessageLoop, PerformCallsTheWindowProcedureAtOnce) {
  TForm form(nullptr);
  TReceiver receiver(&form);
  receiver.Perform(WM_PING, 0, 5);
  EXPECT_EQ(receiver.Received, (std::vector<LPARAM>{5}));
  EXPECT_THROW(receiver.Perform(WM_FAIL, 0, 0), Exception);
}

TEST_F(MessageLoop, AButtonReleaseInsideAControlClicksItEvenWhenTheHandlerFreesIt) {
  TForm form(nullptr);
  auto* receiver = new TReceiver(&form);
  receiver->SetParent(&form);
  receiver->SetBounds(0, 0, 50, 50);
  int clicks = 0;
  receiver->OnClick = [&](TObject*) {
    ++clicks;
    delete receiver;
    receiver = nullptr;
  };
  receiver->Perform(WM_LBUTTONDOWN, 0, MakePointParam(10, 10));
  receiver->Perform(WM_LBUTTONUP, 0, MakePointParam(10, 10));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form.ControlCount(), 0);
}

TEST_F(MessageLoop, AButtonReleasedOutsideTheControlIsNoClick) {
  TForm form(nullptr);
  TReceiver receiver(&form);
  receiver.SetBounds(0, 0, 50, 50);
  int clicks = 0;
  receiver.OnClick = [&](TObject*) { ++clicks; };
  receiver.Perform(WM_LBUTTONDOWN, 0, MakePointParam(10, 10));
  receiver.Perform(WM_LBUTTONUP, 0, MakePointParam(60, 10));
  EXPECT_EQ(clicks, 0);
}

}  // namespace
