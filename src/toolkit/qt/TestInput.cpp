// Test seam: key presses and mouse clicks delivered to widgets as the window system's would be.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/qt/ShortCutKeys.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

namespace tk::testing {

void SendKey(TCustomForm* form, unsigned key, TShiftState shift) {
  Qt::KeyboardModifiers modifiers = shift.Contains(ssShift) ? Qt::ShiftModifier : Qt::NoModifier;
  int qtKey = QtKeyOf(key);
  if (qtKey == 0) throw Exception("SendKey: no such key " + std::to_string(key));
  // Qt names Shift+Tab a key of its own.
  if (key == VK_TAB && shift.Contains(ssShift)) qtKey = Qt::Key_Backtab;
  QString text;
  switch (key) {
    case VK_TAB:
      text = QStringLiteral("\t");
      break;
    case VK_RETURN:
      text = QStringLiteral("\r");
      break;
    case VK_ESCAPE:
      text = QString(QChar(0x1B));
      break;
    case VK_SPACE:
      text = QStringLiteral(" ");
      break;
    default:
      break;
  }
  QPointer<QWidget> window = QtBackendOf(form)->Widget();
  auto focused = [&]() -> QWidget* { return window->focusWidget() ? window->focusWidget() : window.data(); };
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
  QApplication::sendEvent(focused(), &press);
  // The press may have moved the focus or freed the form; the release goes where a real one would.
  if (!window) return;
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
  QApplication::sendEvent(focused(), &release);
}

void ClickWindow(TWinControl* control) {
  QWidget* window = QtBackendOf(control)->Widget();
  // Left of the middle: a check box answers clicks on its box and its text only.
  QPoint inside(std::min(6, window->width() / 2), window->height() / 2);
  QPointer<QWidget> target = window->childAt(inside) ? window->childAt(inside) : window;
  QPointF local = target->mapFrom(window, inside);
  QPointF global = target->mapToGlobal(local);
  // A press focuses the first widget up from the one clicked that takes focus by clicks.
  for (QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget())
    if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
      w->setFocus(Qt::MouseFocusReason);
      break;
    }
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  if (!target) return;
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

}  // namespace tk::testing
