#pragma once
// The Help window: the formatted explanation of the highlight circles and the Start button that
// begins the tour, which its owner binds (the supporter opens the first circle's popup). Built in
// code; it stays on top and only hides when closed.

#include <string>
#include <string_view>

#include "toolkit/windowing/Form.h"

namespace tk {
class TButton;
class TLabel;
class TRichEdit;
}  // namespace tk

class THelpForm : public tk::TForm {
 public:
  // Builds the window around the help document, an RTF text.
  THelpForm(tk::TComponent* AOwner, std::string_view helpRtf);
  std::string ClassName() const override { return "THelpForm"; }

  tk::TRichEdit* HelpRich = nullptr;
  tk::TLabel* HelpLabel = nullptr;
  tk::TButton* StartButton = nullptr;

  // What Start does once the window is hidden; nothing while unbound.
  tk::TNotifyEvent OnStart;

  // Start, Enter and Escape: hides the window and runs OnStart.
  void StartButtonClick(tk::TObject* Sender);

 private:
  void AddHelpLabel();
  void AddHelpRich(std::string_view helpRtf);
  void AddStartButton();
  void FitToControls();
  void ScaleForScreen();
};
