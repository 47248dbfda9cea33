#include "SetupCtrls/SetupSupporter.h"

#include <utility>

#include "SetupCtrls/HelpForm.h"
#include "SetupCtrls/SupportTexts.h"
#include "SetupCtrls/TechForm.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/MessageWindow.h"

namespace {

constexpr tk::UINT_PTR kTimerId = 1;
constexpr unsigned kTimerPeriodMs = 100;

}  // namespace

TSetupSupporter::TSetupSupporter(tk::TComponent* AOwner) : tk::TComponent(AOwner) {
  FWindowHandle = tk::AllocateHWnd([this](tk::TMessage& message) { WndProc(message); });
}

TSetupSupporter::~TSetupSupporter() {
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
  try {
    TimerTick();
  } catch (...) {
    tk::Application->HandleException(this);
  }
}

void TSetupSupporter::TimerTick() {
  if (!FHelpPending) return;
  if (THelpForm* help = HelpForm()) {
    help->Show();
    help->SetFocus();
  }
  FHelpPending = false;
  UpdateTimer();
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
  FTechForm.Set(
      new TTechForm(&main, TechSupportText(texts), [this](tk::TObject* sender) { CloseButtonClick(sender); }));
  // Only the installed-cards search can find no card; without it the card counts as found.
  const bool cardFound = true;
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
  label->Font()->SetName("Tahoma");
  label->Font()->SetSize(18);
  label->Font()->SetStyle({tk::fsBold});
  label->Font()->SetColor(tk::clBlack);
  FHeaderLabel.Set(label);
}

void TSetupSupporter::CloseButtonClick(tk::TObject* Sender) {
  if (auto* control = dynamic_cast<tk::TControl*>(Sender); control && control->Parent()) control->Parent()->Hide();
}
