// Implemented: a form as a top-level window with an optional menu bar above a custom-painted
// client area; outer-frame geometry, first-show placement and window state; close requests,
// activation, focus moves and window-system resizes reported back to the form; Tab, Enter and
// Escape handed to the form; border styles, stay-on-top; the main window as every other window's
// transient parent; the menu bar mirroring the form's main menu.
// Missing: MDI, docking, scaling of a form designed at another pixel density.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <optional>

#include "toolkit/Form.h"
#include "toolkit/Menus.h"
#include "toolkit/SafeCall.h"
#include "toolkit/Screen.h"
#include "toolkit/qt/Conversions.h"
#include "toolkit/qt/MenuBarMirror.h"
#include "toolkit/qt/PaintWidget.h"
#include "toolkit/qt/QtWidgetBackend.h"

namespace tk {

namespace {

bool CentresItself(TPosition position) {
  return position == poScreenCenter || position == poDesktopCenter || position == poMainFormCenter ||
         position == poOwnerFormCenter;
}

// A window that fitted the work area of its monitor before its frame grew around it is moved
// back inside, as far as the area's left and top edges allow: the frame must not push a window
// that was kept on the screen off it.
TRect KeptInWorkArea(const TRect& unframed, const TRect& framed) {
  const TPoint centre{(unframed.Left + unframed.Right) / 2, (unframed.Top + unframed.Bottom) / 2};
  const TRect area = Screen->MonitorFromPoint(centre).WorkareaRect;
  if (unframed.Left < area.Left || unframed.Top < area.Top || unframed.Right > area.Right ||
      unframed.Bottom > area.Bottom)
    return framed;
  const int dx = std::min(std::max(0, framed.Right - area.Right), framed.Left - area.Left);
  const int dy = std::min(std::max(0, framed.Bottom - area.Bottom), framed.Top - area.Top);
  return OffsetRect(framed, -dx, -dy);
}

class TClientWidget : public TPaintWidget {
 public:
  TClientWidget(TCustomForm* form, QWidget* parent) : TPaintWidget(form, parent), FForm(form) {}

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QSize old = e->oldSize();
    if (old.isValid()) SafeCall([&] { FForm->ClientResized(old.width(), old.height()); });
  }

 private:
  TCustomForm* FForm;
};

class TFormWindow : public QWidget {
 public:
  explicit TFormWindow(TCustomForm* form) : FForm(form), FClient(new TClientWidget(form, this)) {
    setAttribute(Qt::WA_QuitOnClose, false);
  }
  TClientWidget* Client() const { return FClient; }
  void SetMenuBar(QMenuBar* bar) {
    delete FMenuBar;
    FMenuBar = bar;
    if (bar) bar->setParent(this), bar->show();
    LayoutChildren();
  }
  // Called when the window manager moved or resized the window, and when it changed its state.
  std::function<void()> OnFrameChanged;
  std::function<void()> OnStateChanged;
  int MenuBarHeight() const {
    if (!FMenuBar) return 0;
    int h = FMenuBar->heightForWidth(width());
    return h > 0 ? h : FMenuBar->sizeHint().height();
  }
  void LayoutChildren() {
    int menu = MenuBarHeight();
    if (FMenuBar) FMenuBar->setGeometry(0, 0, width(), menu);
    FClient->setGeometry(0, menu, width(), std::max(0, height() - menu));
  }

 protected:
  // Before Qt paints the window (a repaint it asked for, or the window system's expose), the
  // controls place themselves: a control that moved inside the paint would be painted again.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::UpdateRequest) PrepareWindowPaint();
    return QWidget::event(e);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == windowHandle() && (e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest))
      PrepareWindowPaint();
    return QWidget::eventFilter(watched, e);
  }
  void showEvent(QShowEvent* e) override {
    if (QWindow* window = windowHandle(); window && window != FWatchedWindow) {
      window->installEventFilter(this);
      FWatchedWindow = window;
    }
    QWidget::showEvent(e);
  }
  void resizeEvent(QResizeEvent*) override {
    LayoutChildren();
    ReportBounds();
    FrameChanged();
  }
  void moveEvent(QMoveEvent*) override {
    ReportBounds();
    FrameChanged();
  }
  // Keys the focused control left alone reach the window; the form decides what they do.
  void keyPressEvent(QKeyEvent* e) override {
    unsigned key = 0;
    switch (e->key()) {
      case Qt::Key_Escape:
        key = VK_ESCAPE;
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        key = VK_RETURN;
        break;
      default:
        break;
    }
    if (key == 0 || !DialogKey(key, e->modifiers().testFlag(Qt::ShiftModifier))) QWidget::keyPressEvent(e);
  }
  // Tab and Shift+Tab from any widget of the window land here: the form walks its own tab order.
  bool focusNextPrevChild(bool next) override { return DialogKey(VK_TAB, !next); }
  void closeEvent(QCloseEvent* e) override {
    // The form decides: secondary forms hide, the main form ends the program.
    e->ignore();
    SafeCall([&] { FForm->Close(); });
  }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::ActivationChange) {
      bool active = isActiveWindow();
      SafeCall([&] { FForm->Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0); });
      SafeCall([&] { FForm->Perform(active ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0); });
    }
    if (e->type() == QEvent::WindowStateChange) FForm->UpdateWindowStateFromWindow(CurrentState());
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && OnStateChanged) OnStateChanged();
  }

 private:
  TWindowState CurrentState() const {
    if (windowState() & Qt::WindowMinimized) return wsMinimized;
    if (windowState() & Qt::WindowMaximized) return wsMaximized;
    return wsNormal;
  }
  void FrameChanged() {
    if (OnFrameChanged) OnFrameChanged();
  }
  void PrepareWindowPaint() {
    SafeCall([this] { FForm->PrepareWindowPaint(); });
  }
  bool DialogKey(unsigned key, bool shift) {
    LRESULT used = 0;
    TShiftState state = shift ? TShiftState{ssShift} : TShiftState{};
    SafeCall([&] { used = FForm->Perform(CM_DIALOGKEY, key, LPARAM(state.Bits())); });
    return used != 0;
  }
  void ReportBounds() {
    if (isVisible()) SafeCall([&] { FForm->UpdateBoundsFromWindow(ToTRect(frameGeometry())); });
  }
  TCustomForm* FForm;
  TClientWidget* FClient;
  QMenuBar* FMenuBar = nullptr;
  QPointer<QWindow> FWatchedWindow;
};

class TQtFormBackend : public TQtWidgetBackend, public TFormBackend {
 public:
  explicit TQtFormBackend(TCustomForm* form)
      : TQtWidgetBackend(form, new TFormWindow(form)), FForm(form), FWindow(static_cast<TFormWindow*>(Widget())) {
    FWindow->setWindowTitle(QString::fromStdString(form->Caption()));
    SetBorderStyle(form->BorderStyle());
    SetStayOnTop(form->FormStyle() == fsStayOnTop);
    SetMenu(form->Menu());
    SetSizeLimits(*form->Constraints());
    FWindow->OnFrameChanged = [this] { ApplyPendingBounds(); };
    // A window manager may report a state for a moment on its way to another: mutter, mapping
    // a window shown maximised, at times reports it normal for a few milliseconds. Bounds applied
    // in that moment would restore the window for good, so a new state must hold first.
    FStateSettle.setSingleShot(true);
    FStateSettle.setInterval(150);
    FWindow->OnStateChanged = [this] { FStateSettle.start(); };
    QObject::connect(&FStateSettle, &QTimer::timeout, [this] { ApplyPendingBounds(); });
    FSettle.setInterval(20);
    QObject::connect(&FSettle, &QTimer::timeout, [this] { SettleTick(); });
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
    if (FWindow->isVisible()) FPlacedBySystem = false;
    // Left/Top/Width/Height describe the outer frame; Qt sizes the inside.
    QSize extra = FWindow->frameGeometry().size() - FWindow->geometry().size();
    // Before the window manager has framed the window the frame is unknown: the bounds are
    // applied again once it is known (a window shown maximised gets there when restored).
    FPendingBounds = extra.isNull() ? std::optional<TRect>(b) : std::nullopt;
    FPendingExtra = extra;
    ApplyGeometry(b, extra);
  }

  void ApplyGeometry(const TRect& b, QSize extra) {
    if (!FPlacedBySystem) FWindow->move(b.Left, b.Top);
    FWindow->resize(std::max(0, b.Width() - extra.width()), std::max(0, b.Height() - extra.height()));
    FWindow->LayoutChildren();
  }

  void SetVisible(bool visible) override {
    if (visible)
      ShowWindow(FForm->WindowState());
    else
      FWindow->hide();
  }

  void SetText(const std::string& text) override { FWindow->setWindowTitle(QString::fromStdString(text)); }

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
    const QSize extra = FWindow->frameGeometry().size() - FWindow->geometry().size();
    auto inner = [](int outer, int frame, int none) { return outer > 0 ? std::max(0, outer - frame) : none; };
    FWindow->setMinimumSize(inner(limits.MinWidth(), extra.width(), 0), inner(limits.MinHeight(), extra.height(), 0));
    FWindow->setMaximumSize(inner(limits.MaxWidth(), extra.width(), QWIDGETSIZE_MAX),
                            inner(limits.MaxHeight(), extra.height(), QWIDGETSIZE_MAX));
  }

  void ShowWindow(TWindowState state) override {
    // The main form may have come into being after this form's window.
    SetBorderStyle(FForm->BorderStyle());
    if (!FShownOnce) {
      FShownOnce = true;
      TRect b = FForm->InitialBounds();
      // A form at the default position is placed by the window manager: the window goes up
      // without a position of ours, and its bounds follow the window manager's report.
      const TPosition position = FForm->Position();
      FPlacedBySystem = position == poDefault || position == poDefaultPosOnly;
      if (FPlacedBySystem) FWindow->setAttribute(Qt::WA_Moved, false);
      // The form answers where it goes at once; the window manager's reports follow.
      FForm->UpdateBoundsFromWindow(b);
      SetGeometry(b);
    } else if (FPlacedBySystem && !FWindow->isVisible()) {
      // Shown again where it was left (the form follows the window manager's reports, the
      // user's moves included), not wherever the window manager would put a new window.
      FPlacedBySystem = false;
      // Qt's move() of a window to where it is already leaves the window system free to place
      // it: the window's own position request is what counts.
      const QPoint place(FForm->Left(), FForm->Top());
      if (QWindow* window = FWindow->windowHandle())
        window->setFramePosition(place);
      else
        FWindow->move(place);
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
  }

  int ClientWidth() const override { return FWindow->Client()->width(); }
  int ClientHeight() const override { return FWindow->Client()->height(); }
  int MenuBarHeight() const override { return FWindow->MenuBarHeight(); }

 private:
  // The window manager reports a window's frame extents only after it has framed the window,
  // and again, without any event that reaches the widget, when it restores a maximised window
  // (whose frame is thinner). So once the window is in its normal state the extents are watched
  // for a short while, and the outer bounds applied again with each new value.
  void ApplyPendingBounds() {
    if (!FPendingBounds || !FWindow->isVisible() || FWindow->windowState() != Qt::WindowNoState ||
        FStateSettle.isActive())
      return;
    QSize extra = FWindow->frameGeometry().size() - FWindow->geometry().size();
    if (extra.isNull()) return;
    if (!FSettle.isActive()) {
      FSettleTicks = 0;
      FSettle.start();
    }
    if (extra == FPendingExtra) return;
    // A form sized by its client area keeps that size: the frame grows around it.
    if (FForm->KeepsClientSize()) {
      TRect& b = *FPendingBounds;
      const int grownX = extra.width() - FPendingExtra.width(), grownY = extra.height() - FPendingExtra.height();
      // A form centred on the screen or another form stays centred as it grows.
      if (CentresItself(FForm->Position()) && !FPlacedBySystem)
        b = Bounds(b.Left - grownX / 2, b.Top - grownY / 2, b.Width(), b.Height());
      const TRect unframed = b;
      b.Right += grownX;
      b.Bottom += grownY;
      if (!FPlacedBySystem) b = KeptInWorkArea(unframed, b);
      SafeCall([&] { FForm->UpdateBoundsFromWindow(b); });
    }
    FPendingExtra = extra;
    ApplyGeometry(*FPendingBounds, extra);
  }

  void SettleTick() {
    ApplyPendingBounds();
    if (++FSettleTicks < 25) return;
    FSettle.stop();
    FPendingBounds.reset();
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
  std::unique_ptr<TMenuBarMirror> FMirror;
  std::optional<TRect> FPendingBounds;
  QSize FPendingExtra;
  QTimer FSettle;
  QTimer FStateSettle;
  int FSettleTicks = 0;
  bool FShownOnce = false;
  bool FPlacedBySystem = false;
  bool FFixedSize = false;
};

}  // namespace

std::unique_ptr<TWidgetBackend> CreateFormBackend(TCustomForm* form) { return std::make_unique<TQtFormBackend>(form); }

}  // namespace tk
