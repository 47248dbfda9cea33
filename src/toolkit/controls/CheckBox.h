#pragma once
// A check box. Setting a new state runs Click, as a user's click (mouse, or Space while focused)
// does, so OnClick follows every change; a state read from declared content runs nothing.

#include <memory>

#include "toolkit/controls/ButtonControl.h"

namespace tk {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TButtonControl {
 public:
  explicit TCheckBox(TComponent* AOwner);
  std::string ClassName() const override { return "TCheckBox"; }

  bool Checked() const { return FState == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState v);

  // Backend use: the user toggled the box to this state.
  void Toggled(TCheckBoxState state);
  int TextShortfall() const override;

 protected:
  std::unique_ptr<TWidgetBackend> CreateBackend() override;

 private:
  TCheckBoxState FState = cbUnchecked;
};

// The window shows the box's state from when it is made.
class TCheckBoxBackend {
 public:
  virtual ~TCheckBoxBackend() = default;
  // Shows the state without reporting it back as a toggle.
  virtual void SetState(TCheckBoxState state) = 0;
};

std::unique_ptr<TWidgetBackend> CreateCheckBoxBackend(TCheckBox* checkBox);

}  // namespace tk
