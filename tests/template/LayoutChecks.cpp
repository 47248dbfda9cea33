#include "LayoutChecks.h"

#include <vector>

#include "toolkit/windowing/WinControl.h"

using namespace tk;

namespace {

void Walk(TControl& control, std::vector<TControl*>& into) {
  into.push_back(&control);
  if (auto* container = dynamic_cast<TWinControl*>(&control))
    for (int i = 0; i < container->ControlCount(); ++i) Walk(*container->Controls(i), into);
}

std::vector<TControl*> Tree(TControl& root) {
  std::vector<TControl*> all;
  Walk(root, all);
  return all;
}

}  // namespace

std::string CutTexts(TControl& root) {
  std::string cut;
  for (TControl* control : Tree(root))
    if (control->TextShortfall() > 0)
      cut += control->Name() + " lacks " + std::to_string(control->TextShortfall()) + " px; ";
  return cut;
}

std::string Overlaps(TControl& root) {
  std::string overlaps;
  for (TControl* control : Tree(root)) {
    auto* container = dynamic_cast<TWinControl*>(control);
    if (!container) continue;
    for (int i = 0; i < container->ControlCount(); ++i)
      for (int j = i + 1; j < container->ControlCount(); ++j) {
        const TRect a = container->Controls(i)->BoundsRect(), b = container->Controls(j)->BoundsRect();
        if (a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom)
          overlaps += container->Controls(i)->Name() + " / " + container->Controls(j)->Name() + "; ";
      }
  }
  return overlaps;
}
