#pragma once
// The Technical Support window: how to reach support, and a Close button. Built in code; it
// stays on top and only hides when closed.

#include <string>

#include "toolkit/Form.h"

namespace tk {
class TButton;
class TMemo;
}  // namespace tk

class TTechForm : public tk::TForm {
 public:
  // closeClick runs when Close (or Escape) is pressed; it is the supporter's shared handler.
  TTechForm(tk::TComponent* AOwner, const std::string& supportText, tk::TNotifyEvent closeClick);
  std::string ClassName() const override { return "TTechForm"; }

  tk::TMemo* TechMemo = nullptr;
  tk::TButton* CloseButton = nullptr;
};
