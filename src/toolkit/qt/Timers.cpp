// Implemented: window timers as Qt timers of one object on the user-interface thread, so their
// ticks also arrive while a nested loop (a message box, a menu) runs.
// Missing: timer callbacks and thread timers (nothing here needs them).
#include <QCoreApplication>
#include <QPointer>
#include <QTimerEvent>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "toolkit/windowing/Handles.h"
#include "toolkit/windowing/MessageWindow.h"
#include "toolkit/windowing/SafeCall.h"
#include "toolkit/windowing/Testing.h"

namespace tk {

namespace {

using TTimerKey = std::pair<HWND, UINT_PTR>;

struct TRunningTimer {
  int QtId = 0;
  unsigned Period = 0;
};

// Lives as a child of the application object, so its timers end with the loop they run on.
class TTimerHost : public QObject {
 public:
  using QObject::QObject;

  bool Start(TTimerKey key, unsigned periodMs) {
    Stop(key);
    int qtId = startTimer(int(periodMs), Qt::PreciseTimer);
    if (qtId == 0) return false;
    FTimers[key] = {qtId, periodMs};
    FKeys[qtId] = key;
    return true;
  }
  bool Stop(TTimerKey key) {
    auto it = FTimers.find(key);
    if (it == FTimers.end()) return false;
    killTimer(it->second.QtId);
    FKeys.erase(it->second.QtId);
    FTimers.erase(it);
    return true;
  }
  void StopAllOf(HWND wnd) {
    for (auto it = FTimers.lower_bound({wnd, 0}); it != FTimers.end() && it->first.first == wnd;) Stop((it++)->first);
  }
  std::optional<unsigned> Period(TTimerKey key) const {
    auto it = FTimers.find(key);
    if (it == FTimers.end()) return std::nullopt;
    return it->second.Period;
  }
  int Count() const { return int(FTimers.size()); }

 protected:
  void timerEvent(QTimerEvent* event) override {
    auto it = FKeys.find(event->timerId());
    if (it == FKeys.end()) return;
    TTimerKey key = it->second;
    TMessage message{WM_TIMER, key.second, 0, 0};
    SafeCall([&] { DeliverToHandle(key.first, message); });
  }

 private:
  std::map<TTimerKey, TRunningTimer> FTimers;
  std::map<int, TTimerKey> FKeys;
};

QPointer<TTimerHost>& HostPointer() {
  static QPointer<TTimerHost> host;
  return host;
}

TTimerHost* Host() {
  auto& host = HostPointer();
  if (!host && QCoreApplication::instance()) host = new TTimerHost(QCoreApplication::instance());
  return host;
}

bool& TimerFailure() {
  static bool fail = false;
  return fail;
}

// Windows' own floor: shorter periods would only flood the queue.
constexpr unsigned kMinimumPeriodMs = 10;

}  // namespace

UINT_PTR SetTimer(HWND wnd, UINT_PTR id, unsigned elapseMs, std::nullptr_t) {
  // An id of 0 could not be told from the failure answer.
  if (TimerFailure() || id == 0 || !HandleExists(wnd)) return 0;
  TTimerHost* host = Host();
  if (!host) return 0;
  unsigned period = elapseMs < kMinimumPeriodMs ? kMinimumPeriodMs : elapseMs;
  // Qt takes the period as an int.
  if (period > unsigned(std::numeric_limits<int>::max())) period = unsigned(std::numeric_limits<int>::max());
  return host->Start({wnd, id}, period) ? id : 0;
}

bool KillTimer(HWND wnd, UINT_PTR id) {
  TTimerHost* host = HostPointer();
  return host && host->Stop({wnd, id});
}

void KillTimersOf(HWND handle) {
  if (TTimerHost* host = HostPointer()) host->StopAllOf(handle);
}

namespace testing {

void SetTimerFailure(bool fail) { TimerFailure() = fail; }

std::optional<unsigned> TimerPeriod(HWND wnd, UINT_PTR id) {
  TTimerHost* host = HostPointer();
  return host ? host->Period({wnd, id}) : std::nullopt;
}

int ActiveTimerCount() {
  TTimerHost* host = HostPointer();
  return host ? host->Count() : 0;
}

}  // namespace testing

}  // namespace tk
