// Every window of the program in the pseudo-locale, whose texts are all about 40% longer: no text
// lacks room, no controls overlap that do not in English, and the popups stay where the English
// ones are. Runs under LANGUAGE=en_XA, in a process of its own (CMakeLists.txt).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "LayoutChecks.h"
#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/supporter/SupportTexts.h"
#include "SetupCtrls/windows/HelpForm.h"
#include "SetupCtrls/windows/PCIForm.h"
#include "SetupCtrls/windows/PopupForm.h"
#include "SetupCtrls/windows/TechForm.h"
#include "template/MainForm.h"
#include "toolkit/base/Translation.h"
#include "toolkit/controls/Button.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

struct TPopupLayout {
  TPoint Place;
  int Width = 0;
  std::string Overlaps;
};

// The circle's popup of a fresh main window, in the language loaded now.
TPopupLayout PopupOf(TBoardHighlight* TMainForm::*circle, const std::function<void(TPopupForm&)>& check) {
  auto form = std::make_unique<TMainForm>(nullptr);
  form->Show();
  tk::testing::ProcessPendingEvents();
  (form.get()->*circle)->ShowPopup();
  tk::testing::ProcessPendingEvents();
  TPopupForm& popup = *(form.get()->*circle)->Popup();
  check(popup);
  return {{popup.Left(), popup.Top()}, popup.Width(), Overlaps(popup)};
}

class PseudoLocaleLayout : public ::testing::TestWithParam<TBoardHighlight * TMainForm::*> {
 protected:
  void TearDown() override { LoadTranslations("none", {}); }
};

TEST_P(PseudoLocaleLayout, ThePopupHoldsEveryLongerTextInItsEnglishPlace) {
  ASSERT_EQ(LoadTranslations("none", {}), "");
  const TPopupLayout english = PopupOf(GetParam(), [](TPopupForm& popup) { EXPECT_EQ(CutTexts(popup), ""); });
  ASSERT_EQ(LoadTranslations("lumet-s4-setup", {LUMET_TRANSLATIONS_FOLDER}), "en_XA");
  const TPopupLayout pseudo = PopupOf(GetParam(), [](TPopupForm& popup) {
    EXPECT_EQ(popup.DoneButton()->Caption().front(), '[') << "the pseudo-locale's texts are shown";
    EXPECT_EQ(CutTexts(popup), "");
  });
  EXPECT_EQ(pseudo.Overlaps, english.Overlaps);
  EXPECT_EQ(pseudo.Place, english.Place) << "the popup stays beside its circle";
  EXPECT_GT(pseudo.Width, english.Width);
}

INSTANTIATE_TEST_SUITE_P(Circles, PseudoLocaleLayout,
                         ::testing::Values(&TMainForm::IENHighlight, &TMainForm::ProtocolHighlight),
                         [](const auto& info) {
                           return std::string(info.param == &TMainForm::IENHighlight ? "Termination" : "Protocol");
                         });

TEST(PseudoLocaleButtons, CaptionsLongerThanThePanelWidenTheRowInItsOrder) {
  ASSERT_EQ(LoadTranslations("long-buttons", {LUMET_LONG_BUTTONS_FOLDER}), "en_XA");
  PopupOf(&TMainForm::ProtocolHighlight, [](TPopupForm& popup) {
    EXPECT_EQ(CutTexts(popup), "");
    EXPECT_EQ(Overlaps(popup), "");
    const auto* previous = dynamic_cast<TButton*>(popup.FindComponent("PreviousButton"));
    const auto* next = dynamic_cast<TButton*>(popup.FindComponent("NextButton"));
    const TButton* done = popup.DoneButton();
    ASSERT_TRUE(previous && next);
    EXPECT_GT(popup.ClientWidth(), 209) << "wider than its panel";
    EXPECT_EQ(previous->Width(), done->Width()) << "one width for the row";
    EXPECT_EQ(next->Width(), done->Width());
    // In order, with a margin at either end and at least as much between the buttons.
    EXPECT_GE(previous->Left(), 6);
    EXPECT_GE(next->Left(), previous->BoundsRect().Right + 6);
    EXPECT_GE(done->Left(), next->BoundsRect().Right + 6);
    EXPECT_EQ(done->BoundsRect().Right, popup.ClientWidth() - 6);
  });
  LoadTranslations("none", {});
}

TEST(PseudoLocaleWindows, TheHelpAndSupportWindowsHoldTheirLongerTexts) {
  ASSERT_EQ(LoadTranslations("lumet-s4-setup", {LUMET_TRANSLATIONS_FOLDER}), "en_XA");
  TSupportTextSettings texts;
  texts.CompanyName = "Quorlan";
  texts.CardName = "Lumet-S4";
  texts.CardList = true;
  THelpForm help(nullptr, HelpText(texts));
  TTechForm tech(nullptr, TechSupportText(texts), nullptr);
  TPCIForm cards(nullptr, "Lumet-S4", nullptr);
  for (TCustomForm* form :
       {static_cast<TCustomForm*>(&help), static_cast<TCustomForm*>(&tech), static_cast<TCustomForm*>(&cards)}) {
    EXPECT_EQ(form->Caption().front(), '[') << form->Name();
    EXPECT_EQ(CutTexts(*form), "") << form->Name();
    EXPECT_EQ(Overlaps(*form), "") << form->Name();
  }
  LoadTranslations("none", {});
}

}  // namespace
