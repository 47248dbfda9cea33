// Line plotter for one-pixel pens.
// Implemented: Bresenham lines without their end point, clipped; solid, dash, dot, dash-dot and
//   dash-dot-dot patterns counted in pixels.
// Missing: wide pens (the canvas hands those to QPainter).

#include "toolkit/qt/LinePlotter.h"

#include <cstdlib>

#include "toolkit/qt/Conversions.h"

namespace tk {

namespace {
// The rhythms of the Windows cosmetic pen styles, in pixels.
constexpr int Dash[] = {18, 6, 0};
constexpr int Dot[] = {3, 3, 0};
constexpr int DashDot[] = {9, 6, 3, 6, 0};
constexpr int DashDotDot[] = {9, 3, 3, 3, 3, 3, 0};

const int* PatternOf(TPenStyle style) {
  switch (style) {
    case psDash:
      return Dash;
    case psDot:
      return Dot;
    case psDashDot:
      return DashDot;
    case psDashDotDot:
      return DashDotDot;
    default:
      return nullptr;
  }
}

int PatternLength(const int* pattern) {
  int length = 0;
  for (; *pattern; ++pattern) length += *pattern;
  return length;
}

// Whether the step-th pixel of the pattern is drawn: even runs are on, odd runs off.
bool PatternOn(const int* pattern, int step) {
  step %= PatternLength(pattern);
  for (int run = 0;; ++run) {
    if (step < pattern[run]) return run % 2 == 0;
    step -= pattern[run];
  }
}
}  // namespace

TLinePlotter::TLinePlotter(const TCanvasSurface& surface, TColor color, TPenStyle style)
    : FSurface(surface), FClip(DeviceClip(surface)), FColor(ToQColor(color).rgb()), FPattern(PatternOf(style)) {}

void TLinePlotter::Line(QPoint from, QPoint to) {
  const int dx = std::abs(to.x() - from.x()), sx = from.x() < to.x() ? 1 : -1;
  const int dy = -std::abs(to.y() - from.y()), sy = from.y() < to.y() ? 1 : -1;
  int error = dx + dy;
  QPoint p = from;
  while (p != to) {
    Plot(p);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.rx() += sx;
    }
    if (twice <= dx) {
      error += dx;
      p.ry() += sy;
    }
  }
}

void TLinePlotter::Frame(const QRect& r) {
  if (r.isEmpty()) return;
  // A rectangle one pixel thin is a single line; the four sides would leave a 1 x 1 one empty.
  if (r.width() == 1) return Line(r.topLeft(), QPoint(r.left(), r.bottom() + 1));
  if (r.height() == 1) return Line(r.topLeft(), QPoint(r.right() + 1, r.top()));
  Line(r.topLeft(), r.topRight());
  Line(r.topRight(), r.bottomRight());
  Line(r.bottomRight(), r.bottomLeft());
  Line(r.bottomLeft(), r.topLeft());
}

void TLinePlotter::Plot(QPoint p) {
  const bool on = !FPattern || PatternOn(FPattern, FStep);
  ++FStep;
  if (!on) return;
  const QRect pixel = DeviceRect(FSurface, QRect(FSurface.Origin + p, QSize(1, 1))) & FClip;
  for (int y = pixel.top(); y <= pixel.bottom(); ++y)
    for (int x = pixel.left(); x <= pixel.right(); ++x) FSurface.Image->setPixel(x, y, FColor);
}

}  // namespace tk
