// The circles' entries in the board image's menu bar, and which panel a circle may take.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "SetupCtrls/SetupCtrlsClasses.h"
#include "TourTestSupport.h"
#include "toolkit/content/ContentReader.h"
#include "toolkit/services/Dialogs.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

using TCaptions = std::vector<std::string>;

namespace {
// Message boxes are answered without showing them and recorded while this lives.
class TRecordedMessageBoxes {
 public:
  TRecordedMessageBoxes() {
    tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return IDOK; });
    tk::testing::ClearMessageBoxRequests();
  }
  ~TRecordedMessageBoxes() { tk::testing::SetMessageBoxResponder(nullptr); }
  TRecordedMessageBoxes(const TRecordedMessageBoxes&) = delete;
  TRecordedMessageBoxes& operator=(const TRecordedMessageBoxes&) = delete;
  bool None() const { return tk::testing::MessageBoxRequests().empty(); }
};
}  // namespace

TEST(HighlightMenu, TheMainWindowGetsASettingsEntryWithBothCircles) {
  TTourForm tour;
  tour.AddCircle("IENHighlight", "&Termination");
  tour.AddCircle("ProtocolHighlight", "&Protocol");
  tour.PaintBoard();
  EXPECT_EQ(tour.BarCaptions(), (TCaptions{"&File", "&Settings", "&Help"}));
  TMenuItem* settings = tour.TopLevel("&Settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->Name(), "Settings1");
  EXPECT_EQ(settings->Owner(), tour.Form);
  EXPECT_EQ(ItemCaptions(settings), (TCaptions{"&Termination", "&Protocol"}));
  EXPECT_EQ(ItemNames(settings), (TCaptions{"Termination1", "Protocol1"}));
  for (int i = 0; i < settings->Count(); ++i) {
    EXPECT_EQ(settings->Items(i)->Owner(), tour.Form);
    EXPECT_FALSE(settings->Items(i)->Checked());
  }
  // A later paint registers nothing again.
  tour.Board->Invalidate();
  tour.PaintBoard();
  EXPECT_EQ(tour.BarCaptions(), (TCaptions{"&File", "&Settings", "&Help"}));
  EXPECT_EQ(settings->Count(), 2);
}

TEST(HighlightMenu, GroupsStandInKindOrderWhateverTheOrderOfTheCircles) {
  std::array<THighlightType, 3> kinds{htOptions, htSettings, htCalibration};
  std::sort(kinds.begin(), kinds.end());
  do {
    for (bool withHelp : {true, false}) {
      TTourForm tour(withHelp);
      for (THighlightType kind : kinds) tour.AddCircle("", "Spot" + std::to_string(int(kind)), kind);
      tour.PaintBoard();
      TCaptions expected{"&File", "&Settings", "&Calibration", "&Options"};
      if (withHelp) expected.push_back("&Help");
      EXPECT_EQ(tour.BarCaptions(), expected) << "circles " << int(kinds[0]) << int(kinds[1]) << int(kinds[2])
                                              << (withHelp ? " with" : " without") << " Help";
    }
  } while (std::next_permutation(kinds.begin(), kinds.end()));
}

// Entries declared after "&Help" stay after it; a group goes before the first entry that must
// follow it, wherever that is.
TEST(HighlightMenu, AGroupGoesBeforeTheFirstEntryThatMustFollowIt) {
  TTourForm tour;
  auto* window = new TMenuItem(tour.Form);
  window->SetCaption("&Window");
  tour.Menu->Items()->Add(window);
  tour.AddCircle("", "&Feature", htOptions);
  tour.PaintBoard();
  EXPECT_EQ(tour.BarCaptions(), (TCaptions{"&File", "&Options", "&Help", "&Window"}));

  // That entry may be the very first of the bar.
  TTourForm helpFirst;
  delete helpFirst.TopLevel("&File");
  helpFirst.AddCircle("", "&Feature", htOptions);
  helpFirst.PaintBoard();
  EXPECT_EQ(helpFirst.BarCaptions(), (TCaptions{"&Options", "&Help"}));
}

TEST(HighlightMenu, NamesTakeTheSmallestFreeNumber) {
  struct TCase {
    const char* What;
    std::vector<std::string> Taken;
    const char* Title;
    const char* GroupName;
    const char* ItemName;
  };
  const TCase cases[] = {
      {"nothing taken", {}, "&Termination", "Settings1", "Termination1"},
      {"the first number taken", {"Termination1"}, "&Termination", "Settings1", "Termination2"},
      {"names compare without case",
       {"termination1", "TERMINATION2", "settings1"},
       "&Termination",
       "Settings2",
       "Termination3"},
      {"a gap is filled", {"Termination2"}, "&Termination", "Settings1", "Termination1"},
      {"a title without any identifier", {}, "&123", "Settings1", "Highlight1"},
      {"a title of signs, the fallback taken", {"Highlight1"}, "-/-", "Settings1", "Highlight2"},
  };
  for (const TCase& c : cases) {
    TTourForm tour;
    for (const std::string& name : c.Taken) (new TComponent(tour.Form))->SetName(name);
    tour.AddCircle("", c.Title);
    tour.PaintBoard();
    TMenuItem* settings = tour.TopLevel("&Settings");
    ASSERT_NE(settings, nullptr) << c.What;
    EXPECT_EQ(settings->Name(), c.GroupName) << c.What;
    ASSERT_EQ(settings->Count(), 1) << c.What;
    EXPECT_EQ(settings->Items(0)->Name(), c.ItemName) << c.What;
    EXPECT_EQ(settings->Items(0)->Caption(), c.Title) << c.What;
  }
}

TEST(HighlightMenu, LinkedCirclesShareOneItemAndAnUntitledCircleHasNone) {
  TTourForm tour;
  tour.AddCircle("Left", "&Port");
  tour.AddCircle("Untitled", "");
  tour.AddCircle("Right", "&Port");
  tour.AddCircle("Other", "&Port", htCalibration);
  tour.PaintBoard();
  EXPECT_EQ(ItemCaptions(tour.TopLevel("&Settings")), (TCaptions{"&Port"}));
  EXPECT_EQ(ItemCaptions(tour.TopLevel("&Calibration")), (TCaptions{"&Port"}));
}

TEST(HighlightMenu, ABoardWithoutMenuRegistersNothing) {
  TTourForm tour;
  tour.Board->SetMenu(nullptr);
  TBoardHighlight* circle = tour.AddCircle("Circle", "&Termination");
  tour.PaintBoard();
  EXPECT_EQ(tour.BarCaptions(), (TCaptions{"&File", "&Help"}));
  circle->SetMenuCheck(true);
  EXPECT_EQ(circle->BoardMenu(), nullptr);
}

// The check mark goes to the item the circle registered, whatever its caption has become since;
// once someone else has freed that item it goes nowhere, not to an item now captioned alike.
TEST(HighlightMenu, TheCheckMarkFollowsTheCirclesOwnItem) {
  TTourForm tour;
  TBoardHighlight* first = tour.AddCircle("First", "&One");
  TBoardHighlight* second = tour.AddCircle("Second", "&Two");
  tour.PaintBoard();
  TMenuItem* settings = tour.TopLevel("&Settings");
  second->SetMenuCheck(true);
  EXPECT_FALSE(settings->Items(0)->Checked());
  EXPECT_TRUE(settings->Items(1)->Checked());
  settings->Items(0)->SetCaption("&Two");
  first->SetMenuCheck(true);
  EXPECT_TRUE(settings->Items(0)->Checked());
  second->SetMenuCheck(false);
  EXPECT_TRUE(settings->Items(0)->Checked());
  EXPECT_FALSE(settings->Items(1)->Checked());

  first->SetMenuCheck(false);
  delete settings->Items(1);
  second->SetMenuCheck(true);
  EXPECT_FALSE(settings->Items(0)->Checked());
  ASSERT_EQ(settings->Count(), 1);
}

// A panel belongs to one group of linked circles; at run time a conflicting panel is dropped
// without a word.
TEST(HighlightMenu, APanelOfAnUnlinkedCircleIsDroppedSilently) {
  const TRecordedMessageBoxes boxes;
  TTourForm tour;
  TRadioPanel* panel = tour.AddPanel("TermPanel", Rect(400, 20, 600, 120), 58, "Text");
  TRadioPanel* spare = tour.AddPanel("SparePanel", Rect(400, 200, 600, 300), 58, "Spare");
  TBoardHighlight* owner = tour.AddCircle("Owner", "&Termination", htSettings, panel);
  TBoardHighlight* linked = tour.AddCircle("Linked", "&Termination");
  TBoardHighlight* otherTitle = tour.AddCircle("OtherTitle", "&Protocol");
  TBoardHighlight* otherKind = tour.AddCircle("OtherKind", "&Termination", htOptions);
  otherKind->SetRadioPanel(spare);

  linked->SetRadioPanel(panel);
  otherTitle->SetRadioPanel(panel);
  otherKind->SetRadioPanel(panel);
  EXPECT_EQ(owner->RadioPanel(), panel);
  EXPECT_EQ(linked->RadioPanel(), panel);
  EXPECT_EQ(otherTitle->RadioPanel(), nullptr);
  EXPECT_EQ(otherKind->RadioPanel(), spare) << "the panel it had stays";
  EXPECT_TRUE(boxes.None());

  // The direct write knows no rule; none is always allowed.
  otherTitle->SetRadioPanelDirect(panel);
  EXPECT_EQ(otherTitle->RadioPanel(), panel);
  otherKind->SetRadioPanel(nullptr);
  EXPECT_EQ(otherKind->RadioPanel(), nullptr);
}

// Only circles of the exact circle class count for the rule: a derived circle holding the panel
// keeps no other circle from it.
TEST(HighlightMenu, ADerivedCircleHoldingAPanelDoesNotCountForTheRule) {
  class TDerivedHighlight : public TBoardHighlight {
   public:
    using TBoardHighlight::TBoardHighlight;
  };
  TTourForm tour;
  TRadioPanel* panel = tour.AddPanel("TermPanel", Rect(400, 20, 600, 120), 58, "Text");
  auto* derived = new TDerivedHighlight(tour.Form);
  derived->SetTitle("&Protocol");
  derived->SetParent(tour.Board);
  derived->SetRadioPanel(panel);
  ASSERT_EQ(derived->RadioPanel(), panel);
  TBoardHighlight* circle = tour.AddCircle("Circle", "&Termination");
  circle->SetRadioPanel(panel);
  EXPECT_EQ(circle->RadioPanel(), panel);
}

// The rule looks at the circle's siblings whatever the parent is.
TEST(HighlightMenu, ThePanelRuleHoldsOnAnyParent) {
  TTourForm tour;
  TRadioPanel* panel = tour.AddPanel("TermPanel", Rect(400, 20, 600, 120), 58, "Text");
  auto* holder = new TCustomPanel(tour.Form);
  holder->SetParent(tour.Form);
  TBoardHighlight* first = tour.AddCircle("First", "&One", htSettings, panel);
  TBoardHighlight* second = tour.AddCircle("Second", "&Two");
  first->SetParent(holder);
  second->SetParent(holder);
  second->SetRadioPanel(panel);
  EXPECT_EQ(second->RadioPanel(), nullptr);
  // Alone on another parent, the circle may take it.
  second->SetParent(tour.Board);
  second->SetRadioPanel(panel);
  EXPECT_EQ(second->RadioPanel(), panel);
}

// The rule's "linked" is the same title and kind alone: circles that IsLinkedWith would not call
// linked (off a board image, or a derived circle asking) still share the panel of a circle with
// their title and kind.
TEST(HighlightMenu, TheSameTitleAndKindShareAPanelWhereTheCirclesAreNotLinked) {
  class TDerivedHighlight : public TBoardHighlight {
   public:
    using TBoardHighlight::TBoardHighlight;
  };
  TTourForm tour;
  TRadioPanel* offBoard = tour.AddPanel("OffBoardPanel", Rect(400, 20, 600, 120), 58, "Text");
  auto* holder = new TCustomPanel(tour.Form);
  holder->SetParent(tour.Form);
  TBoardHighlight* first = tour.AddCircle("First", "&One", htSettings, offBoard);
  TBoardHighlight* second = tour.AddCircle("Second", "&One");
  first->SetParent(holder);
  second->SetParent(holder);
  ASSERT_FALSE(second->IsLinkedWith(first));
  second->SetRadioPanel(offBoard);
  EXPECT_EQ(second->RadioPanel(), offBoard);

  TRadioPanel* onBoard = tour.AddPanel("OnBoardPanel", Rect(400, 200, 600, 300), 58, "Text");
  TBoardHighlight* owner = tour.AddCircle("Owner", "&Termination", htSettings, onBoard);
  auto* derived = new TDerivedHighlight(tour.Form);
  derived->SetTitle("&Termination");
  derived->SetParent(tour.Board);
  ASSERT_FALSE(derived->IsLinkedWith(owner));
  derived->SetRadioPanel(onBoard);
  EXPECT_EQ(derived->RadioPanel(), onBoard);
}

// References are resolved once every circle has its title and kind: the second of two unlinked
// circles naming one panel goes without it, while a linked circle shares it.
TEST(HighlightMenu, DeclaredContentKeepsAPanelToOneGroupOfCircles) {
  RegisterSetupCtrlsClasses();
  const TRecordedMessageBoxes boxes;
  TForm form(nullptr);
  ReadContent(&form, R"(object Tour: TForm
  object Board: TBoardImage
    object Owner: TBoardHighlight
      RadioPanel = TermPanel
      Title = '&Termination'
    end
    object Stranger: TBoardHighlight
      RadioPanel = TermPanel
      Title = '&Protocol'
    end
    object Twin: TBoardHighlight
      RadioPanel = TermPanel
      Title = '&Termination'
    end
  end
  object TermPanel: TRadioPanel
  end
end
)",
              "tour.dfm");
  auto* panel = dynamic_cast<TRadioPanel*>(form.FindComponent("TermPanel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(dynamic_cast<TBoardHighlight*>(form.FindComponent("Owner"))->RadioPanel(), panel);
  EXPECT_EQ(dynamic_cast<TBoardHighlight*>(form.FindComponent("Stranger"))->RadioPanel(), nullptr);
  EXPECT_EQ(dynamic_cast<TBoardHighlight*>(form.FindComponent("Twin"))->RadioPanel(), panel);
  EXPECT_TRUE(boxes.None());
}
