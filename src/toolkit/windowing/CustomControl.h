#pragma once
#include <memory>

#include "toolkit/graphics/Canvas.h"
#include "toolkit/windowing/WinControl.h"

namespace tk {

// A windowed control that paints its own face through Paint on its canvas.
class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  std::string ClassName() const override { return "TCustomControl"; }
  TCanvas* Canvas() { return &FCanvas; }

 protected:
  virtual void Paint() {}
  void PaintWindow(TCanvas& canvas) override;

 private:
  TCanvas FCanvas;
};

}  // namespace tk
