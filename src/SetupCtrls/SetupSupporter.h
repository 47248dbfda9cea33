#pragma once
// The setup supporter: a non-visual component of the main window that carries the product texts
// and does the work that waits until the main window is on screen. At the first idle moment it
// puts a header line across the main window, builds the Help and Technical Support windows and
// starts its 100 ms timer, whose first tick shows the Help window. The same timer drives the
// calibration passes while a calibration runs; it runs exactly while one of the two is due.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/ComponentReference.h"
#include "toolkit/Messages.h"
#include "toolkit/Types.h"

namespace tk {
class TButton;
class TControl;
class TCustomForm;
class TLabel;
class TMemo;
}  // namespace tk
class THelpForm;
class TTechForm;
class TPCIForm;

// The text for one installed card, by index; empty when there is nothing to show for it.
using TPCIEvent = std::function<std::string(tk::TObject* Sender, std::int32_t CardIndex)>;
// The reading for one channel of a calibration pass; a handler that got a usable reading clears
// ItsAllBad.
using TCalibEvent = std::function<std::string(tk::TObject* Sender, std::uint8_t Channel, bool& ItsAllBad)>;

// Where a calibration display's controls are held (fields of the main window, say): the control
// is read through the place at every use, so it may be created or replaced after registration.
struct TCalibDisplay {
  tk::TMemo** ListControl = nullptr;
  tk::TButton** Button = nullptr;
  tk::TControl** HideControl = nullptr;
};

class TSetupSupporter : public tk::TComponent {
 public:
  explicit TSetupSupporter(tk::TComponent* AOwner);
  ~TSetupSupporter() override;
  std::string ClassName() const override { return "TSetupSupporter"; }

  // The product settings, as declared content sets them.
  std::string CompanyName;
  std::string CardNameA;
  std::string CardNameB;
  bool UseCardNameB = false;
  std::string CallHow;
  bool MultiPort = false;
  std::uint8_t Channels = 8;
  bool ChangeButtons = true;
  bool bSeries = true;
  TPCIEvent OnGetCardString;
  TCalibEvent OnGetCalibString;
  tk::TNotifyEvent OnStopButtonClick;
  tk::TNotifyEvent OnStartButtonClick;
  std::vector<TCalibDisplay> CalibDisplays;

  // The card name of every text: CardNameB when UseCardNameB is set, else CardNameA.
  const std::string& CardName() const { return UseCardNameB ? CardNameB : CardNameA; }

  // The Help window waits for the next tick.
  bool HelpPending() const { return FHelpPending; }
  bool Calibrating() const { return FCalibrating; }
  void SetCalibrating(bool Value);
  // The hidden message window that receives the timer's ticks.
  tk::HWND WindowHandle() const { return FWindowHandle; }
  const tk::TNotifyEvent& OnBeginCalib() const { return FOnBeginCalib; }
  // Restarts the timer's period when a tick is due.
  void SetOnBeginCalib(tk::TNotifyEvent handler);

  // Made by the deferred set-up and owned by the main window; none until then, and again once
  // the main window has freed them.
  tk::TLabel* HeaderLabel() const { return FHeaderLabel.Get(); }
  TPCIForm* PCIForm() const { return FPCIForm.Get(); }
  THelpForm* HelpForm() const { return FHelpForm.Get(); }
  TTechForm* TechForm() const { return FTechForm.Get(); }

  // The application's idle event: takes itself out, then runs the deferred set-up once. Done is
  // left as the application set it.
  void ApplicationIdle(tk::TObject* Sender, bool& Done);
  void DeferredSetup();
  // Stops timer 1, then starts it anew when the Help window or a calibration is due. Raises
  // EOutOfResources when no timer can be had.
  void UpdateTimer();
  // The hidden window's messages: WM_TIMER runs a tick (its error is reported, never passed on),
  // everything else gets the default handling.
  void WndProc(tk::TMessage& Message);
  void TimerTick();
  // The Close buttons' handler: hides the window that holds the button.
  void CloseButtonClick(tk::TObject* Sender);

 private:
  // The application's main form; raises when there is none.
  tk::TCustomForm& MainWindow() const;
  void AddHeaderLabel(tk::TCustomForm& main);

  bool FHelpPending = false;
  bool FCalibrating = false;
  tk::HWND FWindowHandle = 0;
  tk::TNotifyEvent FOnBeginCalib;
  tk::TComponentReference<tk::TLabel> FHeaderLabel{this};
  tk::TComponentReference<TPCIForm> FPCIForm{this};
  tk::TComponentReference<THelpForm> FHelpForm{this};
  tk::TComponentReference<TTechForm> FTechForm{this};
};

// The application's idle event bound to a supporter's ApplicationIdle. A supporter that goes
// while its binding is still installed takes it out, so the event never reaches a freed object.
class TSupporterIdleEvent {
 public:
  explicit TSupporterIdleEvent(TSetupSupporter* supporter) : FSupporter(supporter) {}
  void operator()(tk::TObject* Sender, bool& Done) const { FSupporter->ApplicationIdle(Sender, Done); }
  TSetupSupporter* Supporter() const { return FSupporter; }

 private:
  TSetupSupporter* FSupporter;
};
