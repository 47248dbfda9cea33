#pragma once
// What the tests of the standard controls share: a control's Qt widget, a form shown and
// active, and where a painted control put its ink.

#include "support/Pixels.h"
#include "toolkit/base/Types.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/WinControl.h"

namespace controls_test {

// The Qt widget behind the control, made now if it is not yet.
template <typename W>
W* QtWidgetOf(tk::TWinControl* control) {
  control->HandleNeeded();
  return dynamic_cast<W*>(tk::QtBackendOf(control)->Widget());
}

// Shows the form and waits until it is the active window.
bool ShowActive(tk::TCustomForm& form);

// The smallest rectangle holding every pixel that is neither of the two plain colours.
struct TInk {
  tk::TRect Box{1 << 20, 1 << 20, -1, -1};
  bool Found() const { return Box.Right >= 0; }
};

TInk InkOf(const tk::TBitmap& shot, TRgb paper1, TRgb paper2);

}  // namespace controls_test
