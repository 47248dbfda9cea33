#pragma once
// Conversions between the toolkit's value types and Qt's, in one place so that every file on
// the Qt side converts the same way.

#include <QColor>
#include <QRect>

#include "toolkit/base/Types.h"

namespace tk {

// System colours become the RGB value they stand for.
inline QColor ToQColor(TColor color) {
  const TColor c = ColorToRGB(color);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

inline TRect ToTRect(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }

}  // namespace tk
