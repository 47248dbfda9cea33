#pragma once
// The setup supporter: a non-visual component of the main window that carries the product texts
// and does the work that waits until the main window is on screen. At the first idle moment it
// puts a header line across the main window, builds the Help and Technical Support windows and
// starts its 100 ms timer, whose first tick shows the Help window. The same timer drives the
// passes of its calibration (Calibration.h) while that runs; it runs exactly while one of the two
// is due.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "SetupCtrls/supporter/Calibration.h"
#include "SetupCtrls/supporter/CardCountSource.h"
#include "SetupCtrls/supporter/SupportTexts.h"
#include "toolkit/base/Types.h"
#include "toolkit/component/Component.h"
#include "toolkit/component/ComponentReference.h"
#include "toolkit/windowing/Messages.h"

namespace tk {
class TCustomForm;
class TLabel;
}  // namespace tk
class THelpForm;
class TTechForm;
class TPCIForm;

// The text for one installed card, by index; empty when there is nothing to show for it.
using TPCIEvent = std::function<std::string(tk::TObject* Sender, std::int32_t CardIndex)>;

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
  bool bSeries = true;
  TPCIEvent OnGetCardString;
  tk::TNotifyEvent OnStopButtonClick;
  // Its settings are declared on the supporter; its passes run on the supporter's timer.
  TCalibration Calibration{*this, [this] { UpdateTimer(); }};

  // The card name of every text: CardNameB when UseCardNameB is set, else CardNameA.
  const std::string& CardName() const { return UseCardNameB ? CardNameB : CardNameA; }

  // What the texts are composed from: these settings as they are now.
  TSupportTextSettings TextSettings() const;

  // The Help window waits for the next tick.
  bool HelpPending() const { return FHelpPending; }
  // The hidden message window that receives the timer's ticks.
  tk::HWND WindowHandle() const { return FWindowHandle; }

  // Where the installed-cards window's search gets the card count: the driver library unless
  // replaced; without one the library counts as not bound.
  void SetCardCountSource(TCardCountSource source) { FCardCountSource = std::move(source); }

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
  // Shows the Help window when it is pending, else runs one calibration pass while the
  // calibration runs.
  void TimerTick();
  // The DisplayPCI menu entry's handler: shows the installed-cards window.
  void DisplayPCIClick(tk::TObject* Sender);
  // The Close buttons' handler: hides the window that holds the button. It needs no supporter,
  // so the windows, which the main window owns, keep it when the supporter goes first.
  static void CloseButtonClick(tk::TObject* Sender);

 private:
  // The application's main form; raises when there is none.
  tk::TCustomForm& MainWindow() const;
  void AddHeaderLabel(tk::TCustomForm& main);
  // Builds the installed-cards window and its menu entry and fills it; answers whether a card
  // was found.
  bool ListInstalledCards(tk::TCustomForm& main, const std::string& cardName);
  void AddDisplayPCIEntry(tk::TCustomForm& main, const std::string& cardName);

  bool FHelpPending = false;
  // A tick's error report is on screen: the ticks that come meanwhile run nothing.
  bool FReportingTickError = false;
  TCardCountSource FCardCountSource;
  tk::HWND FWindowHandle = 0;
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
