#include "SetupCtrls/windows/ClientFit.h"

#include <algorithm>
#include <vector>

#include "toolkit/windowing/Form.h"

void FitClientToControls(tk::TCustomForm& form) {
  std::vector<tk::TControl*> visible;
  for (int i = 0; i < form.ControlCount(); ++i)
    if (form.Controls(i)->Visible()) visible.push_back(form.Controls(i));
  if (visible.empty()) return;
  tk::TRect box = visible.front()->BoundsRect();
  for (const tk::TControl* control : visible) {
    const tk::TRect r = control->BoundsRect();
    box = tk::Rect(std::min(box.Left, r.Left), std::min(box.Top, r.Top), std::max(box.Right, r.Right),
                   std::max(box.Bottom, r.Bottom));
  }
  for (tk::TControl* control : visible)
    control->SetBounds(control->Left() - box.Left, control->Top() - box.Top, control->Width(), control->Height());
  form.SetClientSize(box.Width(), box.Height());
}
