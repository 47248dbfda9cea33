// Test seam: a control's window as Qt paints it now, children included, copied into a bitmap.
#include <QImage>
#include <QWidget>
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

}  // namespace tk::testing
