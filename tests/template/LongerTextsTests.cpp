#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LayoutChecks.h"
#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/windows/PopupForm.h"
#include "template/MainForm.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/TextFit.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

class LongerTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TMainForm>(nullptr);
    form->Show();
    tk::testing::ProcessPendingEvents();
  }
  TPopupForm& Open(TBoardHighlight* circle) {
    circle->ShowPopup();
    tk::testing::ProcessPendingEvents();
    return *circle->Popup();
  }
  std::unique_ptr<TMainForm> form;
};

TEST_F(LongerTexts, TheEnglishTextsFitAsDeclared) {
  for (TBoardHighlight* circle : {form->IENHighlight, form->ProtocolHighlight}) {
    TPopupForm& popup = Open(circle);
    EXPECT_EQ(CutTexts(popup), "") << circle->Name();
    popup.Close();
  }
}

// The popups' English layouts, which the longer texts must not change where they fit.
TEST_F(LongerTexts, EnglishPopupsKeepTheirDesignedSizes) {
  struct TRow {
    TBoardHighlight* Circle;
    int ClientWidth;
  };
  for (const TRow& row : {TRow{form->IENHighlight, 209}, TRow{form->ProtocolHighlight, 209}}) {
    TPopupForm& popup = Open(row.Circle);
    EXPECT_EQ(popup.ClientWidth(), row.ClientWidth) << row.Circle->Name();
    EXPECT_EQ(popup.DoneButton()->BoundsRect(), Bounds(row.ClientWidth - 58 - 6, popup.ClientHeight() - 44, 58, 25));
    popup.Close();
  }
}

// Each row: the texts set on a fresh window before its circle's popup is first built.
struct TLongTexts {
  const char* Name;
  TBoardHighlight* TMainForm::*Circle;
  void (*Set)(TMainForm& form);
};

class LongerTextsIn : public LongerTexts, public ::testing::WithParamInterface<TLongTexts> {};

TEST_P(LongerTextsIn, ThePopupGrowsForItsPanelsTextsAndStaysBesideItsCircle) {
  TPopupForm& english = Open(form.get()->*GetParam().Circle);
  const TPoint place{english.Left(), english.Top()};
  const int width = english.Width();
  // The declared boxes share a row of pixels: only what the English layout does not have counts.
  const std::string designedOverlaps = Overlaps(english);

  form = std::make_unique<TMainForm>(nullptr);
  form->Show();
  tk::testing::ProcessPendingEvents();
  GetParam().Set(*form);
  TPopupForm& popup = Open(form.get()->*GetParam().Circle);
  EXPECT_EQ(CutTexts(popup), "");
  EXPECT_EQ(Overlaps(popup), designedOverlaps);
  EXPECT_GT(popup.Width(), width);
  EXPECT_EQ(TPoint(popup.Left(), popup.Top()), place) << "the left edge stays beside the circle";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, LongerTextsIn,
    ::testing::Values(TLongTexts{"OneBox", &TMainForm::IENHighlight,
                                 [](TMainForm& form) { form.TermCheck1->SetCaption("Öñ Þöŕţ À ~~~~~~~~~~~"); }},
                      TLongTexts{
                          "EveryTermText", &TMainForm::IENHighlight,
                          [](TMainForm& form) {
                            for (TCheckBox* box : {form.TermCheck1, form.TermCheck2, form.TermCheck3, form.TermCheck4})
                              box->SetCaption(box->Caption() + " ~~~~ Ŝéţûþ");
                            form.TermGroup->SetCaption(" Éñåƀļé Ţéŕɱîñåţîöñ ~~~~~~~~~~~ ");
                            form.Label23->SetCaption("ŢÉŔṀ ~~~");
                          }},
                      TLongTexts{"ProtocolButton", &TMainForm::ProtocolHighlight,
                                 [](TMainForm& form) {
                                   form.ProtocolButton->SetCaption("Çĥåñĝé Þŕöţöçöļš ~~~~~~~~~~~~~~~~~~~~~~~~~");
                                 }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
