#include "toolkit/base/SystemColors.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

TSystemColorTable& Table() {
  static TSystemColorTable table = ClassicSystemColors();
  return table;
}

double Channel(std::uint8_t value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor c) {
  return 0.2126 * Channel(GetRValue(c)) + 0.7152 * Channel(GetGValue(c)) + 0.0722 * Channel(GetBValue(c));
}

}  // namespace

TSystemColorTable ClassicSystemColors() {
  TSystemColorTable t;
  t.fill(clBlack);  // clBackground, clWindowText, clBtnText and the ones we never use
  t[clScrollBar & 0xFF] = RGB(200, 200, 200);
  t[clWindow & 0xFF] = clWhite;
  t[clBtnFace & 0xFF] = RGB(240, 240, 240);
  t[clBtnShadow & 0xFF] = RGB(160, 160, 160);
  t[clGrayText & 0xFF] = RGB(109, 109, 109);
  t[clBtnHighlight & 0xFF] = clWhite;
  t[clInfoBk & 0xFF] = RGB(255, 255, 225);
  return t;
}

void SetSystemColors(const TSystemColorTable& table) { Table() = table; }

const TSystemColorTable& SystemColors() { return Table(); }

double ContrastRatio(TColor a, TColor b) {
  const double la = RelativeLuminance(ColorToRGB(a)), lb = RelativeLuminance(ColorToRGB(b));
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The classic values are the look the program is designed in, pixel for pixel, so with them
// every pair stays as designed. A pair of one kind is left alone too: two system colours are the
// desktop's own pair, two fixed ones the program's design (white on the DIP switch's black
// body). Only where they meet can the desktop's scheme make a text vanish.
TColor ReadableTextColor(TColor text, TColor background) {
  const TColor own = ColorToRGB(text);
  if (SystemColors() == ClassicSystemColors() || IsSystemColor(text) == IsSystemColor(background) ||
      ContrastRatio(own, background) >= kReadableContrast)
    return own;
  for (TColor candidate : {clWindowText, clWindow})
    if (ContrastRatio(candidate, background) >= kReadableContrast) return ColorToRGB(candidate);
  return ContrastRatio(clBlack, background) >= ContrastRatio(clWhite, background) ? clBlack : clWhite;
}

}  // namespace tk
