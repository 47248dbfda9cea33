#pragma once
// What the system colours (clBtnFace, clWindowText, ...) stand for, and the rule that keeps a
// text readable where a colour fixed by the program meets one of the desktop's.
// The Qt side fills the table from the desktop's palette (qt/DesktopColors.cpp).

#include <array>
#include <cstddef>

#include "toolkit/base/Types.h"

namespace tk {

// One RGB value per system colour, by its number (the low byte of clBtnFace and the like).
constexpr std::size_t kSystemColorCount = 25;
using TSystemColorTable = std::array<TColor, kSystemColorCount>;

// The classic light values: the look when the desktop has no colour scheme of its own.
TSystemColorTable ClassicSystemColors();
// ColorToRGB answers from this table. Controls learn of a change through CM_SYSCOLORCHANGE.
void SetSystemColors(const TSystemColorTable& table);
const TSystemColorTable& SystemColors();

constexpr bool IsSystemColor(TColor c) { return (c & 0x80000000u) != 0; }

// WCAG 2 contrast ratio of two colours (system colours resolved): 1 (the same) to 21 (black
// and white).
double ContrastRatio(TColor a, TColor b);
// WCAG AA for body text.
constexpr double kReadableContrast = 4.5;

// The colour to draw a text of colour text on background: the text's own colour, resolved,
// unless the system colours are the desktop's (not the classic values), one of the two is fixed
// and the other a system colour, and the pair reads worse than kReadableContrast. Then the
// desktop's window text or window colour, whichever reads on the background; when neither does,
// black or white (one of them always does).
TColor ReadableTextColor(TColor text, TColor background);

}  // namespace tk
