// The Qt side of TApplication (the platform-neutral members are in toolkit/windowing/Application.cpp).
// Implemented: the Qt application behind the toolkit's application object, the event loop that
// ends with the main form, the idle signal (each time the loop is about to wait), feeding pointer
// moves to the pointer router, the system colours from the desktop's palette (and again on each
// change of it), the window icon, the raster engine's pool held to one thread, Qt's own
// command-line options, one clear line and status 1 when no display can be opened or Qt's window
// system cannot start (with Qt's reason); X (XWayland too) wherever it is reachable.
// Missing: hints, the application-wide keyboard handling (Qt does it per window).
#include "toolkit/windowing/Application.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QStringList>
#include <QThreadPool>

#include "toolkit/qt/AccessibilityBus.h"
#include "toolkit/qt/AccessibleFactory.h"
#include "toolkit/qt/DesktopColors.h"
#include "toolkit/qt/PlatformChoice.h"
#include "toolkit/qt/QtPointerHost.h"
#include "toolkit/qt/StartFailure.h"
#include "toolkit/qt/WindowIconEngine.h"
#include "toolkit/qt/X11Connection.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/PointerRouter.h"
#include "toolkit/windowing/SafeCall.h"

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
    if (watched->isWindowType()) TQtPointerHost::NotePointerEvent(watched, event);
    bool moved = event->type() == QEvent::MouseMove || event->type() == QEvent::Leave;
    if (moved && watched->isWindowType()) SafeCall([this] { FApplication->Pointer().UpdateMouseControl(); });
    return QObject::eventFilter(watched, event);
  }

 private:
  TApplication* FApplication;
};

// Qt reports a platform it cannot start with a few warnings and then a fatal message, after
// which it aborts. While Qt starts, its messages are held back: a fatal one becomes one line of
// our own, with Qt's reason, and status 1; anything else is passed on once Qt runs.
class TQtStartMessages {
 public:
  explicit TQtStartMessages(std::string platforms) : FPrevious(qInstallMessageHandler(&TQtStartMessages::Hold)) {
    Platforms = std::move(platforms);
  }
  ~TQtStartMessages() {
    qInstallMessageHandler(FPrevious);
    for (const QString& line : Held) std::fprintf(stderr, "%s\n", qPrintable(line));
    Held.clear();
    Reason.clear();
  }
  TQtStartMessages(const TQtStartMessages&) = delete;
  TQtStartMessages& operator=(const TQtStartMessages&) = delete;

 private:
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
      Held.push_back(qFormatLogMessage(type, context, text));
      // The plugin's own complaint comes last before the fatal message, which only says that no
      // platform could be started; informational lines repeat it without the cause.
      if (type == QtWarningMsg || type == QtCriticalMsg) Reason = text.toStdString();
      return;
    }
    const std::string line =
        StartFailureLine(Platforms, Reason.empty() ? text.toStdString() : Reason, SystemDisplayProbes());
    std::fprintf(stderr, "%s\n", line.c_str());
    std::_Exit(1);
  }
  static inline QStringList Held;
  static inline std::string Platforms;
  static inline std::string Reason;
  QtMessageHandler FPrevious;
};

std::unique_ptr<QApplication> StartQt(int& argc, char** argv) {
  // Qt reads the platform from the environment while it starts; the programs we start later
  // must not inherit our choice.
  const TPlatformChoice choice(argc, argv);
  TQtStartMessages messages(RequestedPlatforms(argc, argv, [](const char* name) { return std::getenv(name); }));
  JoinAccessibilityBusWhenPresent();
  auto qt = std::make_unique<QApplication>(argc, argv);
  InstallAccessibleFactory();
  // Qt's raster engine splits a tall gradient fill or a smoothed image (the text view's scroll
  // bar, the photograph at a pixel ratio) into strips of about 64 lines for its global pool,
  // which starts a thread per core at the first: at 2x some 12 ms of CPU, 200 context switches
  // and 350 kB of stacks and heap more by the time the program has settled, for work one core
  // does in a few milliseconds. One pooled thread draws the same pixels.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  return qt;
}

}  // namespace

struct TApplicationLoop {
  explicit TApplicationLoop(TApplication* application) : Watcher(application), Palette(application) {}
  // Qt keeps pointers to these for the application's lifetime: the command line when none is
  // given.
  int Argc = 1;
  char Name[16] = "lumet-s4-setup";
  char* Argv[2] = {Name, nullptr};
  std::unique_ptr<QApplication> OwnQt;
  TPointerWatcher Watcher;
  TPaletteWatcher Palette;
  TQtPointerHost PointerHost;
  QMetaObject::Connection Idle;
};

TApplication::TApplication() : TApplication(nullptr, nullptr) {}

TApplication::TApplication(int& argc, char** argv) : TApplication(&argc, argv) {}

TApplication::TApplication(int* argc, char** argv)
    : TComponent(nullptr),
      FLoop(std::make_unique<TApplicationLoop>(this)),
      FPointer(std::make_unique<TPointerRouter>(FLoop->PointerHost)) {
  if (!QApplication::instance()) FLoop->OwnQt = argc ? StartQt(*argc, argv) : StartQt(FLoop->Argc, FLoop->Argv);
  QApplication::setQuitOnLastWindowClosed(false);
  LoadDesktopColors();
  qApp->installEventFilter(&FLoop->Watcher);
  qApp->installEventFilter(&FLoop->Palette);
  FLoop->Idle = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] {
    DoIdle();
    FlushX11Requests();
  });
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
  // Not quit(): that first asks every window to close, and a secondary form answers a close
  // request by hiding itself and refusing it, which would call the quit off.
  QCoreApplication::exit(0);
}

void TApplication::ApplyIcon() {
  const std::vector<std::vector<std::uint8_t>> pngs = std::move(FPendingIcon);
  FPendingIcon.clear();
  if (std::unique_ptr<TWindowIconEngine> engine = TWindowIconEngine::FromPngs(pngs))
    QApplication::setWindowIcon(QIcon(engine.release()));
}

}  // namespace tk
