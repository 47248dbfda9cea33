#include "SetupCtrls/HighlightEffect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "toolkit/Bitmap.h"

using namespace tk;

TKindLook LookOf(THighlightType kind) {
  switch (kind) {
    case htOptions:
      return {clBlue, 0.25f, 0.5f, 1.0f};
    case htCalibration:
      return {clRed, 0.5f, 0.75f, 1.0f};
    case htSettings:
      break;
  }
  return {clYellow, 0.5f, 0.75f, 1.0f};
}

namespace {

// Squared radius below which a pixel lies in the inner disc, where the weight is constant.
constexpr float InnerDisc = 0.5929f;
constexpr float InnerWeight = 0.16f;

// Weight of the circle's colour at squared radius d in the ring (InnerDisc <= d < 1), before the
// strength applies; in ring mode the pixel may turn white first. Every step is stored as a float on purpose: the looks
// must come out byte for byte the same whatever the compiler would otherwise keep in registers.
float RingWeight(float d, bool ringMode, bool& toWhite) {
  toWhite = false;
  const float r = std::sqrt(d);
  const float offset = std::fabs(r - 0.875f);
  const float spread = 8.0f * offset;
  float w = 1.0f - spread;
  if (!ringMode) return w;
  w = 2.0f * w;
  if (w > 1.0f) {
    toWhite = true;
    w = 2.0f - w;
  }
  return w;
}

// Rounds to the nearest integer, halves to the even neighbour, as nearbyint does in the default
// rounding mode, without its call (which saves and restores the floating-point environment) three
// times a pixel. Adding 1.5 * 2^23 leaves no fraction bits, so the sum itself rounds; the
// subtraction is exact. Holds for |value| < 2^22, far beyond the bytes blended here.
float RoundHalfEven(float value) {
  constexpr float shift = 12582912.0f;
  const float shifted = value + shift;
  return shifted - shift;
}

std::uint8_t Blend(float picture, float colour, float k, float w) {
  const float kept = picture * k;
  const float added = colour * w;
  const float sum = kept + added;
  return static_cast<std::uint8_t>(RoundHalfEven(sum));
}

// Inside the inner disc the weight is the same for every pixel, so each channel's blend depends
// on the picture's byte alone and is looked up.
using TBlendTable = std::array<std::uint8_t, 256>;

TBlendTable BlendTable(float colour, float k, float w) {
  TBlendTable table;
  for (int byte = 0; byte < 256; ++byte) table[byte] = Blend(static_cast<float>(byte), colour, k, w);
  return table;
}

}  // namespace

void ApplyHighlightEffect(TBitmap& bitmap, int maxX, int maxY, bool ringMode, TColor color, float strength) {
  // An ellipse one pixel wide or high has no inside: the scale would divide by zero, so such a
  // bitmap stays as it is.
  if (maxX <= 0 || maxY <= 0) return;
  const int lastX = std::min(maxX, bitmap.Width() - 1);
  const int lastY = std::min(maxY, bitmap.Height() - 1);
  if (lastX < 0 || lastY < 0) return;
  const float sx = 2.0f / static_cast<float>(maxX);
  const float sy = 2.0f / static_cast<float>(maxY);
  const float red = GetRValue(color), green = GetGValue(color), blue = GetBValue(color);
  // Each column's share of the squared radius is the same on every row.
  std::vector<float> columnSquares(static_cast<std::size_t>(lastX) + 1);
  for (int x = 0; x <= lastX; ++x) {
    const float xs = static_cast<float>(x) * sx;
    const float u = xs - 1.0f;
    columnSquares[static_cast<std::size_t>(x)] = u * u;
  }
  const float innerW = InnerWeight * strength;
  const float innerK = 1.0f - innerW;
  const TBlendTable innerBlue = BlendTable(blue, innerK, innerW);
  const TBlendTable innerGreen = BlendTable(green, innerK, innerW);
  const TBlendTable innerRed = BlendTable(red, innerK, innerW);
  for (int y = 0; y <= lastY; ++y) {
    const float ys = static_cast<float>(y) * sy;
    const float v = ys - 1.0f;
    const float vv = v * v;
    // Adding a column's square never makes the sum smaller: such a row has no pixel inside.
    if (vv >= 1.0f) continue;
    std::uint8_t* pixel = bitmap.ScanLine(y);
    for (int x = 0; x <= lastX; ++x, pixel += 4) {
      const float d = columnSquares[static_cast<std::size_t>(x)] + vv;
      if (d >= 1.0f) continue;
      if (d < InnerDisc) {
        pixel[0] = innerBlue[pixel[0]];
        pixel[1] = innerGreen[pixel[1]];
        pixel[2] = innerRed[pixel[2]];
        continue;
      }
      bool toWhite = false;
      const float weight = RingWeight(d, ringMode, toWhite);
      const float w = weight * strength;
      const float k = 1.0f - w;
      const float b = toWhite ? 255.0f : pixel[0];
      const float g = toWhite ? 255.0f : pixel[1];
      const float r = toWhite ? 255.0f : pixel[2];
      pixel[0] = Blend(b, blue, k, w);
      pixel[1] = Blend(g, green, k, w);
      pixel[2] = Blend(r, red, k, w);
    }
  }
}
