// Implemented: Qt's own X connection, and sending what waits in its buffer.
// Missing: nothing the program uses.
#include "toolkit/qt/X11Connection.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

namespace tk {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

void FlushX11Requests() {
  if (xcb_connection_t* connection = X11Connection()) xcb_flush(connection);
}

}  // namespace tk
