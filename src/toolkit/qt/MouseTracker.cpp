// Implemented: hit-testing from the top-level window under the pointer down through windowed and
// windowless children (topmost sibling first); enter/leave notifications when the control under
// the pointer changes; a test override of the pointer position.
// Missing: nothing the program uses.
#include "toolkit/qt/MouseTracker.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <optional>

#include "toolkit/Form.h"
#include "toolkit/Testing.h"
#include "toolkit/WinControl.h"
#include "toolkit/qt/QtWidgetBackend.h"

namespace tk {

namespace {
TControlRef& MouseControl() {
  static TControlRef control;
  return control;
}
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

TControl* FindControlAtScreen(TPoint screenPos) {
  QWidget* top = QApplication::topLevelAt(QPoint(screenPos.X, screenPos.Y));
  auto* form = dynamic_cast<TCustomForm*>(ControlOfWidget(top));
  if (!form || !form->Visible() || !form->Enabled()) return nullptr;
  TWinControl* container = form;
  TControl* found = form;
  TPoint p = form->ScreenToClient(screenPos);
  if (!PtInRect(form->ClientRect(), p)) return form;
  while (container) {
    TControl* child = container->ControlAtPos(p, false, true);
    if (!child) break;
    found = child;
    p = {p.X - child->Left(), p.Y - child->Top()};
    container = dynamic_cast<TWinControl*>(child);
  }
  return found;
}

void UpdateMouseControl() {
  TPoint pos;
  GetCursorPos(&pos);
  TControl* now = FindControlAtScreen(pos);
  TControl* before = MouseControl().Get();
  if (now == before) return;
  MouseControl() = now ? now->Ref() : TControlRef();
  // The enter handler may free the old control's window, so hold it by reference.
  TControlRef nowRef = MouseControl();
  if (before) before->Perform(CM_MOUSELEAVE, 0, 0);
  if (TControl* target = nowRef.Get()) target->Perform(CM_MOUSEENTER, 0, 0);
}

namespace testing {
void SetCursorPos(std::optional<TPoint> pos) { CursorOverride() = pos; }

void MovePointer(TPoint pos) {
  CursorOverride() = pos;
  UpdateMouseControl();
}
}  // namespace testing

}  // namespace tk
