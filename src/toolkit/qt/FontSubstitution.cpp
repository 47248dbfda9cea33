// Font substitution.
// Implemented: the Windows families the program names, mapped to Debian's DejaVu and Liberation
//   fonts; size in points at 96 dpi; bold, italic, underline, strike-out.
// Missing: charsets (Qt picks glyphs by Unicode), fonts given by negative Height alone.

#include "toolkit/qt/FontSubstitution.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tk {

namespace {
struct TSubstitution {
  std::string_view WindowsName;
  const char* Family;
};

// MS Sans Serif goes to Liberation Sans: at 8 points its narrow metrics fit the layouts designed
// for the Windows font, where DejaVu Sans runs about 15% wider and a pixel taller.
constexpr TSubstitution Substitutions[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

}  // namespace

QString SubstitutedFamily(const std::string& windowsName) {
  for (const TSubstitution& s : Substitutions)
    if (s.WindowsName == windowsName) return QString::fromLatin1(s.Family);
  return QString::fromStdString(windowsName);
}

int PointsToPixels(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

QFont MakeQFont(const TFont& font) {
  QFont result(SubstitutedFamily(font.Name()));
  result.setPixelSize(PointsToPixels(font.Size()));
  const TFontStyles style = font.Style();
  result.setBold(style.Contains(fsBold));
  result.setItalic(style.Contains(fsItalic));
  result.setUnderline(style.Contains(fsUnderline));
  result.setStrikeOut(style.Contains(fsStrikeOut));
  return result;
}

}  // namespace tk
