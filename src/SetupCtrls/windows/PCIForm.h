#pragma once
// The installed-cards window: one line per card of the family that the driver reports, and a
// Close button. Shown as soon as it is made.

#include <string>

#include "SetupCtrls/windows/MemoWindow.h"

class TPCIForm : public TMemoWindow {
 public:
  // closeClick runs when Close (or Escape) is pressed; it is the supporter's shared handler.
  TPCIForm(tk::TComponent* AOwner, const std::string& cardName, tk::TNotifyEvent closeClick);
  std::string ClassName() const override { return "TPCIForm"; }

  tk::TMemo* PCIMemo = nullptr;
};
