#include "DemoForm.h"

#include <cstdio>
#include <string>

#include "SetupCtrls/supporter/SetupSupporter.h"
#include "toolkit/base/Translation.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Menus.h"

using tk::FillIn;
using tk::Translate;

namespace {

constexpr std::uint8_t kChannels = 8;

}  // namespace

TDemoForm::TDemoForm(tk::TComponent* AOwner) : tk::TForm(AOwner) {
  SetCaption(Translate("TDemoForm", "Calibration demo"));
  SetPosition(tk::poScreenCenter);
  SetClientSize(600, 370);
  SetColor(tk::clWhite);
  BuildMenu();

  SetSup = new TSetupSupporter(this);
  SetSup->CompanyName = "Lumet";
  SetSup->CardNameA = "Lumet-S4";
  SetSup->CallHow = Translate("TDemoForm", "on weekdays during office hours");
  SetSup->Calibration.Channels = kChannels;
  SetSup->OnGetCardString = [this](tk::TObject*, std::int32_t index) { return CardString(index); };
  SetSup->Calibration.OnGetCalibString = [this](tk::TObject*, std::uint8_t channel, bool& allBad) {
    return CalibString(channel, allBad);
  };
  SetSup->Calibration.SetOnBeginCalib([this](tk::TObject* sender) { BeginCalib(sender); });
  SetSup->Calibration.OnStartButtonClick = [this](tk::TObject* sender) { StartButtonClick(sender); };
  SetSup->OnStopButtonClick = [this](tk::TObject* sender) { StopButtonClick(sender); };
  BuildCalibrationDisplay();

  tk::Application->OnIdle = TSupporterIdleEvent(SetSup);
}

void TDemoForm::BuildMenu() {
  auto* menu = new tk::TMainMenu(this);
  auto* file = new tk::TMenuItem(menu);
  // The supporter finds this entry by its caption in the form's context.
  file->SetCaption(Translate("TDemoForm", "&File"));
  menu->Items()->Add(file);
  auto* exitItem = new tk::TMenuItem(menu);
  exitItem->SetCaption(Translate("TDemoForm", "E&xit"));
  exitItem->OnClick = [this](tk::TObject*) { Close(); };
  file->Add(exitItem);
  SetMenu(menu);
}

// The supporter puts its header line across the top of the window: everything starts below it.
void TDemoForm::BuildCalibrationDisplay() {
  CalibList = new tk::TMemo(this);
  CalibList->SetParent(this);
  CalibList->SetBounds(10, 80, 580, 180);
  CalibList->SetReadOnly(true);
  // A pass writes over line n for channel n: every line must be there before the first pass.
  for (unsigned channel = 0; channel < kChannels; ++channel)
    CalibList->Lines()->Add(FillIn(Translate("TDemoForm", "Channel %1"), {std::to_string(channel)}));

  PassLabel = new tk::TLabel(this);
  PassLabel->SetParent(this);
  PassLabel->SetBounds(10, 52, 580, 20);
  PassLabel->SetCaption(Translate("TDemoForm", "Simulated readings; press Start to calibrate."));

  CalibButton = new tk::TButton(this);
  CalibButton->SetParent(this);
  CalibButton->SetBounds(10, 270, 100, 30);
  CalibButton->SetCaption(Translate("TDemoForm", "Start"));
  CalibButton->OnClick = SetSup->Calibration.OnStartButtonClick;

  FailCheck = new tk::TCheckBox(this);
  FailCheck->SetParent(this);
  FailCheck->SetBounds(10, 315, 580, 24);
  FailCheck->SetCaption(Translate("TDemoForm", "Every channel fails"));

  SetSup->Calibration.Displays.Add({&CalibList, &CalibButton, nullptr});
}

void TDemoForm::StartButtonClick(tk::TObject*) {
  FPass = 0;
  CalibButton->SetCaption(Translate("TDemoForm", "Stop"));
  CalibButton->OnClick = SetSup->OnStopButtonClick;
  SetSup->Calibration.SetRunning(true);
}

void TDemoForm::StopButtonClick(tk::TObject*) { SetSup->Calibration.End(); }

std::string TDemoForm::CardString(std::int32_t CardIndex) const {
  char base[16];
  std::snprintf(base, sizeof base, "0x%X", 0x300 + static_cast<unsigned>(CardIndex) * 0x20);
  return FillIn(Translate("TDemoForm", "Lumet-S4 card %1 at I/O base %2"), {std::to_string(CardIndex), base});
}

void TDemoForm::BeginCalib(tk::TObject*) {
  ++FPass;
  PassLabel->SetCaption(FillIn(Translate("TDemoForm", "Calibration pass %1"), {std::to_string(FPass)}));
}

std::string TDemoForm::CalibString(std::uint8_t Channel, bool& ItsAllBad) const {
  if (FailCheck->Checked()) return Translate("TDemoForm", "no reading");
  ItsAllBad = false;
  // A steady level per channel with a small ripple from pass to pass.
  const double volts = 0.5 * (Channel + 1) + 0.001 * static_cast<double>(FPass % 10);
  char text[32];
  std::snprintf(text, sizeof text, "%+.3f V", volts);
  return text;
}
