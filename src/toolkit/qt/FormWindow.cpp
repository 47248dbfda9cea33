// Implemented: the menu bar above the client area, laid out with the window; moves, resizes,
// state changes, activation and close requests reported to the form; Escape, Enter and Tab
// handed to the form; the controls placed before each paint of the window.
// Missing: a status or tool bar of Qt's own (the toolkit's are controls in the client area).
#include "toolkit/qt/FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

#include "toolkit/qt/Conversions.h"
#include "toolkit/qt/ExposeWatch.h"
#include "toolkit/qt/FrameExtentsWatch.h"
#include "toolkit/qt/FrameSettler.h"
#include "toolkit/windowing/SafeCall.h"

namespace tk {

void TClientWidget::resizeEvent(QResizeEvent* e) {
  QSize old = e->oldSize();
  if (old.isValid()) SafeCall([&] { FForm->ClientResized(old.width(), old.height()); });
}

TFormWindow::TFormWindow(TCustomForm* form) : FForm(form), FClient(new TClientWidget(form, this)) {
  setAttribute(Qt::WA_QuitOnClose, false);
  FMapExposeFallback.setSingleShot(true);
  FMapExposeFallback.setInterval(kMapExposeWaitMs);
  QObject::connect(&FMapExposeFallback, &QTimer::timeout, this, [this] { MapExposeMissed(); });
}

void TFormWindow::SetMenuBar(QMenuBar* bar) {
  delete FMenuBar;
  FMenuBar = bar;
  if (bar) bar->setParent(this), bar->show();
  LayoutChildren();
}

int TFormWindow::MenuBarHeight() const {
  if (!FMenuBar) return 0;
  int h = FMenuBar->heightForWidth(width());
  return h > 0 ? h : FMenuBar->sizeHint().height();
}

void TFormWindow::LayoutChildren() {
  int menu = MenuBarHeight();
  if (FMenuBar) FMenuBar->setGeometry(0, 0, width(), menu);
  FClient->setGeometry(0, menu, width(), std::max(0, height() - menu));
}

// Before Qt paints the window (a repaint it asked for, or the window system's expose), the
// controls place themselves: a control that moved inside the paint would be painted again.
bool TFormWindow::event(QEvent* e) {
  if (e->type() == QEvent::UpdateRequest) PrepareWindowPaint();
  return QWidget::event(e);
}

bool TFormWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == windowHandle() && e->type() == QEvent::Expose && MapExposeGoesBy()) return true;
  if (watched == windowHandle() && (e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest)) {
    PrepareWindowPaint();
    if (e->type() == QEvent::Expose && windowHandle()->isExposed() && OnExposed) OnExposed();
  }
  if (watched == windowHandle() && e->type() == FrameExtentsChanged) {
    ReportBounds();
    FrameChanged(false);
  }
  return QWidget::eventFilter(watched, e);
}

void TFormWindow::showEvent(QShowEvent* e) {
  if (QWindow* window = windowHandle(); window && window != FWatchedWindow) {
    window->installEventFilter(this);
    FWatchedWindow = window;
  }
  FAwaitingMapExpose = true;
  QWidget::showEvent(e);
}

// The first expose after the window is mapped on X (Qt's own, of the whole window) goes by
// unpainted: the server's Expose, with it or just behind it, paints the window, once. Should
// the server's not come, the window paints itself a moment later all the same.
bool TFormWindow::MapExposeGoesBy() {
  const bool first = FAwaitingMapExpose;
  FAwaitingMapExpose = false;
  if (first && ExposesWatched() && windowHandle()->isExposed()) {
    if (!ServerExposePending(windowHandle())) FMapExposeFallback.start();
    return true;
  }
  ServerExposeDelivered(windowHandle());
  FMapExposeFallback.stop();
  return false;
}

void TFormWindow::MapExposeMissed() {
  if (!windowHandle() || !windowHandle()->isExposed()) return;
  update();
  if (OnExposed) OnExposed();
}

void TFormWindow::resizeEvent(QResizeEvent* e) {
  LayoutChildren();
  ReportBounds();
  FrameChanged(e->spontaneous());
}

void TFormWindow::moveEvent(QMoveEvent* e) {
  ReportBounds();
  FrameChanged(e->spontaneous());
}

// Keys the focused control left alone reach the window; the form decides what they do.
void TFormWindow::keyPressEvent(QKeyEvent* e) {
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
bool TFormWindow::focusNextPrevChild(bool next) { return DialogKey(VK_TAB, !next); }

void TFormWindow::closeEvent(QCloseEvent* e) {
  // The form decides: secondary forms hide, the main form ends the program.
  e->ignore();
  SafeCall([&] { FForm->Close(); });
}

void TFormWindow::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange) {
    bool active = isActiveWindow();
    SafeCall([&] { FForm->Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0); });
    SafeCall([&] { FForm->Perform(active ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0); });
  }
  if (e->type() == QEvent::WindowStateChange) FForm->UpdateWindowStateFromWindow(CurrentState());
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && OnStateChanged) OnStateChanged();
}

TWindowState TFormWindow::CurrentState() const {
  if (windowState() & Qt::WindowMinimized) return wsMinimized;
  if (windowState() & Qt::WindowMaximized) return wsMaximized;
  return wsNormal;
}

void TFormWindow::FrameChanged(bool reported) {
  if (OnFrameChanged) OnFrameChanged(reported);
}

void TFormWindow::PrepareWindowPaint() {
  SafeCall([this] { FForm->PrepareWindowPaint(); });
}

bool TFormWindow::DialogKey(unsigned key, bool shift) {
  LRESULT used = 0;
  TShiftState state = shift ? TShiftState{ssShift} : TShiftState{};
  SafeCall([&] { used = FForm->Perform(CM_DIALOGKEY, key, LPARAM(state.Bits())); });
  return used != 0;
}

void TFormWindow::ReportBounds() {
  if (!isVisible()) return;
  // The window's own frame margins are the window manager's latest; the widget's copy is renewed
  // only when the window moves. Margins that no frame can have tell nothing of the bounds.
  QRect outer = frameGeometry();
  if (const QWindow* handle = windowHandle()) {
    const QMargins frame = handle->frameMargins();
    if (PlausibleFrame(frame) != frame) return;
    outer = geometry().marginsAdded(frame);
  }
  SafeCall([&] { FForm->UpdateBoundsFromWindow(ToTRect(outer)); });
}

}  // namespace tk
