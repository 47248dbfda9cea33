#include "controls/ControlsTestSupport.h"

#include <algorithm>

#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace controls_test {

bool ShowActive(TCustomForm& form) {
  form.Show();
  form.SetFocus();
  return tk::testing::RunUntil([&] { return form.Active(); }, 2000);
}

TInk InkOf(const TBitmap& shot, TRgb paper1, TRgb paper2) {
  TInk ink;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      TRgb p = PixelAt(shot, x, y);
      if (p == paper1 || p == paper2) continue;
      ink.Box = Rect(std::min(ink.Box.Left, x), std::min(ink.Box.Top, y), std::max(ink.Box.Right, x + 1),
                     std::max(ink.Box.Bottom, y + 1));
    }
  return ink;
}

}  // namespace controls_test
