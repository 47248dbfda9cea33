// The supporter's timer and the timed calibration it drives: each tick shows the pending Help
// window or runs one calibration pass; a message box of a pass may outlive the supporter (its
// main window closed meanwhile), so what comes after the box first asks whether it is still there.
#include "SetupCtrls/supporter/SetupSupporter.h"

#include <cstdint>
#include <string>
#include <utility>

#include "SetupCtrls/windows/HelpForm.h"
#include "toolkit/base/Translation.h"
#include "toolkit/component/WeakRef.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/MessageWindow.h"

namespace {

constexpr tk::UINT_PTR kTimerId = 1;
constexpr unsigned kTimerPeriodMs = 100;
// Both calibration warnings must be seen over whatever window the user is in.
constexpr unsigned kWarningFlags = tk::MB_ICONWARNING | tk::MB_SETFOREGROUND | tk::MB_TOPMOST;

// The control a calibration display's place holds now; none when there is no place or it holds
// no control.
template <class T>
T* HeldControl(T* const* place) {
  return place ? *place : nullptr;
}

}  // namespace

void TSetupSupporter::SetCalibrating(bool Value) {
  if (Value == FCalibrating) return;
  FCalibrating = Value;
  UpdateTimer();
}

void TSetupSupporter::SetOnBeginCalib(tk::TNotifyEvent handler) {
  FOnBeginCalib = std::move(handler);
  UpdateTimer();
}

void TSetupSupporter::UpdateTimer() {
  tk::KillTimer(FWindowHandle, kTimerId);
  if ((FCalibrating || FHelpPending) && tk::SetTimer(FWindowHandle, kTimerId, kTimerPeriodMs, nullptr) == 0)
    throw tk::EOutOfResources(tk::Translate("TSetupSupporter", "Not enough timers available"));
}

void TSetupSupporter::WndProc(tk::TMessage& Message) {
  if (Message.Msg != tk::WM_TIMER) {
    Message.Result = tk::DefWindowProcA(FWindowHandle, Message.Msg, Message.WParam, Message.LParam);
    return;
  }
  // The report's message box runs a modal loop in which ticks go on: a pass that failed would
  // fail again and bury the user under reports.
  if (FReportingTickError) return;
  try {
    TimerTick();
  } catch (...) {
    const tk::TWeakRef<TSetupSupporter> self(this);
    FReportingTickError = true;
    tk::Application->HandleException(this);
    if (self.Get()) FReportingTickError = false;
  }
}

void TSetupSupporter::TimerTick() {
  if (!FHelpPending) {
    if (FCalibrating) CalibrationPass();
    return;
  }
  if (THelpForm* help = HelpForm()) {
    help->Show();
    help->SetFocus();
  }
  FHelpPending = false;
  UpdateTimer();
}

void TSetupSupporter::CalibrationPass() {
  if (FOnBeginCalib) FOnBeginCalib(this);
  if (!OnGetCalibString) {
    SetCalibrating(false);
    const tk::TWeakRef<TSetupSupporter> self(this);
    tk::MessageBox(tk::Translate("TSetupSupporter", "Error: calibration begun, but OnGetCalibString isn't assigned."),
                   tk::Translate("TSetupSupporter", "OnGetCalibString Not Assigned"), tk::MB_OK | kWarningFlags);
    if (self.Get()) EndCalibration();
    return;
  }
  for (int i = 0; i < CalibDisplays.Count(); ++i)
    if (tk::TControl* control = HeldControl(CalibDisplays.Items(i).HideControl)) control->Hide();

  bool itsAllBad = true;
  for (unsigned channel = 0; channel < Channels; ++channel) {
    const std::string text = OnGetCalibString(this, static_cast<std::uint8_t>(channel), itsAllBad);
    ShowChannelResult(static_cast<std::uint8_t>(channel), text);
  }
  if (!itsAllBad) return;

  // Stopped first: no pass may run while the question is open.
  SetCalibrating(false);
  const tk::TWeakRef<TSetupSupporter> self(this);
  const int answer = tk::MessageBox(
      tk::Translate("TSetupSupporter",
                    "Total A/D failure. The card may not be installed, or it may be installed at a different base "
                    "address."),
      tk::Translate("TSetupSupporter", "Total A/D failure"), tk::MB_RETRYCANCEL | tk::MB_DEFBUTTON2 | kWarningFlags);
  if (!self.Get()) return;
  if (answer == tk::IDRETRY)
    SetCalibrating(true);
  else
    EndCalibration();
}

void TSetupSupporter::ShowChannelResult(std::uint8_t Channel, const std::string& Text) {
  for (int i = 0; i < CalibDisplays.Count(); ++i) {
    tk::TMemo* list = HeldControl(CalibDisplays.Items(i).ListControl);
    if (list && list->Lines()->Count() <= Channel)
      throw tk::Exception("Calibration display " + std::to_string(i) + " has " +
                          std::to_string(list->Lines()->Count()) + " lines, none for channel " +
                          std::to_string(Channel));
  }
  const std::string line =
      tk::FillIn(tk::Translate("TSetupSupporter", "Channel %1"), {std::to_string(Channel)}) + "\t" + Text;
  for (int i = 0; i < CalibDisplays.Count(); ++i)
    if (tk::TMemo* list = HeldControl(CalibDisplays.Items(i).ListControl)) list->Lines()->SetStrings(Channel, line);
}

void TSetupSupporter::EndCalibration() {
  if (ChangeButtons) {
    for (int i = 0; i < CalibDisplays.Count(); ++i) {
      if (tk::TButton* button = HeldControl(CalibDisplays.Items(i).Button)) {
        button->OnClick = OnStartButtonClick;
        button->SetCaption(tk::Translate("TSetupSupporter", "Start"));
      }
    }
  }
  SetCalibrating(false);
}
