#pragma once
// A control without a window: its parent paints it, and its canvas draws into the parent's
// back buffer at the control's place.

#include <memory>

#include "toolkit/graphics/Canvas.h"
#include "toolkit/windowing/Control.h"

namespace tk {

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  std::string ClassName() const override { return "TGraphicControl"; }
  TCanvas* Canvas() { return &FCanvas; }
  // Toolkit use: called by the parent's paint with the canvas bound to the back buffer.
  void PaintControl() { Paint(); }

 protected:
  virtual void Paint() {}

 private:
  TCanvas FCanvas;
};

}  // namespace tk
