#include "SetupCtrls/SetupSupporter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "LLTOLVEX/LLTOLVEX.h"
#include "SetupCtrls/HelpForm.h"
#include "SetupCtrls/PCIForm.h"
#include "SetupCtrls/SupportTexts.h"
#include "SetupCtrls/TechForm.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Memo.h"
#include "toolkit/Menus.h"
#include "toolkit/MessageWindow.h"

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

// The driver library's card count: bound on first use, never asked while its entry point is
// missing.
std::optional<std::int32_t> DriverCardCount() {
  BindDriverLibrary();
  if (!GetNumCards) return std::nullopt;
  return GetNumCards();
}

}  // namespace

TSetupSupporter::TSetupSupporter(tk::TComponent* AOwner) : tk::TComponent(AOwner), FCardCountSource(DriverCardCount) {
  FWindowHandle = tk::AllocateHWnd([this](tk::TMessage& message) { WndProc(message); });
}

TSetupSupporter::~TSetupSupporter() {
  *FAlive = false;
  // Releasing the hidden window stops its timer, and no tick comes after it. (UpdateTimer would
  // start the timer anew for a pending Help window, and could raise.)
  tk::DeallocateHWnd(FWindowHandle);
  if (tk::Application) {
    const auto* idle = tk::Application->OnIdle.target<TSupporterIdleEvent>();
    if (idle && idle->Supporter() == this) tk::Application->OnIdle = nullptr;
  }
}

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
    throw tk::EOutOfResources("Not enough timers available");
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
    const std::shared_ptr<const bool> alive = FAlive;
    FReportingTickError = true;
    tk::Application->HandleException(this);
    if (*alive) FReportingTickError = false;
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
    const std::shared_ptr<const bool> alive = FAlive;
    tk::MessageBox("Error: calibration begun, but OnGetCalibString isn't assigned.", "OnGetCalibString Not Assigned",
                   tk::MB_OK | kWarningFlags);
    if (*alive) EndCalibration();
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
  const std::shared_ptr<const bool> alive = FAlive;
  const int answer = tk::MessageBox(
      "Total A/D failure. The card may not be installed, or it may be installed at a different base address.",
      "Total A/D failure", tk::MB_RETRYCANCEL | tk::MB_DEFBUTTON2 | kWarningFlags);
  if (!*alive) return;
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
  const std::string line = "Channel " + std::to_string(Channel) + "\t" + Text;
  for (int i = 0; i < CalibDisplays.Count(); ++i)
    if (tk::TMemo* list = HeldControl(CalibDisplays.Items(i).ListControl)) list->Lines()->SetStrings(Channel, line);
}

void TSetupSupporter::EndCalibration() {
  if (ChangeButtons) {
    for (int i = 0; i < CalibDisplays.Count(); ++i) {
      if (tk::TButton* button = HeldControl(CalibDisplays.Items(i).Button)) {
        button->OnClick = OnStartButtonClick;
        button->SetCaption("Start");
      }
    }
  }
  SetCalibrating(false);
}

void TSetupSupporter::ApplicationIdle(tk::TObject*, bool&) {
  // Out first: an error in the set-up must not bring it back at the next idle moment.
  tk::Application->OnIdle = nullptr;
  DeferredSetup();
}

tk::TCustomForm& TSetupSupporter::MainWindow() const {
  tk::TCustomForm* main = tk::Application ? tk::Application->MainForm() : nullptr;
  if (!main) throw tk::Exception("The setup supporter " + Name() + " finds no main window");
  return *main;
}

void TSetupSupporter::DeferredSetup() {
  TSupportTextSettings texts;
  texts.CompanyName = CompanyName;
  texts.CardName = CardName();
  texts.CallHow = CallHow;
  texts.Series = bSeries;
  texts.MultiPort = MultiPort;
  texts.CardList = static_cast<bool>(OnGetCardString);

  tk::TCustomForm& main = MainWindow();
  AddHeaderLabel(main);
  FHelpForm.Set(new THelpForm(&main, HelpText(texts)));
  FTechForm.Set(new TTechForm(&main, TechSupportText(texts), CloseButtonClick));
  // Only the installed-cards search can find no card; without it the card counts as found.
  const bool cardFound = OnGetCardString ? ListInstalledCards(main, texts.CardName) : true;
  FHeaderLabel.Get()->SetCaption(HeaderText(texts, cardFound));

  FHelpPending = true;
  UpdateTimer();
}

void TSetupSupporter::AddHeaderLabel(tk::TCustomForm& main) {
  auto* label = new tk::TLabel(&main);
  label->SetName("HeaderLabel");
  label->SetParent(&main);
  label->SetAlign(tk::alTop);
  label->SetAlignment(tk::taCenter);
  tk::TFont* font = label->Font();
  font->BeginUpdate();
  font->SetName("Tahoma");
  font->SetSize(18);
  font->SetStyle({tk::fsBold});
  font->SetColor(tk::clBlack);
  font->EndUpdate();
  label->AccessibleObject()->SetRole(tk::TAccessibleRole::Heading);
  FHeaderLabel.Set(label);
}

bool TSetupSupporter::ListInstalledCards(tk::TCustomForm& main, const std::string& cardName) {
  AddDisplayPCIEntry(main, cardName);
  auto* form = new TPCIForm(&main, cardName, CloseButtonClick);
  FPCIForm.Set(form);

  bool cardFound = false;
  // An unbound library counts as no card at all.
  const std::optional<std::int32_t> count = FCardCountSource ? FCardCountSource() : std::nullopt;
  if (count && *count > 0) {
    form->PCIMemo->Lines()->Clear();
    for (std::int32_t index = 0; index < *count; ++index) {
      const std::string text = OnGetCardString(this, index);
      if (text.empty()) continue;
      form->PCIMemo->Lines()->Add(text);
      cardFound = true;
    }
  }
  if (!cardFound) form->PCIMemo->SetText("No Card Found");
  return cardFound;
}

void TSetupSupporter::AddDisplayPCIEntry(tk::TCustomForm& main, const std::string& cardName) {
  tk::TMainMenu* menu = main.Menu();
  if (!menu) return;
  tk::TMenuItem* bar = menu->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    tk::TMenuItem* file = bar->Items(i);
    if (file->Caption() != "&File") continue;
    auto* entry = new tk::TMenuItem(file);
    entry->SetName("DisplayPCI");
    entry->SetCaption("Display " + cardName + " Cards Installed");
    // The entry belongs to the main window and may outlive the supporter: then it does nothing.
    entry->OnClick = [this, alive = std::weak_ptr<const bool>(FAlive)](tk::TObject* sender) {
      if (const std::shared_ptr<const bool> live = alive.lock(); live && *live) DisplayPCIClick(sender);
    };
    file->Insert(0, entry);
    return;
  }
}

void TSetupSupporter::DisplayPCIClick(tk::TObject*) {
  if (TPCIForm* form = PCIForm()) {
    form->Show();
    form->SetFocus();
  }
}

void TSetupSupporter::CloseButtonClick(tk::TObject* Sender) {
  if (auto* control = dynamic_cast<tk::TControl*>(Sender); control && control->Parent()) control->Parent()->Hide();
}
