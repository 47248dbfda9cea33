#pragma once
// The timed calibration: while it runs, each pass (one per tick of its owner's timer) hides the
// displays' marked controls, asks the reading of every channel and writes it into line n of every
// display's list; a pass without a usable reading stops and asks whether to try again. It knows
// its owner only as the sender its handlers get and as the one handler told when the passes'
// schedule changes.

#include <cstdint>
#include <functional>
#include <string>

#include "SetupCtrls/supporter/CalibDisplays.h"
#include "toolkit/base/Types.h"

namespace tk {
class TComponent;
}

// The reading for one channel of a calibration pass; a handler that got a usable reading clears
// ItsAllBad.
using TCalibEvent = std::function<std::string(tk::TObject* Sender, std::uint8_t Channel, bool& ItsAllBad)>;

class TCalibration {
 public:
  // The owner is the handlers' sender, and its end is this calibration's: a message box of a pass
  // may outlive both. ScheduleChanged runs after every start and stop and after OnBeginCalib is
  // replaced (the owner's timer starts its period anew).
  TCalibration(tk::TComponent& owner, std::function<void()> scheduleChanged);

  // As declared content sets them.
  TCalibEvent OnGetCalibString;
  std::uint8_t Channels = 8;
  bool ChangeButtons = true;
  tk::TNotifyEvent OnStartButtonClick;
  TCalibDisplays Displays;

  const tk::TNotifyEvent& OnBeginCalib() const { return FOnBeginCalib; }
  void SetOnBeginCalib(tk::TNotifyEvent handler);

  bool Running() const { return FRunning; }
  void SetRunning(bool Value);
  // One pass; the owner's timer calls it while the calibration runs.
  void Pass();
  // Writes "Channel <n>", a tab and the text into line n of every display's list. Raises, before
  // anything is written, when a display's list has no line n.
  void ShowChannelResult(std::uint8_t Channel, const std::string& Text);
  // Gives the displays' buttons the start role (when ChangeButtons is set) and stops.
  void End();

 private:
  tk::TComponent& FOwner;
  std::function<void()> FScheduleChanged;
  tk::TNotifyEvent FOnBeginCalib;
  bool FRunning = false;
};
