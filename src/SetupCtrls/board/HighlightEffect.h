#pragma once
// The tint that a highlight circle lays over the photograph, and the colour and strengths of
// each kind of circle. Computed in single precision with halves rounded to even and without
// fused multiply-adds (see CMakeLists.txt), so every machine produces the same bytes.

#include <cstdint>

#include "toolkit/base/Types.h"

namespace tk {
class TBitmap;
}

// The kind of a circle: it fixes the colour and the menu group.
enum THighlightType : std::uint8_t { htOptions = 0, htSettings = 1, htCalibration = 2 };

// A kind's colour and the strengths of its three looks: resting, under the pointer, and under
// the pointer with its popup active.
struct TKindLook {
  tk::TColor Color;
  float Normal;
  float Hot;
  float Bright;
};

TKindLook LookOf(THighlightType kind);

// Tints the ellipse inscribed in (0, 0)-(maxX, maxY) of the bitmap towards colour: a light
// inner disc and a ring that peaks at 0.875 of the half-axes; in ring mode the ring's core
// blends to white. Pixels outside the ellipse are left alone.
void ApplyHighlightEffect(tk::TBitmap& bitmap, int maxX, int maxY, bool ringMode, tk::TColor color, float strength);
