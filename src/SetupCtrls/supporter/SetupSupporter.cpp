// The supporter's deferred set-up (the header line, the Help, Technical Support and installed-cards
// windows and the menu entry that shows the last) and its timer, whose ticks show the pending Help
// window or run a calibration pass.
#include "SetupCtrls/supporter/SetupSupporter.h"

#include <cstdint>
#include <optional>
#include <string>

#include "LLTOLVEX/LLTOLVEX.h"
#include "SetupCtrls/board/BoardImage.h"
#include "SetupCtrls/supporter/SupportTexts.h"
#include "SetupCtrls/windows/HelpForm.h"
#include "SetupCtrls/windows/PCIForm.h"
#include "SetupCtrls/windows/TechForm.h"
#include "toolkit/base/Translation.h"
#include "toolkit/component/WeakRef.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/MessageWindow.h"

namespace {

constexpr tk::UINT_PTR kTimerId = 1;
constexpr unsigned kTimerPeriodMs = 100;

// More cards than any computer seats, even with an expansion chassis: a PCI bus has 32 device
// places, and the machine has a few buses with slots at most. A larger count is the driver's
// fault; asking for that many card texts would keep the program busy for hours.
constexpr std::int32_t MaxInstalledCards = 256;

// The driver's count cannot be right, so none of its card indexes can be trusted either.
std::string ImpossibleCountText(const std::string& cardName, std::int32_t count) {
  return tk::FillIn(tk::Translate("TSetupSupporter",
                                  "The driver library reports %1 %2 cards, more than a computer holds (%3): no card "
                                  "is listed."),
                    {std::to_string(count), cardName, std::to_string(MaxInstalledCards)});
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
  // Releasing the hidden window stops its timer, and no tick comes after it. (UpdateTimer would
  // start the timer anew for a pending Help window, and could raise.)
  tk::DeallocateHWnd(FWindowHandle);
  if (tk::Application) {
    const auto* idle = tk::Application->OnIdle.target<TSupporterIdleEvent>();
    if (idle && idle->Supporter() == this) tk::Application->OnIdle = nullptr;
  }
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

TSupportTextSettings TSetupSupporter::TextSettings() const {
  TSupportTextSettings texts;
  texts.CompanyName = CompanyName;
  texts.CardName = CardName();
  texts.CallHow = CallHow;
  texts.Series = bSeries;
  texts.MultiPort = MultiPort;
  texts.CardList = static_cast<bool>(OnGetCardString);
  return texts;
}

void TSetupSupporter::DeferredSetup() {
  const TSupportTextSettings texts = TextSettings();

  tk::TCustomForm& main = MainWindow();
  AddHeaderLabel(main);
  FHelpForm.Set(new THelpForm(&main, HelpText(texts)));
  // The Help window belongs to the main window and may outlive the supporter: its Start needs none.
  FHelpForm.Get()->OnStart = [](tk::TObject*) {
    if (const tk::TCustomForm* mainForm = tk::Application->MainForm()) ShowFirstHighlightOn(*mainForm);
  };
  FTechForm.Set(new TTechForm(&main, TechSupportText(texts), CloseButtonClick));
  // Only the installed-cards search can find no card; without it the card counts as found.
  const bool cardFound = OnGetCardString ? ListInstalledCards(main, texts.CardName) : true;
  FHeaderLabel.Get()->SetCaption(HeaderText(texts, cardFound));

  FHelpPending = true;
  UpdateTimer();
}

void TSetupSupporter::UpdateTimer() {
  tk::KillTimer(FWindowHandle, kTimerId);
  if ((Calibration.Running() || FHelpPending) && tk::SetTimer(FWindowHandle, kTimerId, kTimerPeriodMs, nullptr) == 0)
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
    if (Calibration.Running()) Calibration.Pass();
    return;
  }
  if (THelpForm* help = HelpForm()) {
    help->Show();
    help->SetFocus();
  }
  FHelpPending = false;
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
  if (count && *count > MaxInstalledCards) {
    form->PCIMemo->SetText(ImpossibleCountText(cardName, *count));
    return false;
  }
  if (count && *count > 0) {
    form->PCIMemo->Lines()->Clear();
    for (std::int32_t index = 0; index < *count; ++index) {
      const std::string text = OnGetCardString(this, index);
      if (text.empty()) continue;
      form->PCIMemo->Lines()->Add(text);
      cardFound = true;
    }
  }
  if (!cardFound) form->PCIMemo->SetText(tk::Translate("TSetupSupporter", "No Card Found"));
  return cardFound;
}

void TSetupSupporter::AddDisplayPCIEntry(tk::TCustomForm& main, const std::string& cardName) {
  tk::TMainMenu* menu = main.Menu();
  if (!menu) return;
  tk::TMenuItem* bar = menu->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    tk::TMenuItem* file = bar->Items(i);
    // The File entry as the main window's declared content has it, in the user's language.
    if (file->Caption() != tk::Translate(main.ClassName(), "&File")) continue;
    auto* entry = new tk::TMenuItem(file);
    entry->SetName("DisplayPCI");
    entry->SetCaption(tk::FillIn(tk::Translate("TSetupSupporter", "Display %1 Cards Installed"), {cardName}));
    // The entry belongs to the main window and may outlive the supporter: then it does nothing.
    entry->OnClick = [self = tk::TWeakRef<TSetupSupporter>(this)](tk::TObject* sender) {
      if (TSetupSupporter* supporter = self.Get()) supporter->DisplayPCIClick(sender);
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
