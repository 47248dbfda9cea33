#pragma once
// The program's main window: the card photograph, its circles and the menu bar.

#include "toolkit/Form.h"
#include "toolkit/Menus.h"

class TBoardImage;

class TMainForm : public tk::TForm {
 public:
  explicit TMainForm(tk::TComponent* AOwner);
  std::string ClassName() const override { return "TMainForm"; }

  tk::TMainMenu* MainMenu1 = nullptr;
  tk::TMenuItem* File1 = nullptr;
  tk::TMenuItem* Help1 = nullptr;
  tk::TMenuItem* Howtousethisprogram1 = nullptr;
  tk::TMenuItem* Exit2 = nullptr;
  tk::TMenuItem* TechnicalSupport1 = nullptr;
  TBoardImage* BoardImage1 = nullptr;

  void Exit2Click(tk::TObject* Sender);
  void ProtocolButtonClick(tk::TObject* Sender);
};

extern TMainForm* MainForm;
