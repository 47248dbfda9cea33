#pragma once
// A container with an etched frame and its Caption as the title on the frame's top edge.
// Children are placed relative to the box's outer top-left corner.

#include "toolkit/windowing/CustomControl.h"

namespace tk {

class TGroupBox : public TCustomControl {
 public:
  explicit TGroupBox(TComponent* AOwner);
  std::string ClassName() const override { return "TGroupBox"; }

  // The title keeps as far from the frame's right end as it stands from its left end.
  int TextShortfall() const override;

 protected:
  void Paint() override;
  // A grouping named by the caption.
  std::unique_ptr<TAccessibleObject> CreateAccessibleObject() const override;
  void TextChanged() override { Invalidate(); }
};

}  // namespace tk
