// Implemented: the Expose events of the X server for the program's top-level windows.
// Missing: other platforms, which expose a window once.
#include "toolkit/qt/ExposeWatch.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <vector>

#include "toolkit/qt/X11Connection.h"

namespace tk {

namespace {

// The X windows with a server Expose not yet delivered: a handful at most.
std::vector<WId> PendingExposes;
bool Watching = false;

class TExposeFilter : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_EXPOSE) return false;
    const WId window = static_cast<const xcb_expose_event_t*>(message)->window;
    if (std::find(PendingExposes.begin(), PendingExposes.end(), window) != PendingExposes.end()) return false;
    for (const QWindow* top : QGuiApplication::topLevelWindows())
      if (top->handle() && top->winId() == window) {
        PendingExposes.push_back(window);
        break;
      }
    return false;
  }
};

}  // namespace

void WatchExposes() {
  static bool started = false;
  if (started) return;
  started = true;
  if (!X11Connection()) return;
  // Lives as long as the program: Qt keeps a plain pointer to it.
  static TExposeFilter filter;
  QCoreApplication::instance()->installNativeEventFilter(&filter);
  Watching = true;
}

bool ExposesWatched() { return Watching; }

bool ServerExposePending(const QWindow* window) {
  return window->handle() &&
         std::find(PendingExposes.begin(), PendingExposes.end(), window->winId()) != PendingExposes.end();
}

void ServerExposeDelivered(const QWindow* window) {
  if (!window->handle()) return;
  std::erase(PendingExposes, window->winId());
}

}  // namespace tk
