#include "toolkit/qt/ShortCutKeys.h"

#include "toolkit/windowing/Messages.h"

namespace tk {

int QtKeyOf(unsigned key) {
  // Letters and digits are the same codes in both.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<int>(key);
  if (key >= VK_F1 && key <= VK_F24) return Qt::Key_F1 + static_cast<int>(key - VK_F1);
  switch (key) {
    case VK_TAB:
      return Qt::Key_Tab;
    case VK_RETURN:
      return Qt::Key_Return;
    case VK_ESCAPE:
      return Qt::Key_Escape;
    case VK_SPACE:
      return Qt::Key_Space;
    case VK_LEFT:
      return Qt::Key_Left;
    case VK_UP:
      return Qt::Key_Up;
    case VK_RIGHT:
      return Qt::Key_Right;
    case VK_DOWN:
      return Qt::Key_Down;
    default:
      return 0;
  }
}

QKeySequence KeySequenceOf(TShortCut shortCut) {
  const int key = QtKeyOf(shortCut & 0xFF);
  if (key == 0) return {};
  Qt::KeyboardModifiers modifiers;
  if (shortCut & scShift) modifiers |= Qt::ShiftModifier;
  if (shortCut & scCtrl) modifiers |= Qt::ControlModifier;
  if (shortCut & scAlt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

}  // namespace tk
