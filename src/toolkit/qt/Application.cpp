// The Qt side of TApplication (the platform-neutral members are in toolkit/Application.cpp).
// Implemented: the Qt application behind the toolkit's application object, the event loop that
// ends with the main form, the idle event (each time the loop is about to wait), pointer checks
// on every mouse move and at idle, the window icon.
// Missing: hints, the application-wide keyboard handling (Qt does it per window).
#include "toolkit/Application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QMouseEvent>

#include "toolkit/Form.h"
#include "toolkit/qt/MouseTracker.h"
#include "toolkit/qt/SafeCall.h"

namespace tk {

namespace {

// Sees every pointer move in the program, over native widgets too, to keep the control under
// the pointer current.
class TPointerWatcher : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave || event->type() == QEvent::Enter)
      SafeCall([] { UpdateMouseControl(); });
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

struct TApplicationLoop {
  // Qt keeps pointers to these for the application's lifetime.
  int Argc = 1;
  char Name[16] = "lumet-s4-setup";
  char* Argv[2] = {Name, nullptr};
  std::unique_ptr<QApplication> OwnQt;
  TPointerWatcher Watcher;
  QMetaObject::Connection Idle;
};

TApplication::TApplication() : TComponent(nullptr), FLoop(std::make_unique<TApplicationLoop>()) {
  if (!QApplication::instance()) FLoop->OwnQt = std::make_unique<QApplication>(FLoop->Argc, FLoop->Argv);
  QApplication::setQuitOnLastWindowClosed(false);
  qApp->installEventFilter(&FLoop->Watcher);
  FLoop->Idle = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                 [this] { DoIdle(); });
  Application = this;
}

TApplication::~TApplication() {
  QObject::disconnect(FLoop->Idle);
  qApp->removeEventFilter(&FLoop->Watcher);
  OnIdle = nullptr;
  DestroyComponents();
  Application = nullptr;
}

void TApplication::Run() {
  if (!FMainForm || FTerminated) return;
  SafeCall([this] { FMainForm->Show(); });
  if (!FTerminated) QApplication::exec();
}

void TApplication::Terminate() {
  FTerminated = true;
  QApplication::quit();
}

void TApplication::DoIdle() {
  // A modal loop opened by an idle handler waits too; it must not re-enter the handler.
  if (FInIdle) return;
  FInIdle = true;
  SafeCall([this] {
    UpdateMouseControl();
    bool done = true;
    if (OnIdle) OnIdle(this, done);
  });
  FInIdle = false;
}

void TApplication::SetIcon(const std::uint8_t* png, std::size_t size) {
  QPixmap pixmap;
  if (pixmap.loadFromData(png, static_cast<uint>(size), "PNG")) QApplication::setWindowIcon(QIcon(pixmap));
}

}  // namespace tk
