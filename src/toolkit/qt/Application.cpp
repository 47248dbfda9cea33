// The Qt side of TApplication (the platform-neutral members are in toolkit/Application.cpp).
// Implemented: the Qt application behind the toolkit's application object, the event loop that
// ends with the main form, the idle signal (each time the loop is about to wait), feeding pointer
// moves to the pointer router, the window icon.
// Missing: hints, the application-wide keyboard handling (Qt does it per window).
#include "toolkit/Application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>

#include "toolkit/Form.h"
#include "toolkit/PointerRouter.h"
#include "toolkit/SafeCall.h"
#include "toolkit/qt/QtPointerHost.h"

namespace tk {

namespace {

// Sees every pointer move in the program, over native widgets too, to keep the control under
// the pointer current. A move reaches its top-level window first and is then passed on to the
// widget under the pointer and maybe its parents, each time through this filter: only the
// window's copy counts, so each move is checked once. Leaving a window onto the desktop brings
// no move, only the window's Leave.
class TPointerWatcher : public QObject {
 public:
  explicit TPointerWatcher(TApplication* application) : FApplication(application) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    bool moved = event->type() == QEvent::MouseMove || event->type() == QEvent::Leave;
    if (moved && watched->isWindowType()) SafeCall([this] { FApplication->Pointer().UpdateMouseControl(); });
    return QObject::eventFilter(watched, event);
  }

 private:
  TApplication* FApplication;
};

}  // namespace

struct TApplicationLoop {
  explicit TApplicationLoop(TApplication* application) : Watcher(application) {}
  // Qt keeps pointers to these for the application's lifetime.
  int Argc = 1;
  char Name[16] = "lumet-s4-setup";
  char* Argv[2] = {Name, nullptr};
  std::unique_ptr<QApplication> OwnQt;
  TPointerWatcher Watcher;
  TQtPointerHost PointerHost;
  QMetaObject::Connection Idle;
};

TApplication::TApplication()
    : TComponent(nullptr),
      FLoop(std::make_unique<TApplicationLoop>(this)),
      FPointer(std::make_unique<TPointerRouter>(FLoop->PointerHost)) {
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

void TApplication::SetIcon(const std::uint8_t* png, std::size_t size) {
  QPixmap pixmap;
  if (pixmap.loadFromData(png, static_cast<uint>(size), "PNG")) QApplication::setWindowIcon(QIcon(pixmap));
}

}  // namespace tk
