// Implemented: posted messages, delivered from the Qt event loop through the handle table.
// Missing: thread messages and message priorities (everything runs on the one GUI thread).
#include <QCoreApplication>
#include <QTimer>

#include "toolkit/windowing/Handles.h"
#include "toolkit/windowing/Messages.h"
#include "toolkit/windowing/SafeCall.h"

namespace tk {

bool PostMessageA(HWND handle, unsigned msg, WPARAM wparam, LPARAM lparam) {
  if (!HandleExists(handle)) return false;
  QTimer::singleShot(0, qApp, [=] {
    TMessage message{msg, wparam, lparam, 0};
    SafeCall([&] { DeliverToHandle(handle, message); });
  });
  return true;
}

}  // namespace tk
