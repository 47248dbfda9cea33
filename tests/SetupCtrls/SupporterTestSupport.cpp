#include "SupporterTestSupport.h"

#include <optional>

#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

void SupporterTest::SetUp() {
  ASSERT_EQ(Application->MainForm(), nullptr) << "another test left a main form behind";
  Application->CreateForm(main);
  ASSERT_EQ(Application->MainForm(), main);
  supporter = new TSetupSupporter(main);
  supporter->SetName("SetSup");
  supporter->CompanyName = "Quorlan";
  supporter->CardNameA = "Lumet-S4";
  supporter->CardNameB = "Lumet-S4";
  supporter->CallHow = "between 8 am and 5 pm Pacific Time at (541) 555-0142";
  supporter->MultiPort = true;
  tk::testing::ClearMessageBoxRequests();
  tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return IDOK; });
}

void SupporterTest::TearDown() {
  delete main;
  // The application object outlives the test, so a handler left here would still refer to this
  // test's supporter.
  Application->OnIdle = nullptr;
  tk::testing::SetMessageBoxResponder(nullptr);
  tk::testing::SetTimerFailure(false);
  tk::testing::SetScreenSize(std::nullopt);
}

void SupporterTest::RunFirstIdle() {
  Application->OnIdle = TSupporterIdleEvent(supporter);
  ASSERT_TRUE(tk::testing::RunUntil([&] { return !Application->OnIdle; }, 5000));
}

bool SupporterTest::TimerRuns() const { return tk::testing::TimerPeriod(supporter->WindowHandle(), 1).has_value(); }

int SupporterTest::ErrorReports() const { return static_cast<int>(tk::testing::MessageBoxRequests().size()); }
