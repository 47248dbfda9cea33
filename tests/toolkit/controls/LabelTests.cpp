// Labels: where their text sits, what they fill, and how they size to their text.

#include <gtest/gtest.h>

#include <string>

#include "controls/ControlsTestSupport.h"
#include "support/Pixels.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/controls/Label.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;
using namespace controls_test;

namespace {

// A white panel with a yellow, non-auto-sized label at (40, 20), 100 x 40.
class LabelPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    Form.SetBounds(0, 0, 300, 200);
    Panel = new TCustomPanel(&Form);
    Panel->SetParent(&Form);
    Panel->SetBevelOuter(bvNone);
    Panel->SetBounds(0, 0, 200, 100);
    Panel->SetColor(clWhite);
    Label = new TLabel(&Form);
    Label->SetParent(Panel);
    Label->SetAutoSize(false);
    Label->SetBounds(40, 20, 100, 40);
    Label->SetColor(clYellow);
    Label->Font()->SetColor(clBlack);
    Label->SetCaption("TERM");
  }
  // Checks that nothing is drawn outside the label and answers the ink's gaps to the label's
  // left, top, right and bottom edges.
  TRect Gaps(TRgb fill) {
    TBitmap shot;
    tk::testing::GrabControl(Panel, shot);
    TInk ink = InkOf(shot, RgbOf(clWhite), fill);
    EXPECT_TRUE(ink.Found());
    TRect r = Label->BoundsRect();
    int outside = 0;
    for (int y = 0; y < shot.Height(); ++y)
      for (int x = 0; x < shot.Width(); ++x) outside += !PtInRect(r, {x, y}) && PixelAt(shot, x, y) != RgbOf(clWhite);
    EXPECT_EQ(outside, 0) << "pixels drawn outside the label";
    return Rect(ink.Box.Left - r.Left, ink.Box.Top - r.Top, r.Right - ink.Box.Right, r.Bottom - ink.Box.Bottom);
  }
  TForm Form{nullptr};
  TCustomPanel* Panel = nullptr;
  TLabel* Label = nullptr;
};

struct TLabelCase {
  const char* Name;
  TAlignment Alignment;
  TTextLayout Layout;
};

class LabelPlacement : public LabelPaint, public ::testing::WithParamInterface<TLabelCase> {};

TEST_P(LabelPlacement, TheTextSitsWhereAlignmentAndLayoutSayInsideTheLabel) {
  Label->SetAlignment(GetParam().Alignment);
  Label->SetLayout(GetParam().Layout);
  TRect gaps = Gaps(RgbOf(clYellow));
  // Glyphs stand a little inside their cell: a pixel or two at the sides, the descent below.
  switch (GetParam().Alignment) {
    case taLeftJustify:
      EXPECT_LE(gaps.Left, 3);
      EXPECT_GT(gaps.Right, 30);
      break;
    case taRightJustify:
      EXPECT_LE(gaps.Right, 3);
      EXPECT_GT(gaps.Left, 30);
      break;
    case taCenter:
      EXPECT_LE(std::abs(gaps.Left - gaps.Right), 2) << gaps.Left << " " << gaps.Right;
      break;
  }
  switch (GetParam().Layout) {
    case tlTop:
      EXPECT_LE(gaps.Top, 5);
      EXPECT_GT(gaps.Bottom, 15);
      break;
    case tlBottom:
      EXPECT_LE(gaps.Bottom, 5);
      EXPECT_GT(gaps.Top, 15);
      break;
    case tlCenter:
      EXPECT_LE(std::abs(gaps.Top - gaps.Bottom), 4) << gaps.Top << " " << gaps.Bottom;
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Placements, LabelPlacement,
                         ::testing::Values(TLabelCase{"LeftTop", taLeftJustify, tlTop},
                                           TLabelCase{"CenterCenter", taCenter, tlCenter},
                                           TLabelCase{"RightBottom", taRightJustify, tlBottom}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LabelPaint, AnOpaqueLabelFillsItsColourAndATransparentOneLeavesTheParentsFace) {
  TBitmap shot;
  tk::testing::GrabControl(Panel, shot);
  EXPECT_EQ(PixelAt(shot, 139, 59), RgbOf(clYellow));
  Label->SetTransparent(true);
  tk::testing::GrabControl(Panel, shot);
  EXPECT_EQ(PixelAt(shot, 139, 59), RgbOf(clWhite));
  // The text is still drawn, and still only inside the label.
  Gaps(RgbOf(clWhite));
}

TEST_F(LabelPaint, AnAcceleratorMarkIsNotDrawn) {
  TBitmap plain, marked;
  tk::testing::GrabControl(Panel, plain);
  Label->SetCaption("&TERM");
  tk::testing::GrabControl(Panel, marked);
  for (int y = 0; y < plain.Height(); ++y)
    for (int x = 0; x < plain.Width(); ++x) ASSERT_EQ(PixelAt(plain, x, y), PixelAt(marked, x, y)) << x << "," << y;
}

TEST(Label, TakesItsParentsColourAndFontAndSizesToItsText) {
  TForm form(nullptr);
  form.SetColor(clLime);
  form.Font()->SetName("MS Sans Serif");
  form.Font()->SetHeight(-11);
  auto* label = new TLabel(&form);
  label->SetParent(&form);
  EXPECT_EQ(label->Color(), clLime);
  EXPECT_EQ(label->Font()->Height(), -11);
  label->SetCaption("On Port A");
  TCanvas measure;
  measure.Font()->Assign(*label->Font());
  EXPECT_EQ(label->Width(), measure.TextWidth("On Port A"));
  EXPECT_EQ(label->Height(), measure.TextHeight("On Port A"));
  // Word wrap keeps the width and grows downwards, a line at a time.
  label->SetWidth(measure.TextWidth("On Port") + 2);
  label->SetWordWrap(true);
  EXPECT_EQ(label->Width(), measure.TextWidth("On Port") + 2);
  EXPECT_EQ(label->Height(), 2 * measure.TextHeight("A"));
}

// A label that counts how often it measures itself.
class TCountingLabel : public TLabel {
 public:
  using TLabel::TLabel;
  int Measurements = 0;
  bool CanAutoSize(int& newWidth, int& newHeight) override {
    ++Measurements;
    return TLabel::CanAutoSize(newWidth, newHeight);
  }
};

TEST(Label, MeasuresItselfOnceForAFontSetInOneUpdate) {
  TForm form(nullptr);
  auto* label = new TCountingLabel(&form);
  label->SetParent(&form);
  label->SetCaption("How to use this program");
  label->Measurements = 0;
  TFont* font = label->Font();
  font->BeginUpdate();
  font->SetName("Verdana");
  font->SetSize(12);
  font->SetStyle({fsBold});
  EXPECT_EQ(label->Measurements, 0);
  font->EndUpdate();
  EXPECT_EQ(label->Measurements, 1);
  EXPECT_FALSE(label->ParentFont());
  TCanvas measure;
  measure.Font()->Assign(*font);
  EXPECT_EQ(label->Width(), measure.TextWidth("How to use this program"));
  EXPECT_EQ(label->Height(), measure.TextHeight("H"));
}

}  // namespace
