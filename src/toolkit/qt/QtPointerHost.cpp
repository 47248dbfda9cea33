// Implemented: the form at a screen point, the pointer position with a test override, both
// answered from the pointer's last event while it is over a window of ours, and the test call
// that moves the pointer.
// Missing: nothing the program uses.
#include "toolkit/qt/QtPointerHost.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Pointer.h"
#include "toolkit/windowing/PointerRouter.h"
#include "toolkit/windowing/Testing.h"

namespace tk {

namespace {
std::optional<TPoint>& CursorOverride() {
  static std::optional<TPoint> pos;
  return pos;
}

// What the window system last said of the pointer: the top-level window of ours it is in (none
// before the first window appears, and once it left them all) and where it was then, in screen
// coordinates. The display server sends a window an enter event also when the window appears,
// moves or is uncovered under a still pointer, and a leave event when it goes, so this stays
// true without asking.
struct TPointerSighting {
  QPointer<QWindow> Window;
  QPoint Global;
};

TPointerSighting& Sighting() {
  static TPointerSighting sighting;
  return sighting;
}

// The window of the sighting, while it is still up.
QWindow* SightedWindow() {
  const TPointerSighting& sighting = Sighting();
  return sighting.Window && sighting.Window->isVisible() ? sighting.Window.data() : nullptr;
}

}  // namespace

void TQtPointerHost::NotePointerEvent(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QWindow*>(watched);
  if (!window) return;
  TPointerSighting& sighting = Sighting();
  switch (event->type()) {
    case QEvent::Enter:
      sighting = {window, static_cast<QEnterEvent*>(event)->globalPosition().toPoint()};
      break;
    case QEvent::Leave:
      if (sighting.Window == window) sighting.Window = nullptr;
      break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      // While a button is held the window that took the press gets the moves, also outside it.
      const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      const bool inside = window->geometry().contains(global);
      sighting = {inside ? window : nullptr, global};
      break;
    }
    default:
      break;
  }
}

bool GetCursorPos(TPoint* point) {
  if (!point) return false;
  if (CursorOverride()) {
    *point = *CursorOverride();
  } else if (SightedWindow()) {
    *point = {Sighting().Global.x(), Sighting().Global.y()};
  } else {
    QPoint p = QCursor::pos();
    *point = {p.x(), p.y()};
  }
  return true;
}

TCustomForm* TQtPointerHost::FormAt(TPoint screenPos) const {
  const QPoint at(screenPos.X, screenPos.Y);
  QWidget* top = nullptr;
  if (QWindow* window = SightedWindow(); window && !CursorOverride() && at == Sighting().Global) {
    // The window the pointer is in; its widget, for a window of the program's widgets.
    for (QWidget* candidate : QApplication::topLevelWidgets())
      if (candidate->windowHandle() == window) top = candidate;
  } else {
    top = QApplication::topLevelAt(at);
  }
  auto* form = dynamic_cast<TCustomForm*>(ControlOfWidget(top));
  // An open menu hangs below its form's widgets but is a window of its own, above the form.
  if (!form || QtBackendOf(form)->Widget() != top) return nullptr;
  return form;
}

bool TQtPointerHost::PointerMayBeOverForm() const { return CursorOverride() || SightedWindow(); }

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
