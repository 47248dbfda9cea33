// Implemented: property changes of _NET_FRAME_EXTENTS on the program's top-level windows, seen
// among X's events before Qt handles them, posted to the window as an event of ours.
// Missing: other platforms tell the frame with the window's own geometry events.
#include "toolkit/qt/FrameExtentsWatch.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "toolkit/qt/X11Connection.h"

namespace tk {

const QEvent::Type FrameExtentsChanged = static_cast<QEvent::Type>(QEvent::registerEventType());

namespace {

class TFrameExtentsFilter : public QAbstractNativeEventFilter {
 public:
  explicit TFrameExtentsFilter(xcb_atom_t atom) : FAtom(atom) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->atom != FAtom) return false;
    for (QWindow* window : QGuiApplication::topLevelWindows())
      if (window->handle() && window->winId() == property->window) {
        // Posted: Qt reads the new extents only when it handles this event, after the filter.
        QCoreApplication::postEvent(window, new QEvent(FrameExtentsChanged));
        break;
      }
    return false;
  }

 private:
  xcb_atom_t FAtom;
};

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
  constexpr const char* name = "_NET_FRAME_EXTENTS";
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

void WatchFrameExtents() {
  static bool started = false;
  if (started) return;
  started = true;
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  const xcb_atom_t atom = FrameExtentsAtom(connection);
  if (atom == XCB_ATOM_NONE) return;
  // Lives as long as the program: Qt keeps a plain pointer to it.
  static TFrameExtentsFilter filter(atom);
  QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace tk
