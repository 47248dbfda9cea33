#include "SetupCtrls/board/HighlightEffect.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "toolkit/graphics/Bitmap.h"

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

// Where each channel sits in a pixel's 32 bits, whose bytes are blue, green, red, unused.
constexpr bool LittleEndian = std::endian::native == std::endian::little;
constexpr int BlueShift = LittleEndian ? 0 : 24;
constexpr int GreenShift = LittleEndian ? 8 : 16;
constexpr int RedShift = LittleEndian ? 16 : 8;
constexpr std::uint32_t UnusedMask = LittleEndian ? 0xFF000000u : 0x000000FFu;

// Rounds to the nearest integer, halves to the even neighbour, as nearbyint does in the default
// rounding mode, without its call (which saves and restores the floating-point environment) three
// times a pixel. Adding 1.5 * 2^23 leaves no fraction bits, so the sum itself rounds; the
// subtraction is exact. Holds for |value| < 2^22, far beyond the bytes blended here.
float RoundHalfEven(float value) {
  constexpr float shift = 12582912.0f;
  const float shifted = value + shift;
  return shifted - shift;
}

// One channel of a pixel blended towards colour; the result lies in 0..255 since k + w is 1.
std::uint32_t Blend(float picture, float colour, float k, float w) {
  const float kept = picture * k;
  const float added = colour * w;
  const float sum = kept + added;
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(RoundHalfEven(sum)));
}

struct TTint {
  float Strength, Blue, Green, Red;
};

// The pixel tinted for its squared radius d: a light inner disc, a ring whose weight falls off
// from 0.875 of the half-axes (in ring mode doubled, its core folded back and blended from
// white), nothing on or outside the ellipse. Both sides of every choice are computed and one is
// kept, so that a row of pixels is one straight loop the compiler can vectorise; the ring mode
// is a parameter of the template, as a choice on it made per pixel stops that. Every step is
// stored as a float on purpose: the looks must come out byte for byte the same whatever the
// compiler would otherwise keep in registers. Inlined always: a call would stop the loops over
// the row (two, see below) from being vectorised, and the inliner judges it too large for two.
template <bool RingMode>
[[gnu::always_inline]] inline std::uint32_t Tinted(std::uint32_t pixel, float d, const TTint& tint) {
  const float r = std::sqrt(d);
  const float offset = std::fabs(r - 0.875f);
  const float spread = 8.0f * offset;
  const float ring = 1.0f - spread;
  const float doubled = 2.0f * ring;
  const float folded = 2.0f - doubled;
  const bool inner = d < InnerDisc;
  const bool core = doubled > 1.0f;
  const float ringWeight = RingMode ? (core ? folded : doubled) : ring;
  const float weight = inner ? InnerWeight : ringWeight;
  const bool toWhite = RingMode & core & !inner;
  const float w = weight * tint.Strength;
  const float k = 1.0f - w;
  const float b = toWhite ? 255.0f : static_cast<float>((pixel >> BlueShift) & 0xFF);
  const float g = toWhite ? 255.0f : static_cast<float>((pixel >> GreenShift) & 0xFF);
  const float red = toWhite ? 255.0f : static_cast<float>((pixel >> RedShift) & 0xFF);
  const std::uint32_t tinted = Blend(b, tint.Blue, k, w) << BlueShift | Blend(g, tint.Green, k, w) << GreenShift |
                               Blend(red, tint.Red, k, w) << RedShift | (pixel & UnusedMask);
  return d < 1.0f ? tinted : pixel;
}

// The squared radius of column x in a row whose squared vertical offset is vv.
[[gnu::always_inline]] inline float SquaredRadius(int x, float sx, float vv) {
  const float xs = static_cast<float>(x) * sx;
  const float u = xs - 1.0f;
  return u * u + vv;
}

template <bool RingMode>
[[gnu::always_inline]] inline void TintPixel(std::uint8_t* row, int x, float sx, float vv, const TTint& tint) {
  std::uint32_t pixel;
  std::memcpy(&pixel, row + 4 * x, 4);
  pixel = Tinted<RingMode>(pixel, SquaredRadius(x, sx, vv), tint);
  std::memcpy(row + 4 * x, &pixel, 4);
}

// A pixel of the inner disc, where the weight is w whatever the radius: the same blend as
// Tinted's without the ring's steps.
[[gnu::always_inline]] inline void TintInnerPixel(std::uint8_t* row, int x, float k, float w, const TTint& tint) {
  std::uint32_t pixel;
  std::memcpy(&pixel, row + 4 * x, 4);
  pixel = Blend(static_cast<float>((pixel >> BlueShift) & 0xFF), tint.Blue, k, w) << BlueShift |
          Blend(static_cast<float>((pixel >> GreenShift) & 0xFF), tint.Green, k, w) << GreenShift |
          Blend(static_cast<float>((pixel >> RedShift) & 0xFF), tint.Red, k, w) << RedShift | (pixel & UnusedMask);
  std::memcpy(row + 4 * x, &pixel, 4);
}

// At -O2 the compiler vectorises a loop only when its count is a known multiple of its vector's
// width: pixels go in blocks of a fixed number, the last few one at a time through the same code.
constexpr int PixelsPerBlock = 8;

// One row of columns pixels whose squared vertical offset is vv. Along a row the squared radius
// falls and then rises, so the pixels inside the ellipse lie in one run, and those of its inner
// disc in one run within it: the inner disc's whole blocks take the short blend, the ring and
// what is left of the disc the whole formula, in blocks that may reach over pixels outside the
// ellipse (which it leaves as they are) as far as the row goes.
template <bool RingMode>
[[gnu::always_inline]] inline void TintRow(std::uint8_t* row, int columns, float sx, float vv, const TTint& tint) {
  int first = 0, end = columns;
  while (first < end && SquaredRadius(first, sx, vv) >= 1.0f) ++first;
  while (end > first && SquaredRadius(end - 1, sx, vv) >= 1.0f) --end;
  int innerFirst = first, innerEnd = end;
  while (innerFirst < innerEnd && SquaredRadius(innerFirst, sx, vv) >= InnerDisc) ++innerFirst;
  while (innerEnd > innerFirst && SquaredRadius(innerEnd - 1, sx, vv) >= InnerDisc) --innerEnd;

  const float innerW = InnerWeight * tint.Strength;
  const float innerK = 1.0f - innerW;
  const int innerBlocks = (innerEnd - innerFirst) / PixelsPerBlock;
  for (int block = 0; block < innerBlocks; ++block)
    for (int i = 0; i < PixelsPerBlock; ++i)
      TintInnerPixel(row, innerFirst + PixelsPerBlock * block + i, innerK, innerW, tint);

  int left = innerFirst;
  while (left > first && left >= PixelsPerBlock) {
    left -= PixelsPerBlock;
    for (int i = 0; i < PixelsPerBlock; ++i) TintPixel<RingMode>(row, left + i, sx, vv, tint);
  }
  for (int x = first; x < left; ++x) TintPixel<RingMode>(row, x, sx, vv, tint);

  int right = innerFirst + PixelsPerBlock * innerBlocks;
  for (; right < end && right + PixelsPerBlock <= columns; right += PixelsPerBlock)
    for (int i = 0; i < PixelsPerBlock; ++i) TintPixel<RingMode>(row, right + i, sx, vv, tint);
  for (int x = right; x < end; ++x) TintPixel<RingMode>(row, x, sx, vv, tint);
}

// The ellipse's rows: lastY + 1 rows of columns pixels, at scales sx and sy. Compiled twice, the
// loops inlined into each: for processors with AVX2, chosen when the program is loaded, and for
// any other. The AVX2 build works on eight pixels at a time and, being encoded as AVX, is spared
// what SSE instructions cost after the drawing code that runs just before it has left the vector
// registers' upper halves in use (about four times as long, measured). Internal: Clang calls such
// a function from another file only if every declaration there carries the attribute too. The
// tint comes by value, as the compiler would have to assume the pixels' stores could change it.
[[gnu::target_clones("avx2", "default")]] void TintEllipse(TBitmap& bitmap, int columns, int lastY, float sx, float sy,
                                                           bool ringMode, const TTint tint) {
  for (int y = 0; y <= lastY; ++y) {
    const float ys = static_cast<float>(y) * sy;
    const float v = ys - 1.0f;
    const float vv = v * v;
    // Adding a column's square never makes the sum smaller: such a row has no pixel inside.
    if (vv >= 1.0f) continue;
    if (ringMode)
      TintRow<true>(bitmap.ScanLine(y), columns, sx, vv, tint);
    else
      TintRow<false>(bitmap.ScanLine(y), columns, sx, vv, tint);
  }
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
  const TTint tint{strength, static_cast<float>(GetBValue(color)), static_cast<float>(GetGValue(color)),
                   static_cast<float>(GetRValue(color))};
  TintEllipse(bitmap, lastX + 1, lastY, sx, sy, ringMode, tint);
}
