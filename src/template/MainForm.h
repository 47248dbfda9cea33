#pragma once
// The program's main window: the card photograph, its circles and the menu bar.

#include <string_view>

#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Menus.h"

class TBoardHighlight;
class TBoardImage;
class TDipSwitch;
class TRadioPanel;
class TSetupSupporter;
namespace tk {
class TButton;
class TCheckBox;
class TGroupBox;
class TLabel;
}  // namespace tk

// Registers the main form's class and the classes of its declared content; idempotent.
void RegisterMainFormClass();
// The main form's declared content, compiled in.
extern const std::string_view kMainFormContent;

class TMainForm : public tk::TForm {
 public:
  explicit TMainForm(tk::TComponent* AOwner);
  ~TMainForm() override;
  std::string ClassName() const override { return "TMainForm"; }

  tk::TMainMenu* MainMenu1 = nullptr;
  tk::TMenuItem* File1 = nullptr;
  tk::TMenuItem* Help1 = nullptr;
  tk::TMenuItem* Howtousethisprogram1 = nullptr;
  tk::TMenuItem* Exit2 = nullptr;
  tk::TMenuItem* TechnicalSupport1 = nullptr;
  tk::TMenuItem* N1 = nullptr;
  tk::TMenuItem* About1 = nullptr;
  TBoardImage* BoardImage1 = nullptr;
  TBoardHighlight* IENHighlight = nullptr;
  TSetupSupporter* SetSup = nullptr;
  TRadioPanel* TermPanel = nullptr;
  tk::TLabel* Label23 = nullptr;
  TDipSwitch* TermDipSwitch = nullptr;
  tk::TGroupBox* TermGroup = nullptr;
  tk::TCheckBox* TermCheck1 = nullptr;
  tk::TCheckBox* TermCheck2 = nullptr;
  tk::TCheckBox* TermCheck3 = nullptr;
  tk::TCheckBox* TermCheck4 = nullptr;
  TBoardHighlight* ProtocolHighlight = nullptr;
  TRadioPanel* ProtocolPanel = nullptr;
  tk::TButton* ProtocolButton = nullptr;

  void Exit2Click(tk::TObject* Sender);
  // The termination switch picture follows the four boxes, port A being the most significant bit.
  void TermCheckClick(tk::TObject* Sender);
  void ProtocolButtonClick(tk::TObject* Sender);
  // Hands the first idle moment to the setup supporter, which builds the Help and Technical
  // Support windows then.
  void FormCreate(tk::TObject* Sender);
  // Show the supporter's windows; before the first idle moment there is none to show.
  void Howtousethisprogram1Click(tk::TObject* Sender);
  void TechnicalSupport1Click(tk::TObject* Sender);
  void About1Click(tk::TObject* Sender);
};

extern TMainForm* MainForm;
