// Implemented: screen size (with a test override), posted messages through the event loop, the
// test loop runners and window grabbing.
// Missing: multi-monitor work areas.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <cstring>
#include <optional>

#include "toolkit/Backend.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Screen.h"
#include "toolkit/Testing.h"
#include "toolkit/WinControl.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/qt/SafeCall.h"

namespace tk {

namespace {
std::optional<TPoint>& ScreenOverride() {
  static std::optional<TPoint> size;
  return size;
}
QSize RealScreenSize() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size() : QSize(1024, 768);
}
}  // namespace

int TScreen::Width() const { return ScreenOverride() ? ScreenOverride()->X : RealScreenSize().width(); }
int TScreen::Height() const { return ScreenOverride() ? ScreenOverride()->Y : RealScreenSize().height(); }

bool PostMessageA(HWND handle, unsigned msg, WPARAM wparam, LPARAM lparam) {
  if (!HandleExists(handle)) return false;
  QTimer::singleShot(0, qApp, [=] {
    TMessage message{msg, wparam, lparam, 0};
    SafeCall([&] { DeliverToHandle(handle, message); });
  });
  return true;
}

namespace testing {

void SetScreenSize(std::optional<TPoint> size) { ScreenOverride() = size; }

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

void GrabControl(TWinControl* control, TBitmap& out) {
  control->HandleNeeded();
  QImage image = QtBackendOf(control)->ClientWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  out.SetSize(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(out.ScanLine(y), image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
}

}  // namespace testing
}  // namespace tk
