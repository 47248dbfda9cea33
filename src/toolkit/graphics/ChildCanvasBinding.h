#pragma once
// Toolkit use: lends a child a part of its parent's canvas for one paint.

#include "toolkit/graphics/Canvas.h"

namespace tk {

// Binds the child's canvas to the parent's surface with the child's (0, 0) at origin, clipped
// to clip (parent coordinates), and unbinds it on every way out, errors included: outside a
// paint a control's canvas must have no surface.
class TChildCanvasBinding {
 public:
  TChildCanvasBinding(TCanvas& child, const TCanvas& parent, TPoint origin, const TRect& clip) : FChild(child) {
    FChild.BindToPart(parent, origin, clip);
  }
  ~TChildCanvasBinding() { FChild.BindSurface(nullptr); }
  TChildCanvasBinding(const TChildCanvasBinding&) = delete;
  TChildCanvasBinding& operator=(const TChildCanvasBinding&) = delete;

 private:
  TCanvas& FChild;
};

}  // namespace tk
