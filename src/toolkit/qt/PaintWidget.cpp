// Implemented: the paint pipeline of custom-painted windows (one 32-bit back buffer a paint,
// erased to the control's colour unless it is opaque; windowless children painted into it in
// order); mouse buttons, double clicks and moves as messages for the pointer router.
// Missing: wheel and keyboard messages (the program has no use for them).
#include "toolkit/qt/PaintWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/Application.h"
#include "toolkit/Canvas.h"
#include "toolkit/PointerRouter.h"
#include "toolkit/SafeCall.h"
#include "toolkit/WinControl.h"
#include "toolkit/qt/CanvasSurface.h"
#include "toolkit/qt/Conversions.h"
#include "toolkit/qt/QtWidgetBackend.h"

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
  if (type == QEvent::MouseMove) return WM_MOUSEMOVE;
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

// Mouse input becomes a plain message for the pointer router, which picks the control that gets
// it. The control under the pointer is kept current by the application's pointer watcher.
void FeedMouse(TWinControl* control, QMouseEvent* e) {
  unsigned msg = MessageFor(e->type(), e->button());
  if (!msg || !Application) return;
  QPoint pos = e->position().toPoint();
  SafeCall([&] { Application->Pointer().RouteMouseMessage(control, msg, ShiftOf(e), {pos.x(), pos.y()}); });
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
  ++PaintsRunning;
  struct TPaintEnd {
    ~TPaintEnd() { --PaintsRunning; }
  } paintEnd;
  // One back buffer a paint: windowless children read back what was painted beneath them.
  QImage buffer(size(), QImage::Format_RGB32);
  if (FControl->ControlStyle().Contains(csOpaque)) buffer.fill(Qt::black);
  RenderControl(FControl, buffer, dirty);
  QPainter painter(this);
  painter.drawImage(dirty.topLeft(), buffer, dirty);
}

void TPaintWidget::mousePressEvent(QMouseEvent* e) { FeedMouse(FControl, e); }
void TPaintWidget::mouseReleaseEvent(QMouseEvent* e) { FeedMouse(FControl, e); }
void TPaintWidget::mouseDoubleClickEvent(QMouseEvent* e) { FeedMouse(FControl, e); }
void TPaintWidget::mouseMoveEvent(QMouseEvent* e) { FeedMouse(FControl, e); }

std::unique_ptr<TWidgetBackend> CreatePaintBackend(TWinControl* control) {
  return std::make_unique<TQtWidgetBackend>(control, new TPaintWidget(control));
}
}  // namespace tk
