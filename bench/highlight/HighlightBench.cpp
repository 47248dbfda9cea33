// Times RenderImages for the main window's two circle sizes (97 x 105 and 185 x 185) against a
// baseline that only copies the same pixels from the back buffer into three bitmaps. Both run
// inside a real paint, where the circle's canvas reads the parent's back buffer.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "SetupCtrls/BoardHighlight.h"
#include "toolkit/Application.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/CustomPanel.h"
#include "toolkit/Testing.h"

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
  return 0;
}
