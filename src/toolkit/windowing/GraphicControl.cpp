#include "toolkit/windowing/GraphicControl.h"

namespace tk {

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
TGraphicControl::~TGraphicControl() = default;

}  // namespace tk
