#pragma once
// A push button. Enter in its form presses the Default button unless the focus is on another
// button; Escape presses the Cancel button; a focused button is pressed by Space and by Enter.

#include <memory>

#include "toolkit/controls/ButtonControl.h"

namespace tk {

class TButton : public TButtonControl {
 public:
  explicit TButton(TComponent* AOwner);
  std::string ClassName() const override { return "TButton"; }

  bool Default() const { return FDefault; }
  void SetDefault(bool v);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool v) { FCancel = v; }
  void WndProc(TMessage& message) override;
  int TextShortfall() const override;

 protected:
  std::unique_ptr<TWidgetBackend> CreateBackend() override;

 private:
  bool FDefault = false;
  bool FCancel = false;
};

// What a button asks of its window beyond what every control does; the window shows the button's
// settings from when it is made.
class TButtonBackend {
 public:
  virtual ~TButtonBackend() = default;
  // Only the look: the form decides what Enter presses.
  virtual void SetDefault(bool isDefault) = 0;
};

// A push button whose press (mouse, or Space while focused) runs the button's Click.
std::unique_ptr<TWidgetBackend> CreateButtonBackend(TButton* button);

}  // namespace tk
