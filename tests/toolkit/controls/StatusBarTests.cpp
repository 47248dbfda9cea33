// The status bar's place along its parent and the text of its panels.

#include <gtest/gtest.h>

#include "controls/ControlsTestSupport.h"
#include "support/Pixels.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;
using namespace controls_test;

namespace {

class StatusBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form.SetBounds(0, 0, 300, 200);
    Bar = new TStatusBar(&Form);
    Bar->SetParent(&Form);
    Bar->SetColor(clWhite);
    Bar->Font()->SetColor(clBlack);
  }
  TInk Ink(TBitmap& shot) {
    tk::testing::GrabControl(Bar, shot);
    return InkOf(shot, RgbOf(clWhite), RgbOf(clWhite));
  }
  TForm Form{nullptr};
  TStatusBar* Bar = nullptr;
};

TEST_F(StatusBarTest, SitsAlongTheBottomOfItsParent) {
  Form.Show();
  EXPECT_EQ(Bar->Height(), 19);
  EXPECT_EQ(Bar->Top(), Form.ClientHeight() - 19);
  EXPECT_EQ(Bar->Width(), Form.ClientWidth());
}

TEST_F(StatusBarTest, PanelTextStaysInsideItsPanel) {
  TStatusPanel* first = Bar->Panels()->Add();
  first->SetWidth(60);
  first->SetBevel(pbNone);
  first->SetText("WWWWWWWWWWWWWWWWWWWWWWWW");
  TStatusPanel* second = Bar->Panels()->Add();
  second->SetBevel(pbNone);
  ASSERT_EQ(Bar->Panels()->Count(), 2);
  EXPECT_EQ(Bar->Panels()->Items(1), second);
  EXPECT_THROW(Bar->Panels()->Items(2), Exception);
  TBitmap shot;
  TInk ink = Ink(shot);
  ASSERT_TRUE(ink.Found());
  EXPECT_LT(ink.Box.Right, 60);
  EXPECT_GE(ink.Box.Top, 0);
  // Text in the second panel starts to the right of the first.
  first->SetText("");
  second->SetText("Ready");
  ink = Ink(shot);
  ASSERT_TRUE(ink.Found());
  EXPECT_GE(ink.Box.Left, 60);
}

TEST_F(StatusBarTest, ASimplePanelShowsItsTextInsteadOfThePanels) {
  Bar->Panels()->Add()->SetText("panel");
  Bar->SetSimplePanel(true);
  TBitmap shot;
  EXPECT_FALSE(Ink(shot).Found());
  Bar->SetSimpleText("Ready");
  EXPECT_TRUE(Ink(shot).Found());
}

}  // namespace
