// Implemented: the form at a screen point, the pointer position with a test override, and the
// test call that moves the pointer.
// Missing: nothing the program uses.
#include "toolkit/qt/QtPointerHost.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <optional>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Pointer.h"
#include "toolkit/PointerRouter.h"
#include "toolkit/Testing.h"
#include "toolkit/qt/QtWidgetBackend.h"

namespace tk {

namespace {
std::optional<TPoint>& CursorOverride() {
  static std::optional<TPoint> pos;
  return pos;
}
}  // namespace

bool GetCursorPos(TPoint* point) {
  if (!point) return false;
  if (CursorOverride()) {
    *point = *CursorOverride();
  } else {
    QPoint p = QCursor::pos();
    *point = {p.x(), p.y()};
  }
  return true;
}

TCustomForm* TQtPointerHost::FormAt(TPoint screenPos) const {
  QWidget* top = QApplication::topLevelAt(QPoint(screenPos.X, screenPos.Y));
  auto* form = dynamic_cast<TCustomForm*>(ControlOfWidget(top));
  // An open menu hangs below its form's widgets but is a window of its own, above the form.
  if (!form || QtBackendOf(form)->Widget() != top) return nullptr;
  return form;
}

TPoint TQtPointerHost::CursorPos() const {
  TPoint p;
  GetCursorPos(&p);
  return p;
}

namespace testing {
void SetCursorPos(std::optional<TPoint> pos) { CursorOverride() = pos; }

void MovePointer(TPoint pos) {
  CursorOverride() = pos;
  if (Application) Application->Pointer().UpdateMouseControl();
}
}  // namespace testing

}  // namespace tk
