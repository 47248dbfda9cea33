// The setup supporter: its settings, the deferred set-up at the first idle moment, the header
// line and the timer that shows the Help window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "SetupCtrls/SetupCtrlsClasses.h"
#include "SetupCtrls/windows/HelpForm.h"
#include "SetupCtrls/windows/TechForm.h"
#include "SupporterTestSupport.h"
#include "toolkit/content/ClassRegistry.h"
#include "toolkit/content/ContentReader.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/RichEdit.h"
#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Screen.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;
using Clock = std::chrono::steady_clock;

namespace {

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Keeps the event loop from running, so that a running timer falls due without being delivered.
void BusyWait(int ms) {
  const auto start = Clock::now();
  while (MsSince(start) < ms) {
  }
}

template <typename T>
int CountOwned(const TComponent& owner) {
  int n = 0;
  for (int i = 0; i < owner.ComponentCount(); ++i) n += dynamic_cast<T*>(owner.Components(i)) != nullptr;
  return n;
}

TEST(SetupSupporterConstruction, EachSupporterHasAWindowOfItsOwn) {
  TSetupSupporter a(nullptr), b(nullptr);
  EXPECT_NE(a.WindowHandle(), b.WindowHandle());
}

// A form that offers one handler of each of the supporter's event types.
class TSupporterContentForm : public TForm {
 public:
  TSupporterContentForm() : TForm(nullptr) {
    RegisterMethod("CardText", TPCIEvent([](TObject*, std::int32_t index) { return "card " + std::to_string(index); }));
    RegisterMethod("Reading", TCalibEvent([](TObject*, std::uint8_t, bool&) { return std::string("reading"); }));
    RegisterMethod("Clicked", TNotifyEvent([this](TObject* sender) { ClickedBy = sender; }));
  }
  std::string ClassName() const override { return "TSupporterContentForm"; }
  TObject* ClickedBy = nullptr;
};

void RegisterContentForm() {
  static const bool registered = (RegisterSetupCtrlsClasses(), RegisterClass("TSupporterContentForm", "TForm"), true);
  (void)registered;
}

TEST(SetupSupporterContent, SetsEverySettingAndEventByName) {
  RegisterContentForm();
  TSupporterContentForm form;
  ReadContent(&form, R"(object Host: TSupporterContentForm
  object Sup: TSetupSupporter
    CompanyName = 'Quorlan'
    CardNameA = 'Lumet-S4'
    CardNameB = 'Lumet-S8'
    UseCardNameB = True
    CallHow = 'any time'
    MultiPort = True
    Channels = 16
    ChangeButtons = False
    bSeries = False
    OnGetCardString = CardText
    OnGetCalibString = Reading
    OnStopButtonClick = Clicked
    OnStartButtonClick = Clicked
    OnBeginCalib = Clicked
  end
end
)",
              "test");
  auto* sup = dynamic_cast<TSetupSupporter*>(form.FindComponent("Sup"));
  ASSERT_NE(sup, nullptr);
  EXPECT_EQ(sup->CompanyName, "Quorlan");
  EXPECT_EQ(sup->CardNameA, "Lumet-S4");
  EXPECT_EQ(sup->CardNameB, "Lumet-S8");
  EXPECT_TRUE(sup->UseCardNameB);
  EXPECT_EQ(sup->CardName(), "Lumet-S8");
  EXPECT_EQ(sup->CallHow, "any time");
  EXPECT_TRUE(sup->MultiPort);
  EXPECT_EQ(sup->Calibration.Channels, 16);
  EXPECT_FALSE(sup->Calibration.ChangeButtons);
  EXPECT_FALSE(sup->bSeries);
  ASSERT_TRUE(sup->OnGetCardString);
  EXPECT_EQ(sup->OnGetCardString(sup, 2), "card 2");
  bool bad = true;
  ASSERT_TRUE(sup->Calibration.OnGetCalibString);
  EXPECT_EQ(sup->Calibration.OnGetCalibString(sup, 0, bad), "reading");
  for (const TNotifyEvent* event :
       {&std::as_const(sup->OnStopButtonClick), &std::as_const(sup->Calibration.OnStartButtonClick),
        &sup->Calibration.OnBeginCalib()}) {
    form.ClickedBy = nullptr;
    ASSERT_TRUE(*event);
    (*event)(sup);
    EXPECT_EQ(form.ClickedBy, sup);
  }
  // Without a calibration or a pending Help window the timer stays off.
  EXPECT_FALSE(tk::testing::TimerPeriod(sup->WindowHandle(), 1));
}

TEST(SetupSupporterContent, ChangeButtonsLeftOutStaysOn) {
  RegisterContentForm();
  TSupporterContentForm form;
  ReadContent(&form, "object Host: TSupporterContentForm\n  object Sup: TSetupSupporter\n  end\nend\n", "test");
  auto* sup = dynamic_cast<TSetupSupporter*>(form.FindComponent("Sup"));
  ASSERT_NE(sup, nullptr);
  EXPECT_TRUE(sup->Calibration.ChangeButtons);
  EXPECT_EQ(sup->Calibration.Channels, 8);
}

TEST_F(SupporterTest, TheFirstIdleMomentBuildsTheHeaderAndBothWindows) {
  RunFirstIdle();
  TLabel* header = supporter->HeaderLabel();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->Name(), "HeaderLabel");
  EXPECT_EQ(header->Owner(), main);
  EXPECT_EQ(header->Parent(), main);
  EXPECT_EQ(header->Align(), alTop);
  EXPECT_EQ(header->Alignment(), taCenter);
  EXPECT_EQ(header->Font()->Name(), "Tahoma");
  EXPECT_EQ(header->Font()->Size(), 18);
  EXPECT_EQ(header->Font()->Style(), TFontStyles{fsBold});
  EXPECT_EQ(header->Font()->Color(), clBlack);
  EXPECT_EQ(header->Caption(), "Lumet-S4 Series Settings Program");
  EXPECT_EQ(header->BoundsRect(), Bounds(0, 0, main->ClientWidth(), header->Height()));
  EXPECT_GT(header->Height(), 18);

  ASSERT_NE(supporter->HelpForm(), nullptr);
  ASSERT_NE(supporter->TechForm(), nullptr);
  EXPECT_EQ(supporter->HelpForm()->Owner(), main);
  EXPECT_EQ(supporter->TechForm()->Owner(), main);
  EXPECT_EQ(supporter->PCIForm(), nullptr);
  EXPECT_FALSE(supporter->TechForm()->Visible());
  EXPECT_EQ(ErrorReports(), 0);

  // Later idle moments reach nothing.
  tk::testing::RunFor(200);
  EXPECT_EQ(CountOwned<TLabel>(*main), 1);
  EXPECT_EQ(CountOwned<THelpForm>(*main), 1);
}

// A supporter as made, given only its two card names: nothing is built and no timer runs until
// the first idle moment, and then its texts speak of card A of a series, on one port, with no
// list of installed cards.
TEST_F(SupporterTest, ASupporterLeftAsMadeWaitsForTheFirstIdleMomentAndNamesCardAOfASeriesOnOnePort) {
  delete supporter;
  supporter = new TSetupSupporter(main);
  supporter->CardNameA = "Lumet-A";
  supporter->CardNameB = "Lumet-B";
  tk::testing::RunFor(20);
  EXPECT_EQ(CountOwned<TLabel>(*main), 0);
  EXPECT_EQ(CountOwned<THelpForm>(*main), 0);
  EXPECT_FALSE(supporter->HelpPending());
  EXPECT_FALSE(supporter->Calibration.Running());
  EXPECT_FALSE(TimerRuns());

  RunFirstIdle();
  EXPECT_EQ(supporter->HeaderLabel()->Caption(), "Lumet-A Series Settings Program");
  // No company name comes before the card's.
  EXPECT_EQ(supporter->HelpForm()->HelpRich->Document().Paragraphs().front().Text(),
            " Lumet-A Series Settings Program");
  const std::string help = supporter->HelpForm()->HelpRich->PlainText();
  EXPECT_EQ(help.find("Lumet-B"), std::string::npos);
  EXPECT_EQ(help.find("Note:"), std::string::npos) << "the note for cards of many ports";
  EXPECT_EQ(help.find("cards installed"), std::string::npos);
  EXPECT_EQ(supporter->PCIForm(), nullptr);
  EXPECT_EQ(ErrorReports(), 0);
}

TEST_F(SupporterTest, TheHelpWindowComesUpByItselfAfterOneTick) {
  RunFirstIdle();
  const auto setUp = Clock::now();
  EXPECT_TRUE(supporter->HelpPending());
  EXPECT_EQ(tk::testing::TimerPeriod(supporter->WindowHandle(), 1), 100u);
  EXPECT_FALSE(supporter->HelpForm()->Visible());

  ASSERT_TRUE(tk::testing::RunUntil([&] { return supporter->HelpForm()->Visible(); }, 5000));
  EXPECT_GE(MsSince(setUp), 90);
  EXPECT_FALSE(supporter->HelpPending());
  EXPECT_FALSE(TimerRuns());
  EXPECT_TRUE(tk::testing::RunUntil([&] { return supporter->HelpForm()->Active(); }, 5000));
  EXPECT_FALSE(supporter->TechForm()->Visible());
}

struct TCardNameCase {
  const char* Name;
  bool UseCardNameB;
  bool Series;
  const char* Header;
  const char* Heading;
};

class SupporterCardName : public SupporterTest, public ::testing::WithParamInterface<TCardNameCase> {};

TEST_P(SupporterCardName, NamesTheCardInTheHeaderAndTheHelpHeading) {
  supporter->CardNameA = "Lumet-A";
  supporter->CardNameB = "Lumet-B";
  supporter->UseCardNameB = GetParam().UseCardNameB;
  supporter->bSeries = GetParam().Series;
  RunFirstIdle();
  EXPECT_EQ(supporter->HeaderLabel()->Caption(), GetParam().Header);
  const TRichDocument& help = supporter->HelpForm()->HelpRich->Document();
  EXPECT_EQ(help.Paragraphs().front().Text(), GetParam().Heading);
  const std::string unused = GetParam().UseCardNameB ? "Lumet-A" : "Lumet-B";
  EXPECT_EQ(help.Text().find(unused), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Settings, SupporterCardName,
                         ::testing::Values(TCardNameCase{"A", false, true, "Lumet-A Series Settings Program",
                                                         "Quorlan Lumet-A Series Settings Program"},
                                           TCardNameCase{"B", true, true, "Lumet-B Series Settings Program",
                                                         "Quorlan Lumet-B Series Settings Program"},
                                           TCardNameCase{"BWithoutSeries", true, false, "Lumet-B Settings Program",
                                                         "Quorlan Lumet-B Settings Program"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SupporterTest, ACardTextHandlerAddsTheCardListParagraph) {
  supporter->OnGetCardString = [](TObject*, std::int32_t) { return std::string(); };
  RunFirstIdle();
  const auto& paragraphs = supporter->HelpForm()->HelpRich->Document().Paragraphs();
  EXPECT_EQ(paragraphs.back().Text(),
            "To see a list of Lumet-S4 cards installed, click \"Display Lumet-S4 Cards Installed\" under the File "
            "menu.");
}

TEST_F(SupporterTest, TheTextsAreTakenAtTheFirstIdleMoment) {
  RunFirstIdle();
  supporter->CompanyName = "Later";
  supporter->CardNameA = "Later";
  ASSERT_TRUE(tk::testing::RunUntil([&] { return supporter->HelpForm()->Visible(); }, 5000));
  EXPECT_EQ(supporter->HeaderLabel()->Caption(), "Lumet-S4 Series Settings Program");
  EXPECT_EQ(supporter->HelpForm()->HelpRich->PlainText().find("Later"), std::string::npos);
}

struct TSetupFailureCase {
  const char* Name;
  std::function<void(TForm& main)> Break;
  const char* Message;
  bool WindowsBuilt;
};

class SupporterSetupFailure : public SupporterTest, public ::testing::WithParamInterface<TSetupFailureCase> {};

// The error is reported once, what was done before it stays, and the set-up is not tried again.
TEST_P(SupporterSetupFailure, IsReportedOnceAndNotRetried) {
  GetParam().Break(*main);
  RunFirstIdle();
  tk::testing::RunFor(300);
  ASSERT_EQ(ErrorReports(), 1);
  EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Text, GetParam().Message);
  EXPECT_FALSE(Application->OnIdle);
  EXPECT_EQ(CountOwned<THelpForm>(*main), GetParam().WindowsBuilt ? 1 : 0);
  EXPECT_EQ(CountOwned<TTechForm>(*main), GetParam().WindowsBuilt ? 1 : 0);
  if (THelpForm* help = supporter->HelpForm()) {
    EXPECT_FALSE(help->Visible());
  }
  EXPECT_FALSE(TimerRuns());
}

INSTANTIATE_TEST_SUITE_P(Causes, SupporterSetupFailure,
                         ::testing::Values(TSetupFailureCase{"NoTimer",
                                                             [](TForm&) { tk::testing::SetTimerFailure(true); },
                                                             "Not enough timers available", true},
                                           TSetupFailureCase{"NameTaken",
                                                             [](TForm& main) {
                                                               auto* taken = new TLabel(&main);
                                                               taken->SetName("HelpForm");
                                                             },
                                                             "A component named HelpForm already exists", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SupporterTest, AFailingTimerRaisesOutOfResources) {
  supporter->Calibration.SetRunning(true);
  tk::testing::SetTimerFailure(true);
  try {
    supporter->UpdateTimer();
    FAIL() << "UpdateTimer did not raise";
  } catch (const EOutOfResources& e) {
    EXPECT_EQ(e.Message(), "Not enough timers available");
  }
  EXPECT_FALSE(TimerRuns());
}

TEST_F(SupporterTest, TheTimerRunsExactlyWhileHelpIsPendingOrACalibrationRuns) {
  EXPECT_FALSE(TimerRuns());
  supporter->Calibration.SetRunning(true);
  EXPECT_EQ(tk::testing::TimerPeriod(supporter->WindowHandle(), 1), 100u);
  supporter->Calibration.SetRunning(false);
  EXPECT_FALSE(TimerRuns());

  RunFirstIdle();
  EXPECT_TRUE(TimerRuns());
  // Every channel reads well, so the passes go on.
  supporter->Calibration.OnGetCalibString = [](TObject*, std::uint8_t, bool& itsAllBad) {
    itsAllBad = false;
    return std::string();
  };
  supporter->Calibration.SetRunning(true);
  // The tick that shows the Help window leaves the timer to the calibration.
  ASSERT_TRUE(tk::testing::RunUntil([&] { return supporter->HelpForm()->Visible(); }, 5000));
  EXPECT_FALSE(supporter->HelpPending());
  EXPECT_EQ(tk::testing::TimerPeriod(supporter->WindowHandle(), 1), 100u);
  // Ticks without a pending Help window leave it as it is.
  supporter->HelpForm()->Hide();
  tk::testing::RunFor(250);
  EXPECT_FALSE(supporter->HelpForm()->Visible());
  EXPECT_TRUE(supporter->Calibration.Running());
  supporter->Calibration.SetRunning(false);
  EXPECT_FALSE(TimerRuns());
  EXPECT_EQ(ErrorReports(), 0);
}

// The timer falls due while the loop is kept from running; then the change is made. An untouched
// timer ticks at once, a restarted one a full period after the change.
long long MsFromChangeToHelpWindow(TSetupSupporter* supporter, const std::function<void()>& change) {
  BusyWait(150);
  const auto changed = Clock::now();
  change();
  EXPECT_TRUE(tk::testing::RunUntil([&] { return supporter->HelpForm()->Visible(); }, 5000));
  return MsSince(changed);
}

TEST_F(SupporterTest, SetCalibratingWithTheCurrentValueLeavesThePeriodAlone) {
  RunFirstIdle();
  EXPECT_LT(MsFromChangeToHelpWindow(supporter, [&] { supporter->Calibration.SetRunning(false); }), 90);
}

TEST_F(SupporterTest, AssigningOnBeginCalibRestartsThePeriod) {
  RunFirstIdle();
  EXPECT_GE(MsFromChangeToHelpWindow(supporter, [&] { supporter->Calibration.SetOnBeginCalib([](TObject*) {}); }), 90);
  EXPECT_TRUE(supporter->Calibration.OnBeginCalib());
}

TEST_F(SupporterTest, AssigningOnBeginCalibWithNothingDueLeavesTheTimerOff) {
  supporter->Calibration.SetOnBeginCalib([](TObject*) {});
  EXPECT_FALSE(TimerRuns());
}

TEST_F(SupporterTest, AnErrorInATickIsReportedAndTheTicksGoOn) {
  RunFirstIdle();
  int shows = 0;
  supporter->HelpForm()->OnShow = [&](TObject*) {
    if (++shows == 1) throw Exception("the first show fails");
  };
  ASSERT_TRUE(tk::testing::RunUntil([&] { return shows == 1; }, 5000));
  EXPECT_TRUE(supporter->HelpPending());
  EXPECT_TRUE(TimerRuns());
  ASSERT_TRUE(tk::testing::RunUntil([&] { return !supporter->HelpPending(); }, 5000));
  ASSERT_EQ(ErrorReports(), 1);
  EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Text, "the first show fails");
  EXPECT_TRUE(supporter->HelpForm()->Visible());
  EXPECT_FALSE(TimerRuns());
}

// A tick's error report is a message box with a loop of its own; the timer does not tick into it
// again, so one failure is one report.
TEST_F(SupporterTest, ReportsOfAFailingTickDoNotStack) {
  RunFirstIdle();
  // Every tick fails the same way.
  THelpForm* help = supporter->HelpForm();
  help->OnShow = [help](TObject*) {
    help->Hide();
    throw Exception("the show fails");
  };
  int open = 0, deepest = 0;
  // The first report stays open for several periods, as a message box does until answered.
  tk::testing::SetMessageBoxResponder([&](const tk::testing::TMessageBoxRequest&) {
    deepest = std::max(deepest, ++open);
    if (tk::testing::MessageBoxRequests().size() == 1) tk::testing::RunFor(350);
    --open;
    return IDOK;
  });
  ASSERT_TRUE(tk::testing::RunUntil([&] { return ErrorReports() >= 1 && open == 0; }, 5000));
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(ErrorReports(), 1);
  // Once it is closed the pending Help window is tried again.
  EXPECT_TRUE(supporter->HelpPending());
  EXPECT_TRUE(TimerRuns());
}

// The Help window is up already (opened from the menu, say) when the tick comes, while another
// window is active: the tick makes it the active window. (Showing a hidden window activates it
// on the test platform by itself, so only a window that is up already tells.)
TEST_F(SupporterTest, TheTickActivatesAHelpWindowThatIsUpAlready) {
  RunFirstIdle();
  // The timer stopped by a failed restart holds the tick back while the windows are arranged.
  tk::testing::SetTimerFailure(true);
  EXPECT_THROW(supporter->UpdateTimer(), EOutOfResources);
  tk::testing::SetTimerFailure(false);
  ASSERT_TRUE(supporter->HelpPending());
  THelpForm* help = supporter->HelpForm();
  help->Show();
  TForm other(nullptr);
  other.SetBounds(50, 50, 200, 100);
  other.Show();
  other.SetFocus();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return other.Active() && !help->Active(); }, 5000));
  TMessage tick{WM_TIMER, 1, 0, 0};
  supporter->WndProc(tick);
  EXPECT_FALSE(supporter->HelpPending());
  EXPECT_TRUE(tk::testing::RunUntil([&] { return help->Active(); }, 5000));
  EXPECT_FALSE(other.Active());
}

TEST_F(SupporterTest, ATimerMessageTicksWhateverItsIdentifier) {
  RunFirstIdle();
  TMessage message{WM_TIMER, 42, 0, 0};
  supporter->WndProc(message);
  EXPECT_TRUE(supporter->HelpForm()->Visible());
  EXPECT_FALSE(supporter->HelpPending());
}

TEST_F(SupporterTest, DestroyingTheMainWindowBeforeTheFirstTickShowsNothing) {
  RunFirstIdle();
  const HWND handle = supporter->WindowHandle();
  ASSERT_TRUE(tk::testing::TimerPeriod(handle, 1));
  const int timers = tk::testing::ActiveTimerCount();
  delete main;
  main = nullptr;
  EXPECT_FALSE(tk::testing::TimerPeriod(handle, 1));
  EXPECT_EQ(tk::testing::ActiveTimerCount(), timers - 1);
  tk::testing::RunFor(300);
  for (int i = 0; i < Screen->FormCount(); ++i) EXPECT_FALSE(Screen->Forms(i)->Visible()) << Screen->Forms(i)->Name();
  EXPECT_EQ(ErrorReports(), 0);
}

TEST_F(SupporterTest, ASupporterThatGoesTakesItsIdleHandlerAlong) {
  Application->OnIdle = TSupporterIdleEvent(supporter);
  delete supporter;
  EXPECT_FALSE(Application->OnIdle);
  tk::testing::RunFor(50);
  EXPECT_EQ(main->ComponentCount(), 0);
}

TEST_F(SupporterTest, AnotherIdleHandlerOutlivesTheSupporter) {
  int idles = 0;
  Application->OnIdle = [&](TObject*, bool&) { ++idles; };
  delete supporter;
  ASSERT_TRUE(Application->OnIdle);
  EXPECT_TRUE(tk::testing::RunUntil([&] { return idles > 0; }, 5000));
}

TEST_F(SupporterTest, AnotherSupportersIdleHandlerOutlivesTheSupporter) {
  TSetupSupporter other(nullptr);
  Application->OnIdle = TSupporterIdleEvent(&other);
  delete supporter;
  const auto* idle = Application->OnIdle.target<TSupporterIdleEvent>();
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->Supporter(), &other);
}

TEST_F(SupporterTest, CloseHidesTheWindowThatHoldsTheButton) {
  RunFirstIdle();
  TTechForm* tech = supporter->TechForm();
  tech->Show();
  TSetupSupporter::CloseButtonClick(tech->CloseButton);
  EXPECT_FALSE(tech->Visible());
}

}  // namespace
