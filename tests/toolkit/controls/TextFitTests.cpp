#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include <functional>
#include <memory>
#include <string>

#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/StatusPanels.h"
#include "toolkit/controls/TextFit.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/qt/FontSubstitution.h"
#include "toolkit/windowing/Form.h"

using namespace tk;

namespace {

const std::string Short = "On";
const std::string Long = "Ŝéţûþ ƒöŕ ţĥé ŵĥöļé ļîñé öƒ ţéxţ ~~~~~~~~";

struct TTextControl {
  const char* Kind;
  std::function<TControl*(TForm& form, const std::string& text)> Make;
};

// Each kind of control that shows a one-line text, 100 pixels wide.
const TTextControl TextControls[] = {
    {"check box",
     [](TForm& form, const std::string& text) {
       auto* box = new TCheckBox(&form);
       box->SetBounds(0, 0, 100, 17);
       box->SetCaption(text);
       return box;
     }},
    {"button",
     [](TForm& form, const std::string& text) {
       auto* button = new TButton(&form);
       button->SetBounds(0, 0, 100, 25);
       button->SetCaption(text);
       return button;
     }},
    {"group box",
     [](TForm& form, const std::string& text) {
       auto* group = new TGroupBox(&form);
       group->SetBounds(0, 0, 100, 50);
       group->SetCaption(text);
       return group;
     }},
    {"label of fixed size",
     [](TForm& form, const std::string& text) {
       auto* label = new TLabel(&form);
       label->SetAutoSize(false);
       label->SetBounds(0, 0, 100, 16);
       label->SetCaption(text);
       return label;
     }},
    {"status bar",
     [](TForm& form, const std::string& text) {
       auto* bar = new TStatusBar(&form);
       bar->SetAlign(alNone);
       bar->SetBounds(0, 0, 100, 19);
       bar->SetSimplePanel(true);
       bar->SetSimpleText(text);
       return bar;
     }},
};

class TextShortfall : public ::testing::TestWithParam<TTextControl> {
 protected:
  TForm form{nullptr};
};

TEST_P(TextShortfall, IsExactlyThePixelsTheTextLacks) {
  TControl* fits = GetParam().Make(form, Short);
  fits->SetParent(&form);
  EXPECT_EQ(fits->TextShortfall(), 0);

  TControl* cut = GetParam().Make(form, Long);
  cut->SetParent(&form);
  const int shortfall = cut->TextShortfall();
  ASSERT_GT(shortfall, 0);
  // Linear in the width: one pixel less than the shortfall still cuts by one pixel.
  cut->SetWidth(100 + shortfall - 1);
  EXPECT_EQ(cut->TextShortfall(), 1);
  cut->SetWidth(100 + shortfall);
  EXPECT_EQ(cut->TextShortfall(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextShortfall, ::testing::ValuesIn(TextControls), [](const auto& info) {
  std::string name = info.param.Kind;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
});

// The least width that shows the text: the painted controls' margins around the text, and the
// style's indicator and spacing before a check box's caption.
TEST(LeastWidth, HoldsTheTextAndItsMargins) {
  TForm form(nullptr);
  TCanvas canvas;
  canvas.Font()->Assign(*form.Font());
  const int text = canvas.TextWidth(Long);
  const QStyle& style = *QApplication::style();
  const int indicator =
      style.pixelMetric(QStyle::PM_IndicatorWidth) + style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
  struct TRow {
    const TTextControl& Kind;
    int LeastWidth;
  };
  const TRow rows[] = {
      {TextControls[0],
       indicator + QFontMetrics(MakeQFont(*form.Font())).horizontalAdvance(QString::fromStdString(Long))},
      {TextControls[2], 8 + text + 8},  // the title's indent, and as much after it
      {TextControls[3], text},
      {TextControls[4], 2 + text + 1},  // the indent, and the one-pixel clip inside the edge
  };
  for (const TRow& row : rows) {
    TControl* control = row.Kind.Make(form, Long);
    control->SetParent(&form);
    control->SetWidth(row.LeastWidth);
    EXPECT_EQ(control->TextShortfall(), 0) << row.Kind.Kind;
    control->SetWidth(row.LeastWidth - 1);
    EXPECT_EQ(control->TextShortfall(), 1) << row.Kind.Kind;
  }
}

TEST(NativeTextShortfall, AnAcceleratorMarkTakesNoRoom) {
  TForm form(nullptr);
  auto* plain = new TButton(&form);
  auto* marked = new TButton(&form);
  plain->SetBounds(0, 0, 30, 25);
  marked->SetBounds(0, 0, 30, 25);
  plain->SetCaption("Change Protocols");
  marked->SetCaption("Change &Protocols");
  ASSERT_GT(plain->TextShortfall(), 0);
  EXPECT_EQ(marked->TextShortfall(), plain->TextShortfall());
}

// A form with a group box of two check boxes, a label and a picture-sized box to its right in
// the same rows, a button below them all and one anchored to the right.
class GrowToFit : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetClientSize(260, 110);
    group = Place(new TGroupBox(&form), &form, Bounds(0, 0, 100, 60));
    group->SetCaption("Group");
    first = Place(new TCheckBox(&form), group, Bounds(10, 16, 80, 17));
    first->SetCaption(Short);
    second = Place(new TCheckBox(&form), group, Bounds(10, 34, 80, 17));
    second->SetCaption(Short);
    // Right against the group, in its rows.
    label = Place(new TLabel(&form), &form, Bounds(100, 8, 40, 16));
    label->SetAutoSize(false);
    label->SetBounds(100, 8, 40, 16);
    label->SetCaption("L");
    // Right of the group, but below its rows.
    below = Place(new TButton(&form), &form, Bounds(110, 70, 60, 25));
    below->SetCaption("OK");
    right = Place(new TButton(&form), &form, Bounds(190, 70, 60, 25));
    right->SetCaption("Go");
    right->SetAnchors({akRight, akTop});
  }
  template <typename C>
  static C* Place(C* control, TWinControl* parent, const TRect& bounds) {
    control->SetParent(parent);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return control;
  }
  TForm form{nullptr};
  TGroupBox* group = nullptr;
  TCheckBox* first = nullptr;
  TCheckBox* second = nullptr;
  TLabel* label = nullptr;
  TButton* below = nullptr;
  TButton* right = nullptr;
};

TEST_F(GrowToFit, TextsThatFitMoveNothing) {
  GrowToFitTexts(form);
  EXPECT_EQ(form.ClientWidth(), 260);
  EXPECT_EQ(group->BoundsRect(), Bounds(0, 0, 100, 60));
  EXPECT_EQ(first->BoundsRect(), Bounds(10, 16, 80, 17));
  EXPECT_EQ(label->BoundsRect(), Bounds(100, 8, 40, 16));
  EXPECT_EQ(below->BoundsRect(), Bounds(110, 70, 60, 25));
  EXPECT_EQ(right->BoundsRect(), Bounds(190, 70, 60, 25));
}

TEST_F(GrowToFit, ALongBoxWidensItsGroupPushesItsRowAndGrowsTheForm) {
  first->SetCaption(Long);
  const int by = first->TextShortfall();
  ASSERT_GT(by, 0);
  GrowToFitTexts(form);
  EXPECT_EQ(first->TextShortfall(), 0);
  EXPECT_EQ(first->BoundsRect(), Bounds(10, 16, 80 + by, 17));
  EXPECT_EQ(second->BoundsRect(), Bounds(10, 34, 80, 17)) << "a box that fits keeps its size";
  EXPECT_EQ(group->BoundsRect(), Bounds(0, 0, 100 + by, 60)) << "the group keeps its right margin";
  EXPECT_EQ(label->BoundsRect(), Bounds(100 + by, 8, 40, 16)) << "pushed aside, not covered";
  EXPECT_EQ(below->BoundsRect(), Bounds(110, 70, 60, 25)) << "below the row, left where it was";
  // The form keeps the margin it had right of its rightmost control, the right-anchored button.
  const int growth = 140 + by - 250;
  ASSERT_GT(growth, 0);
  EXPECT_EQ(form.ClientWidth(), 260 + growth);
  EXPECT_EQ(right->BoundsRect(), Bounds(190 + growth, 70, 60, 25)) << "anchored right, it follows the form";
}

TEST_F(GrowToFit, TheWiderOfTwoBoxesSetsTheGroupsGrowth) {
  first->SetCaption(Long);
  second->SetCaption(Long + Long);
  const int wider = second->TextShortfall();
  GrowToFitTexts(form);
  EXPECT_EQ(first->TextShortfall(), 0);
  EXPECT_EQ(second->TextShortfall(), 0);
  EXPECT_EQ(group->Width(), 100 + wider);
  EXPECT_EQ(label->Left(), 100 + wider);
  EXPECT_EQ(form.ClientWidth(), 260 + 140 + wider - 250);
}

TEST_F(GrowToFit, ALabelAlignedAcrossTheFormWidensTheForm) {
  auto* heading = new TLabel(&form);
  heading->SetParent(&form);
  heading->SetAlign(alTop);
  heading->SetCaption(Long + Long);
  const int by = heading->TextShortfall();
  ASSERT_GT(by, 0);
  GrowToFitTexts(form);
  EXPECT_EQ(heading->TextShortfall(), 0);
  EXPECT_EQ(form.ClientWidth(), 260 + by);
}

TEST_F(GrowToFit, NothingOutsideTheGivenControlChanges) {
  first->SetCaption(Long);
  const int by = first->TextShortfall();
  GrowToFitTexts(*group);
  EXPECT_EQ(group->Width(), 100 + by);
  EXPECT_EQ(label->Left(), 100);
  EXPECT_EQ(form.ClientWidth(), 260);
}

}  // namespace
