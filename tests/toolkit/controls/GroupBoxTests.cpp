// The group box's etched frame and its title.

#include <gtest/gtest.h>

#include "support/Pixels.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

TEST(GroupBox, DrawsAnEtchedFrameWithItsTitleOnTheTopEdge) {
  TForm form(nullptr);
  auto* group = new TGroupBox(&form);
  group->SetParent(&form);
  group->SetBounds(0, 0, 145, 89);
  group->SetColor(clWhite);
  group->Font()->SetColor(clBlack);
  group->SetCaption(" Enable &Termination ");
  TBitmap shot;
  tk::testing::GrabControl(group, shot);
  TCanvas measure;
  measure.Font()->Assign(*group->Font());
  const int textHeight = measure.TextHeight("T"), frameTop = textHeight / 2;
  const TRgb shadow = RgbOf(ColorToRGB(clBtnShadow)), highlight = RgbOf(ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelAt(shot, 0, 50), shadow);
  EXPECT_EQ(PixelAt(shot, 1, 50), highlight);
  EXPECT_EQ(PixelAt(shot, 143, 50), shadow);
  EXPECT_EQ(PixelAt(shot, 70, 87), shadow);
  EXPECT_EQ(PixelAt(shot, 70, 88), highlight);
  EXPECT_EQ(PixelAt(shot, 70, 50), RgbOf(clWhite));
  // The title covers the top edge where it stands; the edge shows again after it.
  EXPECT_EQ(PixelAt(shot, 3, frameTop), shadow);
  EXPECT_EQ(PixelAt(shot, 140, frameTop), shadow);
  int titleInk = 0;
  for (int y = 0; y < textHeight; ++y)
    for (int x = 10; x < 8 + measure.TextWidth(" Enable Termination ") - 2; ++x) {
      TRgb p = PixelAt(shot, x, y);
      titleInk += p != RgbOf(clWhite) && p != shadow && p != highlight;
    }
  EXPECT_GT(titleInk, 20);
}

}  // namespace
