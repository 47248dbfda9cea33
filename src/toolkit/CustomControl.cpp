#include "toolkit/CustomControl.h"

#include "toolkit/Backend.h"

namespace tk {

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}
TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(TCanvas& canvas) {
  TRect whole = Rect(0, 0, Width(), Height());
  BindChildCanvas(FCanvas, canvas, whole, whole);
  struct Unbind {
    TCanvas& canvas;
    ~Unbind() { canvas.BindSurface(nullptr); }
  } unbind{FCanvas};
  Paint();
}

}  // namespace tk
