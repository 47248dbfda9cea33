// Test seams: a control's window as Qt paints it now, children included, copied into a bitmap;
// whether the window system shows a form's window.
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <cstring>

#include "toolkit/Bitmap.h"
#include "toolkit/Testing.h"
#include "toolkit/WinControl.h"
#include "toolkit/qt/QtWidgetBackend.h"

namespace tk::testing {

void GrabControl(TWinControl* control, TBitmap& out) {
  control->HandleNeeded();
  QImage image = QtBackendOf(control)->ClientWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  out.SetSize(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(out.ScanLine(y), image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
}

bool IsExposed(TWinControl* control) {
  const TQtWidgetBackend* backend = QtBackendOf(control);
  const QWindow* window = backend ? backend->Widget()->windowHandle() : nullptr;
  return window && window->isExposed();
}

}  // namespace tk::testing
