#pragma once
// The installed-cards window: one line per card of the family that the driver reports, and a
// Close button. Built in code, shown as soon as it is made; it stays on top and only hides when
// closed.

#include <string>

#include "toolkit/Form.h"

namespace tk {
class TButton;
class TMemo;
}  // namespace tk

class TPCIForm : public tk::TForm {
 public:
  // closeClick runs when Close (or Escape) is pressed; it is the supporter's shared handler.
  TPCIForm(tk::TComponent* AOwner, const std::string& cardName, tk::TNotifyEvent closeClick);
  std::string ClassName() const override { return "TPCIForm"; }

  tk::TMemo* PCIMemo = nullptr;
  tk::TButton* CloseButton = nullptr;
};
