#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <optional>
#include <vector>

#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/MessageWindow.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;
using Clock = std::chrono::steady_clock;

namespace {

constexpr unsigned WM_PING = WM_USER + 3;

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A hidden window that records what reaches it; released at the end of the test at the latest.
struct TRecordingWindow {
  struct TTick {
    WPARAM Id;
    Clock::time_point At;
  };
  std::vector<TTick> Ticks;
  std::vector<TMessage> Others;
  std::function<void(TMessage&)> Extra;
  HWND Handle = AllocateHWnd([this](TMessage& m) {
    if (m.Msg == WM_TIMER)
      Ticks.push_back({m.WParam, Clock::now()});
    else
      Others.push_back(m);
    if (Extra) Extra(m);
  });
  ~TRecordingWindow() { DeallocateHWnd(Handle); }
  std::size_t TicksOf(WPARAM id) const {
    std::size_t n = 0;
    for (const auto& t : Ticks) n += t.Id == id;
    return n;
  }
};

class Timers : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::testing::ClearMessageBoxRequests();
    tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return IDOK; });
    before = tk::testing::ActiveTimerCount();
  }
  void TearDown() override {
    tk::testing::SetTimerFailure(false);
    tk::testing::SetMessageBoxResponder(nullptr);
  }
  int before = 0;
};

TEST_F(Timers, TicksArriveAtThePeriodWithTheTimersId) {
  TRecordingWindow window;
  Clock::time_point start = Clock::now();
  ASSERT_EQ(SetTimer(window.Handle, 7, 50, nullptr), 7u);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return window.Ticks.size() >= 3; }, 3000));
  for (const auto& tick : window.Ticks) EXPECT_EQ(tick.Id, 7u);
  auto firstMs = std::chrono::duration_cast<std::chrono::milliseconds>(window.Ticks[0].At - start).count();
  auto thirdMs = std::chrono::duration_cast<std::chrono::milliseconds>(window.Ticks[2].At - start).count();
  // Never early; late only within what a busy machine may add.
  EXPECT_GE(firstMs, 45);
  EXPECT_GE(thirdMs, 145);
  EXPECT_LT(thirdMs, 1500);
  EXPECT_EQ(tk::testing::TimerPeriod(window.Handle, 7), 50u);
}

TEST_F(Timers, SettingARunningTimerAgainRestartsItsPeriod) {
  TRecordingWindow window;
  ASSERT_EQ(SetTimer(window.Handle, 1, 300), 1u);
  tk::testing::RunFor(200);
  ASSERT_TRUE(window.Ticks.empty());
  Clock::time_point restart = Clock::now();
  ASSERT_EQ(SetTimer(window.Handle, 1, 300), 1u);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return !window.Ticks.empty(); }, 3000));
  // Without the restart the tick would have come about 100 ms after it.
  EXPECT_GE(MsSince(restart), 280);
  EXPECT_EQ(window.Ticks.size(), 1u);

  ASSERT_EQ(SetTimer(window.Handle, 1, 40), 1u);
  EXPECT_EQ(tk::testing::TimerPeriod(window.Handle, 1), 40u);
  EXPECT_EQ(tk::testing::ActiveTimerCount(), before + 1);
}

TEST_F(Timers, KillStopsOnlyThatTimer) {
  TRecordingWindow window;
  ASSERT_EQ(SetTimer(window.Handle, 1, 20), 1u);
  ASSERT_EQ(SetTimer(window.Handle, 2, 20), 2u);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return window.TicksOf(1) >= 1 && window.TicksOf(2) >= 1; }, 3000));
  EXPECT_TRUE(KillTimer(window.Handle, 1));
  std::size_t ticksOfOne = window.TicksOf(1);
  std::size_t ticksOfTwo = window.TicksOf(2);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return window.TicksOf(2) >= ticksOfTwo + 5; }, 3000));
  EXPECT_EQ(window.TicksOf(1), ticksOfOne);
  EXPECT_EQ(tk::testing::TimerPeriod(window.Handle, 1), std::nullopt);
  EXPECT_FALSE(KillTimer(window.Handle, 1));
  EXPECT_TRUE(KillTimer(window.Handle, 2));
  EXPECT_EQ(tk::testing::ActiveTimerCount(), before);
}

TEST_F(Timers, NothingReachesAReleasedWindow) {
  // Released from outside, and from inside its own tick.
  for (bool fromItsTick : {false, true}) {
    SCOPED_TRACE(fromItsTick ? "released in its tick" : "released from outside");
    int ticks = 0;
    int others = 0;
    HWND wnd = 0;
    wnd = AllocateHWnd([&](TMessage& m) {
      if (m.Msg != WM_TIMER) {
        ++others;
        return;
      }
      ++ticks;
      if (fromItsTick) {
        ASSERT_TRUE(PostMessageA(wnd, WM_PING, 0, 0));
        DeallocateHWnd(wnd);
      }
    });
    ASSERT_EQ(SetTimer(wnd, 1, 10), 1u);
    ASSERT_EQ(SetTimer(wnd, 2, 10), 2u);
    if (!fromItsTick) {
      ASSERT_TRUE(PostMessageA(wnd, WM_PING, 0, 0));
      DeallocateHWnd(wnd);
    }
    EXPECT_EQ(tk::testing::ActiveTimerCount(), before + (fromItsTick ? 2 : 0));
    tk::testing::RunFor(150);
    EXPECT_EQ(ticks, fromItsTick ? 1 : 0);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(tk::testing::ActiveTimerCount(), before);
    EXPECT_FALSE(PostMessageA(wnd, WM_PING, 0, 0));
    EXPECT_EQ(SetTimer(wnd, 1, 10), 0u);
    EXPECT_FALSE(KillTimer(wnd, 1));
  }
}

TEST_F(Timers, PostedMessagesReachTheMethod) {
  TRecordingWindow window;
  ASSERT_TRUE(PostMessageA(window.Handle, WM_PING, 5, 6));
  ASSERT_TRUE(tk::testing::RunUntil([&] { return !window.Others.empty(); }, 2000));
  EXPECT_EQ(window.Others[0].Msg, WM_PING);
  EXPECT_EQ(window.Others[0].WParam, 5u);
  EXPECT_EQ(window.Others[0].LParam, 6);
  EXPECT_EQ(DefWindowProcA(window.Handle, WM_PING, 5, 6), 0);
}

TEST_F(Timers, TicksArriveWhileAMessageBoxIsOpen) {
  tk::testing::SetMessageBoxResponder(nullptr);
  TRecordingWindow window;
  int ticksInTheBox = 0;
  window.Extra = [&](TMessage&) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (++ticksInTheBox == 3) box->done(QMessageBox::Ok);
  };
  // Closes the box should the ticks never come, so that a failure cannot hang the test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Cancel);
  });
  guard.start(5000);
  ASSERT_EQ(SetTimer(window.Handle, 1, 20), 1u);
  MessageBox("Waiting for ticks", "Timers", MB_OK);
  EXPECT_EQ(ticksInTheBox, 3);
  EXPECT_TRUE(guard.isActive());
}

TEST_F(Timers, AnErrorInATickIsReportedAndTheTimerRunsOn) {
  TRecordingWindow window;
  window.Extra = [&](TMessage&) {
    if (window.Ticks.size() == 1) throw Exception("tick failed");
  };
  ASSERT_EQ(SetTimer(window.Handle, 1, 20), 1u);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return window.Ticks.size() >= 3; }, 3000));
  ASSERT_EQ(tk::testing::MessageBoxRequests().size(), 1u);
  EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Text, "tick failed");
}

TEST_F(Timers, StartingFailsWithZero) {
  TRecordingWindow window;
  HWND released = AllocateHWnd([](TMessage&) {});
  DeallocateHWnd(released);
  struct TCase {
    const char* Name;
    bool Failing;
    HWND Wnd;
    UINT_PTR Id;
  };
  const TCase cases[] = {
      {"the failure switch", true, window.Handle, 1},
      {"a released window", false, released, 1},
      {"no window", false, 0, 1},
      {"id 0", false, window.Handle, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    tk::testing::SetTimerFailure(c.Failing);
    EXPECT_EQ(SetTimer(c.Wnd, c.Id, 10), 0u);
    EXPECT_EQ(tk::testing::TimerPeriod(c.Wnd, c.Id), std::nullopt);
    EXPECT_EQ(tk::testing::ActiveTimerCount(), before);
  }
  tk::testing::SetTimerFailure(false);
  EXPECT_EQ(SetTimer(window.Handle, 1, 10), 1u);
  tk::testing::RunFor(60);
  EXPECT_TRUE(window.Others.empty());
}

TEST_F(Timers, PeriodsShorterThanTenMillisecondsAreTen) {
  TRecordingWindow window;
  ASSERT_EQ(SetTimer(window.Handle, 1, 0), 1u);
  EXPECT_EQ(tk::testing::TimerPeriod(window.Handle, 1), 10u);
  ASSERT_EQ(SetTimer(window.Handle, 2, 1000000), 2u);
  EXPECT_EQ(tk::testing::TimerPeriod(window.Handle, 2), 1000000u);
}

}  // namespace
