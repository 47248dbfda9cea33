#include "toolkit/controls/TextFit.h"

#include <algorithm>

#include "toolkit/windowing/WinControl.h"

namespace tk {

namespace {

// The control takes its width from its parent's: aligned across it, or anchored to both sides.
bool FollowsParentWidth(const TControl& control) {
  const TAlign align = control.Align();
  if (align == alTop || align == alBottom || align == alClient) return true;
  return align == alNone && control.Anchors().Contains(akLeft) && control.Anchors().Contains(akRight);
}

int RightmostEdge(const TWinControl& parent) {
  int right = 0;
  for (int i = 0; i < parent.ControlCount(); ++i) right = std::max(right, parent.Controls(i)->BoundsRect().Right);
  return right;
}

void Widen(TControl& control, int by, const TControl& root) {
  TWinControl* parent = control.Parent();
  if (&control == &root || !parent) {
    // A window without a parent is as wide as its client area lets it be.
    if (!parent)
      control.SetClientSize(control.ClientWidth() + by, control.ClientHeight());
    else
      control.SetBounds(control.Left(), control.Top(), control.Width() + by, control.Height());
    return;
  }
  if (FollowsParentWidth(control)) {
    Widen(*parent, by, root);
    return;
  }
  const TRect old = control.BoundsRect();
  const int before = RightmostEdge(*parent);
  control.SetBounds(old.Left, old.Top, old.Width() + by, old.Height());
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* sibling = parent->Controls(i);
    const TRect r = sibling->BoundsRect();
    const bool inRows = r.Top < old.Bottom && r.Bottom > old.Top;
    // A sibling anchored to the right moves with the parent's growth by itself.
    const bool placedFromLeft = sibling->Align() == alNone && sibling->Anchors().Contains(akLeft);
    if (sibling != &control && inRows && placedFromLeft && r.Left >= old.Right) sibling->SetLeft(r.Left + by);
  }
  const int after = RightmostEdge(*parent);
  if (after > before) Widen(*parent, after - before, root);
}

void FitWithin(TControl& control, const TControl& root) {
  if (auto* container = dynamic_cast<TWinControl*>(&control))
    for (int i = 0; i < container->ControlCount(); ++i) FitWithin(*container->Controls(i), root);
  if (const int by = control.TextShortfall(); by > 0) Widen(control, by, root);
}

}  // namespace

void GrowToFitTexts(TControl& root) { FitWithin(root, root); }

}  // namespace tk
