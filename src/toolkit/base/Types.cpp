#include "toolkit/base/Types.h"

#include <algorithm>

#include "toolkit/base/SystemColors.h"

namespace tk {

TColor ColorToRGB(TColor c) {
  if (!IsSystemColor(c)) return c;
  const std::size_t index = c & 0xFF;
  return index < kSystemColorCount ? SystemColors()[index] : clBlack;
}

// An empty intersection is the zero rectangle, so callers can test it with IsEmpty alone.
TRect IntersectRect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  return r.IsEmpty() ? TRect{} : r;
}

TRect OffsetRect(const TRect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

}  // namespace tk
