#include "toolkit/windowing/CustomControl.h"

#include "toolkit/graphics/ChildCanvasBinding.h"

namespace tk {

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}
TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(TCanvas& canvas) {
  TChildCanvasBinding binding(FCanvas, canvas, {0, 0}, Rect(0, 0, Width(), Height()));
  Paint();
}

}  // namespace tk
