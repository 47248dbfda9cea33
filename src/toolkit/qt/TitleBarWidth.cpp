// Implemented: the width for the title bar of Qt's default Wayland decorations, which centres the
// caption on the window as measured in the application's font, draws it 14 pixels high, and
// clips it to the part between the icon and the minimise, maximise and close buttons, without
// eliding it.
// Missing: other decoration plugins' layouts (QT_WAYLAND_DECORATION).
#include "toolkit/qt/TitleBarWidth.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <cmath>

namespace tk {

namespace {
// What the decoration keeps free of the caption: from the window's left edge the frame and the
// icon, from its right edge the three buttons and the frame.
constexpr double LeftPart = 35, RightPart = 77;
constexpr int CaptionPixelSize = 14;
// Rounding of the glyph positions.
constexpr double Slack = 2;
}  // namespace

int TitleBarLeastWidth(const QWindow& window) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return 0;
  // Server-side decorations leave the window no frame of its own.
  if (window.frameMargins().top() <= 0 || window.title().isEmpty()) return 0;
  const QFont measured = QGuiApplication::font();
  QFont drawn = measured;
  drawn.setPixelSize(CaptionPixelSize);
  const double centred = QFontMetricsF(measured).horizontalAdvance(window.title());
  const double shown = QFontMetricsF(drawn).horizontalAdvance(window.title());
  // The caption starts at the middle less half its measured width and runs its drawn width.
  const double forRight = 2 * (RightPart + shown - centred / 2);
  const double forLeft = 2 * LeftPart + centred;
  const QMargins frame = window.frameMargins();
  return static_cast<int>(std::ceil(std::max(forRight, forLeft) + Slack)) - frame.left() - frame.right();
}

}  // namespace tk
