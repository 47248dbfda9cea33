#include "toolkit/Types.h"

#include <algorithm>

namespace tk {

namespace {
// The fixed look of the system colours the program uses; the desktop theme does not leak in.
TColor SystemColor(std::uint32_t index) {
  switch (index) {
    case clScrollBar & 0xFF:
      return RGB(200, 200, 200);
    case clWindow & 0xFF:
      return clWhite;
    case clBtnFace & 0xFF:
      return RGB(240, 240, 240);
    case clBtnShadow & 0xFF:
      return RGB(160, 160, 160);
    case clGrayText & 0xFF:
      return RGB(109, 109, 109);
    case clBtnHighlight & 0xFF:
      return clWhite;
    case clInfoBk & 0xFF:
      return RGB(255, 255, 225);
    default:
      return clBlack;  // clBackground, clWindowText, clBtnText and the ones we never use
  }
}
}  // namespace

TColor ColorToRGB(TColor c) { return (c & 0x80000000u) ? SystemColor(c & 0xFF) : c; }

// An empty intersection is the zero rectangle, so callers can test it with IsEmpty alone.
TRect IntersectRect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  return r.IsEmpty() ? TRect{} : r;
}

TRect OffsetRect(const TRect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

}  // namespace tk
