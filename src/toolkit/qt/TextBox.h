#pragma once
// What the Qt text boxes behind TMemo and TRichEdit share: scroll bars and background.

#include <QAbstractScrollArea>

#include "toolkit/Types.h"
#include "toolkit/qt/Conversions.h"

namespace tk {

inline void SetTextBoxScrollBars(QAbstractScrollArea* box, TScrollStyle style) {
  bool vertical = style == ssVertical || style == ssBoth;
  bool horizontal = style == ssHorizontal || style == ssBoth;
  box->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

inline void SetTextBoxColor(QAbstractScrollArea* box, TColor color) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, ToQColor(color));
  box->setPalette(p);
}

}  // namespace tk
