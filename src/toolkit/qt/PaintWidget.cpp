// Implemented: the paint pipeline of custom-painted windows (one 32-bit back buffer a paint,
// erased to the control's colour unless it is opaque; windowless children painted into it in
// order); mouse buttons, double clicks and moves as messages, with capture between a press and
// its release, routed to the windowless child under the pointer.
// Missing: wheel and keyboard messages (the program has no use for them).
#include "toolkit/qt/PaintWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/Canvas.h"
#include "toolkit/WinControl.h"
#include "toolkit/qt/CanvasSurface.h"
#include "toolkit/qt/Conversions.h"
#include "toolkit/qt/MouseTracker.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/qt/SafeCall.h"

namespace tk {

namespace {

TShiftState ShiftOf(const QMouseEvent* e) {
  TShiftState s;
  Qt::KeyboardModifiers m = e->modifiers();
  if (m & Qt::ShiftModifier) s.Include(ssShift);
  if (m & Qt::ControlModifier) s.Include(ssCtrl);
  if (m & Qt::AltModifier) s.Include(ssAlt);
  Qt::MouseButtons b = e->buttons();
  if (b & Qt::LeftButton) s.Include(ssLeft);
  if (b & Qt::RightButton) s.Include(ssRight);
  if (b & Qt::MiddleButton) s.Include(ssMiddle);
  return s;
}

unsigned MessageFor(QEvent::Type type, Qt::MouseButton button) {
  bool down = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  switch (button) {
    case Qt::LeftButton:
      if (type == QEvent::MouseButtonDblClick) return WM_LBUTTONDBLCLK;
      return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case Qt::RightButton:
      return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case Qt::MiddleButton:
      return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default:
      return 0;
  }
}

// The control that took the last button press keeps the mouse until the release.
TControlRef& Capture() {
  static TControlRef capture;
  return capture;
}

void RouteMouse(TWinControl* control, QMouseEvent* e, unsigned msg) {
  QPoint pos = e->position().toPoint();
  TControl* target = nullptr;
  if (msg != WM_LBUTTONDOWN && msg != WM_RBUTTONDOWN && msg != WM_MBUTTONDOWN && msg != WM_LBUTTONDBLCLK)
    target = Capture().Get();
  if (!target) target = control->ControlAtPos({pos.x(), pos.y()}, false, false);
  if (!target) target = control;
  if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK)
    Capture() = target->Ref();
  if (msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP) Capture() = TControlRef();
  int x = pos.x(), y = pos.y();
  if (target != control) {
    x -= target->Left();
    y -= target->Top();
  }
  target->Perform(msg, ShiftOf(e).Bits(), MakePointParam(x, y));
}

}  // namespace

TPaintWidget::TPaintWidget(TWinControl* control, QWidget* parent) : QWidget(parent), FControl(control) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void RenderControl(TWinControl* control, QImage& buffer, const QRect& dirty) {
  if (!control->ControlStyle().Contains(csOpaque)) {
    QPainter erase(&buffer);
    erase.fillRect(dirty, ToQColor(control->Color()));
  }
  TCanvasSurface surface{&buffer, QPoint(0, 0), dirty};
  TCanvas canvas;
  canvas.BindSurface(&surface);
  SafeCall([&] { control->PaintHandler(canvas, ToTRect(dirty)); });
}

void TPaintWidget::paintEvent(QPaintEvent* event) {
  QRect dirty = event->rect();
  // One back buffer a paint: windowless children read back what was painted beneath them.
  QImage buffer(size(), QImage::Format_RGB32);
  if (FControl->ControlStyle().Contains(csOpaque)) buffer.fill(Qt::black);
  RenderControl(FControl, buffer, dirty);
  QPainter painter(this);
  painter.drawImage(dirty.topLeft(), buffer, dirty);
}

void TPaintWidget::mousePressEvent(QMouseEvent* e) {
  if (unsigned msg = MessageFor(e->type(), e->button())) SafeCall([&] { RouteMouse(FControl, e, msg); });
}

void TPaintWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (unsigned msg = MessageFor(e->type(), e->button())) SafeCall([&] { RouteMouse(FControl, e, msg); });
}

void TPaintWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (unsigned msg = MessageFor(e->type(), e->button())) SafeCall([&] { RouteMouse(FControl, e, msg); });
}

void TPaintWidget::mouseMoveEvent(QMouseEvent* e) {
  SafeCall([&] {
    UpdateMouseControl();
    RouteMouse(FControl, e, WM_MOUSEMOVE);
  });
}

std::unique_ptr<TWidgetBackend> CreatePaintBackend(TWinControl* control) {
  return std::make_unique<TQtWidgetBackend>(control, new TPaintWidget(control));
}
}  // namespace tk
