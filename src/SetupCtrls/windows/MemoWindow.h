#pragma once
// A window built in code that shows a read-only text above a Close button: the installed-cards
// and Technical Support windows. It stays on top, is placed by the system and only hides when
// closed; the text box takes any room the window gains and the button keeps its distance from
// the bottom.

#include <string>

#include "toolkit/windowing/Form.h"

namespace tk {
class TButton;
class TMemo;
}  // namespace tk

class TMemoWindow : public tk::TForm {
 public:
  tk::TButton* CloseButton = nullptr;

 protected:
  static constexpr int CloseButtonWidth = 73;

  TMemoWindow(tk::TComponent* AOwner, const std::string& name, const std::string& caption);
  // The text box, 305 x 89 with a vertical scroll bar; it goes first, so the caller may dress it
  // before the button comes.
  tk::TMemo* AddMemo(const std::string& name);
  // The Close button (Escape presses it too) below the memo at the given left; then the client
  // area is fitted to the two and they are anchored.
  void AddCloseButton(tk::TMemo& memo, int left, tk::TNotifyEvent click);
};
