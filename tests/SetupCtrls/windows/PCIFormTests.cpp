// The installed-cards window: its menu entry, its layout and the card search that fills it and
// decides the header.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SetupCtrls/windows/HelpForm.h"
#include "SetupCtrls/windows/PCIForm.h"
#include "SetupCtrls/windows/TechForm.h"
#include "SupporterTestSupport.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/windowing/Menus.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

std::vector<std::string> LinesOf(TMemo& memo) {
  std::vector<std::string> lines;
  for (int i = 0; i < memo.Lines()->Count(); ++i) lines.push_back(memo.Lines()->Strings(i));
  return lines;
}

// A supporter with a card-text handler that answers from a list of texts, and a driver that
// reports a chosen count (none: the driver library is not bound).
class CardsWindow : public SupporterTest {
 protected:
  void SetUp() override {
    SupporterTest::SetUp();
    supporter->OnGetCardString = [this](TObject* sender, std::int32_t index) {
      EXPECT_EQ(sender, supporter);
      asked.push_back(index);
      return texts.at(static_cast<std::size_t>(index));
    };
    supporter->SetCardCountSource([this] {
      ++driverCalls;
      return count;
    });
  }

  // A main menu with "&File" holding "&Exit", and "&Help".
  TMenuItem* AddMainMenu(const std::string& fileCaption) {
    auto* menu = new TMainMenu(main);
    auto* file = new TMenuItem(menu);
    file->SetCaption(fileCaption);
    menu->Items()->Add(file);
    auto* exitItem = new TMenuItem(menu);
    exitItem->SetCaption("&Exit");
    file->Add(exitItem);
    auto* help = new TMenuItem(menu);
    help->SetCaption("&Help");
    menu->Items()->Add(help);
    main->SetMenu(menu);
    return file;
  }

  std::optional<std::int32_t> count = 1;
  std::vector<std::string> texts{"Lumet-S4 at 0xE000"};
  std::vector<std::int32_t> asked;
  int driverCalls = 0;
};

struct TSearchCase {
  const char* Name;
  std::optional<std::int32_t> Count;
  std::vector<std::string> Texts;
  std::vector<std::int32_t> Asked;
  std::vector<std::string> Lines;
  const char* Header;
};

class CardSearch : public CardsWindow, public ::testing::WithParamInterface<TSearchCase> {};

TEST_P(CardSearch, ListsTheCardsWithATextAndNamesAMissingCardInTheHeader) {
  count = GetParam().Count;
  texts = GetParam().Texts;
  RunFirstIdle();
  EXPECT_EQ(driverCalls, 1);
  EXPECT_EQ(asked, GetParam().Asked);
  ASSERT_NE(supporter->PCIForm(), nullptr);
  EXPECT_EQ(LinesOf(*supporter->PCIForm()->PCIMemo), GetParam().Lines);
  EXPECT_EQ(supporter->HeaderLabel()->Caption(), GetParam().Header);
  EXPECT_EQ(ErrorReports(), 0);
}

const char* const kFound = "Lumet-S4 Series Settings Program";
const char* const kNotFound = "No Lumet-S4 Series Card Found";

INSTANTIATE_TEST_SUITE_P(
    Counts, CardSearch,
    ::testing::Values(
        TSearchCase{"Zero", 0, {}, {}, {"No Card Found"}, kNotFound},
        TSearchCase{"Negative", -1, {}, {}, {"No Card Found"}, kNotFound},
        TSearchCase{"LibraryNotBound", std::nullopt, {}, {}, {"No Card Found"}, kNotFound},
        TSearchCase{"ThreeWithTheMiddleOneEmpty", 3, {"first", "", "third"}, {0, 1, 2}, {"first", "third"}, kFound},
        TSearchCase{"TwoBothEmpty", 2, {"", ""}, {0, 1}, {"No Card Found"}, kNotFound}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CardsWindow, ListsAsManyCardsAsAComputerHolds) {
  count = 256;
  texts.clear();
  for (int index = 0; index < 256; ++index) texts.push_back("card " + std::to_string(index));
  RunFirstIdle();
  EXPECT_EQ(asked.size(), 256u);
  EXPECT_EQ(LinesOf(*supporter->PCIForm()->PCIMemo), texts);
  EXPECT_EQ(supporter->HeaderLabel()->Caption(), kFound);
}

// A count no computer can hold is the driver's fault: no card text is asked for (the largest
// count would ask for hours), the window says what the driver reported, and the header names the
// card as missing.
class ImpossibleCardCount : public CardsWindow, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(ImpossibleCardCount, IsShownInTheWindowWithoutAskingForAnyCard) {
  count = GetParam();
  RunFirstIdle();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(LinesOf(*supporter->PCIForm()->PCIMemo),
            std::vector<std::string>{"The driver library reports " + std::to_string(GetParam()) +
                                     " Lumet-S4 cards, more than a computer holds (256): no card is listed."});
  EXPECT_EQ(supporter->HeaderLabel()->Caption(), kNotFound);
  EXPECT_EQ(ErrorReports(), 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, ImpossibleCardCount, ::testing::Values(257, INT32_MAX),
                         [](const auto& info) { return "Count" + std::to_string(info.param); });

TEST_F(CardsWindow, WithoutACountSourceTheLibraryCountsAsNotBound) {
  supporter->SetCardCountSource(nullptr);
  RunFirstIdle();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(LinesOf(*supporter->PCIForm()->PCIMemo), std::vector<std::string>{"No Card Found"});
  EXPECT_EQ(supporter->HeaderLabel()->Caption(), kNotFound);
}

TEST_F(CardsWindow, IsShownAtOnceAsAStayOnTopWindowFittedToItsControls) {
  RunFirstIdle();
  TPCIForm* form = supporter->PCIForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Name(), "PCIForm");
  EXPECT_EQ(form->Owner(), main);
  EXPECT_EQ(form->Caption(), "Lumet-S4 Cards installed");
  EXPECT_EQ(form->FormStyle(), fsStayOnTop);
  EXPECT_EQ(form->Position(), poDefaultPosOnly);
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->ClientWidth(), 305);
  EXPECT_EQ(form->ClientHeight(), 122);

  TMemo* memo = form->PCIMemo;
  EXPECT_EQ(memo->Name(), "PCIMemo");
  EXPECT_EQ(memo->Parent(), form);
  EXPECT_EQ(memo->BoundsRect(), Bounds(0, 0, 305, 89));
  EXPECT_EQ(memo->Font()->Name(), "Tahoma");
  EXPECT_EQ(memo->Font()->Size(), 10);
  EXPECT_EQ(memo->Font()->Style(), TFontStyles{fsBold});
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_EQ(memo->ScrollBars(), ssVertical);
  EXPECT_EQ(memo->Anchors(), (TAnchors{akLeft, akTop, akRight, akBottom}));

  TButton* close = form->CloseButton;
  EXPECT_EQ(close->Name(), "CloseButton");
  EXPECT_EQ(close->Parent(), form);
  EXPECT_EQ(close->Caption(), "Close");
  EXPECT_TRUE(close->Cancel());
  EXPECT_EQ(close->TabOrder(), 0);
  // Centred on the window's first outer width, and not again after the fit.
  EXPECT_EQ(close->BoundsRect(), Bounds(115, 97, 73, 25));
  EXPECT_EQ(close->Anchors(), TAnchors{akBottom});
}

TEST_F(CardsWindow, TheFileMenuEntryStandsFirstAndShowsTheClosedWindowAgain) {
  TMenuItem* file = AddMainMenu("&File");
  RunFirstIdle();
  // The Help window comes up by itself and takes the focus; it must be up before the entry is
  // tried.
  ASSERT_TRUE(tk::testing::RunUntil([&] { return supporter->HelpForm()->Visible(); }, 5000));
  ASSERT_EQ(file->Count(), 2);
  TMenuItem* entry = file->Items(0);
  EXPECT_EQ(entry->Name(), "DisplayPCI");
  EXPECT_EQ(entry->Owner(), file);
  EXPECT_EQ(entry->Caption(), "Display Lumet-S4 Cards Installed");
  EXPECT_EQ(file->Items(1)->Caption(), "&Exit");
  EXPECT_EQ(main->Menu()->Items()->Items(1)->Count(), 0);

  TPCIForm* form = supporter->PCIForm();
  form->CloseButton->Click();
  EXPECT_FALSE(form->Visible());
  entry->Click();
  EXPECT_TRUE(form->Visible());
  EXPECT_TRUE(tk::testing::RunUntil([&] { return form->Active(); }, 5000));
  EXPECT_EQ(LinesOf(*form->PCIMemo), texts);
  EXPECT_EQ(driverCalls, 1);
}

// The main window owns the entry and both windows; the supporter may go first.
TEST_F(CardsWindow, TheEntryAndTheCloseButtonsWorkWithoutTheSupporter) {
  TMenuItem* file = AddMainMenu("&File");
  RunFirstIdle();
  TMenuItem* entry = file->Items(0);
  ASSERT_EQ(entry->Name(), "DisplayPCI");
  TPCIForm* cards = supporter->PCIForm();
  TTechForm* tech = supporter->TechForm();
  cards->Hide();
  delete supporter;
  supporter = nullptr;

  entry->Click();
  EXPECT_FALSE(cards->Visible());
  tech->Show();
  for (TButton* close : {tech->CloseButton, cards->CloseButton}) {
    close->Parent()->Show();
    close->Click();
    EXPECT_FALSE(close->Parent()->Visible()) << close->Parent()->Name();
  }
}

TEST_F(CardsWindow, AFileItemWithoutTheAmpersandGetsNoEntryButTheWindowIsStillFilled) {
  TMenuItem* file = AddMainMenu("File");
  RunFirstIdle();
  EXPECT_EQ(file->Count(), 1);
  EXPECT_EQ(main->FindComponent("DisplayPCI"), nullptr);
  ASSERT_NE(supporter->PCIForm(), nullptr);
  EXPECT_TRUE(supporter->PCIForm()->Visible());
  EXPECT_EQ(LinesOf(*supporter->PCIForm()->PCIMemo), texts);
}

TEST_F(CardsWindow, UseCardNameBNamesTheEntryTheWindowAndTheMissingCard) {
  TMenuItem* file = AddMainMenu("&File");
  supporter->CardNameA = "Lumet-A";
  supporter->CardNameB = "Lumet-B";
  supporter->UseCardNameB = true;
  count = 0;
  RunFirstIdle();
  EXPECT_EQ(file->Items(0)->Caption(), "Display Lumet-B Cards Installed");
  EXPECT_EQ(supporter->PCIForm()->Caption(), "Lumet-B Cards installed");
  EXPECT_EQ(supporter->HeaderLabel()->Caption(), "No Lumet-B Series Card Found");
}

TEST_F(CardsWindow, WithoutSeriesTheMissingCardIsNamedAlone) {
  supporter->bSeries = false;
  count = 0;
  RunFirstIdle();
  EXPECT_EQ(supporter->HeaderLabel()->Caption(), "No Lumet-S4 Found");
}

TEST_F(CardsWindow, AnErrorFromTheCardTextHandlerIsReportedOnceAndEndsTheSetUp) {
  count = 3;
  supporter->OnGetCardString = [this](TObject*, std::int32_t index) -> std::string {
    asked.push_back(index);
    if (index == 1) throw std::runtime_error("card 1 does not answer");
    return "card";
  };
  RunFirstIdle();
  EXPECT_EQ(asked, (std::vector<std::int32_t>{0, 1}));
  ASSERT_EQ(ErrorReports(), 1);
  EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Text, "card 1 does not answer");
  EXPECT_EQ(supporter->HeaderLabel()->Caption(), "");
  EXPECT_FALSE(supporter->HelpPending());
  EXPECT_FALSE(TimerRuns());
  tk::testing::RunFor(250);
  EXPECT_FALSE(supporter->HelpForm()->Visible());
  EXPECT_EQ(ErrorReports(), 1);
}

}  // namespace
