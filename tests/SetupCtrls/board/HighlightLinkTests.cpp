// Linked circles: which circles count as one, and the relay of the active look.
#include <gtest/gtest.h>

#include <vector>

#include "SetupCtrls/board/BoardHighlight.h"
#include "SetupCtrls/board/BoardImage.h"
#include "toolkit/controls/CustomPanel.h"

using namespace tk;

namespace {

class TDerivedHighlight : public TBoardHighlight {
 public:
  using TBoardHighlight::TBoardHighlight;
};

class TDerivedBoardImage : public TBoardImage {
 public:
  using TBoardImage::TBoardImage;
};

TBoardHighlight* AddCircle(TWinControl* parent, const std::string& title, THighlightType kind,
                           TBoardHighlight* circle = nullptr) {
  if (!circle) circle = new TBoardHighlight(nullptr);
  circle->SetTitle(title);
  circle->SetHighlightType(kind);
  circle->SetParent(parent);
  return circle;
}

std::vector<TControl*> ChildOrder(const TWinControl& parent) {
  std::vector<TControl*> order;
  for (int i = 0; i < parent.ControlCount(); ++i) order.push_back(parent.Controls(i));
  return order;
}

}  // namespace

TEST(LinkedCircles, AreExactCirclesOnOneExactBoardImageWithEqualTitleAndKind) {
  TBoardImage board(nullptr), otherBoard(nullptr);
  TDerivedBoardImage derivedBoard(nullptr);
  TCustomPanel panel(nullptr);
  TBoardHighlight* circle = AddCircle(&board, "&Protocol", htSettings);
  struct TCase {
    const char* What;
    TBoardHighlight* Other;
    bool Linked;
  };
  const TCase cases[] = {
      {"itself", circle, true},
      {"same title and kind", AddCircle(&board, "&Protocol", htSettings), true},
      {"another kind", AddCircle(&board, "&Protocol", htOptions), false},
      {"title in another letter case", AddCircle(&board, "&protocol", htSettings), false},
      {"title without the accelerator", AddCircle(&board, "Protocol", htSettings), false},
      {"a derived circle", AddCircle(&board, "&Protocol", htSettings, new TDerivedHighlight(nullptr)), false},
      {"on another board image", AddCircle(&otherBoard, "&Protocol", htSettings), false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(circle->IsLinkedWith(c.Other), c.Linked) << c.What;
    EXPECT_EQ(c.Other->IsLinkedWith(circle), c.Linked) << c.What << ", asked the other way";
  }
  EXPECT_FALSE(circle->IsLinkedWith(nullptr));

  // Off an exact board image nothing is linked, not even a circle to itself.
  for (TWinControl* parent : {static_cast<TWinControl*>(&derivedBoard), static_cast<TWinControl*>(&panel)}) {
    TBoardHighlight* a = AddCircle(parent, "&Protocol", htSettings);
    TBoardHighlight* b = AddCircle(parent, "&Protocol", htSettings);
    EXPECT_FALSE(a->IsLinkedWith(b)) << parent->ClassName();
    EXPECT_FALSE(a->IsLinkedWith(a)) << parent->ClassName();
  }
}

// Bringing each linked circle to the front reorders the list being walked. Every linked circle
// must be reached exactly once: one reached twice would move to the end a second time, and one
// skipped would stay in place, so the final order tells.
TEST(LinkedCircles, ShareTheActiveLookThroughTheRelayWalk) {
  TBoardImage board(nullptr);
  TBoardHighlight* a1 = AddCircle(&board, "&Termination", htSettings);
  TBoardHighlight* x = AddCircle(&board, "&Termination", htCalibration);
  TBoardHighlight* a2 = AddCircle(&board, "&Termination", htSettings);
  TBoardHighlight* y = AddCircle(&board, "&Termination", htSettings, new TDerivedHighlight(nullptr));
  TBoardHighlight* a3 = AddCircle(&board, "&Termination", htSettings);
  TBoardHighlight* a4 = AddCircle(&board, "&Termination", htSettings);

  a2->SetPopupActive(true, true);
  EXPECT_EQ(ChildOrder(board), (std::vector<TControl*>{x, y, a2, a1, a3, a4}));
  for (TBoardHighlight* linked : {a1, a2, a3, a4}) EXPECT_TRUE(linked->PopupActive());
  EXPECT_FALSE(x->PopupActive());
  EXPECT_FALSE(y->PopupActive());

  a4->SetPopupActive(false, true);
  EXPECT_EQ(ChildOrder(board), (std::vector<TControl*>{x, y, a4, a2, a1, a3}));
  for (TBoardHighlight* linked : {a1, a2, a3, a4}) EXPECT_FALSE(linked->PopupActive());
}

TEST(LinkedCircles, AreLeftAloneWithoutRelayOrOffABoardImage) {
  TBoardImage board(nullptr);
  TBoardHighlight* a = AddCircle(&board, "&Termination", htSettings);
  TBoardHighlight* b = AddCircle(&board, "&Termination", htSettings);
  TBoardHighlight* c = AddCircle(&board, "&Termination", htSettings);
  a->SetPopupActive(true, false);
  EXPECT_TRUE(a->PopupActive());
  EXPECT_FALSE(b->PopupActive());
  EXPECT_EQ(ChildOrder(board), (std::vector<TControl*>{b, c, a}));

  TDerivedBoardImage derived(nullptr);
  TBoardHighlight* d = AddCircle(&derived, "&Termination", htSettings);
  TBoardHighlight* e = AddCircle(&derived, "&Termination", htSettings);
  d->SetPopupActive(true, true);
  EXPECT_TRUE(d->PopupActive());
  EXPECT_FALSE(e->PopupActive());
  EXPECT_EQ(ChildOrder(derived), (std::vector<TControl*>{e, d}));
}
