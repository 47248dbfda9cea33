// Implemented: a form as a top-level window with an optional menu bar above a custom-painted
// client area; outer-frame geometry, first-show placement and window state; close requests,
// activation, focus moves and window-system resizes reported back to the form; Tab, Enter and
// Escape handed to the form; border styles, stay-on-top; the main window as every other window's
// transient parent; the menu bar mirroring the form's main menu.
// Missing: MDI, docking, scaling of a form designed at another pixel density.
// The window itself is qt/FormWindow.cpp; how its bounds reach it whatever the frame,
// qt/FrameSettler.cpp.
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "toolkit/qt/ExposeWatch.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/FrameExtentsWatch.h"
#include "toolkit/qt/FrameSettler.h"
#include "toolkit/qt/MenuBarMirror.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/qt/TitleBarWidth.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/SafeCall.h"

namespace tk {

namespace {

class TQtFormBackend : public TQtWidgetBackend, public TFormBackend {
 public:
  explicit TQtFormBackend(TCustomForm* form)
      : TQtWidgetBackend(form, new TFormWindow(form)),
        FForm(form),
        FWindow(static_cast<TFormWindow*>(Widget())),
        FSettledWindow(FWindow),
        FSettler(form, FSettledWindow) {
    WatchFrameExtents();
    WatchExposes();
    FWindow->setWindowTitle(QString::fromStdString(form->Caption()));
    SetBorderStyle(form->BorderStyle());
    SetStayOnTop(form->FormStyle() == fsStayOnTop);
    SetMenu(form->Menu());
    SetSizeLimits(*form->Constraints());
    FWindow->OnFrameChanged = [this](bool reported) { FSettler.FrameChanged(reported); };
    FWindow->OnStateChanged = [this] { FSettler.StateChanged(); };
    FWindow->OnExposed = [this] {
      FirstPaintDone();
      FSettler.Exposed();
    };
    // The timer's event also wakes the loop, so idle work follows a wait that ran out.
    FFirstPaintWait.setSingleShot(true);
    FFirstPaintWait.setInterval(1000);
    QObject::connect(&FFirstPaintWait, &QTimer::timeout, [this] { FirstPaintDone(); });
    // The form keeps its focused control current whichever way the focus moved.
    QObject::connect(qApp, &QApplication::focusChanged, FWindow, [this](QWidget*, QWidget* now) {
      if (now && now->window() == FWindow) SafeCall([&] { FForm->FocusMoved(ControlOfWidget(now)); });
    });
  }

  void ActivateWindow() override {
    FWindow->raise();
    FWindow->activateWindow();
  }

  QWidget* ClientWidget() const override { return FWindow->Client(); }

  void SetParentBackend(TWidgetBackend*) override {}

  void SetGeometry(const TRect& b) override {
    // A move asked for once the window is up is the program's own, whoever placed it first.
    if (FWindow->isVisible()) FSettler.SetPlacedBySystem(false);
    FSettler.Place(b);
    FWindow->LayoutChildren();
  }

  void SetVisible(bool visible) override {
    if (visible) {
      ShowWindow(FForm->WindowState());
    } else {
      FirstPaintDone();
      FWindow->hide();
    }
  }

  bool AwaitsFirstPaint() const override { return FFirstPaintWait.isActive(); }

  void SetText(const std::string& text) override {
    FWindow->setWindowTitle(QString::fromStdString(text));
    if (FWindow->isVisible()) KeepCaptionWhole();
  }

  void SetMenu(TMainMenu* menu) override {
    FMirror.reset();
    FWindow->SetMenuBar(nullptr);
    if (!menu) return;
    auto* bar = new QMenuBar;
    FWindow->SetMenuBar(bar);
    FMirror = std::make_unique<TMenuBarMirror>(menu, bar, [this] { FWindow->LayoutChildren(); });
  }

  void SetBorderStyle(TFormBorderStyle style) override {
    // Qt tells an X window manager whose window a window is (WM_TRANSIENT_FOR) only for dialogs
    // and tool windows: a window that belongs to the main window is a dialog with the buttons
    // of an ordinary window.
    const bool owned = FForm->PopupParent() != nullptr;
    Qt::WindowFlags flags = Qt::Window;
    if (owned)
      flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
              Qt::WindowCloseButtonHint;
    switch (style) {
      case bsNone:
        flags = (owned ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint;
        break;
      case bsDialog:
        flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
      case bsToolWindow:
      case bsSizeToolWin:
        // Only with the customise hint does Qt ask the window manager for the title and close
        // box alone; window managers that ignore the request (openbox) still add their buttons.
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
      default:
        break;
    }
    if (FWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) flags |= Qt::WindowStaysOnTopHint;
    ApplyFlags(flags);
    FFixedSize = style == bsSingle || style == bsDialog || style == bsToolWindow;
  }

  void SetStayOnTop(bool onTop) override {
    Qt::WindowFlags flags = FWindow->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    ApplyFlags(flags);
  }

  // A fixed-size window keeps the size it was shown with instead.
  void SetSizeLimits(const TSizeConstraints& limits) override {
    if (FFixedSize) return;
    const QSize extra = FSettler.FrameSize();
    auto inner = [](int outer, int frame, int none) { return outer > 0 ? std::max(0, outer - frame) : none; };
    FWindow->setMinimumSize(std::max(FCaptionWidth, inner(limits.MinWidth(), extra.width(), 0)),
                            inner(limits.MinHeight(), extra.height(), 0));
    FWindow->setMaximumSize(inner(limits.MaxWidth(), extra.width(), QWIDGETSIZE_MAX),
                            inner(limits.MaxHeight(), extra.height(), QWIDGETSIZE_MAX));
  }

  void ShowWindow(TWindowState state) override {
    if (!FWindow->isVisible() && state != wsMinimized) FFirstPaintWait.start();
    // The main form may have come into being after this form's window.
    SetBorderStyle(FForm->BorderStyle());
    if (!FWindow->isVisible()) {
      // A form at the default position is placed by the window manager the first time: the
      // window goes up without a position of ours, and its bounds follow the window manager's
      // report. Shown again, it comes back where it was left.
      const TPosition position = FForm->Position();
      FSettler.SetPlacedBySystem(!FShownOnce && (position == poDefault || position == poDefaultPosOnly));
      if (FSettler.PlacedBySystem()) FWindow->setAttribute(Qt::WA_Moved, false);
      FShownOnce = true;
      // Every show goes where the form's placement puts it now; the form answers at once, the
      // window manager's reports follow.
      const TRect b = FForm->PlacedBounds();
      FForm->UpdateBoundsFromWindow(b);
      SetGeometry(b);
    }
    if (FFixedSize) FWindow->setFixedSize(FWindow->size());
    BelongToPopupParent();
    switch (state) {
      case wsMaximized:
        FWindow->showMaximized();
        break;
      case wsMinimized:
        FWindow->showMinimized();
        break;
      default:
        FWindow->showNormal();
        break;
    }
    FSettler.Shown(state);
    KeepCaptionWhole();
  }

  int ClientWidth() const override { return FWindow->Client()->width(); }
  int ClientHeight() const override { return FWindow->Client()->height(); }
  int MenuBarHeight() const override { return FWindow->MenuBarHeight(); }

 protected:
  // The window keeps the desktop's palette: of what it holds, only its menu bar draws with the
  // window's palette, and the menu bar's texts are the desktop's (every control's window sets
  // its own).
  void FillPalette(QPalette&) const override {}

 private:
  void FirstPaintDone() { FFirstPaintWait.stop(); }

  // A title bar that Qt draws itself cuts a caption too wide for it: the window widens to show
  // it whole, and is kept at least that wide. Widened, the window reports its frame, which the
  // form's bounds take in; then the form is widened, so that its bounds and the place it asked
  // for follow.
  void KeepCaptionWhole() {
    if (!FWindow->windowHandle()) return;
    FCaptionWidth = TitleBarLeastWidth(*FWindow->windowHandle());
    if (FCaptionWidth <= FWindow->minimumWidth()) return;
    FWindow->setMinimumWidth(FCaptionWidth);
    const QMargins frame = FWindow->windowHandle()->frameMargins();
    const int outer = FCaptionWidth + frame.left() + frame.right();
    if (FForm->Width() < outer)
      SafeCall([&] { FForm->SetBounds(FForm->Left(), FForm->Top(), outer, FForm->Height()); });
  }

  void ApplyFlags(Qt::WindowFlags flags) {
    if (flags == FWindow->windowFlags()) return;
    bool visible = FWindow->isVisible();
    // New flags may give the widget a new native window, which has no transient parent yet.
    FWindow->setWindowFlags(flags);
    if (!visible) return;
    BelongToPopupParent();
    FWindow->show();
  }

  // A secondary window is the main window's transient: the window system keeps it above the
  // main window (where "stay on top" means nothing too, as on Wayland) and groups it with it.
  // Set before the window is mapped, when window managers read it.
  void BelongToPopupParent() {
    const TQtWidgetBackend* owner = QtBackendOf(FForm->PopupParent());
    if (!owner && !FWindow->windowHandle()) return;
    // Both native windows must exist for the link; the main window's may not have been shown.
    FWindow->winId();
    QWindow* parent = nullptr;
    if (owner) {
      owner->Widget()->winId();
      parent = owner->Widget()->windowHandle();
    }
    FWindow->windowHandle()->setTransientParent(parent);
  }

  TCustomForm* FForm;
  TFormWindow* FWindow;
  TQtSettledWindow FSettledWindow;
  TFrameSettler FSettler;
  // Runs from the window's showing until its first expose.
  QTimer FFirstPaintWait;
  std::unique_ptr<TMenuBarMirror> FMirror;
  bool FShownOnce = false;
  bool FFixedSize = false;
  // The least width of the window for its whole caption; 0 where the window system draws it.
  int FCaptionWidth = 0;
};

}  // namespace

std::unique_ptr<TWidgetBackend> CreateFormBackend(TCustomForm* form) { return std::make_unique<TQtFormBackend>(form); }

}  // namespace tk
