// The content panel: its defaults, its copied lines and the anchors it keeps for its popup.
#include <gtest/gtest.h>

#include "PaintedTestSupport.h"
#include "SetupCtrls/board/RadioPanel.h"

using namespace tk;

TEST(RadioPanel, StartsHiddenAtTheTopLeftWithoutCaption) {
  TRadioPanel panel(nullptr);
  panel.SetName("TermPanel");
  EXPECT_EQ(panel.Width(), 194);
  EXPECT_EQ(panel.Height(), 100);
  EXPECT_FALSE(panel.Visible());
  EXPECT_EQ(panel.BevelOuter(), bvNone);
  EXPECT_EQ(panel.Anchors(), (TAnchors{akLeft, akTop}));
  EXPECT_EQ(panel.FinalAnchors(), (TAnchors{akLeft, akTop}));
  EXPECT_EQ(panel.MemoHeight(), 58);
  EXPECT_EQ(panel.Lines()->Count(), 0);
  EXPECT_FALSE(panel.RadioEnabled());
  EXPECT_FALSE(panel.InPopup());
  EXPECT_EQ(panel.PopupMemo(), nullptr);
  EXPECT_FALSE(panel.ControlStyle().Contains(csSetCaption));
  EXPECT_EQ(panel.Caption(), "");
}

TEST(RadioPanel, CopiesTheLinesItIsGiven) {
  TRadioPanel panel(nullptr);
  TStringList* own = panel.Lines();
  TStringList source;
  source.Add("A transmission line should be terminated.");
  source.Add("Second line");
  panel.SetLines(source);
  source.SetStrings(0, "changed afterwards");
  source.Add("added afterwards");
  EXPECT_EQ(panel.Lines(), own);
  ASSERT_EQ(panel.Lines()->Count(), 2);
  EXPECT_EQ(panel.Lines()->Strings(0), "A transmission line should be terminated.");
  EXPECT_EQ(panel.Lines()->Strings(1), "Second line");

  panel.SetLines(TStringList());
  EXPECT_EQ(panel.Lines()->Count(), 0);
}

TEST(RadioPanel, FinalAnchorsTakeEffectOnlyInAPopup) {
  TRadioPanel panel(nullptr);
  const TAnchors all{akLeft, akTop, akRight, akBottom};
  panel.SetFinalAnchors(all);
  EXPECT_EQ(panel.FinalAnchors(), all);
  EXPECT_EQ(panel.Anchors(), (TAnchors{akLeft, akTop})) << "on the main window the panel stays put";

  panel.SetInPopup(true);
  const TAnchors rightBottom{akRight, akBottom};
  panel.SetFinalAnchors(rightBottom);
  EXPECT_EQ(panel.FinalAnchors(), rightBottom);
  EXPECT_EQ(panel.Anchors(), rightBottom);
}

TEST(RadioPanel, HidesItselfOnceWhenPaintedInADesigner) {
  TRadioPanel panel(nullptr);
  panel.SetVisible(true);
  Grab(&panel);
  EXPECT_TRUE(panel.Visible()) << "at run time painting is the plain panel's";

  panel.SetDesigning(true);
  Grab(&panel);
  EXPECT_FALSE(panel.Visible());
  panel.SetVisible(true);
  Grab(&panel);
  EXPECT_TRUE(panel.Visible()) << "the designer may show it again";
}
