// Implemented: the paint pipeline of custom-painted windows at the window's device pixel ratio
// (straight into the window's image, a rectangle of the dirty region at a time, else through a
// buffer of the dirty rectangle; erased to the control's colour unless it is opaque; windowless
// children painted after it in order); mouse buttons, double clicks and moves as messages for
// the pointer router.
// keys (Tab, Enter, Space, arrows) and focus changes as messages to the control, keys it leaves
// alone going on to the form.
// Missing: wheel messages and other keys (the program has no use for them).
#include "toolkit/qt/PaintWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include "toolkit/graphics/Canvas.h"
#include "toolkit/qt/CanvasSurface.h"
#include "toolkit/qt/Conversions.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/qt/SurfacePainter.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/GraphicControl.h"
#include "toolkit/windowing/PointerRouter.h"
#include "toolkit/windowing/SafeCall.h"
#include "toolkit/windowing/WinControl.h"

namespace tk {

namespace {

TShiftState ShiftOf(Qt::KeyboardModifiers m) {
  TShiftState s;
  if (m & Qt::ShiftModifier) s.Include(ssShift);
  if (m & Qt::ControlModifier) s.Include(ssCtrl);
  if (m & Qt::AltModifier) s.Include(ssAlt);
  return s;
}

TShiftState ShiftOf(const QMouseEvent* e) {
  TShiftState s = ShiftOf(e->modifiers());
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

// Whether each windowless child within the region lies within one of its rectangles.
bool WindowlessChildrenFitIn(const TWinControl* control, const QRegion& region) {
  for (int i = 0; i < control->ControlCount(); ++i) {
    const auto* child = dynamic_cast<const TGraphicControl*>(control->Controls(i));
    if (!child || !child->Visible()) continue;
    const QRect bounds = ToQRect(child->BoundsRect());
    int pieces = 0;
    for (const QRect& piece : region) pieces += piece.intersects(bounds);
    if (pieces > 1) return false;
  }
  return true;
}

// Runs the control's paint for the dirty rectangle (control coordinates) on the surface.
void RenderControl(TWinControl* control, const TCanvasSurface& surface, const QRect& dirty) {
  if (!control->ControlStyle().Contains(csOpaque)) {
    TSurfacePainter erase(&surface);
    if (erase.Active()) erase.Painter().fillRect(erase.Device(dirty), ToQColor(control->Color()));
  }
  TCanvas canvas;
  canvas.BindSurface(&surface);
  SafeCall([&] { control->PaintHandler(canvas, ToTRect(dirty)); });
}

unsigned VirtualKeyOf(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    default:
      return 0;
  }
}

// Offers the key to the control; true when it used it.
bool FeedKey(TWinControl* control, const QKeyEvent* e) {
  const unsigned key = VirtualKeyOf(e);
  if (!key) return false;
  TShiftState shift = ShiftOf(e->modifiers());
  // Qt names Shift+Tab a key of its own.
  if (e->key() == Qt::Key_Backtab) shift.Include(ssShift);
  LRESULT used = 0;
  SafeCall([&] { used = control->Perform(WM_KEYDOWN, key, LPARAM(shift.Bits())); });
  return used != 0;
}

}  // namespace

TPaintWidget::TPaintWidget(TWinControl* control, QWidget* parent) : QWidget(parent), FControl(control) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintWidget::paintEvent(QPaintEvent* event) {
  ++PaintsRunning;
  struct TPaintEnd {
    ~TPaintEnd() { --PaintsRunning; }
  } paintEnd;
  if (!PaintStraight(*event)) PaintThroughBuffer(event->rect());
}

// Qt hands the paint a window-sized image (the backing store, or the image a widget is rendered
// into) with the widget at an offset. Painting into it directly costs no buffer. The canvas clips
// to a rectangle and must not touch pixels that Qt does not repaint now (those of an opaque
// child, which Qt leaves out of the region), so each rectangle of the region is painted on its
// own. A region of many pieces, or one that cuts a windowless child (which may need to be painted
// whole, as a circle reading the photograph beneath it does), goes through a buffer instead.
bool TPaintWidget::PaintStraight(const QPaintEvent& event) {
  constexpr int MostPieces = 8;
  QPoint offset;
  QPaintDevice* device = redirected(&offset);
  // A painter already on the image (QWidget::render, a grab) keeps it to itself.
  if (!device || device->devType() != QInternal::Image || device->paintingActive() ||
      event.region().rectCount() > MostPieces)
    return false;
  if (!WindowlessChildrenFitIn(FControl, event.region())) return false;
  const QPoint at = -offset;
  for (const QRect& piece : event.region())
    RenderControl(FControl, TCanvasSurface{static_cast<QImage*>(device), at, piece.translated(at)}, piece);
  return true;
}

// Otherwise into a buffer of the dirty rectangle's size, drawn through a painter that keeps to
// the dirty region. Windowless children read back what was painted beneath them, so the whole
// rectangle is painted before any of it is shown.
void TPaintWidget::PaintThroughBuffer(const QRect& dirty) {
  QPainter painter(this);
  // The ratio of what is painted on: a grab or render may ask for another than the screen's.
  const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
  const qreal ratio = target ? target->devicePixelRatio() : devicePixelRatio();
  const QRect pixels = DeviceRect(dirty, ratio);
  QImage buffer(pixels.size(), QImage::Format_RGB32);
  buffer.setDevicePixelRatio(ratio);
  if (FControl->ControlStyle().Contains(csOpaque)) buffer.fill(Qt::black);
  RenderControl(FControl, TCanvasSurface{&buffer, QPoint(0, 0), dirty, pixels.topLeft()}, dirty);
  painter.drawImage(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio), buffer,
                    QRectF(buffer.rect()));
}

// Tab reaches the control before the form walks its tab order, so that a control with parts of
// its own (the board's circles) can move among them first.
bool TPaintWidget::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress && FeedKey(FControl, static_cast<QKeyEvent*>(e))) {
    e->accept();
    return true;
  }
  return QWidget::event(e);
}

void TPaintWidget::focusInEvent(QFocusEvent*) {
  SafeCall([&] { FControl->Perform(WM_SETFOCUS, 0, 0); });
}

void TPaintWidget::focusOutEvent(QFocusEvent*) {
  SafeCall([&] { FControl->Perform(WM_KILLFOCUS, 0, 0); });
}

void TPaintWidget::mousePressEvent(QMouseEvent* e) { FeedMouse(FControl, e); }
void TPaintWidget::mouseReleaseEvent(QMouseEvent* e) { FeedMouse(FControl, e); }
void TPaintWidget::mouseDoubleClickEvent(QMouseEvent* e) { FeedMouse(FControl, e); }
void TPaintWidget::mouseMoveEvent(QMouseEvent* e) { FeedMouse(FControl, e); }

std::unique_ptr<TWidgetBackend> CreatePaintBackend(TWinControl* control) {
  return std::make_unique<TQtWidgetBackend>(control, new TPaintWidget(control));
}
}  // namespace tk
