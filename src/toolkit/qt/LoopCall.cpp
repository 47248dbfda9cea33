// Implemented: calls queued to the application object, which Qt delivers on its own thread.
// Missing: a call queued while the application object is being destroyed may be lost.
#include <QCoreApplication>
#include <QMetaObject>

#include "toolkit/services/LoopCall.h"
#include "toolkit/windowing/SafeCall.h"

namespace tk {

void CallFromMessageLoop(std::function<void()> call) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  QMetaObject::invokeMethod(
      application, [call = std::move(call)] { SafeCall(call); }, Qt::QueuedConnection);
}

}  // namespace tk
