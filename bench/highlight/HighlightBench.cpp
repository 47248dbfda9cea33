// Two tables. First, RenderImages for the main window's two circle sizes (97 x 105 and 185 x 185)
// against a baseline that only copies the same pixels from the back buffer into three bitmaps;
// both run inside a real paint, where the circle's canvas reads the parent's back buffer.
// Second, the effect alone at those sizes and at twice them (a 2x screen), each look, against
// the same tint written as a plain loop over a packed pixel buffer of the same bytes; the two
// must produce the same bytes, or the benchmark stops.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/HighlightEffect.h"
#include "support/PairedTiming.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

using Clock = std::chrono::steady_clock;

// Median time of one call, in microseconds, over batches that each run for about 20 ms.
double MedianMicroseconds(const std::function<void()>& work) {
  int perBatch = 1;
  for (;;) {
    const auto start = Clock::now();
    for (int i = 0; i < perBatch; ++i) work();
    if (Clock::now() - start > std::chrono::milliseconds(20)) break;
    perBatch *= 2;
  }
  std::vector<double> times;
  for (int batch = 0; batch < 15; ++batch) {
    const auto start = Clock::now();
    for (int i = 0; i < perBatch; ++i) work();
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / perBatch);
  }
  std::nth_element(times.begin(), times.begin() + 7, times.end());
  return times[7];
}

// A circle whose paint measures instead of drawing.
class TMeasuredHighlight : public TBoardHighlight {
 public:
  using TBoardHighlight::TBoardHighlight;
  double RenderTime = 0, CopyTime = 0;

 protected:
  void Paint() override {
    RenderTime = MedianMicroseconds([this] { RenderImages(); });
    TBitmap copies[3];
    for (TBitmap& copy : copies) copy.SetSize(Width(), Height());
    CopyTime = MedianMicroseconds([&] {
      for (TBitmap& copy : copies) BitBlt(copy.Canvas(), 0, 0, Width(), Height(), Canvas(), 0, 0, SRCCOPY);
    });
  }
};

// The tint written the obvious way: every pixel's squared radius from its coordinates, then its
// weight and the blend of each channel, pixels outside the ellipse skipped.
void PlainLoopTint(std::vector<std::uint32_t>& pixels, int width, int height, bool ringMode, TColor color,
                   float strength) {
  const float sx = 2.0f / static_cast<float>(width - 1), sy = 2.0f / static_cast<float>(height - 1);
  const float colour[3] = {float(GetBValue(color)), float(GetGValue(color)), float(GetRValue(color))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float u = static_cast<float>(x) * sx - 1.0f, v = static_cast<float>(y) * sy - 1.0f;
      const float d = u * u + v * v;
      if (d >= 1.0f) continue;
      float weight = 0.16f;
      bool white = false;
      if (d >= 0.5929f) {
        weight = 1.0f - 8.0f * std::fabs(std::sqrt(d) - 0.875f);
        if (ringMode) {
          weight = 2.0f * weight;
          if (weight > 1.0f) {
            white = true;
            weight = 2.0f - weight;
          }
        }
      }
      const float w = weight * strength, k = 1.0f - w;
      std::uint32_t& pixel = pixels[static_cast<std::size_t>(y) * width + x];
      std::uint32_t tinted = pixel & 0xFF000000u;
      for (int c = 0; c < 3; ++c) {
        const float byte = white ? 255.0f : static_cast<float>((pixel >> (8 * c)) & 0xFF);
        // Halves to even, as the effect rounds.
        const float rounded = (byte * k + colour[c] * w + 12582912.0f) - 12582912.0f;
        tinted |= static_cast<std::uint32_t>(rounded) << (8 * c);
      }
      pixel = tinted;
    }
  }
}

// A photograph's stand-in: every byte differs from its neighbours.
void FillPattern(TBitmap& bitmap, std::vector<std::uint32_t>& pixels) {
  const int w = bitmap.Width(), h = bitmap.Height();
  pixels.resize(static_cast<std::size_t>(w) * h);
  std::uint32_t state = 12345;
  for (std::uint32_t& pixel : pixels) pixel = state = state * 1664525u + 1013904223u;
  for (int y = 0; y < h; ++y) std::memcpy(bitmap.ScanLine(y), &pixels[static_cast<std::size_t>(y) * w], 4 * w);
}

bool SameBytes(const TBitmap& bitmap, const std::vector<std::uint32_t>& pixels) {
  const int w = bitmap.Width();
  for (int y = 0; y < bitmap.Height(); ++y)
    if (std::memcmp(bitmap.ScanLine(y), &pixels[static_cast<std::size_t>(y) * w], 4 * w) != 0) return false;
  return true;
}

// Each look of a settings circle: the effect and the plain loop on the same bytes, ns per pixel.
void CompareWithPlainLoop() {
  std::printf("\n%-10s %-8s %16s %16s %8s %11s\n", "effect", "look", "effect (ns/px)", "plain (ns/px)", "ratio",
              "spread");
  const TKindLook look = LookOf(htSettings);
  struct TLookCase {
    const char* Name;
    bool RingMode;
    float Strength;
  };
  const TLookCase looks[] = {{"resting", false, look.Normal}, {"hot", false, look.Hot}, {"bright", true, look.Bright}};
  for (auto [w, h] : {std::pair{97, 105}, {185, 185}, {194, 210}, {370, 370}}) {
    for (const TLookCase& c : looks) {
      TBitmap bitmap;
      bitmap.SetSize(w, h);
      std::vector<std::uint32_t> pixels;
      FillPattern(bitmap, pixels);
      ApplyHighlightEffect(bitmap, w - 1, h - 1, c.RingMode, look.Color, c.Strength);
      PlainLoopTint(pixels, w, h, c.RingMode, look.Color, c.Strength);
      if (!SameBytes(bitmap, pixels)) {
        std::fprintf(stderr, "the effect and the plain loop differ at %d x %d, %s\n", w, h, c.Name);
        std::exit(1);
      }
      // Again and again on the same pixels: the work per pixel does not depend on their bytes.
      const bench::TPairedTimes t =
          bench::TimePaired([&] { ApplyHighlightEffect(bitmap, w - 1, h - 1, c.RingMode, look.Color, c.Strength); },
                            [&] { PlainLoopTint(pixels, w, h, c.RingMode, look.Color, c.Strength); });
      const double pixelCount = double(w) * h;
      std::printf("%3d x %-4d %-8s %16.3f %16.3f %8.2f %6.2f-%.2f\n", w, h, c.Name, t.Work / pixelCount,
                  t.Baseline / pixelCount, t.Ratio, t.LowRatio, t.HighRatio);
    }
  }
}

}  // namespace

int main() {
  // Runs without a display, like the tests.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication application;
  std::printf("%-10s %14s %14s %8s\n", "circle", "render (us)", "copy (us)", "ratio");
  for (auto [w, h] : {std::pair{97, 105}, {185, 185}}) {
    TCustomPanel stage(nullptr);
    stage.SetBevelOuter(bvNone);
    stage.SetColor(RGB(128, 128, 128));
    stage.SetBounds(0, 0, w + 20, h + 20);
    auto* circle = new TMeasuredHighlight(nullptr);
    circle->SetParent(&stage);
    circle->SetBounds(10, 10, w, h);
    TBitmap shot;
    testing::GrabControl(&stage, shot);
    std::printf("%3d x %-4d %14.1f %14.1f %8.2f\n", w, h, circle->RenderTime, circle->CopyTime,
                circle->RenderTime / circle->CopyTime);
  }
  CompareWithPlainLoop();
  return 0;
}
