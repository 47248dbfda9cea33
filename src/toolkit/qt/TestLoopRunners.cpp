// Test seam: running the Qt event loop, idle included, for a while or until a condition holds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "toolkit/windowing/Testing.h"

namespace tk::testing {

bool RunUntil(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  // The wake-up timer lets each round wait (and so go idle) without waiting forever.
  QTimer wake;
  wake.start(5);
  while (!condition()) {
    if (clock.elapsed() >= timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void RunFor(int ms) {
  QElapsedTimer clock;
  clock.start();
  RunUntil([&] { return clock.elapsed() >= ms; }, ms + 1000);
}

void ProcessPendingEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace tk::testing
