// The real main window and its setup supporter: the declared settings, the creation hook that
// hands the supporter the first idle moment, and the Help menu entries that show its windows.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "SetupCtrls/supporter/SetupSupporter.h"
#include "SetupCtrls/windows/HelpForm.h"
#include "SetupCtrls/windows/TechForm.h"
#include "template/MainForm.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/RichEdit.h"
#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Application.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/Screen.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

// The hours, then a telephone number reserved for fiction: "(ddd) 555-01dd".
bool IsFictionalSupportCall(const std::string& callHow) {
  const std::string hours = "between 8 am and 5 pm Pacific Time at ";
  const std::string shape = "(ddd) 555-01dd";
  // Comparing the full length first rules out trailing text and keeps every index in the loop
  // below within callHow.
  if (callHow.size() != hours.size() + shape.size() || callHow.compare(0, hours.size(), hours) != 0) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const char c = callHow[hours.size() + i];
    // A 'd' in the shape accepts any digit, and every other character must match exactly. The cast
    // is needed because isdigit is undefined for negative char values.
    if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
  }
  return true;
}

// Each test starts with a newly created main window whose first idle moment has not come yet.
// Tests that need the supporter's windows call RunFirstIdle first; the others examine or destroy
// the window in its early state.
class MainWindowSupporter : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::testing::ClearMessageBoxRequests();
    // Answering OK at once keeps a message box from holding up the test, while the requests remain
    // listed for the tests to count.
    tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return IDOK; });
    ASSERT_EQ(Application->MainForm(), nullptr);
    Application->CreateForm(form);
  }
  void TearDown() override {
    // Tests that destroy the window themselves set form to null, which makes this delete harmless.
    // Omitting that would delete the window twice.
    delete form;
    Application->OnIdle = nullptr;
    tk::testing::SetMessageBoxResponder(nullptr);
    tk::testing::SetTimerFailure(false);
  }
  // HelpForm() is null until the first idle moment, so the pointer is tested before the
  // visibility.
  bool HelpShown() const { return form->SetSup->HelpForm() && form->SetSup->HelpForm()->Visible(); }
  void RunFirstIdle() {
    // The idle handler is emptied once it has run, which serves as the signal here. A failed
    // ASSERT leaves only this helper, so the calling test goes on after a timeout.
    ASSERT_TRUE(tk::testing::RunUntil([&] { return !Application->OnIdle; }, 5000));
  }

  TMainForm* form = nullptr;
};

TEST_F(MainWindowSupporter, DeclaresTheSupporterWithTheProductTexts) {
  TSetupSupporter* sup = form->SetSup;
  ASSERT_NE(sup, nullptr);
  EXPECT_EQ(sup->Name(), "SetSup");
  EXPECT_EQ(sup->Owner(), form);
  EXPECT_EQ(sup->CompanyName, "Quorlan");
  EXPECT_EQ(sup->CardNameA, "Lumet-S4");
  EXPECT_EQ(sup->CardNameB, "Lumet-S4");
  EXPECT_TRUE(IsFictionalSupportCall(sup->CallHow)) << sup->CallHow;
  EXPECT_TRUE(sup->MultiPort);
  EXPECT_TRUE(sup->Calibration.ChangeButtons);
  EXPECT_FALSE(sup->UseCardNameB);
  EXPECT_EQ(sup->Calibration.Channels, 8);
  EXPECT_TRUE(sup->bSeries);
  EXPECT_FALSE(sup->OnGetCardString);
  EXPECT_FALSE(sup->Calibration.OnGetCalibString);
  EXPECT_FALSE(sup->Calibration.OnStartButtonClick);
  EXPECT_FALSE(sup->OnStopButtonClick);
  EXPECT_FALSE(sup->Calibration.OnBeginCalib());
}

TEST_F(MainWindowSupporter, TheCreationHookHandsTheFirstIdleMomentToTheSupporter) {
  // target() yields null unless the handler holds exactly this type, so the check also proves
  // which hook was installed.
  const auto* idle = Application->OnIdle.target<TSupporterIdleEvent>();
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->Supporter(), form->SetSup);
  EXPECT_EQ(form->SetSup->HelpForm(), nullptr);
}

TEST_F(MainWindowSupporter, TheFirstIdleMomentGreetsTheUser) {
  RunFirstIdle();
  ASSERT_NE(form->SetSup->HeaderLabel(), nullptr);
  EXPECT_EQ(form->SetSup->HeaderLabel()->Caption(), "Lumet-S4 Series Settings Program");
  EXPECT_EQ(form->SetSup->HeaderLabel()->Parent(), form);
  EXPECT_EQ(form->SetSup->HelpForm()->HelpRich->Document().Paragraphs().front().Text(),
            "Quorlan Lumet-S4 Series Settings Program");
  // Creating the help window and showing it are separate steps: the idle moment creates it, and a
  // later timer tick shows it. Hence the second wait.
  ASSERT_TRUE(tk::testing::RunUntil([&] { return HelpShown(); }, 5000));
  // No installed-cards entry or window without a card-text handler.
  EXPECT_EQ(form->File1->Count(), 1);
  EXPECT_EQ(form->SetSup->PCIForm(), nullptr);
  EXPECT_EQ(form->FindComponent("PCIForm"), nullptr);
  EXPECT_EQ(tk::testing::MessageBoxRequests().size(), 0u);
}

// The supporter's windows do not exist yet. The menu entries must tolerate that, neither creating
// them early nor putting up a message.
TEST_F(MainWindowSupporter, TheHelpEntriesDoNothingBeforeTheFirstIdleMoment) {
  form->Howtousethisprogram1->Click();
  form->TechnicalSupport1->Click();
  EXPECT_EQ(form->SetSup->HelpForm(), nullptr);
  EXPECT_EQ(form->SetSup->TechForm(), nullptr);
  EXPECT_EQ(tk::testing::MessageBoxRequests().size(), 0u);
}

TEST_F(MainWindowSupporter, HowToUseLeavesAVisibleHelpWindowWhereItIs) {
  RunFirstIdle();
  ASSERT_TRUE(tk::testing::RunUntil([&] { return HelpShown(); }, 5000));
  THelpForm* help = form->SetSup->HelpForm();
  // Moving the window away from the place it was given makes a renewed placement by the menu entry
  // visible in the bounds.
  help->SetBounds(help->Left() + 25, help->Top() + 15, help->Width(), help->Height());
  tk::testing::ProcessPendingEvents();
  const TRect where = help->BoundsRect();
  int shows = 0;
  // Attached only after the first showing, so the count covers just what the menu entry causes.
  help->OnShow = [&](TObject*) { ++shows; };
  form->Howtousethisprogram1->Click();
  tk::testing::ProcessPendingEvents();
  EXPECT_TRUE(help->Visible());
  EXPECT_EQ(help->BoundsRect(), where);
  EXPECT_EQ(shows, 0);

  // Closing hides the window but keeps the object, so the same pointer remains usable. The count
  // of one also proves that the counter works, which gives the earlier zero its meaning.
  help->Close();
  form->Howtousethisprogram1->Click();
  EXPECT_TRUE(help->Visible());
  EXPECT_EQ(shows, 1);
}

TEST_F(MainWindowSupporter, TechnicalSupportShowsItsWindow) {
  RunFirstIdle();
  TTechForm* tech = form->SetSup->TechForm();
  ASSERT_NE(tech, nullptr);
  EXPECT_FALSE(tech->Visible());
  form->TechnicalSupport1->Click();
  EXPECT_TRUE(tech->Visible());
}

TEST_F(MainWindowSupporter, WithoutATimerTheHelpWindowWaitsForTheMenu) {
  // Has to precede the idle moment, since that is when the supporter asks for its timer.
  tk::testing::SetTimerFailure(true);
  RunFirstIdle();
  tk::testing::RunFor(300);
  ASSERT_EQ(tk::testing::MessageBoxRequests().size(), 1u);
  EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Text, "Not enough timers available");
  ASSERT_NE(form->SetSup->HelpForm(), nullptr);
  EXPECT_FALSE(HelpShown());
  form->Howtousethisprogram1->Click();
  EXPECT_TRUE(HelpShown());
  // Showing the window from the menu needs no timer, so no second message may appear.
  EXPECT_EQ(tk::testing::MessageBoxRequests().size(), 1u);
}

TEST_F(MainWindowSupporter, DestroyingTheMainWindowBeforeTheFirstTickShowsNothing) {
  RunFirstIdle();
  // Makes sure that the window is destroyed while the help is still due; otherwise the checks
  // below would prove nothing.
  ASSERT_TRUE(form->SetSup->HelpPending());
  // Fetched before the delete because the supporter goes with the form, and the handle is needed
  // afterwards to ask about its timer.
  const HWND supporterWindow = form->SetSup->WindowHandle();
  delete form;
  form = nullptr;
  EXPECT_FALSE(tk::testing::TimerPeriod(supporterWindow, 1));
  EXPECT_EQ(::MainForm, nullptr);
  tk::testing::RunFor(300);
  EXPECT_EQ(Screen->FormCount(), 0);
  EXPECT_EQ(tk::testing::MessageBoxRequests().size(), 0u);
}

TEST_F(MainWindowSupporter, DestroyingTheMainWindowBeforeTheFirstIdleMomentLeavesNoIdleHandler) {
  ASSERT_TRUE(Application->OnIdle);
  delete form;
  form = nullptr;
  // The handler refers to the supporter, which is destroyed with the form. If it stayed installed,
  // the next idle moment would reach a freed object.
  EXPECT_FALSE(Application->OnIdle);
  tk::testing::RunFor(50);
  EXPECT_EQ(tk::testing::MessageBoxRequests().size(), 0u);
}

}  // namespace
