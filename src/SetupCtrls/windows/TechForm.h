#pragma once
// The Technical Support window: how to reach support, and a Close button. Not shown when made.

#include <string>

#include "SetupCtrls/windows/MemoWindow.h"

class TTechForm : public TMemoWindow {
 public:
  // closeClick runs when Close (or Escape) is pressed; it is the supporter's shared handler.
  TTechForm(tk::TComponent* AOwner, const std::string& supportText, tk::TNotifyEvent closeClick);
  std::string ClassName() const override { return "TTechForm"; }

  tk::TMemo* TechMemo = nullptr;
};
