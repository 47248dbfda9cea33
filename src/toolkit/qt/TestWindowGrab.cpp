// Test seams: a control's window as Qt paints it now, children included, copied into a bitmap;
// whether the window system shows a form's window.
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstring>

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/windowing/Testing.h"
#include "toolkit/windowing/WinControl.h"

namespace tk::testing {

namespace {
// Takes four bytes per pixel, so callers hand in Format_RGB32; going row by row keeps the two
// stride lengths independent.
void CopyInto(const QImage& image, TBitmap& out) {
  out.SetSize(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(out.ScanLine(y), image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
}
}  // namespace

void GrabControl(TWinControl* control, TBitmap& out) {
  control->HandleNeeded();
  CopyInto(QtBackendOf(control)->ClientWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32), out);
}

void GrabControlAt(TWinControl* control, double pixelRatio, TBitmap& out) {
  control->HandleNeeded();
  QWidget* widget = QtBackendOf(control)->ClientWidget();
  // The image is sized in device pixels: a 100 x 50 widget at ratio 1.5 gives 150 x 75, and the
  // ratio set next makes render() scale the widget to fill it.
  QImage image(widget->size() * pixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  // A new QImage is uninitialised; whatever the widget leaves unpainted stays magenta.
  image.fill(Qt::magenta);
  widget->render(&image);
  CopyInto(image, out);
}

void GrabFromScreen(TWinControl* control, TBitmap& out) {
  control->HandleNeeded();
  QWidget* widget = QtBackendOf(control)->Widget();
  widget->show();
  // The result is ignored: after two seconds without exposure the grab goes ahead anyway.
  RunUntil([&] { return IsExposed(control); }, 2000);
  ProcessPendingEvents();
  CopyInto(widget->screen()->grabWindow(widget->winId()).toImage().convertToFormat(QImage::Format_RGB32), out);
}

// False also for a widget without a native window of its own, since windowHandle() is then null.
bool IsExposed(TWinControl* control) {
  const TQtWidgetBackend* backend = QtBackendOf(control);
  const QWindow* window = backend ? backend->Widget()->windowHandle() : nullptr;
  return window && window->isExposed();
}

}  // namespace tk::testing
