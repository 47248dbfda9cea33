#pragma once
// The demonstration's main window: a setup supporter with a card-text handler and calibration
// handlers, one calibration display (a list and a Start button), and a box that makes every
// channel fail. The readings are simulated; the card count comes from whatever driver library
// the system's library search finds.

#include <cstdint>
#include <string>

#include "toolkit/windowing/Form.h"

class TSetupSupporter;
namespace tk {
class TButton;
class TCheckBox;
class TLabel;
class TMainMenu;
class TMemo;
}  // namespace tk

class TDemoForm : public tk::TForm {
 public:
  explicit TDemoForm(tk::TComponent* AOwner);
  std::string ClassName() const override { return "TDemoForm"; }

  TSetupSupporter* SetSup = nullptr;
  tk::TMemo* CalibList = nullptr;
  tk::TButton* CalibButton = nullptr;
  tk::TCheckBox* FailCheck = nullptr;
  tk::TLabel* PassLabel = nullptr;

 private:
  void BuildMenu();
  void BuildCalibrationDisplay();
  void StartButtonClick(tk::TObject* Sender);
  void StopButtonClick(tk::TObject* Sender);
  std::string CardString(std::int32_t CardIndex) const;
  void BeginCalib(tk::TObject* Sender);
  std::string CalibString(std::uint8_t Channel, bool& ItsAllBad) const;

  unsigned FPass = 0;
};
