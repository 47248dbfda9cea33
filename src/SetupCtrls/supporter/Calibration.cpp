#include "SetupCtrls/supporter/Calibration.h"

#include <string>
#include <utility>

#include "toolkit/base/Translation.h"
#include "toolkit/component/WeakRef.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/services/Dialogs.h"

namespace {

// Both calibration warnings must be seen over whatever window the user is in.
constexpr unsigned kWarningFlags = tk::MB_ICONWARNING | tk::MB_SETFOREGROUND | tk::MB_TOPMOST;

// The control a calibration display's place holds now; none when there is no place or it holds
// no control.
template <class T>
T* HeldControl(T* const* place) {
  return place ? *place : nullptr;
}

}  // namespace

TCalibration::TCalibration(tk::TComponent& owner, std::function<void()> scheduleChanged)
    : FOwner(owner), FScheduleChanged(std::move(scheduleChanged)) {}

void TCalibration::SetOnBeginCalib(tk::TNotifyEvent handler) {
  FOnBeginCalib = std::move(handler);
  FScheduleChanged();
}

void TCalibration::SetRunning(bool Value) {
  if (Value == FRunning) return;
  FRunning = Value;
  FScheduleChanged();
}

// A message box of a pass may outlive the owner (its main window closed meanwhile), and this
// calibration with it: what comes after the box first asks whether the owner is still there.
void TCalibration::Pass() {
  if (FOnBeginCalib) FOnBeginCalib(&FOwner);
  if (!OnGetCalibString) {
    SetRunning(false);
    const tk::TWeakRef<tk::TComponent> owner(&FOwner);
    tk::MessageBox(tk::Translate("TSetupSupporter", "Error: calibration begun, but OnGetCalibString isn't assigned."),
                   tk::Translate("TSetupSupporter", "OnGetCalibString Not Assigned"), tk::MB_OK | kWarningFlags);
    if (owner.Get()) End();
    return;
  }
  for (int i = 0; i < Displays.Count(); ++i)
    if (tk::TControl* control = HeldControl(Displays.Items(i).HideControl)) control->Hide();

  bool itsAllBad = true;
  for (unsigned channel = 0; channel < Channels; ++channel) {
    const std::string text = OnGetCalibString(&FOwner, static_cast<std::uint8_t>(channel), itsAllBad);
    ShowChannelResult(static_cast<std::uint8_t>(channel), text);
  }
  if (!itsAllBad) return;

  // Stopped first: no pass may run while the question is open.
  SetRunning(false);
  const tk::TWeakRef<tk::TComponent> owner(&FOwner);
  const int answer = tk::MessageBox(
      tk::Translate("TSetupSupporter",
                    "Total A/D failure. The card may not be installed, or it may be installed at a different base "
                    "address."),
      tk::Translate("TSetupSupporter", "Total A/D failure"), tk::MB_RETRYCANCEL | tk::MB_DEFBUTTON2 | kWarningFlags);
  if (!owner.Get()) return;
  if (answer == tk::IDRETRY)
    SetRunning(true);
  else
    End();
}

void TCalibration::ShowChannelResult(std::uint8_t Channel, const std::string& Text) {
  for (int i = 0; i < Displays.Count(); ++i) {
    tk::TMemo* list = HeldControl(Displays.Items(i).ListControl);
    if (list && list->Lines()->Count() <= Channel)
      throw tk::Exception("Calibration display " + std::to_string(i) + " has " +
                          std::to_string(list->Lines()->Count()) + " lines, none for channel " +
                          std::to_string(Channel));
  }
  const std::string line =
      tk::FillIn(tk::Translate("TSetupSupporter", "Channel %1"), {std::to_string(Channel)}) + "\t" + Text;
  for (int i = 0; i < Displays.Count(); ++i)
    if (tk::TMemo* list = HeldControl(Displays.Items(i).ListControl)) list->Lines()->SetStrings(Channel, line);
}

void TCalibration::End() {
  if (ChangeButtons) {
    for (int i = 0; i < Displays.Count(); ++i) {
      if (tk::TButton* button = HeldControl(Displays.Items(i).Button)) {
        button->OnClick = OnStartButtonClick;
        button->SetCaption(tk::Translate("TSetupSupporter", "Start"));
      }
    }
  }
  SetRunning(false);
}
