#pragma once
// What the native buttons (TButton, TCheckBox) share: a captioned window that is a tab stop and
// takes the focus. Its window shows the caption like any other control's (SetText).

#include <string>

#include "toolkit/windowing/WinControl.h"

namespace tk {

class TButtonControl : public TWinControl {
 public:
  std::string ClassName() const override { return "TButtonControl"; }
  bool TakesFocus() const override { return true; }

 protected:
  explicit TButtonControl(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }
};

}  // namespace tk
