#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SetupCtrls/supporter/SetupSupporter.h"
#include "template/MainForm.h"
#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

class AboutBox : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::testing::ClearMessageBoxRequests();
    tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return IDOK; });
    form = std::make_unique<TMainForm>(nullptr);
  }
  void TearDown() override {
    form.reset();
    tk::testing::SetMessageBoxResponder(nullptr);
    tk::testing::ClearMessageBoxRequests();
  }
  // Help > About, as the user picks it; the one message box it showed.
  tk::testing::TMessageBoxRequest PickAbout() {
    form->About1->Click();
    const auto& requests = tk::testing::MessageBoxRequests();
    EXPECT_EQ(requests.size(), 1u);
    return requests.empty() ? tk::testing::TMessageBoxRequest{} : requests.back();
  }
  std::unique_ptr<TMainForm> form;
};

TEST_F(AboutBox, NamesTheProgramItsVersionTheProductAndTheTerms) {
  const auto box = PickAbout();
  EXPECT_EQ(box.Caption, "About Lumet-S4 Setup");
  EXPECT_EQ(box.Text, "Lumet-S4 Setup " LUMET_EXPECTED_VERSION
                      "\n\n"
                      "Quorlan Lumet-S4 Series Settings Program\n"
                      "Technical support: Quorlan, between 8 am and 5 pm Pacific Time at (541) 555-0142\n\n"
                      "Copyright 2026 The Lumet-S4 Setup maintainers\n"
                      "No licence has been granted for this program yet: all rights are reserved.");
  // One button, so Enter and Escape both close it; the icon tells a screen reader what it is.
  EXPECT_EQ(box.Flags, MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND | MB_TOPMOST);
}

TEST_F(AboutBox, TellsTheProductTheSupporterIsSetUpFor) {
  form->SetSup->CompanyName = "Acme";
  form->SetSup->UseCardNameB = true;
  form->SetSup->CardNameB = "Widget-2";
  form->SetSup->bSeries = false;
  form->SetSup->CallHow = "at noon";
  const auto box = PickAbout();
  EXPECT_NE(box.Text.find("\nAcme Widget-2 Settings Program\nTechnical support: Acme, at noon\n"), std::string::npos)
      << box.Text;
  EXPECT_EQ(box.Text.find("Quorlan"), std::string::npos) << box.Text;
}

}  // namespace
