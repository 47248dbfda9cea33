// Procedural "photograph" of the Lumet-S4 card, top view, 600 x 357 pixels.
//
// Everything is painted in floating point at 3x the final size with signed-distance
// shapes (so edges come out anti-aliased), then box-filtered down, given a little lens
// softness, vignetting and sensor grain, and written as a progressive JPEG with libjpeg.
// All randomness comes from integer hashes with fixed seeds, so the output is
// byte-for-byte reproducible.
//
// The two highlight circles of the main window sit over the DIP switch SW1, inside
// (424,128)-(521,233), and over the transceiver U1, inside (80,136)-(265,321); keep those
// two parts centred there when moving anything.
//
// Usage: board_gen OUTDIR ICC_PROFILE
//   writes OUTDIR/board.jpg and OUTDIR/board-picture.txt (the stored picture block as hex).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kOutW = 600;
constexpr int kOutH = 357;
// Raising the factor multiplies memory and time by its square. At 3 the canvas is 1800 x 1071
// samples, and 9 of them average into one output pixel. Shape coordinates are in final pixels, so
// the layout survives a change here. Blur radii do not: they are given in supersamples and would
// need rescaling.
constexpr int kSS = 3;  // supersampling factor
constexpr int kW = kOutW * kSS;
constexpr int kH = kOutH * kSS;
constexpr int kJpegQuality = 92;

// ---------------------------------------------------------------- maths, noise

struct V2 {
    // Positions are in final-image pixels with y pointing down, so a positive y offset moves
    // towards the bottom of the picture. The rotation in stampText and the normals in offsetPath
    // depend on this.
    float x, y;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
inline float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float len(V2 a) { return std::sqrt(dot(a, a)); }

inline float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Smoothstep: 0 up to e0, 1 from e1, with zero slope at both ends so no crease shows. With e0 =
// 0.25, e1 = 0.5 and x = 0.375, t is 0.5 and so is the result. The two edges must differ, because
// their difference is the divisor.
inline float smooth(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}

// Xor-shifts and odd multipliers are all reversible, so two different inputs cannot give the same
// output. Zero maps to zero, which is why Rng adds a constant before hashing its state.
inline uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// Scrambles b together with the seed before combining it with a, so swapping a and b, or changing
// the seed, gives an unrelated value. Negative lattice coordinates are fine: the casts wrap modulo
// 2^32.
inline uint32_t hash3(int a, int b, uint32_t seed) {
    return hash32(static_cast<uint32_t>(a) * 0x9E3779B1U ^ hash32(static_cast<uint32_t>(b) + seed * 0x85EBCA77U));
}
// Uniform in [-1, 1).
inline float hashf(int a, int b, uint32_t seed) { return (hash3(a, b, seed) >> 8) * (2.f / 16777216.f) - 1.f; }

// Blends the hashed values at the four corners of the lattice cell around (x, y). Neighbouring
// cells hash the same shared corners, so the result is continuous, and the eased weights flatten
// its slope at the cell borders. The result stays within -1 to 1. Floor rather than a plain cast
// keeps fx and fy in 0 to 1 for negative coordinates too.
float valueNoise(float x, float y, uint32_t seed) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = x - xi, fy = y - yi;
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = hashf(xi, yi, seed), b = hashf(xi + 1, yi, seed);
    float c = hashf(xi, yi + 1, seed), d = hashf(xi + 1, yi + 1, seed);
    return lerp(lerp(a, b, sx), lerp(c, d, sx), sy);
}
// Sums octaves of halving strength, so the bound is 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375 for four
// octaves and 0.875 for three. Scaling by 2.03 instead of 2 keeps the lattices of successive
// octaves from lining up, and the seed step gives each octave its own pattern.
float fbm(float x, float y, uint32_t seed, int oct = 4) {
    float s = 0, amp = 0.5f;
    for (int i = 0; i < oct; ++i) {
        s += amp * valueNoise(x, y, seed + i * 101);
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return s;
}

struct Rng {
    uint32_t state;
    explicit Rng(uint32_t s) : state(s) {}
    // The new state is also the value returned. Results therefore depend on how many draws came
    // before: adding or removing a call shifts everything drawn later from the same generator.
    uint32_t next() { return state = hash32(state + 0x6D2B79F5U); }
    // Drops the low 8 bits because 24 bits fit a float exactly. The largest result is
    // 16777215/16777216, so 1 itself cannot come out.
    float uni() { return (next() >> 8) * (1.f / 16777216.f); }
    float range(float a, float b) { return a + (b - a) * uni(); }
    // Both ends are included: irange(1, 4) takes next() modulo 4 and adds 1, giving 1, 2, 3 or 4.
    // It needs b >= a, since b = a - 1 would make the modulus zero.
    int irange(int a, int b) { return a + static_cast<int>(next() % static_cast<uint32_t>(b - a + 1)); }
};

// ---------------------------------------------------------------- signed distances
// All in final-image pixel units; negative inside.

inline float sdBox(V2 p, V2 c, V2 half, float r = 0.f) {
    // Shrinks the box by the corner radius, measures to that, then takes the radius off again. For
    // half sizes (5, 3), r = 1 and a point 7 right of the centre, q is (3, -2), the outside length
    // is 3 and the result is 2, the true gap to the edge at 5. At the centre q is (-4, -2), which
    // gives -3. The radius should not exceed the smaller half size.
    V2 q{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r};
    V2 m{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return len(m) + std::min(std::max(q.x, q.y), 0.f) - r;
}
// The corners must be ordered, x0 <= x1 and y0 <= y1. Reversed corners give negative half sizes
// and the shape vanishes, which is why callers with a signed direction apply min and max first.
inline float sdRect(V2 p, float x0, float y0, float x1, float y1, float r = 0.f) {
    return sdBox(p, {(x0 + x1) * .5f, (y0 + y1) * .5f}, {(x1 - x0) * .5f, (y1 - y0) * .5f}, r);
}
inline float sdCircle(V2 p, V2 c, float r) { return len(p - c) - r; }
inline float sdSegment(V2 p, V2 a, V2 b, float r) {
    V2 pa = p - a, ba = b - a;
    // Projects the point onto the line and clamps to the ends, which gives strokes round caps. The
    // floor of 1e-9 lets a and b coincide: h becomes 0 and the segment turns into a disc of radius
    // r. The full stop in the stroke font and the zero-length legs from route rely on that.
    float h = clamp01(dot(pa, ba) / std::max(dot(ba, ba), 1e-9f));
    return len(pa - ba * h) - r;
}

// ---------------------------------------------------------------- colour, canvas

struct Col {
    // Channels run on a 0 to 255 scale but are not clamped while painting. Highlights may go above
    // 255 and grain below 0 until develop() converts to bytes.
    float r, g, b;
};
inline Col operator*(Col c, float s) { return {c.r * s, c.g * s, c.b * s}; }
inline Col operator+(Col a, Col b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Col mix(Col a, Col b, float t) { return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)}; }

struct BBox {
    float x0, y0, x1, y1;
};

struct Canvas {
    // Row-major, interleaved RGB: sample (i, j) starts at float (j * kW + i) * 3. The masks use
    // the same j * kW + i without the factor 3, so one sample index serves both.
    std::vector<float> px = std::vector<float>(static_cast<size_t>(kW) * kH * 3, 0.f);

    // Calls f(i, j, p) for every supersample covering the box (p in final units).
    template <class F>
    void each(BBox b, F f) {
        // Two extra samples on each side leave room for the anti-aliased edge, so callers can pass
        // the exact outline as the box. Clamping to the canvas means shapes may hang over the
        // border. A box lying wholly outside gives an empty loop.
        int i0 = std::max(0, static_cast<int>(std::floor(b.x0 * kSS)) - 2);
        int j0 = std::max(0, static_cast<int>(std::floor(b.y0 * kSS)) - 2);
        int i1 = std::min(kW - 1, static_cast<int>(std::ceil(b.x1 * kSS)) + 2);
        int j1 = std::min(kH - 1, static_cast<int>(std::ceil(b.y1 * kSS)) + 2);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) f(i, j, V2{(i + .5f) / kSS, (j + .5f) / kSS});
    }
    // Paints the shape sd < 0 with colours from shade(p); coverage from the distance.
    template <class SD, class SH>
    void fill(BBox b, SD sd, SH shade, float alpha = 1.f) {
        // Distances are in final pixels, so multiplying by kSS turns the edge into a ramp one
        // supersample wide: sd = 0 covers 0.5, sd = 0.1 covers 0.5 - 0.3 = 0.2, and sd = -1/6 or
        // deeper covers fully. A function that is not a true distance near its outline would give
        // edges that are too hard or too soft. Whatever lies outside the box is cut off.
        each(b, [&](int i, int j, V2 p) {
            float cov = clamp01(0.5f - sd(p) * kSS) * alpha;
            // Leaving early also means shade runs for covered samples and nowhere else, so costly
            // shading is not spent on the rest of the box.
            if (cov <= 0.f) return;
            Col c = shade(p);
            float* d = &px[(static_cast<size_t>(j) * kW + i) * 3];
            d[0] += (c.r - d[0]) * cov;
            d[1] += (c.g - d[1]) * cov;
            d[2] += (c.b - d[2]) * cov;
        });
    }
    template <class SD>
    void fillSolid(BBox b, SD sd, Col c, float alpha = 1.f) {
        fill(b, sd, [c](V2) { return c; }, alpha);
    }
    // The index counts samples, not floats, so it can come straight from a loop over a mask.
    void multiply(size_t idx, float f) {
        px[idx * 3] *= f;
        px[idx * 3 + 1] *= f;
        px[idx * 3 + 2] *= f;
    }
};

// A coverage layer the size of the supersampled canvas.
struct Mask {
    // Values run from 0 to 1. The mask holds strength alone; whoever reads it supplies colour or
    // darkness.
    std::vector<float> v = std::vector<float>(static_cast<size_t>(kW) * kH, 0.f);
    template <class SD>
    void stampMax(Canvas& cv, BBox b, SD sd, float a = 1.f) {
        // Taking the maximum keeps overlapping strokes from adding up. Two half-strength stamps
        // that cross stay at 0.5, so glyph corners and trace joints show no darker blobs.
        cv.each(b, [&](int i, int j, V2 p) {
            float cov = clamp01(0.5f - sd(p) * kSS) * a;
            float& d = v[static_cast<size_t>(j) * kW + i];
            d = std::max(d, cov);
        });
    }
    // Soft shape: fades over `soft` final pixels around the outline (for shadows).
    template <class SD>
    void stampSoft(Canvas& cv, BBox b, SD sd, float soft, float a) {
        // Combines as 1 - (1 - d)(1 - cov), so overlapping shadows deepen without passing 1 and in
        // whatever order they come: 0.6 over 0.6 gives 1 - 0.16 = 0.84. The strength is half of a
        // exactly on the outline, full from `soft` pixels inside, and zero from `soft` pixels
        // outside, so the box has to reach that far.
        cv.each(b, [&](int i, int j, V2 p) {
            float cov = (1.f - smooth(-soft, soft, sd(p))) * a;
            float& d = v[static_cast<size_t>(j) * kW + i];
            d = 1.f - (1.f - d) * (1.f - cov);
        });
    }
    void clear(Canvas& cv, BBox b) {
        cv.each(b, [&](int i, int j, V2) { v[static_cast<size_t>(j) * kW + i] = 0.f; });
    }
    // Separable box blur, radius in supersamples; three passes approximate a gaussian.
    void blur(int r, int passes = 3) {
        // The row pass reads v and writes tmp, then the column pass reads tmp and writes v, so v
        // holds the finished result after each round. The blur covers the entire mask, not a box,
        // and therefore belongs after the last stamp.
        std::vector<float> tmp(v.size());
        for (int pass = 0; pass < passes; ++pass) {
            for (int j = 0; j < kH; ++j) {
                float acc = 0;
                const float* row = &v[static_cast<size_t>(j) * kW];
                auto at = [&](int i) { return row[std::clamp(i, 0, kW - 1)]; };
                // Fills the window for the first sample. From there the loop slides it, adding the
                // sample entering on the right and dropping the one leaving on the left, so the
                // cost does not grow with r. A radius of 12 averages 25 samples, a little over 8
                // final pixels. Clamped lookups repeat the border value past the edges.
                for (int i = -r; i <= r; ++i) acc += at(i);
                for (int i = 0; i < kW; ++i) {
                    tmp[static_cast<size_t>(j) * kW + i] = acc / (2 * r + 1);
                    acc += at(i + r + 1) - at(i - r);
                }
            }
            for (int i = 0; i < kW; ++i) {
                float acc = 0;
                auto at = [&](int j) { return tmp[static_cast<size_t>(std::clamp(j, 0, kH - 1)) * kW + i]; };
                for (int j = -r; j <= r; ++j) acc += at(j);
                for (int j = 0; j < kH; ++j) {
                    v[static_cast<size_t>(j) * kW + i] = acc / (2 * r + 1);
                    acc += at(j + r + 1) - at(j - r);
                }
            }
        }
    }
};

// These four buffers are shared by the painting functions, and nothing guards them, so the order
// of calls in main() is what keeps them consistent.
Canvas canvas;
// Has to be empty whenever a new user starts stamping. Text stamped during the body phase is
// composited at once for this reason.
Mask scratch;   // text and outlines before they are composited
// Filled by routeCopper, then blurred and read by paintBoard. A trace stamped after that would not
// appear.
Mask copper;    // copper under the solder mask
// Used twice: paintBackground puts the card's own shadow here and zeroes it again, then
// applyShadows collects the shadows of the parts.
Mask shadow;    // cast shadows of the parts

// Composites colour through the scratch mask over box b, then clears that part of it.
template <class SH>
void compositeScratch(BBox b, SH shade, float alpha = 1.f) {
    // The box must enclose everything just stamped. Strokes outside it would stay in the mask and
    // turn up in the colour of the next caller that composites over that spot.
    canvas.each(b, [&](int i, int j, V2 p) {
        size_t k = static_cast<size_t>(j) * kW + i;
        float cov = scratch.v[k] * alpha;
        if (cov <= 0.f) return;
        Col c = shade(p);
        float* d = &canvas.px[k * 3];
        d[0] += (c.r - d[0]) * cov;
        d[1] += (c.g - d[1]) * cov;
        d[2] += (c.b - d[2]) * cov;
        scratch.v[k] = 0.f;
    });
}

// ---------------------------------------------------------------- stroke font
// Glyphs on an 8 x 12 grid (y down); every two characters are one point (x, y) with
// digits 0-9 and a-c for 10-12, a space lifts the pen. Silkscreen plotters draw strokes
// like these, so the lettering looks right on a board.

const char* glyph(char ch) {
    // As an example of the coding, 'L' is "000c8c": the pen starts at (0, 0), goes down to (0, 12)
    // and then right to (8, 12). Each stroke needs an even number of digits, because stampText
    // consumes them in pairs. Lower-case letters have no entries.
    switch (ch) {
        case 'A': return "0c0440848c 0787";
        case 'B': return "0c006082846606 66888a6c0c";
        case 'C': return "826020020a2c6c8a";
        case 'D': return "005083895c0c00";
        case 'E': return "80000c8c 0666";
        case 'F': return "80000c 0666";
        case 'G': return "826020020a2c6c8a8757";
        case 'H': return "000c 808c 0686";
        case 'I': return "2060 404c 2c6c";
        case 'J': return "808a6c2c0a";
        case 'K': return "000c 8007 358c";
        case 'L': return "000c8c";
        case 'M': return "0c0046808c";
        case 'N': return "0c008c80";
        case 'O': return "2060828a6c2c0a0220";
        case 'P': return "0c006082846606";
        case 'Q': return "2060828a6c2c0a0220 598c";
        case 'R': return "0c006082846606 468c";
        case 'S': return "82602002042666888a6c2c0a";
        case 'T': return "0080 404c";
        case 'U': return "000a2c6c8a80";
        case 'V': return "004c80";
        case 'W': return "002c466c80";
        case 'X': return "008c 800c";
        case 'Y': return "004680 464c";
        case 'Z': return "00800c8c";
        case '0': return "2060828a6c2c0a0220 1b71";
        case '1': return "2240404c 2c6c";
        case '2': return "02206082840c8c";
        case '3': return "02206082846636 66888a6c2c0a";
        case '4': return "6c600888";
        case '5': return "80000565878a6c2c0a";
        case '6': return "7030030a2c6c8a886606";
        case '7': return "00803c";
        case '8': return "260402206082846626080a2c6c8a8866";
        case '9': return "86260402206082895c1c";
        case '-': return "1676";
        // A repeated point makes a zero-length segment, which sdSegment draws as a round dot. The
        // colon does the same twice.
        case '.': return "4c4c";
        case '/': return "1c70";
        case '+': return "1676 4349";
        case ':': return "4343 4949";
        case '=': return "1474 1878";
        case '(': return "50323a5c";
        case ')': return "30525a3c";
        // An unlisted character draws nothing but still takes up its cell. The blank in a text
        // works this way, as it has no entry of its own.
        default: return "";
    }
}
// Digits sort before letters in ASCII, so one comparison is enough: '7' gives 7 and 'c' gives 12.
inline int gv(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

enum class Align { Left, Center, Right };

// Text of cap height h with its reference point at (x, y) = left/centre/right of the
// baseline-centre line; angle in degrees, counter-clockwise as seen on screen.
float textWidth(const std::string& s, float h) {
    // A cell is 12 units wide while its glyph fills 8, so the last character's 4-unit gap is taken
    // off to centre text properly. "SW1" at height 4.2 has u = 0.35 and width (36 - 4) * 0.35 =
    // 11.2.
    float u = h / 12.f;
    return s.empty() ? 0.f : (s.size() * 12.f - 4.f) * u;
}
// Lays the glyphs out around the reference point, rotates them, and stamps their strokes into the
// scratch mask. Nothing is visible until compositeScratch runs; the returned box, the union of the
// stroke boxes, is what to pass to it. The stroke weight is in final pixels and does not scale
// with h.
BBox stampText(const std::string& s, float x, float y, float h, float weight, Align al, float angleDeg = 0.f) {
    float u = h / 12.f;
    float w = textWidth(s, h);
    float ox = al == Align::Left ? 0.f : (al == Align::Center ? -w / 2 : -w);
    float oy = -h / 2;
    float a = angleDeg * 3.14159265f / 180.f;
    float ca = std::cos(a), sa = std::sin(a);
    // Since y points down, the sign of the sine terms is chosen so that positive angles turn
    // counter-clockwise on screen. At 90 degrees a step along the text, lx = 1, moves one pixel
    // up, so the text reads from bottom to top.
    auto tf = [&](float lx, float ly) { return V2{x + lx * ca + ly * sa, y - lx * sa + ly * ca}; };
    float r = weight * .5f;
    // Starts inside out, so the first stroke box replaces it entirely when the minimum and maximum
    // are taken.
    BBox all{1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t k = 0; k < s.size(); ++k) {
        const char* g = glyph(s[k]);
        float gx = ox + k * 12.f * u;
        std::vector<V2> pts;
        auto flush = [&]() {
            // Draws the pending stroke as a chain of segments. Writing q + 1 < size avoids an
            // unsigned wrap for an empty list, which draws nothing. The extra condition lets a
            // lone point through once, and it becomes a dot.
            for (size_t q = 0; q + 1 < pts.size() || (pts.size() == 1 && q == 0); ++q) {
                V2 a0 = pts[q], b0 = pts.size() == 1 ? pts[q] : pts[q + 1];
                BBox bb{std::min(a0.x, b0.x) - r - 1, std::min(a0.y, b0.y) - r - 1, std::max(a0.x, b0.x) + r + 1,
                        std::max(a0.y, b0.y) + r + 1};
                scratch.stampMax(canvas, bb, [&](V2 p) { return sdSegment(p, a0, b0, r); });
                all = {std::min(all.x0, bb.x0), std::min(all.y0, bb.y0), std::max(all.x1, bb.x1), std::max(all.y1, bb.y1)};
                if (pts.size() == 1) break;
            }
            pts.clear();
        };
        for (const char* c = g; *c;) {
            if (*c == ' ') {
                flush();
                ++c;
                continue;
            }
            pts.push_back(tf(gx + gv(c[0]) * u, oy + gv(c[1]) * u));
            c += 2;
        }
        // The last stroke of a glyph has no space after it, so it must be flushed here or it would
        // be lost.
        flush();
    }
    return all;
}

// ---------------------------------------------------------------- palette, lighting

const Col kMaskBare{20, 76, 42};      // solder mask over bare laminate
const Col kMaskCopper{52, 120, 58};   // solder mask over copper
const Col kSilk{236, 238, 228};
const Col kTin{196, 198, 194};
const Col kGold{222, 174, 78};
const Col kBlackPkg{30, 30, 33};

// Soft box light from the upper left: a broad fall-off plus a diagonal sheen band.
float lightAt(V2 p) {
    // Falls from 1.06 in the top left corner to 0.90 in the bottom right. Shading functions
    // multiply by it, so parts and board darken together across the picture.
    float u = p.x / kOutW, v = p.y / kOutH;
    return 1.06f - 0.16f * (0.6f * u + 0.4f * v);
}
float sheenAt(V2 p) {
    // The band peaks where 0.55x + 0.85y is about 218, a line from roughly (397, 0) down to (0,
    // 257). The noise scales it by 0.5 to 1 so that it does not look ruled.
    float t = (p.x * 0.55f + p.y * 0.85f) / 520.f;
    float band = std::exp(-(t - 0.42f) * (t - 0.42f) / 0.018f);
    float wob = 0.75f + 0.25f * valueNoise(p.x / 90.f, p.y / 90.f, 77);
    return band * wob;
}

// ---------------------------------------------------------------- board outline

constexpr float kBx0 = 26, kBy0 = 8, kBx1 = 591, kBy1 = 326;  // board body
// The tab spans x 205 to 525 and ends at y 350. The finger loops in routeCopper and paintFingers
// take their limits from these values.
constexpr float kTx0 = 205, kTx1 = 525, kTy1 = 350;           // edge-connector tab
// The slots cover x 238 to 243.5 and 474 to 479.5. Fingers are left out within 3 pixels of either.
constexpr float kKey1 = 238, kKey2 = 474;                      // key slots (left x)
constexpr float kKeyW = 5.5f;

// Builds the outline from simple shapes: minimum joins, maximum with a negated distance cuts away.
// The tab starts 4 pixels above the lower edge of the body, so the two overlap and no seam shows.
float sdBoard(V2 p) {
    float body = sdRect(p, kBx0, kBy0, kBx1, kBy1, 2.5f);
    // The tab with chamfered lower corners.
    float tab = sdRect(p, kTx0, kBy1 - 4, kTx1, kTy1, 0.8f);
    // The half-plane cuts 3 pixels off each lower corner at 45 degrees. On the left it is zero at
    // (208, 350) and at (205, 347). The factor 0.7071 below turns the summed offsets back into a
    // true distance, which the edge anti-aliasing needs.
    float ch = (p.y - kTy1) + std::max(kTx0 + 3 - p.x, p.x - (kTx1 - 3));
    tab = std::max(tab, ch * 0.7071f);
    float d = std::min(body, tab);
    for (float k : {kKey1, kKey2}) {
        // Runs 5 pixels past the tab's end, so the slot is open at the bottom and its lower
        // rounding falls off the board. The radius of almost half the width rounds the upper end.
        float slot = sdRect(p, k, 333, k + kKeyW, kTy1 + 5, kKeyW * .5f - 0.01f);
        d = std::max(d, -slot);
    }
    return d;
}

// ---------------------------------------------------------------- copper drawing

void copperSeg(V2 a, V2 b, float w) {
    // Stamps into the mask and paints nothing, so a trace shows only through paintBoard's colour
    // mix.
    float r = w * .5f;
    BBox bb{std::min(a.x, b.x) - r - 1, std::min(a.y, b.y) - r - 1, std::max(a.x, b.x) + r + 1, std::max(a.y, b.y) + r + 1};
    copper.stampMax(canvas, bb, [&](V2 p) { return sdSegment(p, a, b, r); });
}
void copperPath(const std::vector<V2>& pts, float w) {
    // Adjoining segments share a point, and their round caps fill the corner. A list with fewer
    // than two points draws nothing.
    for (size_t i = 0; i + 1 < pts.size(); ++i) copperSeg(pts[i], pts[i + 1], w);
}
// The half strength also keeps traces visible where they cross a pour: stampMax leaves the trace
// at 1 and the pour around it at 0.5.
void copperRect(float x0, float y0, float x1, float y1, float r = 0.5f) {
    // Pours read a little paler than traces: the mask runs thinner over wide copper.
    copper.stampMax(canvas, {x0, y0, x1, y1}, [&](V2 p) { return sdRect(p, x0, y0, x1, y1, r); }, 0.5f);
}

std::vector<V2> vias;
// Stamps the copper land, radius 1.7, and remembers the centre. The hole of radius 0.75 can be
// painted only after the board surface exists, so paintBoard goes through this list later.
void via(V2 c) {
    vias.push_back(c);
    copper.stampMax(canvas, {c.x - 3, c.y - 3, c.x + 3, c.y + 3}, [&](V2 p) { return sdCircle(p, c, 1.7f); });
}

// Orthogonal-then-diagonal route with 45 degree corners: leaves a along `firstAxis`
// (0 = horizontal, 1 = vertical), turns diagonally, and reaches b along the other axis.
std::vector<V2> route(V2 a, V2 b, int firstAxis) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float sx = dx < 0 ? -1.f : 1.f, sy = dy < 0 ? -1.f : 1.f;
    // The diagonal uses up the shorter of the two distances and the straight leg takes the rest.
    // From (0, 0) to (10, 4) with firstAxis 0, c is 4 and the points are (0, 0), (6, 0), (10, 4),
    // (10, 4). Repeated points are normal here and harmless to copperPath, but offsetPath divides
    // by segment length and needs distinct neighbours.
    float c = std::min(std::fabs(dx), std::fabs(dy));
    if (firstAxis == 0) return {a, {b.x - sx * c, a.y}, {b.x, a.y + sy * c}, b};
    return {a, {a.x, b.y - sy * c}, {a.x + sx * c, b.y}, b};
}

// Parallel copies of a polyline, offset by miter joins (45/90 degree corners only).
std::vector<V2> offsetPath(const std::vector<V2>& pts, float off) {
    std::vector<V2> out;
    // Unit vector at right angles to the segment. For a segment running right it points down the
    // screen, so positive offsets lie to the right of the direction of travel.
    auto normal = [](V2 a, V2 b) {
        V2 d = b - a;
        float l = len(d);
        return V2{-d.y / l, d.x / l};
    };
    for (size_t i = 0; i < pts.size(); ++i) {
        V2 n;
        if (i == 0) n = normal(pts[0], pts[1]);
        else if (i + 1 == pts.size()) n = normal(pts[i - 1], pts[i]);
        else {
            V2 n0 = normal(pts[i - 1], pts[i]), n1 = normal(pts[i], pts[i + 1]);
            // Averages the two normals and stretches the result so that both neighbouring segments
            // keep their full spacing through the corner. At a 45 degree bend the dot product is
            // about 0.924 and the corner moves out by 1.08 times the offset; at 90 degrees it is
            // 1.41. A path that doubles straight back has no usable bisector.
            V2 m = n0 + n1;
            float l = len(m);
            m = m * (1.f / l);
            n = m * (1.f / dot(m, n0));
        }
        out.push_back(pts[i] + n * off);
    }
    return out;
}
// Spreads the copies evenly about the centre line. Six traces at pitch 2.6 sit at -6.5, -3.9,
// -1.3, 1.3, 3.9 and 6.5. The centre path needs at least two points.
void bundle(const std::vector<V2>& centre, int n, float pitch, float w, bool viaEnds = false) {
    for (int k = 0; k < n; ++k) {
        auto p = offsetPath(centre, (k - (n - 1) * .5f) * pitch);
        copperPath(p, w);
        if (viaEnds) {
            via(p.front());
            via(p.back());
        }
    }
}

// ---------------------------------------------------------------- draw phases
// Parts register work for each phase so that shadows fall over pins and pads but under
// package bodies, whatever order the parts are declared in.

std::vector<std::function<void()>> phPads, phLow, phShadow, phBody;

// Goes to the scratch mask like the other silk helpers, and paintSilk composites the lot in one
// step. Overlapping lettering and lines therefore keep an even ink density.
void silkLine(V2 a, V2 b, float w = 0.9f) {
    float r = w * .5f;
    BBox bb{std::min(a.x, b.x) - r - 1, std::min(a.y, b.y) - r - 1, std::max(a.x, b.x) + r + 1, std::max(a.y, b.y) + r + 1};
    scratch.stampMax(canvas, bb, [&](V2 p) { return sdSegment(p, a, b, r); });
}
void silkRect(float x0, float y0, float x1, float y1, float w = 0.9f) {
    silkLine({x0, y0}, {x1, y0}, w);
    silkLine({x1, y0}, {x1, y1}, w);
    silkLine({x1, y1}, {x0, y1}, w);
    silkLine({x0, y1}, {x0, y0}, w);
}
void silkText(const std::string& s, float x, float y, float h, Align al = Align::Center, float angle = 0.f) {
    // Strokes are 15 percent of the height but at least 0.8 pixel, a limit that takes effect below
    // a height of about 5.3. Thinner lines would fade away when the picture is reduced.
    stampText(s, x, y, h, std::max(0.8f, h * 0.15f), al, angle);
}
void silkCircle(V2 c, float r, float w = 0.9f) {
    // The absolute difference between distance and radius turns the disc into a ring of width w
    // centred on r.
    scratch.stampMax(canvas, {c.x - r - 2, c.y - r - 2, c.x + r + 2, c.y + r + 2},
                     [&](V2 p) { return std::fabs(len(p - c) - r) - w * .5f; });
}

// Tin-lead finish on a pad: domed, so brighter towards the light, with grain.
Col solderShade(V2 p, V2 c, V2 half, uint32_t seed) {
    // Maps the pad to -1 to 1 in both directions. The lower limit of 0.5 on the half size keeps
    // very narrow pads from blowing up the quotient. The highlight sits at (-0.35, -0.4), up and
    // to the left like the other light effects.
    float u = (p.x - c.x) / std::max(half.x, .5f), v = (p.y - c.y) / std::max(half.y, .5f);
    float dome = clamp01(1.f - 0.5f * (u * u + v * v));
    float hl = std::exp(-((u + .35f) * (u + .35f) + (v + .4f) * (v + .4f)) * 3.f);
    // Hash cells of 1/7 pixel are smaller than the 1/3 pixel sample spacing, so neighbouring
    // samples get independent grain. The other shaders multiply by 6 to 9 for the same effect.
    float g = hashf(static_cast<int>(p.x * 7), static_cast<int>(p.y * 7), seed) * 6.f;
    float l = 0.72f + 0.22f * dome;
    return Col{168 * l + 70 * hl + g, 170 * l + 70 * hl + g, 166 * l + 66 * hl + g};
}
void pad(float x0, float y0, float x1, float y1, float r = 0.3f) {
    // The job runs long after pad() has returned, so it captures by value. The inner lambdas may
    // use references because fill finishes before the job ends. The same pattern applies to the
    // other queued jobs.
    phPads.push_back([=] {
        V2 c{(x0 + x1) * .5f, (y0 + y1) * .5f}, h{(x1 - x0) * .5f, (y1 - y0) * .5f};
        canvas.fill({x0, y0, x1, y1}, [&](V2 p) { return sdRect(p, x0, y0, x1, y1, r); },
                    [&](V2 p) { return solderShade(p, c, h, 5); });
    });
}

void castShadow(std::function<float(V2)> sd, BBox b, float height, float opacity = 0.55f) {
    phShadow.push_back([=] {
        // The shadow falls down and to the right, further and softer for taller parts. A height of
        // 3 gives an offset of (1.65, 2.4) and a softness of 2.25 pixels.
        V2 off{height * 0.55f, height * 0.8f};
        float soft = 0.6f + height * 0.55f;
        // Grown by the softness all round, but by the offset on the right and bottom alone, since
        // the offset is positive for a positive height.
        BBox bb{b.x0 - soft - 1, b.y0 - soft - 1, b.x1 + off.x + soft + 1, b.y1 + off.y + soft + 1};
        shadow.stampSoft(canvas, bb, [&](V2 p) { return sd(p - off); }, soft, opacity);
        // Contact darkening right at the foot of the part.
        shadow.stampSoft(canvas, {b.x0 - 2, b.y0 - 2, b.x1 + 2, b.y1 + 2}, sd, 0.9f, opacity * 0.5f);
    });
}

// Moulded black package top with bevelled edges, grain and a faint gloss.
Col packageShade(V2 p, float x0, float y0, float x1, float y1, float bevel, uint32_t seed) {
    // Finds the nearest edge and, within the bevel, lights it as a slope: top and left bright,
    // right and bottom dark. The exact comparisons are reliable because m is a copy of one of the
    // four distances. In a corner tie the top wins, then left, then bottom.
    float dl = p.x - x0, dr = x1 - p.x, dt = p.y - y0, db = y1 - p.y;
    float m = std::min(std::min(dl, dr), std::min(dt, db));
    float l = 1.f;
    if (m < bevel) {
        if (m == dt) l = 1.55f;
        else if (m == dl) l = 1.35f;
        else if (m == db) l = 0.72f;
        else l = 0.8f;
    }
    float grain = hashf(static_cast<int>(p.x * 9), static_cast<int>(p.y * 9), seed) * 2.5f;
    // A broad diagonal band, strongest where the relative x and y positions add up to 0.6. Being
    // relative to the package, it looks the same on large and small bodies.
    float gloss = 11.f * std::exp(-std::pow(((p.x - x0) / (x1 - x0) + (p.y - y0) / (y1 - y0) - 0.6f), 2.f) * 3.f);
    float lv = lightAt(p);
    return Col{(kBlackPkg.r * l + gloss + grain) * lv, (kBlackPkg.g * l + gloss + grain) * lv,
               (kBlackPkg.b * l + gloss * 1.05f + grain) * lv};
}

// Gull-wing lead seen from above: shoulder catches the light, the bend is dark, the
// foot sits in a solder fillet. t runs from the package (0) to the tip (1).
Col leadShade(float t, float across, uint32_t seed, V2 p) {
    // The first two pieces meet at 1.3 at t = 0.25. At t = 0.5 the brightness jumps from 0.55 to
    // 0.75, which marks where the bend ends and the flat foot begins. Across the width, -1 to 1,
    // the sides drop to 65 percent.
    float l;
    if (t < 0.25f) l = 0.8f + 0.5f * smooth(0.f, 0.2f, t);
    else if (t < 0.5f) l = lerp(1.3f, 0.55f, smooth(0.25f, 0.5f, t));
    else l = lerp(0.75f, 1.0f, smooth(0.5f, 0.9f, t));
    float edge = 1.f - 0.35f * across * across;
    float g = hashf(static_cast<int>(p.x * 8), static_cast<int>(p.y * 8), seed) * 5.f;
    return Col{kTin.r * l * edge + g, kTin.g * l * edge + g, kTin.b * l * edge * 0.98f + g};
}

// One row of leads leaving a package side. dir: 0 left, 1 right, 2 up, 3 down.
void leadRow(int dir, float edge, float c0, float pitch, int n, float leadLen, float leadW) {
    // Here c0 is the centre of the first lead along the side and edge is the coordinate of the
    // package side. The pads, leads and fillets are queued; nothing is drawn yet.
    for (int k = 0; k < n; ++k) {
        float c = c0 + k * pitch;
        float ox = dir == 0 ? -1.f : (dir == 1 ? 1.f : 0.f);
        float oy = dir == 2 ? -1.f : (dir == 3 ? 1.f : 0.f);
        bool horiz = dir < 2;
        // Pad under the foot, slightly longer and wider than the lead.
        float ps = edge + (horiz ? ox : oy) * (leadLen * 0.35f), pe = edge + (horiz ? ox : oy) * (leadLen + 1.6f);
        // Half the pad's width: 0.45 pixel of solder shows on either side of the lead. Lengthwise
        // the pad ends 1.6 pixels past the tip, and routeCopper starts its fan-out traces from
        // that point.
        float pw = leadW * 0.5f + 0.45f;
        if (horiz) pad(std::min(ps, pe), c - pw, std::max(ps, pe), c + pw);
        else pad(c - pw, std::min(ps, pe), c + pw, std::max(ps, pe));
        phLow.push_back([=] {
            // The lead begins 0.6 pixel inside the body, which is painted later and hides the
            // root. For left and up, s1 is smaller than s0: the box sorts them, while the quotient
            // for `along` still runs from 0 at the package to 1 at the tip.
            float s0 = edge - (horiz ? ox : oy) * 0.6f, s1 = edge + (horiz ? ox : oy) * leadLen;
            float hw = leadW * .5f;
            BBox bb = horiz ? BBox{std::min(s0, s1), c - hw, std::max(s0, s1), c + hw}
                            : BBox{c - hw, std::min(s0, s1), c + hw, std::max(s0, s1)};
            auto sd = [&](V2 p) { return sdRect(p, bb.x0, bb.y0, bb.x1, bb.y1, 0.25f); };
            canvas.fill(bb, sd, [&](V2 p) {
                float along = horiz ? (p.x - s0) / (s1 - s0) : (p.y - s0) / (s1 - s0);
                float across = horiz ? (p.y - c) / hw : (p.x - c) / hw;
                return leadShade(along, across, 11, p);
            });
            // Solder fillet at the toe.
            float tx = horiz ? s1 : c, ty = horiz ? c : s1;
            V2 fc{tx + ox * 0.3f, ty + oy * 0.3f};
            V2 fh = horiz ? V2{1.1f, hw + 0.25f} : V2{hw + 0.25f, 1.1f};
            canvas.fill({fc.x - 2, fc.y - 2, fc.x + 2, fc.y + 2},
                        [&](V2 p) { return sdBox(p, fc, fh, std::min(fh.x, fh.y) * 0.9f); },
                        [&](V2 p) { return solderShade(p, fc, fh, 13) * 1.05f; }, 0.9f);
        });
    }
}

// Centres a block of text lines on cy and composites it at once, so it belongs in a body job,
// after the package top is painted. The cx argument counts for centred text and x for the other
// alignments. At least one line is required, because the gap count is size minus one in unsigned
// arithmetic.
void markingText(const std::vector<std::string>& lines, float cx, float cy, float h, float lineGap, float alpha = 0.8f,
                 Align al = Align::Center, float x = 0) {
    float total = lines.size() * h + (lines.size() - 1) * lineGap;
    BBox all{1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t i = 0; i < lines.size(); ++i) {
        // Centre of line i. Four lines of height 5.2 with gaps of 2.86 take 29.38 in total, so the
        // first is centred 14.69 - 2.6 = 12.09 above cy.
        float y = cy - total / 2 + h / 2 + i * (h + lineGap);
        BBox b = stampText(lines[i], al == Align::Center ? cx : x, y, h, std::max(0.55f, h * 0.13f), al);
        all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
    }
    compositeScratch(all, [](V2 p) {
        float g = hashf(static_cast<int>(p.x * 6), static_cast<int>(p.y * 6), 31) * 10.f;
        return Col{150 + g, 152 + g, 150 + g};
    }, alpha);
}

// ---------------------------------------------------------------- parts

void qfp(V2 c, float body, int perSide, float pitch, float leadLen, std::vector<std::string> marking, float markH) {
    // Queues a package in three parts: lead rows on four sides, a shadow, and the body with its
    // marks. The phases put the body on top of the lead roots and of its own shadow.
    float h = body * .5f;
    float x0 = c.x - h, y0 = c.y - h, x1 = c.x + h, y1 = c.y + h;
    // Offset of the first lead, so that the row is centred on its side. With 20 leads at pitch 3.5
    // it is -33.25 and the last lead lands at +33.25. The fan-out in routeCopper uses the same
    // expression.
    float first = -(perSide - 1) * pitch * .5f;
    float lw = pitch * 0.48f;
    leadRow(0, x0, c.y + first, pitch, perSide, leadLen, lw);
    leadRow(1, x1, c.y + first, pitch, perSide, leadLen, lw);
    leadRow(2, y0, c.x + first, pitch, perSide, leadLen, lw);
    leadRow(3, y1, c.x + first, pitch, perSide, leadLen, lw);
    castShadow([=](V2 p) { return sdRect(p, x0, y0, x1, y1, 1.f); }, {x0, y0, x1, y1}, 3.0f, 0.6f);
    phBody.push_back([=] {
        canvas.fill({x0, y0, x1, y1}, [&](V2 p) { return sdRect(p, x0, y0, x1, y1, 1.f); },
                    [&](V2 p) { return packageShade(p, x0, y0, x1, y1, 1.3f, 21); });
        // Pin-1 dimple and the two large mould-ejector marks.
        V2 d1{x0 + body * 0.1f, y0 + body * 0.1f};
        float r1 = body * 0.035f;
        canvas.fill({d1.x - r1 - 1, d1.y - r1 - 1, d1.x + r1 + 1, d1.y + r1 + 1}, [&](V2 p) { return sdCircle(p, d1, r1); },
                    [&](V2 p) {
                        // Positive towards the lower right, and only that half is brightened.
                        // Under light from the upper left this makes the dimple look sunk in. The
                        // ejector marks below use the opposite direction.
                        float s = dot(p - d1, V2{0.6f, 0.8f}) / r1;
                        return Col{14 + 24 * s * s * (s > 0), 14 + 24 * s * s * (s > 0), 16 + 24 * s * s * (s > 0)};
                    });
        for (V2 e : {V2{x1 - body * 0.14f, y1 - body * 0.14f}, V2{x0 + body * 0.14f, y1 - body * 0.14f}}) {
            float re = body * 0.07f;
            canvas.fill({e.x - re - 1, e.y - re - 1, e.x + re + 1, e.y + re + 1}, [&](V2 p) { return sdCircle(p, e, re); },
                        [&](V2 p) {
                            float s = dot(p - e, V2{-0.6f, -0.8f}) / re;
                            float v = 34 + 5 * s;
                            return Col{v, v, v + 2} * lightAt(p);
                        },
                        0.55f);
        }
        markingText(marking, c.x, c.y + body * 0.03f, markH, markH * 0.55f);
    });
}

// Small-outline package; vertical = long axis vertical (leads left and right).
void soic(V2 c, float bodyL, float bodyW, int perSide, float pitch, float leadLen, bool vertical,
          std::vector<std::string> marking, float markH) {
    // Swaps the half sizes for the vertical form, so bodyL stays the side that carries the leads.
    float hx = vertical ? bodyW * .5f : bodyL * .5f, hy = vertical ? bodyL * .5f : bodyW * .5f;
    float x0 = c.x - hx, y0 = c.y - hy, x1 = c.x + hx, y1 = c.y + hy;
    float first = -(perSide - 1) * pitch * .5f;
    float lw = pitch * 0.42f;
    if (vertical) {
        leadRow(0, x0, c.y + first, pitch, perSide, leadLen, lw);
        leadRow(1, x1, c.y + first, pitch, perSide, leadLen, lw);
    } else {
        leadRow(2, y0, c.x + first, pitch, perSide, leadLen, lw);
        leadRow(3, y1, c.x + first, pitch, perSide, leadLen, lw);
    }
    castShadow([=](V2 p) { return sdRect(p, x0, y0, x1, y1, 0.7f); }, {x0, y0, x1, y1}, 2.4f, 0.55f);
    phBody.push_back([=] {
        canvas.fill({x0, y0, x1, y1}, [&](V2 p) { return sdRect(p, x0, y0, x1, y1, 0.7f); },
                    [&](V2 p) { return packageShade(p, x0, y0, x1, y1, 1.0f, 23); });
        // Bevelled pin-1 edge and dimple.
        V2 d1 = vertical ? V2{x0 + bodyW * 0.22f, y0 + bodyW * 0.22f} : V2{x0 + bodyW * 0.22f, y1 - bodyW * 0.22f};
        // The dimple is inset by a share of bodyW in both directions, which keeps it equally far
        // from both edges. It sits at the upper left of a vertical package and at the lower left
        // of a horizontal one.
        float r1 = bodyW * 0.09f;
        canvas.fillSolid({d1.x - r1 - 1, d1.y - r1 - 1, d1.x + r1 + 1, d1.y + r1 + 1}, [&](V2 p) { return sdCircle(p, d1, r1); },
                         Col{16, 16, 18});
        // The pin-1 edge line and the small shift of the text to the right, away from the dimple,
        // apply to the horizontal form alone.
        if (!vertical)
            canvas.fillSolid({x0, y1 - 1.6f, x1, y1}, [&](V2 p) { return sdRect(p, x0 + 0.5f, y1 - 1.4f, x1 - 0.5f, y1 - 0.9f); },
                             Col{48, 48, 50}, 0.8f);
        markingText(marking, c.x + (vertical ? 0 : bodyW * 0.1f), c.y, markH, markH * 0.5f, 0.75f);
    });
}

enum class PType { Resistor, Capacitor, Ferrite, Led };

// Chip resistor/capacitor. Length along x unless vertical.
void passive(V2 c, float l, float w, PType t, bool vertical, uint32_t seed = 1) {
    // The parameters l and w stay length and width; hx and hy are the half sizes on screen after
    // the optional quarter turn.
    float hx = (vertical ? w : l) * .5f, hy = (vertical ? l : w) * .5f;
    float term = l * 0.2f;
    // Pads stick out past both ends.
    if (vertical) {
        pad(c.x - hx - 0.3f, c.y - hy - 1.2f, c.x + hx + 0.3f, c.y - hy + term);
        pad(c.x - hx - 0.3f, c.y + hy - term, c.x + hx + 0.3f, c.y + hy + 1.2f);
    } else {
        pad(c.x - hx - 1.2f, c.y - hy - 0.3f, c.x - hx + term, c.y + hy + 0.3f);
        pad(c.x + hx - term, c.y - hy - 0.3f, c.x + hx + 1.2f, c.y + hy + 0.3f);
    }
    // Sets the reach of the shadow: capacitors stand taller than the other chips, so theirs falls
    // further.
    float height = t == PType::Capacitor ? 1.3f : 0.8f;
    castShadow([=](V2 p) { return sdBox(p, c, {hx, hy}, 0.3f); }, {c.x - hx, c.y - hy, c.x + hx, c.y + hy}, height, 0.5f);
    phBody.push_back([=] {
        // A generator of its own, started from the part's seed, keeps the tint and value code
        // independent of when the job runs and of the other parts.
        Rng r(seed);
        Col body;
        switch (t) {
            case PType::Resistor: body = Col{28, 28, 30}; break;
            case PType::Capacitor: body = Col{178, 140, 96} * r.range(0.85f, 1.05f); break;
            case PType::Ferrite: body = Col{52, 52, 54}; break;
            case PType::Led: body = Col{225, 230, 215}; break;
        }
        canvas.fill({c.x - hx, c.y - hy, c.x + hx, c.y + hy}, [&](V2 p) { return sdBox(p, c, {hx, hy}, 0.3f); },
                    [&](V2 p) {
                        float along = vertical ? (p.y - c.y) / hy : (p.x - c.x) / hx;
                        float across = vertical ? (p.x - c.x) / hx : (p.y - c.y) / hy;
                        // The metal ends take 20 percent of the length each, which is 40 percent
                        // of the half length. A sample counts as terminal where |along| exceeds
                        // 0.6.
                        bool isTerm = std::fabs(along) > 1.f - term / (vertical ? hy : hx);
                        float lv = (1.08f - 0.22f * across) * lightAt(p);
                        float g = hashf(static_cast<int>(p.x * 9), static_cast<int>(p.y * 9), seed) * 4.f;
                        if (isTerm) {
                            float tv = 180 * lv + g + 25 * (across < -0.2f);
                            return Col{tv, tv, tv - 4};
                        }
                        if (t == PType::Led) {
                            float k = std::exp(-(along * along + across * across) * 2.f);
                            return Col{150 + 60 * k, 200 + 40 * k, 120 + 40 * k} * lv;
                        }
                        return Col{body.r * lv + g, body.g * lv + g, body.b * lv + g};
                    });
        // The code is 100 plus 0 to 8 hundreds plus 0 to 3, so it lies between 100 and 903 and has
        // three digits. Shorter resistors are left blank.
        if (t == PType::Resistor && l >= 6.f) {
            // Value code: too small to read at this size, but it shows as a pale smudge.
            std::string code = std::to_string(100 + static_cast<int>(r.next() % 9) * 100 + static_cast<int>(r.next() % 4));
            BBox b = stampText(code, c.x, c.y, std::min(l, w) * 0.45f, 0.35f, Align::Center, vertical ? 90.f : 0.f);
            compositeScratch(b, [](V2) { return Col{200, 200, 196}; }, 0.55f);
        }
    });
}

void passiveRow(V2 start, V2 step, int n, float l, float w, PType t, bool vertical, uint32_t seed) {
    // The start point is the centre of the first part. Stepping the seed gives each part its own
    // grain and, for capacitors, its own tint.
    for (int i = 0; i < n; ++i) passive(start + step * static_cast<float>(i), l, w, t, vertical, seed + i * 7);
}

// SMD aluminium electrolytic: black base with chamfered corners, can on top.
void electrolytic(V2 c, float r, const std::string& label) {
    // The base is a square 1.5 pixels larger than the can on each side. Can and base cast separate
    // shadows, with heights 9 and 1.5, and stampSoft merges them without exceeding full strength.
    float b = r + 1.5f;
    pad(c.x - b - 1.5f, c.y - 2.2f, c.x - b + 3.f, c.y + 2.2f);
    pad(c.x + b - 3.f, c.y - 2.2f, c.x + b + 1.5f, c.y + 2.2f);
    castShadow([=](V2 p) { return sdCircle(p, c, r); }, {c.x - r, c.y - r, c.x + r, c.y + r}, 9.f, 0.6f);
    castShadow([=](V2 p) { return sdBox(p, c, {b, b}, 1.f); }, {c.x - b, c.y - b, c.x + b, c.y + b}, 1.5f, 0.5f);
    phBody.push_back([=] {
        auto base = [&](V2 p) {
            float d = sdBox(p, c, {b, b}, 0.5f);
            // The sum of the offsets reaches 2b in a corner and the cut begins at 1.7b, so 0.3b is
            // removed along each side. For r = 10.5, b is 12 and the cut takes 3.6 pixels.
            float cut = (std::fabs(p.x - c.x) + std::fabs(p.y - c.y) - b * 1.7f) * 0.7071f;
            // Only the two corners on the positive side are chamfered.
            return p.x > c.x ? std::max(d, cut) : d;
        };
        canvas.fill({c.x - b, c.y - b, c.x + b, c.y + b}, base, [&](V2 p) {
            float g = hashf(static_cast<int>(p.x * 9), static_cast<int>(p.y * 9), 41) * 3.f;
            return Col{36 + g, 36 + g, 38 + g} * lightAt(p);
        });
        canvas.fill({c.x - r, c.y - r, c.x + r, c.y + r}, [&](V2 p) { return sdCircle(p, c, r); }, [&](V2 p) {
            // Scales the can to a unit circle, so the highlight, rim and band keep their
            // proportions whatever the radius.
            V2 q = (p - c) * (1.f / r);
            float rr = len(q);
            // Rolled rim, brushed top, specular spot toward the light.
            float rim = smooth(0.8f, 0.97f, rr);
            float spec = std::exp(-((q.x + .35f) * (q.x + .35f) + (q.y + .4f) * (q.y + .4f)) * 5.f);
            float brushed = valueNoise(std::atan2(q.y, q.x) * 12.f, rr * 3.f, 43) * 8.f;
            // The rim is darkened fully on the lower right and by a fifth on the upper left, where
            // a bright line is added as well. That contrast makes the flat disc read as a cylinder
            // top.
            float v = 168 + 60 * spec + brushed - 40 * rim * (q.x + q.y > 0 ? 1.f : 0.2f) + 30 * rim * (q.x + q.y < 0);
            // Printed polarity band on the negative half.
            bool band = q.x < -0.42f && rr < 0.93f;
            if (band) return Col{28 + 20 * spec, 30 + 20 * spec, 36 + 20 * spec};
            return Col{v, v + 1, v + 4} * lightAt(p);
        });
        // Vent cross.
        for (int k = 0; k < 2; ++k) {
            V2 a = k ? V2{c.x - r * .45f, c.y} : V2{c.x, c.y - r * .45f};
            V2 e = k ? V2{c.x + r * .45f, c.y} : V2{c.x, c.y + r * .45f};
            canvas.fillSolid({c.x - r, c.y - r, c.x + r, c.y + r}, [&](V2 p) { return sdSegment(p, a, e, 0.45f); },
                             Col{120, 120, 124}, 0.7f);
        }
        BBox tb = stampText(label, c.x + r * 0.18f, c.y + r * 0.55f, r * 0.28f, 0.5f, Align::Center);
        compositeScratch(tb, [](V2) { return Col{40, 40, 44}; }, 0.8f);
    });
}

// HC-49 style crystal in a metal can.
void crystal(V2 c, float l, float w, const std::string& label) {
    // The two pads reach under the can from either end. Being in the pad phase, their inner parts
    // are covered by the base and only the tips stay visible.
    pad(c.x - l * .5f - 3, c.y - w * .25f, c.x - l * .5f + 4, c.y + w * .25f);
    pad(c.x + l * .5f - 4, c.y - w * .25f, c.x + l * .5f + 3, c.y + w * .25f);
    castShadow([=](V2 p) { return sdBox(p, c, {l * .5f, w * .5f}, w * .45f); }, {c.x - l / 2, c.y - w / 2, c.x + l / 2, c.y + w / 2},
               5.f, 0.6f);
    phBody.push_back([=] {
        // Plastic base, then the can.
        canvas.fillSolid({c.x - l / 2 - 1, c.y - w / 2 - 1, c.x + l / 2 + 1, c.y + w / 2 + 1},
                         [&](V2 p) { return sdBox(p, c, {l * .5f + 0.8f, w * .5f + 0.8f}, 0.6f); }, Col{40, 40, 42});
        canvas.fill({c.x - l / 2, c.y - w / 2, c.x + l / 2, c.y + w / 2}, [&](V2 p) { return sdBox(p, c, {l * .5f, w * .5f}, w * .45f); },
                    [&](V2 p) {
                        // The can is shaded as a lying cylinder: brightness depends on the
                        // position across the width and peaks a little above the centre line, near
                        // v = -0.35. The streak noise is stretched along x, giving features about
                        // 7 pixels long and a third of a pixel high.
                        float v = (p.y - c.y) / (w * .5f);
                        float u = (p.x - c.x) / (l * .5f);
                        float cyl = 0.72f + 0.4f * std::exp(-(v + 0.35f) * (v + 0.35f) * 6.f) - 0.25f * v * v;
                        float streak = valueNoise(p.x * 0.15f, p.y * 3.f, 47) * 6.f;
                        float ends = 1.f - 0.15f * smooth(0.85f, 1.f, std::fabs(u));
                        float s = (190 * cyl + streak) * ends * lightAt(p);
                        return Col{s, s + 1, s + 3};
                    });
        BBox tb = stampText(label, c.x, c.y + w * 0.12f, w * 0.28f, 0.55f, Align::Center);
        compositeScratch(tb, [](V2) { return Col{70, 70, 75}; }, 0.75f);
    });
}

// SOT-223 regulator: three leads on one side, wide tab on the other.
void sot223(V2 c) {
    // Half sizes of the body. The leads leave the lower side, at -7.5, 0 and +7.5 from the centre,
    // and the tab lies at the top.
    float bx = 10.5f, by = 5.8f;
    leadRow(3, c.y + by, c.x - 7.5f, 7.5f, 3, 4.5f, 2.4f);
    pad(c.x - 9.5f, c.y - by - 6.5f, c.x + 9.5f, c.y - by + 1.5f);
    // The tab is drawn in the same phase as the leads, so the body covers its root and shadows
    // fall on it. Passing 0.8 to 1 as the lead position picks the flat, bright foot shading
    // without the dark bend.
    phLow.push_back([=] {
        canvas.fill({c.x - 9, c.y - by - 5, c.x + 9, c.y - by + 1}, [&](V2 p) { return sdRect(p, c.x - 8.8f, c.y - by - 4.6f, c.x + 8.8f, c.y - by + 1, 0.4f); },
                    [&](V2 p) { return leadShade(0.8f + 0.2f * (p.y - (c.y - by - 5)) / 6.f, (p.x - c.x) / 9.f, 51, p); });
    });
    castShadow([=](V2 p) { return sdBox(p, c, {bx, by}, 0.6f); }, {c.x - bx, c.y - by, c.x + bx, c.y + by}, 2.8f, 0.55f);
    phBody.push_back([=] {
        canvas.fill({c.x - bx, c.y - by, c.x + bx, c.y + by}, [&](V2 p) { return sdBox(p, c, {bx, by}, 0.6f); },
                    [&](V2 p) { return packageShade(p, c.x - bx, c.y - by, c.x + bx, c.y + by, 1.f, 53); });
        markingText({"1117", "33"}, c.x, c.y, 2.6f, 1.2f, 0.7f);
    });
}

void sot23(V2 c, bool sixLead) {
    float bx = 4.8f, by = 2.6f;
    // The six-lead form has three leads above and three below. The other has two above, 6.2 apart,
    // and one centred below.
    if (sixLead) {
        leadRow(2, c.y - by, c.x - 3.1f, 3.1f, 3, 2.2f, 1.2f);
        leadRow(3, c.y + by, c.x - 3.1f, 3.1f, 3, 2.2f, 1.2f);
    } else {
        leadRow(2, c.y - by, c.x - 3.1f, 6.2f, 2, 2.2f, 1.3f);
        leadRow(3, c.y + by, c.x, 3.1f, 1, 2.2f, 1.3f);
    }
    castShadow([=](V2 p) { return sdBox(p, c, {bx, by}, 0.4f); }, {c.x - bx, c.y - by, c.x + bx, c.y + by}, 1.6f, 0.5f);
    phBody.push_back([=] {
        canvas.fill({c.x - bx, c.y - by, c.x + bx, c.y + by}, [&](V2 p) { return sdBox(p, c, {bx, by}, 0.4f); },
                    [&](V2 p) { return packageShade(p, c.x - bx, c.y - by, c.x + bx, c.y + by, 0.7f, 57); });
    });
}

// The termination switch: four slides moving left/right, "ON" to the right.
void dipSwitch(V2 c) {
    const float bw = 23.f, bh = 24.f;  // half sizes
    const float pitch = 9.f;
    float x0 = c.x - bw, x1 = c.x + bw, y0 = c.y - bh, y1 = c.y + bh;
    // The extra 2 pixels move the four slots down to make room for the lettering at the top of the
    // housing. With the centre at y = 180.5 the slots lie at 169, 178, 187 and 196. routeCopper
    // and silkscreen repeat this sum for the traces and port letters, so change the three
    // together.
    float firstY = c.y - 1.5f * pitch + 2.f;
    // Through-hole legs, soldered on both ends.
    for (int k = 0; k < 4; ++k) {
        float y = firstY + k * pitch;
        for (float x : {x0 - 3.2f, x1 + 3.2f}) {
            phPads.push_back([=] {
                V2 pc{x, y};
                canvas.fill({x - 3, y - 3, x + 3, y + 3}, [&](V2 p) { return sdCircle(p, pc, 2.5f); },
                            [&](V2 p) { return solderShade(p, pc, {2.5f, 2.5f}, 61); });
            });
            phLow.push_back([=] {
                // The leg runs from just beyond its pad to half a pixel inside the housing, on
                // whichever side x lies. The housing is painted later and hides the inner end.
                float lx0 = x < c.x ? x - 0.9f : x1 - 0.5f, lx1 = x < c.x ? x0 + 0.5f : x + 0.9f;
                canvas.fill({lx0, y - 1, lx1, y + 1}, [&](V2 p) { return sdRect(p, lx0, y - 0.65f, lx1, y + 0.65f, 0.3f); },
                            [&](V2 p) { return leadShade(0.1f, (p.y - y) / 0.65f, 63, p); });
            });
        }
    }
    castShadow([=](V2 p) { return sdRect(p, x0, y0, x1, y1, 1.2f); }, {x0, y0, x1, y1}, 6.f, 0.62f);
    phBody.push_back([=] {
        const Col red{196, 34, 38};
        canvas.fill({x0, y0, x1, y1}, [&](V2 p) { return sdRect(p, x0, y0, x1, y1, 1.2f); }, [&](V2 p) {
            float dl = p.x - x0, dr = x1 - p.x, dt = p.y - y0, db = y1 - p.y;
            float m = std::min(std::min(dl, dr), std::min(dt, db));
            float l = 1.f;
            // The same nearest-edge bevel as in packageShade, with steeper contrast for the glossy
            // red plastic.
            if (m < 1.6f) l = (m == dt) ? 1.35f : (m == dl ? 1.2f : (m == db ? 0.62f : 0.72f));
            float gloss = 26.f * std::exp(-std::pow((p.x - x0) / (2 * bw) * 0.6f + (p.y - y0) / (2 * bh) * 0.4f - 0.3f, 2.f) * 10.f);
            float g = hashf(static_cast<int>(p.x * 9), static_cast<int>(p.y * 9), 65) * 3.f;
            return Col{red.r * l + gloss + g, red.g * l + gloss * 0.5f + g, red.b * l + gloss * 0.5f + g} * lightAt(p);
        });
        // Slots with the white sliders pushed to the ON side.
        for (int k = 0; k < 4; ++k) {
            float y = firstY + k * pitch;
            float sx0 = c.x - 12.f, sx1 = c.x + 15.f;
            canvas.fill({sx0, y - 3, sx1, y + 3}, [&](V2 p) { return sdRect(p, sx0, y - 2.6f, sx1, y + 2.6f, 0.5f); },
                        [&](V2 p) {
                            // Inner walls: the upper wall is in shadow, the lower one lit.
                            float v = (p.y - y) / 2.6f;
                            float s = 40 + 30 * smooth(0.3f, 1.f, v);
                            return Col{s * 1.3f, s * 0.45f, s * 0.45f};
                        });
            // Slider limits: 9.7 pixels long inside a 27 pixel slot and 0.8 short of its right
            // end. It is painted after the slot within the same job, so it lies on top.
            float kx0 = sx1 - 10.5f, kx1 = sx1 - 0.8f;
            canvas.fill({kx0 - 1, y - 3, kx1 + 1, y + 3}, [&](V2 p) { return sdRect(p, kx0, y - 2.1f, kx1, y + 2.1f, 0.7f); },
                        [&](V2 p) {
                            float v = (p.y - y) / 2.1f;
                            float u = (p.x - kx0) / (kx1 - kx0);
                            // Knurled grip ridges across the slider top.
                            float ridge = 0.9f + 0.1f * std::cos(u * 3.14159f * 6.f);
                            float s = (244 - 40 * smooth(0.2f, 1.f, v) + 12 * (v < -0.6f)) * ridge;
                            return Col{s, s, s - 6} * lightAt(p);
                        });
            // Composited straight away, as the scratch mask has to be clear again for the next
            // digit.
            BBox nb = stampText(std::to_string(k + 1), x0 + 4.8f, y, 4.2f, 0.75f, Align::Center);
            compositeScratch(nb, [](V2) { return Col{240, 236, 232}; }, 0.95f);
        }
        BBox ob = stampText("ON", c.x + 9.f, y0 + 3.6f, 3.6f, 0.7f, Align::Center);
        compositeScratch(ob, [](V2) { return Col{240, 236, 232}; }, 0.95f);
        // Arrow pointing to the ON side.
        scratch.stampMax(canvas, {c.x - 6, y0, c.x + 6, y0 + 7}, [&](V2 p) {
            // Shaft and two barbs, joined by taking the minimum distance. One stamp with the
            // combined shape gives a clean arrow tip.
            float a = sdSegment(p, {c.x - 5.f, y0 + 3.6f}, {c.x + 2.5f, y0 + 3.6f}, 0.35f);
            float b = sdSegment(p, {c.x + 2.5f, y0 + 3.6f}, {c.x + 0.8f, y0 + 2.2f}, 0.35f);
            float d = sdSegment(p, {c.x + 2.5f, y0 + 3.6f}, {c.x + 0.8f, y0 + 5.0f}, 0.35f);
            return std::min(a, std::min(b, d));
        });
        compositeScratch({c.x - 6, y0, c.x + 6, y0 + 7}, [](V2) { return Col{240, 236, 232}; }, 0.95f);
    });
}

// Through-hole pin of the connector after wave soldering: a shiny cone.
void solderJoint(V2 c, float r) {
    phPads.push_back([=] {
        canvas.fill({c.x - r - 1, c.y - r - 1, c.x + r + 1, c.y + r + 1}, [&](V2 p) { return sdCircle(p, c, r); },
                    [&](V2 p) {
                        V2 q = (p - c) * (1.f / r);
                        float rr = len(q);
                        // The slope shading fades out both at the centre and at the rim, where the
                        // factor (1 - rr) reaches zero, and is brightest on the upper left flank.
                        // The two exponentials add the glint and the tip of the pin.
                        float cone = 0.65f + 0.35f * (-(q.x + q.y) * 0.7071f) * (1 - rr) * 2.f;
                        float spec = std::exp(-((q.x + .3f) * (q.x + .3f) + (q.y + .3f) * (q.y + .3f)) * 14.f);
                        float tip = std::exp(-rr * rr * 30.f);
                        float v = 150 * cone + 110 * spec + 40 * tip;
                        return Col{v, v + 1, v - 1};
                    });
    });
}

// D-sub connector lying on the board with its shell through the bracket on the left.
void dsub(float yTop, float yBot) {
    // Horizontal extents of the shell and body. Vertically the body is 17 pixels shorter than the
    // shell at both ends, and the mounting plates fill that space.
    const float fx0 = 20.5f, fx1 = 25.f;    // shell flange, seen edge on
    const float bx0 = 25.f, bx1 = 58.f;     // insulator body
    const float by0 = yTop + 17, by1 = yBot - 17;
    // Pin tails in two staggered rows.
    int n1 = 19, n2 = 18;
    // The first row fills the body with 7 pixels of margin at each end: for yTop = 60 and yBot =
    // 292 the pitch is (198 - 14) / 18, about 10.22. The second row has one pin fewer and sits
    // half a pitch lower. routeCopper recomputes this pitch from the same literals to hit the
    // pins.
    float pitch = (by1 - by0 - 14) / (n1 - 1);
    for (int k = 0; k < n1; ++k) solderJoint({64.5f, by0 + 7 + k * pitch}, 2.5f);
    for (int k = 0; k < n2; ++k) solderJoint({73.f, by0 + 7 + (k + 0.5f) * pitch}, 2.5f);
    // Board-lock rivets through the mounting plates.
    for (float y : {yTop + 8.5f, yBot - 8.5f}) solderJoint({52.f, y}, 3.2f);

    castShadow([=](V2 p) { return sdRect(p, fx0, yTop, bx1, yBot, 1.f); }, {fx0, yTop, bx1, yBot}, 9.f, 0.7f);
    phBody.push_back([=] {
        // Mounting plates at both ends (tin-plated steel), with rivet heads.
        for (int e = 0; e < 2; ++e) {
            // Index 0 is the upper plate and 1 the lower one.
            float py0 = e ? yBot - 17 : yTop, py1 = e ? yBot : yTop + 17;
            canvas.fill({bx0, py0, bx1, py1}, [&](V2 p) { return sdRect(p, bx0, py0, bx1 - 0.5f, py1, 0.8f); }, [&](V2 p) {
                float s = 170 + valueNoise(p.x * 0.3f, p.y * 2.5f, 71) * 10.f - 25 * (p.x - bx0) / (bx1 - bx0);
                return Col{s, s + 2, s + 4} * lightAt(p);
            });
            V2 rc{41.f, (py0 + py1) * .5f};
            canvas.fill({rc.x - 6, rc.y - 6, rc.x + 6, rc.y + 6}, [&](V2 p) { return sdCircle(p, rc, 4.6f); }, [&](V2 p) {
                V2 q = (p - rc) * (1.f / 4.6f);
                float sp = std::exp(-((q.x + .3f) * (q.x + .3f) + (q.y + .35f) * (q.y + .35f)) * 4.f);
                float v = 120 + 110 * sp - 30 * (q.x + q.y);
                return Col{v, v + 2, v + 4};
            });
            canvas.fillSolid({rc.x - 2, rc.y - 2, rc.x + 2, rc.y + 2}, [&](V2 p) { return sdCircle(p, rc, 1.3f); }, Col{40, 40, 44});
        }
        // Insulator body, dark plastic with moulding ribs.
        canvas.fill({bx0, by0, bx1, by1}, [&](V2 p) { return sdRect(p, bx0, by0, bx1, by1, 0.8f); }, [&](V2 p) {
            float u = (p.x - bx0) / (bx1 - bx0);
            float rib = (std::fmod(p.y - by0, 9.f) < 1.2f) ? 8.f : 0.f;
            float g = hashf(static_cast<int>(p.x * 9), static_cast<int>(p.y * 9), 73) * 2.5f;
            float edge = (p.x > bx1 - 1.6f) ? -10.f : 0.f;
            float v = 44 - 10 * u + rib + g + edge;
            return Col{v, v, v + 3} * lightAt(p);
        });
        // Shield over the front part of the body, pressed with dimples.
        float sx1 = 37.f;
        canvas.fill({bx0, by0, sx1, by1}, [&](V2 p) { return sdRect(p, bx0, by0 + 1, sx1, by1 - 1, 0.5f); }, [&](V2 p) {
            float u = (p.x - bx0) / (sx1 - bx0);
            float s = 200 - 55 * u + valueNoise(p.x * 0.4f, p.y * 1.6f, 79) * 8.f;
            float dimple = 0.f;
            // For the card's connector the dimples fall at y = 97, 145, 193 and 241. Dark above
            // and bright below the centre makes them look pressed in.
            for (float yy = by0 + 20; yy < by1 - 10; yy += 48) {
                float dd = len(p - V2{31.f, yy}) / 2.2f;
                if (dd < 1.f) dimple = 40.f * (p.y < yy ? -1.f : 1.f) * (1 - dd);
            }
            s += dimple;
            return Col{s, s + 2, s + 5} * lightAt(p);
        });
        // Shell flange, seen edge on against the bracket.
        canvas.fill({fx0, yTop, fx1, yBot}, [&](V2 p) { return sdRect(p, fx0, yTop, fx1, yBot, 0.4f); }, [&](V2 p) {
            float u = (p.x - fx0) / (fx1 - fx0);
            float s = 150 + 90 * std::exp(-(u - 0.35f) * (u - 0.35f) * 14.f) + valueNoise(p.x, p.y * 0.4f, 83) * 8.f;
            return Col{s, s + 2, s + 5} * lightAt(p);
        });
    });
}

// The mounting bracket along the left edge, with the fold at the top and the tang.
void bracket() {
    // Starts above the picture and ends below its last row, so both ends are cropped by the frame.
    // Canvas::each clips the excess.
    castShadow([](V2 p) { return sdRect(p, 8.5f, -5, 20.5f, 362, 0.5f); }, {8.5f, -5, 20.5f, 362}, 6.f, 0.45f);
    phBody.push_back([] {
        auto sd = [](V2 p) {
            float strip = sdRect(p, 8.5f, -5, 20.5f, 340, 0.5f);
            // Tang below the board narrows to a point.
            float tang = sdRect(p, 11.f, 330, 18.f, 362, 0.5f);
            return std::min(strip, tang);
        };
        canvas.fill({0, -5, 30, 362}, sd, [](V2 p) {
            float u = (p.x - 8.5f) / 12.f;
            float cyl = 0.62f + 0.5f * std::exp(-(u - 0.3f) * (u - 0.3f) * 9.f) - 0.18f * u;
            float brushed = valueNoise(p.x * 4.f, p.y * 0.05f, 91) * 10.f + hashf(static_cast<int>(p.x * 9), static_cast<int>(p.y * 2), 93) * 3.f;
            float s = 196 * cyl + brushed;
            return Col{s, s + 3, s + 7} * lightAt(p);
        });
        // Fold at the top, bent outward.
        canvas.fill({0, 0, 21, 10}, [](V2 p) { return sdRect(p, 0.f, -2, 20.5f, 6.5f, 0.6f); }, [](V2 p) {
            float v = p.y / 6.5f;
            float s = 215 - 60 * v + valueNoise(p.x * 0.05f, p.y * 3.f, 95) * 8.f;
            return Col{s, s + 3, s + 7};
        });
        canvas.fillSolid({0, 0, 10, 5}, [](V2 p) { return sdRect(p, 1.5f, 1.5f, 7.5f, 4.5f, 1.4f); }, Col{60, 62, 66});
        // Hex jack posts on the outside, seen from the side.
        for (float y : {69.f, 282.f}) {
            canvas.fill({0, y - 6, 9, y + 6}, [=](V2 p) { return sdRect(p, 1.f, y - 5.2f, 8.5f, y + 5.2f, 0.4f); }, [=](V2 p) {
                float v = (p.y - y) / 5.2f;
                // Three faces of the hexagon: the upper one catches the light, the middle one
                // faces the viewer, the lower one is in shade.
                float facet = v < -0.33f ? 1.15f : (v < 0.33f ? 0.95f : 0.6f);
                float s = 190 * facet + valueNoise(p.x * 2.f, p.y, 97) * 6.f;
                return Col{s, s + 2, s + 6};
            });
        }
    });
}

// Footprint left unpopulated in production: plated holes with a tinned ring.
void emptyHeader(V2 origin, int cols, int rows, float pitch) {
    // The origin is the centre of the first hole, and that one gets a square pad. The holes are
    // drawn in the pad phase right after their rings, so shadows of nearby parts can fall across
    // them.
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            V2 c = origin + V2{i * pitch, j * pitch};
            bool square = i == 0 && j == 0;
            phPads.push_back([=] {
                canvas.fill({c.x - 3, c.y - 3, c.x + 3, c.y + 3},
                            [&](V2 p) { return square ? sdBox(p, c, {2.2f, 2.2f}, 0.2f) : sdCircle(p, c, 2.3f); },
                            [&](V2 p) { return solderShade(p, c, {2.3f, 2.3f}, 141); });
                canvas.fill({c.x - 2, c.y - 2, c.x + 2, c.y + 2}, [&](V2 p) { return sdCircle(p, c, 1.1f); }, [&](V2 p) {
                    // Looking down the barrel: the far wall is lit.
                    float s = dot(p - c, V2{0.6f, 0.8f}) / 1.1f;
                    float v = 30 + 60 * clamp01(s);
                    return Col{v, v, v * 0.95f};
                });
            });
        }
}

// Paper label with a barcode and serial number.
void label(float x0, float y0, float x1, float y1) {
    castShadow([=](V2 p) { return sdRect(p, x0, y0, x1, y1, 0.6f); }, {x0, y0, x1, y1}, 0.6f, 0.35f);
    phBody.push_back([=] {
        canvas.fill({x0, y0, x1, y1}, [=](V2 p) { return sdRect(p, x0, y0, x1, y1, 0.6f); }, [=](V2 p) {
            float paper = 236 + fbm(p.x * 0.6f, p.y * 0.6f, 101, 3) * 8.f + hashf(static_cast<int>(p.x * 9), static_cast<int>(p.y * 9), 103) * 3.f;
            return Col{paper, paper - 1, paper - 6} * lightAt(p);
        });
        // Code-128-looking bars from a fixed sequence.
        Rng r(4711);
        // Bars keep 5 pixels clear at both sides and 9 at the bottom, where the serial number
        // goes.
        float bx = x0 + 5.f, bxEnd = x1 - 5.f, bt = y0 + 3.f, bb = y1 - 9.f;
        bool dark = true;
        while (bx < bxEnd) {
            // Bars and gaps alternate, each 0.55 to 2.2 pixels wide. The fixed seed repeats the
            // same pattern in each run, and the last bar is clipped so that it cannot run past the
            // margin.
            float w = 0.55f * static_cast<float>(r.irange(1, 4));
            if (dark) {
                float a = bx, e = std::min(bx + w, bxEnd);
                canvas.fillSolid({a, bt, e, bb}, [=](V2 p) { return sdRect(p, a, bt, e, bb); }, Col{22, 22, 24});
            }
            bx += w;
            dark = !dark;
        }
        BBox tb = stampText("S/N 4S07A21093", (x0 + x1) * .5f, y1 - 4.2f, 3.6f, 0.55f, Align::Center);
        compositeScratch(tb, [](V2) { return Col{30, 30, 32}; }, 0.9f);
    });
}

// ---------------------------------------------------------------- the card

void layout() {
    // --- Transceiver U1 (under the protocol circle) and its fan-out.
    const V2 u1{172.5f, 228.5f};
    // The centre above is the middle of the highlight circle: (80 + 265) / 2 = 172.5 and (136 +
    // 321) / 2 = 228.5. This function queues jobs without painting. Within a phase, parts are
    // drawn in the order declared here. The copper and silkscreen functions repeat these positions
    // as literals, so a moved part needs its traces and marks moved too.
    const float u1Body = 76.f, u1Pitch = 3.5f;
    const int u1N = 20;
    qfp(u1, u1Body, u1N, u1Pitch, 6.5f, {"QRL", "LX4854-Q", "0947  A2", "TAIWAN"}, 5.2f);

    // --- PCI UART U2.
    const V2 u2{345.f, 110.f};
    const float u2Body = 62.f, u2Pitch = 3.3f;
    const int u2N = 17;
    qfp(u2, u2Body, u2N, u2Pitch, 5.5f, {"QRL", "QU4P-128", "0951  B"}, 4.8f);

    // --- Line protection / receivers along the top.
    const float sy = 36.f;
    for (int k = 0; k < 4; ++k) {
        // The four packages are 46 pixels apart, at x = 112, 158, 204 and 250. Their lead vias and
        // designators are placed with the same step elsewhere.
        V2 c{112.f + k * 46.f, sy};
        soic(c, 32.f, 12.5f, 8, 4.1f, 4.f, false, {"QRL485", "DE17"}, 3.0f);
    }

    // --- EEPROM and small logic.
    soic({400.f, 212.f}, 16.f, 12.5f, 4, 4.1f, 3.8f, true, {"93C", "46"}, 2.8f);
    soic({515.f, 283.f}, 32.f, 12.5f, 8, 4.1f, 4.f, false, {"QRL3485", "DE21"}, 3.0f);

    // --- Crystal, regulator, bulk capacitors.
    crystal({345.f, 175.f}, 34.f, 12.f, "14.7456");
    sot223({345.f, 262.f});
    electrolytic({290.f, 262.f}, 10.5f, "47");
    electrolytic({400.f, 288.f}, 8.5f, "22");

    // --- DIP switch SW1 (under the termination circle).
    dipSwitch({472.5f, 180.5f});

    // --- Connector J1, bracket, label.
    dsub(60.f, 292.f);
    bracket();
    label(462.f, 62.f, 580.f, 92.f);
    emptyHeader({112.f, 301.f}, 6, 2, 8.3f);

    // --- Passives.
    // Series resistors between J1 and the line parts.
    passiveRow({96.f, 78.f}, {0.f, 7.5f}, 8, 5.2f, 2.7f, PType::Resistor, false, 201);
    // Decoupling around U1.
    passive({122.f, 172.f}, 5.2f, 2.7f, PType::Capacitor, true, 211);
    passive({223.f, 172.f}, 5.2f, 2.7f, PType::Capacitor, true, 213);
    passive({122.f, 285.f}, 5.2f, 2.7f, PType::Capacitor, true, 215);
    passive({223.f, 285.f}, 5.2f, 2.7f, PType::Capacitor, true, 217);
    passiveRow({236.f, 200.f}, {0.f, 8.f}, 5, 6.5f, 3.3f, PType::Resistor, false, 221);
    // Around U2.
    passiveRow({300.f, 66.f}, {0.f, 7.5f}, 3, 5.2f, 2.7f, PType::Capacitor, false, 231);
    passiveRow({395.f, 66.f}, {0.f, 7.5f}, 3, 5.2f, 2.7f, PType::Capacitor, false, 237);
    passive({320.f, 175.f}, 5.2f, 2.7f, PType::Capacitor, true, 241);
    passive({370.f, 175.f}, 5.2f, 2.7f, PType::Capacitor, true, 243);
    passiveRow({300.f, 150.f}, {8.f, 0.f}, 2, 6.5f, 3.3f, PType::Resistor, true, 245);
    // Line-side capacitors under the receivers.
    for (int k = 0; k < 4; ++k) {
        passive({104.f + k * 46.f, 58.f}, 5.2f, 2.7f, PType::Capacitor, false, 251 + k);
        passive({120.f + k * 46.f, 58.f}, 5.2f, 2.7f, PType::Resistor, false, 261 + k);
    }
    // Termination resistors next to SW1.
    passiveRow({537.f, 164.f}, {0.f, 9.f}, 4, 6.5f, 3.3f, PType::Resistor, false, 271);
    passiveRow({552.f, 164.f}, {0.f, 9.f}, 4, 5.2f, 2.7f, PType::Capacitor, false, 281);
    // Power filtering near the edge connector.
    passive({258.f, 300.f}, 8.f, 4.5f, PType::Ferrite, false, 291);
    passive({318.f, 300.f}, 5.2f, 2.7f, PType::Capacitor, false, 293);
    passive({365.f, 300.f}, 5.2f, 2.7f, PType::Capacitor, false, 295);
    passiveRow({440.f, 258.f}, {0.f, 8.f}, 3, 5.2f, 2.7f, PType::Capacitor, true, 297);
    passive({566.f, 30.f}, 5.2f, 2.7f, PType::Led, false, 299);
    passive({566.f, 40.f}, 5.2f, 2.7f, PType::Resistor, false, 301);
    sot23({250.f, 140.f}, true);
    sot23({268.f, 140.f}, true);
    sot23({430.f, 112.f}, false);
    passiveRow({424.f, 126.f}, {8.f, 0.f}, 2, 5.2f, 2.7f, PType::Resistor, true, 311);
    passiveRow({280.f, 190.f}, {0.f, 8.f}, 4, 5.2f, 2.7f, PType::Capacitor, false, 321);
    passiveRow({268.f, 160.f}, {8.f, 0.f}, 3, 5.2f, 2.7f, PType::Resistor, true, 331);
    soic({565.f, 128.f}, 16.f, 12.5f, 4, 4.1f, 3.8f, true, {"QX", "809"}, 2.8f);
    passiveRow({512.f, 238.f}, {9.f, 0.f}, 7, 5.2f, 2.7f, PType::Capacitor, true, 341);
    passiveRow({540.f, 205.f}, {9.f, 0.f}, 4, 6.5f, 3.3f, PType::Resistor, true, 351);
    passive({228.f, 296.f}, 6.5f, 3.3f, PType::Capacitor, false, 361);
    passiveRow({440.f, 300.f}, {9.f, 0.f}, 4, 5.2f, 2.7f, PType::Capacitor, true, 371);
}

// Copper the solder mask lies over: traces, fan-out, pours.
void routeCopper() {
    // Fills the copper mask and the via list and nothing else, so it has to run before paintBoard.
    const float tw = 0.75f;  // signal trace width
    const V2 u1{172.5f, 228.5f};
    // Half body plus lead length plus pad overhang, 46.1 in total. On the left side that is x =
    // 126.4, exactly where leadRow ends its pads, so the traces meet the solder.
    const float u1h = 38.f + 6.5f + 1.6f;
    const float u1Pitch = 3.5f;
    const int u1N = 20;
    Rng r(9001);

    // U1 fan-out: short stubs to vias, staggered in two rows so they clear each other.
    for (int k = 0; k < u1N; ++k) {
        float o = -(u1N - 1) * u1Pitch * .5f + k * u1Pitch;
        // Odd and even vias sit 5 pixels apart along the trace direction. The leads are only 3.5
        // apart and a via land is 3.4 across, so vias in a single row would almost touch.
        float s = (k % 2) ? 4.5f : 9.5f;
        // Right side.
        {
            V2 a{u1.x + u1h, u1.y + o}, b{u1.x + u1h + s, u1.y + o};
            // Leaves one lead in five without a stub, and the other sides use different intervals,
            // so the pattern does not look mechanical.
            if (k % 5 != 2) {
                copperSeg(a, b, tw);
                via(b);
            }
        }
        // Bottom side.
        {
            V2 a{u1.x + o, u1.y + u1h}, b{u1.x + o, u1.y + u1h + s};
            if (k % 4 != 1) {
                copperSeg(a, b, tw);
                via(b);
            }
        }
    }
    // U1 left side to the connector pins, as a nested bundle.
    for (int k = 0; k < 12; ++k) {
        // Uses leads 4 to 15 of the left side and pairs them, in order, with the last twelve pins
        // of the connector's second row. That row has the half-pitch shift, hence the 6.5 in the
        // pin position.
        float o = -(u1N - 1) * u1Pitch * .5f + (k + 4) * u1Pitch;
        V2 a{u1.x - u1h, u1.y + o};
        float pitchJ = (292.f - 17 - (60.f + 17) - 14) / 18.f;
        V2 pin{73.f, 60.f + 17 + 7 + (k + 6.5f) * pitchJ};
        V2 mid{104.f, a.y};
        auto p = route(mid, pin, 0);
        copperSeg(a, mid, tw);
        copperPath(p, tw);
    }
    // U1 top side: fan-out like the other sides; two buses carry the lines up to the
    // receivers, whose lower leads drop to vias of their own.
    for (int k = 0; k < u1N; ++k) {
        float o = -(u1N - 1) * u1Pitch * .5f + k * u1Pitch;
        V2 a{u1.x + o, u1.y - u1h};
        V2 b{a.x, a.y - ((k % 2) ? 4.5f : 9.5f)};
        if (k % 6 == 5) continue;
        copperSeg(a, b, tw);
        via(b);
    }
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 8; ++k) {
            if (k == 3 || k == 6) continue;
            // The offset of 14.35 is half of seven pitches of 4.1, which puts k = 0 on the first
            // lower lead. The y value of 47.45 lies just inside the end of its pad at 47.85.
            V2 a{112.f + c * 46.f - 14.35f + k * 4.1f, 36.f + 6.25f + 4.f + 1.2f};
            V2 b{a.x, a.y + ((k % 2) ? 4.5f : 8.5f)};
            copperSeg(a, b, tw);
            via(b);
        }
    bundle({{140.f, 165.f}, {140.f, 90.f}, {150.f, 80.f}, {150.f, 66.f}}, 6, 2.6f, tw, true);
    bundle({{200.f, 165.f}, {200.f, 100.f}, {215.f, 85.f}, {215.f, 66.f}}, 6, 2.6f, tw, true);
    bundle({{228.f, 160.f}, {228.f, 112.f}, {246.f, 94.f}, {246.f, 66.f}}, 4, 2.6f, tw, true);

    // Connector pins: the upper half go through the series resistors.
    const float pitchJ = (292.f - 17 - (60.f + 17) - 14) / 18.f;
    for (int k = 0; k < 8; ++k) {
        // The first eight pins of the front row. The 3.8 added to or taken from the resistor
        // centre is half its length plus the pad overhang, 2.6 + 1.2, so the traces end at the
        // outer edges of the pads.
        V2 pin{64.5f, 60.f + 17 + 7 + k * pitchJ};
        V2 res{96.f - 3.8f, 78.f + k * 7.5f};
        copperPath(route(pin, res, 0), tw);
        V2 a{96.f + 3.8f, 78.f + k * 7.5f};
        V2 b{a.x + 6.f + (k % 2) * 4.f, a.y};
        copperSeg(a, b, tw);
        via(b);
    }

    // U2 fan-out to vias on all sides.
    const V2 u2{345.f, 110.f};
    // The same sum as for U1: 31 + 5.5 + 1.6 = 38.1 pixels from the centre to the pad ends.
    const float u2h = 31.f + 5.5f + 1.6f;
    const float u2Pitch = 3.3f;
    const int u2N = 17;
    for (int k = 0; k < u2N; ++k) {
        float o = -(u2N - 1) * u2Pitch * .5f + k * u2Pitch;
        float s = (k % 2) ? 4.f : 8.5f;
        if (k % 4 != 3) {
            V2 a{u2.x - u2h, u2.y + o}, b{u2.x - u2h - s, u2.y + o};
            copperSeg(a, b, tw);
            via(b);
        }
        if (k % 3 != 1) {
            V2 a{u2.x + o, u2.y - u2h}, b{u2.x + o, u2.y - u2h - s};
            copperSeg(a, b, tw);
            via(b);
        }
    }
    // U2 bottom side down to the edge connector, a wide bus.
    for (int k = 0; k < 12; ++k) {
        float o = -(u2N - 1) * u2Pitch * .5f + (k + 2) * u2Pitch;
        V2 a{u2.x + o, u2.y + u2h};
        std::vector<V2> pts{a, {a.x, a.y + 6}};
        if (k < 4) pts.push_back({a.x, 150.f});
        copperPath(pts, tw);
        via(pts.back());
    }
    // U2 right side across to the DIP switch region and the right edge.
    for (int k = 0; k < u2N; ++k) {
        float o = -(u2N - 1) * u2Pitch * .5f + k * u2Pitch;
        V2 a{u2.x + u2h, u2.y + o};
        // Splits the 17 leads into three groups: 0 to 5 get short staggered stubs, 6 to 11 form
        // the bus, and 12 to 16 get plain stubs.
        if (k < 6) {
            V2 b{a.x + 8 + (k % 2) * 5, a.y};
            copperSeg(a, b, tw);
            via(b);
        } else if (k < 12) {
            // Bus down the gap between the crystal and the switch.
            float x = 408.f + (k - 6) * 2.6f;
            // The target is as far down as it is across, so route returns a pure 45 degree run
            // with zero-length straight legs. The point added next takes the trace vertically down
            // to its via, and those vias step up by 2.6 from one trace to the next.
            std::vector<V2> pts = route(a, V2{x, a.y + (x - a.x)}, 0);
            V2 e{x, 244.f - (k - 6) * 2.6f};
            pts.push_back(e);
            copperPath(pts, tw);
            via(e);
        } else {
            V2 b{a.x + 6, a.y};
            copperSeg(a, b, tw);
            via(b);
        }
    }

    // Edge fingers: every finger gets a lead up to a via; a bus carries part of them
    // to the UART.
    const float pitchF = 4.1f;
    // Walks the same positions as the loop in paintFingers. Start, step and skip test have to
    // match in both, or leads and gold contacts would no longer line up.
    for (float x = kTx0 + 5.f; x < kTx1 - 4.f; x += pitchF) {
        if ((x > kKey1 - 3 && x < kKey1 + kKeyW + 3) || (x > kKey2 - 3 && x < kKey2 + kKeyW + 3)) continue;
        int idx = static_cast<int>((x - kTx0) / pitchF);
        // Spreads the vias over three rows 5 pixels apart, with a further 6 for multiples of 7.
        // The heights range from 318 up to 302, reached for instance by index 14: 318 - 10 - 6.
        float top = 318.f - (idx % 3) * 5.f - (idx % 7 == 0 ? 6.f : 0.f);
        copperSeg({x, 331.f}, {x, top}, 1.2f);
        via({x, top});
    }
    // Bus from the finger area up to U2, offset from the fan-out vias.
    bundle({{300.f, 290.f}, {300.f, 230.f}, {316.f, 214.f}, {316.f, 196.f}}, 6, 2.6f, tw, true);
    bundle({{430.f, 318.f}, {430.f, 300.f}, {455.f, 275.f}, {455.f, 248.f}}, 5, 2.6f, tw, true);
    bundle({{240.f, 180.f}, {240.f, 150.f}, {258.f, 132.f}, {285.f, 132.f}}, 5, 2.6f, tw, true);
    bundle({{250.f, 110.f}, {270.f, 90.f}, {295.f, 90.f}}, 4, 2.6f, tw, true);
    bundle({{400.f, 60.f}, {420.f, 40.f}, {430.f, 40.f}}, 4, 2.6f, tw, true);

    // DIP switch legs to the termination resistors and back to U1's side of the board.
    for (int k = 0; k < 4; ++k) {
        // Centre line of slot k, as computed in dipSwitch. The x values 498.7 and 446.3 are the
        // leg pads, 26.2 pixels to either side of the switch centre.
        float y = 180.5f - 13.5f + 2.f + k * 9.f;
        copperPath({{498.7f, y}, {533.f - 1.5f, y}}, 1.0f);
        copperPath({{541.f, y}, {548.f, y}}, 1.0f);
        V2 l{446.3f, y};
        copperPath(route(l, V2{432.f, y + 14.f}, 0), 1.0f);
    }
    // Power traces: wider, from the regulator and the bulk capacitors.
    copperPath({{345.f, 244.f}, {345.f, 232.f}, {360.f, 217.f}, {385.f, 217.f}}, 2.2f);
    // Three times the width of a signal trace, so that supply lines stand out.
    copperPath({{338.f, 278.f}, {338.f, 300.f}}, 2.2f);
    copperPath({{300.f, 262.f}, {312.f, 262.f}, {325.f, 275.f}}, 2.2f);
    copperPath({{262.f, 300.f}, {262.f, 312.f}}, 2.2f);

    // Ground pours with a margin to the board edge.
    copperRect(540.f, 110.f, 586.f, 150.f, 1.5f);
    copperRect(500.f, 225.f, 586.f, 262.f, 1.5f);
    copperRect(535.f, 300.f, 586.f, 320.f, 1.5f);
    // Stitching vias in the pours.
    for (float x = 545.f; x < 584.f; x += 9.f) {
        // Three rows of vias, one in each pour. The third is shifted by 4 pixels to fit the pour
        // that starts at x = 540.
        via({x, 306.f});
        via({x, 255.f});
        via({x - 4.f, 116.f});
    }

    // A few scattered vias from inner-layer routing.
    for (int k = 0; k < 24; ++k) {
        // For the first eight vias this position is drawn and then replaced, so they use up four
        // random values instead of two. Braced lists are evaluated from left to right, which keeps
        // x and y from trading places. Dropping the unused draw would move all later vias.
        V2 c{r.range(250.f, 300.f), r.range(170.f, 240.f)};
        if (k < 8) c = {r.range(500.f, 585.f), r.range(100.f, 150.f)};
        via(c);
    }
}

void silkscreen() {
    // The whole legend is stamped into the scratch mask and stays invisible until paintSilk
    // composites it. Pads and bodies are painted afterwards and cover whatever lies beneath them.
    silkText("LUMET-S4", 434.f, 28.f, 11.f, Align::Left);
    silkText("4-PORT RS-422/485 PCI", 434.f, 46.f, 4.6f, Align::Left);
    silkText("QUORLAN", 543.f, 101.f, 4.6f, Align::Center);
    silkText("REV B", 552.f, 314.f, 4.2f, Align::Center);
    silkText("94V-0", 48.f, 18.f, 3.6f, Align::Center);

    // Termination switch.
    silkText("TERM", 472.5f, 141.f, 5.f, Align::Center);
    silkText("SW1", 472.5f, 218.f, 4.2f, Align::Center);
    silkText("ON", 513.f, 163.f, 3.8f, Align::Center);
    const char* ports[] = {"A", "B", "C", "D"};
    for (int k = 0; k < 4; ++k) silkText(ports[k], 436.f, 180.5f - 13.5f + 2.f + k * 9.f, 3.8f, Align::Center);
    // A frame about 5 pixels outside the switch housing. The leg pads sit right on its vertical
    // sides and are painted over the ink.
    silkRect(444.f, 151.5f, 501.f, 209.5f, 0.8f);
    // Resistors beside it.
    silkText("R21", 544.f, 154.f, 3.4f, Align::Center);
    silkText("U9", 565.f, 111.f, 3.4f, Align::Center);

    // Transceiver U1: corner marks and designator.
    {
        // The marks stand 8.5 pixels off the body, just clear of the pads, which reach 8.1.
        float x0 = 172.5f - 38.f - 8.5f, y0 = 228.5f - 38.f - 8.5f, x1 = 172.5f + 38.f + 8.5f, y1 = 228.5f + 38.f + 8.5f;
        for (int cx = 0; cx < 2; ++cx)
            for (int cy = 0; cy < 2; ++cy) {
                float x = cx ? x1 : x0, y = cy ? y1 : y0;
                // The arms point inwards from each corner, so the sign depends on which side the
                // corner is.
                float dx = cx ? -6.f : 6.f, dy = cy ? -6.f : 6.f;
                silkLine({x, y}, {x + dx, y});
                silkLine({x, y}, {x, y + dy});
            }
        silkCircle({x0 + 2.5f, y0 + 2.5f}, 1.0f, 1.1f);
        silkText("U1", 172.5f - 38.f - 14.f, 228.5f - 47.f, 4.2f, Align::Center);
    }
    {
        // Same scheme for U2 with a 7.5 pixel margin, as its pads reach 7.1.
        float x0 = 345.f - 31.f - 7.5f, y0 = 110.f - 31.f - 7.5f, x1 = 345.f + 31.f + 7.5f, y1 = 110.f + 31.f + 7.5f;
        for (int cx = 0; cx < 2; ++cx)
            for (int cy = 0; cy < 2; ++cy) {
                float x = cx ? x1 : x0, y = cy ? y1 : y0;
                float dx = cx ? -5.f : 5.f, dy = cy ? -5.f : 5.f;
                silkLine({x, y}, {x + dx, y});
                silkLine({x, y}, {x, y + dy});
            }
        silkText("U2", 345.f + 46.f, 110.f - 38.f, 4.2f, Align::Center);
    }
    for (int k = 0; k < 4; ++k) {
        const char* n[] = {"U3", "U4", "U5", "U6"};
        silkText(n[k], 112.f + k * 46.f, 18.5f, 4.f, Align::Center);
        silkLine({112.f + k * 46.f - 17.5f, 30.f}, {112.f + k * 46.f - 17.5f, 42.f}, 0.8f);
    }
    silkText("U7", 400.f, 196.f, 3.6f, Align::Center);
    silkText("U8", 515.f, 268.f, 3.6f, Align::Center);
    silkText("Y1", 345.f, 187.5f, 3.6f, Align::Center);
    silkText("VR1", 345.f, 279.5f, 3.4f, Align::Center);
    silkText("C41", 290.f, 242.f, 3.4f, Align::Center);
    silkText("C42", 400.f, 271.f, 3.4f, Align::Center);
    silkCircle({290.f, 262.f}, 13.5f, 0.8f);
    silkCircle({400.f, 288.f}, 11.5f, 0.8f);
    silkText("+", 305.5f, 250.f, 3.4f, Align::Center);
    silkText("+", 413.5f, 278.f, 3.4f, Align::Center);
    silkText("J1", 86.f, 290.f, 4.2f, Align::Center);
    // Frames the empty header, whose hole centres span x 112 to 153.5 and y 301 to 309.3, with
    // about 6 pixels of margin.
    silkRect(106.f, 295.f, 159.f, 315.5f, 0.8f);
    silkText("JP1", 96.f, 305.f, 3.6f, Align::Center);
    silkText("QL-4S-PCI  B", 40.f, 316.f, 3.2f, Align::Left);
    silkText("RS-422/485", 86.f, 190.f, 3.6f, Align::Center, 90.f);
    silkText("R1-R8", 96.f, 140.f, 3.2f, Align::Center);
    silkText("PCI", 230.f, 316.f, 4.f, Align::Center);
    silkText("PWR", 578.f, 35.f, 3.f, Align::Center, 90.f);
}

// ---------------------------------------------------------------- rendering passes

void paintBackground() {
    // Overwrites every sample of the canvas, so this has to be the first pass that paints.
    canvas.each({0, 0, kOutW, kOutH}, [&](int i, int j, V2 p) {
        // Light grey sweep, a touch warmer at the top, with paper-like mottling.
        float v = 226 - 14 * (p.y / kOutH) - 8 * (p.x / kOutW) + fbm(p.x / 60.f, p.y / 60.f, 7, 3) * 4.f;
        float* d = &canvas.px[(static_cast<size_t>(j) * kW + i) * 3];
        d[0] = v + 2;
        d[1] = v;
        d[2] = v - 4;
    });
    // The card's own shadow on the backdrop.
    Mask& m = shadow;
    // The card outline moved by (5, 7) and heavily blurred. It is applied now so that the card,
    // painted later, covers the part beneath it.
    m.stampMax(canvas, {0, 0, kOutW, kOutH}, [](V2 p) { return sdBoard(p - V2{5.f, 7.f}); });
    m.blur(12);
    for (size_t k = 0; k < m.v.size(); ++k) {
        // Darkens the backdrop by at most 45 percent. Each sample is then zeroed, because
        // applyShadows starts from the same mask and would otherwise bring this shadow back on top
        // of the card.
        canvas.multiply(k, 1.f - 0.45f * m.v[k]);
        m.v[k] = 0.f;
    }
}

void paintBoard() {
    // Needs the finished mask. The radius of 1 spans three samples, which is one final pixel.
    copper.blur(1, 2);  // the mask softens copper edges
    canvas.fill({0, 0, kOutW, kOutH}, sdBoard, [](V2 p) {
        // Recovers the sample index from the position: sample 100 has p.x = 100.5 / 3 = 33.5, and
        // 33.5 * 3 cuts back to 100. The half-sample offset leaves room for rounding, and the
        // clamp guards the ends.
        size_t k = static_cast<size_t>(std::clamp(static_cast<int>(p.y * kSS), 0, kH - 1)) * kW +
                   std::clamp(static_cast<int>(p.x * kSS), 0, kW - 1);
        float cu = copper.v[k];
        Col base = mix(kMaskBare, kMaskCopper, cu);
        // Mottled mask thickness and fibre weave of the laminate showing through.
        float mott = fbm(p.x / 25.f, p.y / 25.f, 17, 4) * 0.08f;
        // The weave fades out with the copper value, as metal hides the laminate.
        float weave = (std::sin(p.x * 2.1f) * std::sin(p.y * 2.1f)) * 0.015f * (1.f - cu);
        float grain = hashf(static_cast<int>(p.x * kSS), static_cast<int>(p.y * kSS), 19) * 2.5f;
        float l = lightAt(p) * (1.f + mott + weave);
        float sh = sheenAt(p);
        // Copper edges stand up through the mask and catch the light.
        Col c = base * l + Col{grain, grain, grain};
        c = c + Col{120, 150, 125} * (0.28f * sh);
        // Reflection of the soft box in the glossy mask, upper middle of the card.
        float bx = (p.x - 360.f) / 150.f, by = (p.y - 60.f) / 75.f;
        // An elliptical glow around (360, 60), slightly broken up by noise. Like the sheen it is
        // added on top of the base colour instead of scaling it, so it lightens dark and pale
        // areas alike.
        float box = std::exp(-(bx * bx + by * by) * 1.4f) * (0.85f + 0.15f * valueNoise(p.x / 40.f, p.y / 40.f, 23));
        c = c + Col{70, 85, 80} * (0.6f * box);
        return c;
    });
    // Tented vias: the drilled hole shows as a dark dot with a bright lip.
    for (V2 v : vias) {
        // Painted after the board surface, which would otherwise cover the holes. The lower right
        // wall is the lit one.
        canvas.fill({v.x - 2, v.y - 2, v.x + 2, v.y + 2}, [&](V2 p) { return sdCircle(p, v, 0.75f); }, [&](V2 p) {
            float s = dot(p - v, V2{0.6f, 0.8f});
            return Col{18 + 40 * clamp01(s), 48 + 70 * clamp01(s), 28 + 40 * clamp01(s)};
        });
    }
    // Board edge: the laminate shows a thin pale rim.
    canvas.fill({0, 0, kOutW, kOutH}, [](V2 p) { float d = sdBoard(p); return std::max(d, -d - 0.7f); },
                [](V2 p) { return Col{150, 160, 110} * lightAt(p); }, 0.8f);
}

void paintFingers() {
    // Bare laminate where the mask is opened for the fingers.
    float fy0 = 329.f;
    // The maximum intersects the strip with the board outline, so the chamfered corners and key
    // slots stay open.
    canvas.fill({kTx0, fy0, kTx1, kTy1}, [&](V2 p) { return std::max(sdBoard(p), sdRect(p, kTx0, fy0, kTx1, kTy1 + 2)); },
                [](V2 p) {
                    float g = hashf(static_cast<int>(p.x * 9), static_cast<int>(p.y * 9), 111) * 3.f;
                    return Col{96 + g, 112 + g, 66 + g} * lightAt(p);
                });
    const float pitchF = 4.1f;
    // Same positions and gaps as the finger loop in routeCopper, which has already laid the lead
    // that runs up from each contact.
    for (float x = kTx0 + 5.f; x < kTx1 - 4.f; x += pitchF) {
        if ((x > kKey1 - 3 && x < kKey1 + kKeyW + 3) || (x > kKey2 - 3 && x < kKey2 + kKeyW + 3)) continue;
        int idx = static_cast<int>((x - kTx0) / pitchF);
        // One index in eleven starts 2.5 pixels lower, giving a shorter contact.
        float top = (idx % 11 == 4) ? 333.f : 330.5f;
        // Contacts are 2.7 pixels wide with gaps of 1.4, and they stop 2 pixels short of the card
        // edge.
        float x0 = x - 1.35f, x1 = x + 1.35f, y0 = top, y1 = 348.f;
        canvas.fill({x0, y0, x1, y1}, [&](V2 p) { return sdRect(p, x0, y0, x1, y1, 0.5f); }, [&](V2 p) {
            float u = (p.x - x) / 1.35f;
            float v = (p.y - y0) / (y1 - y0);
            float spec = 0.9f + 0.45f * std::exp(-(u + 0.3f) * (u + 0.3f) * 3.f) - 0.2f * v;
            // Light random wear plus a duller stripe three quarters of the way down the contact.
            float wear = valueNoise(p.x * 1.5f, p.y * 0.8f, 113) * 0.06f + 0.08f * std::exp(-(v - 0.75f) * (v - 0.75f) * 30.f);
            float g = hashf(static_cast<int>(p.x * 9), static_cast<int>(p.y * 9), 115) * 4.f;
            float l = spec * (1.f - wear);
            return Col{kGold.r * l + g, kGold.g * l + g, kGold.b * l * 0.95f + g};
        });
    }
}

void paintSilk() {
    silkscreen();
    // Compositing over the full canvas also empties the scratch mask, which the package markings
    // need clean during the body phase.
    compositeScratch({0, 0, kOutW, kOutH}, [](V2 p) {
        // Screen-printed ink: slightly uneven, picks up the board's shading.
        float n = valueNoise(p.x * 1.3f, p.y * 1.3f, 121) * 10.f + hashf(static_cast<int>(p.x * 9), static_cast<int>(p.y * 9), 123) * 5.f;
        float l = lightAt(p);
        return Col{kSilk.r * l + n, kSilk.g * l + n, kSilk.b * l + n};
    }, 0.93f);
}

void applyShadows() {
    // The jobs fill the mask first, so overlapping shadows merge before anything is darkened.
    // Multiplying once per part would make the overlaps too dark.
    for (auto& f : phShadow) f();
    for (size_t k = 0; k < shadow.v.size(); ++k) {
        // The cap leaves at least 15 percent of the brightness, so no shadow turns fully black.
        if (shadow.v[k] > 0.f) canvas.multiply(k, 1.f - std::min(shadow.v[k], 0.85f));
    }
}

// Box-filter down to the final size, then the camera: lens softness, vignetting,
// a little grain, gentle contrast.
std::vector<uint8_t> develop() {
    std::vector<float> f(static_cast<size_t>(kOutW) * kOutH * 3);
    for (int y = 0; y < kOutH; ++y)
        for (int x = 0; x < kOutW; ++x)
            for (int c = 0; c < 3; ++c) {
                float s = 0;
                // Averages the nine samples of a pixel while they are still unclamped, so
                // highlights above 255 keep their weight in the mean.
                for (int j = 0; j < kSS; ++j)
                    for (int i = 0; i < kSS; ++i) s += canvas.px[((static_cast<size_t>(y) * kSS + j) * kW + x * kSS + i) * 3 + c];
                f[(static_cast<size_t>(y) * kOutW + x) * 3 + c] = s / (kSS * kSS);
            }
    // Lens: slightly soft everywhere, softer toward the corners (shallow depth of field).
    auto box3 = [](const std::vector<float>& in) {
        // Starting from a copy leaves the one-pixel border unfiltered, since the loops skip it to
        // keep the kernel inside the image.
        std::vector<float> o = in;
        for (int y = 1; y < kOutH - 1; ++y)
            for (int x = 1; x < kOutW - 1; ++x)
                for (int c = 0; c < 3; ++c) {
                    float s = 0;
                    for (int j = -1; j <= 1; ++j)
                        for (int i = -1; i <= 1; ++i) s += in[((static_cast<size_t>(y) + j) * kOutW + x + i) * 3 + c];
                    o[(static_cast<size_t>(y) * kOutW + x) * 3 + c] = s / 9.f;
                }
        return o;
    };
    std::vector<float> b1 = box3(f);
    std::vector<float> b2 = box3(b1);
    std::vector<float> g = f;
    for (int y = 0; y < kOutH; ++y)
        for (int x = 0; x < kOutW; ++x) {
            // Both run from about -1 to 1, so the distance is 1 at the middle of an edge and 1.41
            // in a corner. The strong blur is absent within 0.45 of the centre and reaches its
            // full share of 0.75 at 1.25.
            float dx = (x - kOutW * .5f) / (kOutW * .5f), dy = (y - kOutH * .5f) / (kOutH * .5f);
            float w = 0.75f * smooth(0.45f, 1.25f, std::sqrt(dx * dx + dy * dy));
            for (int c = 0; c < 3; ++c) {
                size_t k = (static_cast<size_t>(y) * kOutW + x) * 3 + c;
                // Even the centre gets 18 percent of the lightly blurred image, which takes off
                // the drawn look of the edges.
                float soft = f[k] * 0.82f + b1[k] * 0.18f;
                g[k] = lerp(soft, b2[k], w);
            }
        }
    std::vector<uint8_t> out(g.size());
    for (int y = 0; y < kOutH; ++y)
        for (int x = 0; x < kOutW; ++x) {
            float dx = (x - kOutW * .5f) / (kOutW * .5f), dy = (y - kOutH * .5f) / (kOutH * .5f);
            // Leaves the centre untouched and darkens the corners to 1 - 0.13 * 1.7, about 78
            // percent.
            float vig = 1.f - 0.13f * (dx * dx * 0.8f + dy * dy * 0.9f);
            // One value for the three channels gives brightness grain. The smaller per-channel
            // noise further down adds a trace of colour; x * 3 + c gives it a separate hash column
            // for each channel.
            float lum = hashf(x, y, 131) * 2.2f;
            for (int c = 0; c < 3; ++c) {
                size_t k = (static_cast<size_t>(y) * kOutW + x) * 3 + c;
                float v = g[k] * vig + lum + hashf(x * 3 + c, y, 137) * 1.2f;
                // Mild S-curve, as a camera's tone curve would add.
                float t = clamp01(v / 255.f);
                // Pushes values away from the middle: 0.75 becomes 0.7575 and 0.25 becomes 0.2425,
                // while 0, 0.5 and 1 stay where they are.
                t = t + 0.06f * (t - 0.5f) * (1.f - std::fabs(2.f * t - 1.f));
                out[k] = static_cast<uint8_t>(std::lround(clamp01(t) * 255.f));
            }
        }
    return out;
}

// ---------------------------------------------------------------- output

std::vector<uint8_t> readFile(const char* path) {
    // A file that cannot be opened and an empty file both give an empty vector. main() treats
    // either as a failure.
    std::vector<uint8_t> d;
    FILE* f = std::fopen(path, "rb");
    if (!f) return d;
    uint8_t buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) d.insert(d.end(), buf, buf + n);
    std::fclose(f);
    return d;
}

std::vector<uint8_t> encodeJpeg(const std::vector<uint8_t>& rgb, const std::vector<uint8_t>& icc) {
    jpeg_compress_struct ci;
    jpeg_error_mgr err;
    // The standard handler prints a message and ends the process on a fatal error, so no failure
    // has to be passed back from here.
    ci.err = jpeg_std_error(&err);
    jpeg_create_compress(&ci);
    unsigned char* mem = nullptr;
    unsigned long memLen = 0;
    // The library allocates and enlarges this buffer itself. The pointer and length are final only
    // after jpeg_finish_compress, and the memory is ours to release with free.
    jpeg_mem_dest(&ci, &mem, &memLen);
    ci.image_width = kOutW;
    ci.image_height = kOutH;
    ci.input_components = 3;
    ci.in_color_space = JCS_RGB;
    // Needs the input colour space set beforehand and resets the other parameters, so quality,
    // sampling, density and progression have to follow it.
    jpeg_set_defaults(&ci);
    jpeg_set_quality(&ci, kJpegQuality, TRUE);
    // Full-resolution chroma: the red switch and the thin traces smear badly at 2x2.
    for (int c = 0; c < 3; ++c) {
        // The defaults sample luma at 2 x 2 against chroma at 1 x 1. Equal factors for the three
        // components switch the subsampling off.
        ci.comp_info[c].h_samp_factor = 1;
        ci.comp_info[c].v_samp_factor = 1;
    }
    ci.write_JFIF_header = TRUE;
    ci.JFIF_major_version = 1;
    ci.JFIF_minor_version = 1;
    ci.density_unit = 1;  // dots per inch
    ci.X_density = 72;
    ci.Y_density = 72;
    ci.optimize_coding = TRUE;
    // Builds the scan script from the component count, which the defaults have set by now, and
    // must come before compression starts.
    jpeg_simple_progression(&ci);
    jpeg_start_compress(&ci, TRUE);
    // The profile travels in marker segments, which have to be written after jpeg_start_compress
    // and before the first scanline.
    jpeg_write_icc_profile(&ci, icc.data(), static_cast<unsigned>(icc.size()));
    while (ci.next_scanline < ci.image_height) {
        // The library's row type is not const, though compression only reads the samples, so the
        // cast does not lead to a write into rgb.
        JSAMPROW row = const_cast<JSAMPROW>(&rgb[static_cast<size_t>(ci.next_scanline) * kOutW * 3]);
        jpeg_write_scanlines(&ci, &row, 1);
    }
    jpeg_finish_compress(&ci);
    // Copies the data out before the library's buffer is freed below.
    std::vector<uint8_t> out(mem, mem + memLen);
    jpeg_destroy_compress(&ci);
    std::free(mem);
    return out;
}

bool writeFile(const std::string& path, const void* data, size_t n) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, n, f) == n;
    // Closing comes first in the expression so that it also happens after a short write. Its
    // result counts because buffered data may reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

// The picture block as the form reader stores it: class name with its length byte,
// the JPEG length (little-endian), the JPEG itself; printed as hex, 32 bytes a line.
std::string pictureBlockHex(const std::vector<uint8_t>& jpeg) {
    std::vector<uint8_t> b;
    const char* cls = "TJPEGImage";
    // The name has 10 characters. Together with this byte and the four length bytes that makes 15
    // bytes ahead of the JPEG, the figure main() adds in its final message.
    b.push_back(static_cast<uint8_t>(std::strlen(cls)));
    b.insert(b.end(), cls, cls + std::strlen(cls));
    uint32_t n = static_cast<uint32_t>(jpeg.size());
    // Lowest byte first: a size of 0x00012345 is stored as 45 23 01 00, whatever the byte order of
    // the machine.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(n >> (8 * i)));
    b.insert(b.end(), jpeg.begin(), jpeg.end());
    static const char hex[] = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < b.size(); ++i) {
        s += hex[b[i] >> 4];
        s += hex[b[i] & 15];
        // Breaks after 64 hex digits and after the last byte. When the data fills the last line
        // exactly, both conditions hold together and still add a single newline.
        if (i % 32 == 31 || i + 1 == b.size()) s += '\n';
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 a file that could not be read or written.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR ICC_PROFILE\n", argv[0]);
        return 2;
    }
    std::string outDir = argv[1];
    std::vector<uint8_t> icc = readFile(argv[2]);
    // Checked before any drawing, so a wrong path fails at once and not after the slow rendering.
    if (icc.empty()) {
        std::fprintf(stderr, "cannot read ICC profile %s\n", argv[2]);
        return 1;
    }

    // Queues the parts; their jobs run further down. From here on the order matters: backdrop,
    // copper mask, board surface that reads it, ink, fingers, pads, leads, shadows, bodies. Each
    // step paints over or darkens what the earlier ones left.
    layout();
    paintBackground();
    routeCopper();
    paintBoard();
    paintSilk();
    paintFingers();
    for (auto& f : phPads) f();
    for (auto& f : phLow) f();
    // Falls between leads and bodies, so shadows darken the board, pads and leads but not the tops
    // of the packages.
    applyShadows();
    for (auto& f : phBody) f();

    std::vector<uint8_t> rgb = develop();
    std::vector<uint8_t> jpeg = encodeJpeg(rgb, icc);
    std::string hex = pictureBlockHex(jpeg);
    // The directory must already exist, as opening a file does not create it. If the JPEG fails,
    // the hex file is not attempted; if the hex file fails, the JPEG stays behind.
    if (!writeFile(outDir + "/board.jpg", jpeg.data(), jpeg.size()) ||
        !writeFile(outDir + "/board-picture.txt", hex.data(), hex.size())) {
        std::fprintf(stderr, "cannot write into %s\n", outDir.c_str());
        return 1;
    }
    std::printf("board.jpg: %zu bytes, picture block: %zu bytes\n", jpeg.size(), jpeg.size() + 15);
    return 0;
}
