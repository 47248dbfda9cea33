// Implemented: the style's own text area of a button, as it lays out the caption when painting.
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "toolkit/controls/TextFit.h"
#include "toolkit/qt/FontSubstitution.h"

namespace tk {

int NativeTextShortfall(TNativeTextBox box, const std::string& caption, const TFont& font, int width, int height) {
  if (caption.empty()) return 0;
  QStyleOptionButton option;
  option.rect = QRect(0, 0, width, height);
  option.text = QString::fromStdString(caption);
  option.fontMetrics = QFontMetrics(MakeQFont(font));
  option.state = QStyle::State_Enabled;
  option.direction = QApplication::layoutDirection();
  const QStyle::SubElement area =
      box == TNativeTextBox::PushButton ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents;
  const QRect text = QApplication::style()->subElementRect(area, &option, nullptr);
  const int needed = option.fontMetrics.size(Qt::TextShowMnemonic, option.text).width();
  return std::max(0, needed - text.width());
}

}  // namespace tk
