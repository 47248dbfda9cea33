#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <ostream>
#include <string>
#include <vector>

#include "support/Pixels.h"
#include "toolkit/content/ClassRegistry.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/controls/RichEdit.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/controls/ToolkitClasses.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/windowing/Accelerators.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

template <typename W>
W* QtWidgetOf(TWinControl* control) {
  control->HandleNeeded();
  return dynamic_cast<W*>(QtBackendOf(control)->Widget());
}

bool ShowActive(TCustomForm& form) {
  form.Show();
  form.SetFocus();
  return tk::testing::RunUntil([&] { return form.Active(); }, 2000);
}

// The smallest rectangle holding every pixel that is neither of the two plain colours.
struct TInk {
  TRect Box{1 << 20, 1 << 20, -1, -1};
  bool Found() const { return Box.Right >= 0; }
};

TInk InkOf(const TBitmap& shot, TRgb paper1, TRgb paper2) {
  TInk ink;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      TRgb p = PixelAt(shot, x, y);
      if (p == paper1 || p == paper2) continue;
      ink.Box = Rect(std::min(ink.Box.Left, x), std::min(ink.Box.Top, y), std::max(ink.Box.Right, x + 1),
                     std::max(ink.Box.Bottom, y + 1));
    }
  return ink;
}

TEST(Accelerators, SingleAmpersandsAreDroppedAndDoubleOnesStayAsOne) {
  struct {
    const char* Caption;
    const char* Drawn;
  } cases[] = {{"&Termination", "Termination"},
               {"On Port &A", "On Port A"},
               {"A&&B", "A&B"},
               {"&&&x", "&x"},
               {"end&", "end"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(StripAccelerators(c.Caption), c.Drawn) << c.Caption;
}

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

TEST(Font, AnUpdateReportsOneChangeAtItsOutermostEndAndNoneWithoutAChange) {
  TFont font;
  int changes = 0;
  font.OnChange = [&](TObject*) { ++changes; };
  font.BeginUpdate();
  font.SetName(font.Name());
  font.EndUpdate();
  EXPECT_EQ(changes, 0);
  font.BeginUpdate();
  font.BeginUpdate();
  font.SetSize(18);
  font.SetColor(clBlack);
  font.EndUpdate();
  EXPECT_EQ(changes, 0);
  font.EndUpdate();
  EXPECT_EQ(changes, 1);
  font.SetSize(12);
  EXPECT_EQ(changes, 2);
}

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

class CheckBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form.SetBounds(100, 100, 300, 200);
    Box = new TCheckBox(&Form);
    Box->SetParent(&Form);
    Box->SetCaption("On Port A");
    Box->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, Box);
      // The box is already in its new state when OnClick runs.
      SeenChecked.push_back(Box->Checked());
    };
    ASSERT_TRUE(ShowActive(Form));
  }
  TForm Form{nullptr};
  TCheckBox* Box = nullptr;
  std::vector<bool> SeenChecked;
};

struct TToggleCase {
  const char* Name;
  std::function<void(TCheckBox*, TForm*)> Act;
  std::vector<bool> Clicks;  // Checked as OnClick saw it, one entry a call
  TCheckBoxState State;
};

// What a screen reader's Toggle action does: it toggles the box without clicking it.
void ToggleAsAScreenReader(TCheckBox* box) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(QtWidgetOf<QCheckBox>(box));
  ASSERT_NE(accessible, nullptr);
  QAccessibleActionInterface* actions = accessible->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
}

class CheckBoxToggles : public CheckBoxTest, public ::testing::WithParamInterface<TToggleCase> {};

TEST_P(CheckBoxToggles, EveryChangeRunsOnClickOnceAndTheBoxShowsIt) {
  GetParam().Act(Box, &Form);
  EXPECT_EQ(SeenChecked, GetParam().Clicks);
  EXPECT_EQ(Box->State(), GetParam().State);
  Qt::CheckState shown = QtWidgetOf<QCheckBox>(Box)->checkState();
  EXPECT_EQ(shown, GetParam().State == cbChecked  ? Qt::Checked
                   : GetParam().State == cbGrayed ? Qt::PartiallyChecked
                                                  : Qt::Unchecked);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CheckBoxToggles,
    ::testing::Values(
        TToggleCase{"CodeChecks", [](TCheckBox* b, TForm*) { b->SetChecked(true); }, {true}, cbChecked},
        TToggleCase{"CodeSetsTheSameValue", [](TCheckBox* b, TForm*) { b->SetChecked(false); }, {}, cbUnchecked},
        TToggleCase{"CodeChecksAndUnchecks",
                    [](TCheckBox* b, TForm*) {
                      b->SetChecked(true);
                      b->SetChecked(false);
                    },
                    {true, false},
                    cbUnchecked},
        TToggleCase{"CodeGrays", [](TCheckBox* b, TForm*) { b->SetState(cbGrayed); }, {false}, cbGrayed},
        TToggleCase{"MouseClick", [](TCheckBox* b, TForm*) { tk::testing::ClickWindow(b); }, {true}, cbChecked},
        TToggleCase{"TwoMouseClicks",
                    [](TCheckBox* b, TForm*) {
                      tk::testing::ClickWindow(b);
                      tk::testing::ClickWindow(b);
                    },
                    {true, false},
                    cbUnchecked},
        TToggleCase{"ClickOnAGrayedBoxChecks",
                    [](TCheckBox* b, TForm*) {
                      b->SetState(cbGrayed);
                      tk::testing::ClickWindow(b);
                    },
                    {false, true},
                    cbChecked},
        TToggleCase{
            "ScreenReadersToggleAction", [](TCheckBox* b, TForm*) { ToggleAsAScreenReader(b); }, {true}, cbChecked},
        // Qt's Toggle takes a grayed box to unchecked; the control hears of it like any change.
        TToggleCase{"ScreenReadersToggleOnAGrayedBoxUnchecks",
                    [](TCheckBox* b, TForm*) {
                      b->SetState(cbGrayed);
                      ToggleAsAScreenReader(b);
                    },
                    {false, false},
                    cbUnchecked},
        TToggleCase{"SpaceWhileFocused",
                    [](TCheckBox* b, TForm* f) {
                      b->SetFocus();
                      tk::testing::SendKey(f, VK_SPACE);
                    },
                    {true},
                    cbChecked}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Button, ClickRunsOnClickAndTheWindowShowsCaptionAndDefault) {
  TForm form(nullptr);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->SetCaption("&Done");
  button->SetDefault(true);
  int clicks = 0;
  button->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, button);
    ++clicks;
  };
  button->Click();
  EXPECT_EQ(clicks, 1);
  auto* widget = QtWidgetOf<QPushButton>(button);
  EXPECT_EQ(widget->text().toStdString(), "&Done");
  EXPECT_TRUE(widget->isDefault());
  button->SetDefault(false);
  EXPECT_FALSE(widget->isDefault());
  EXPECT_EQ(button->Width(), 75);
  EXPECT_TRUE(button->TabStop());
}

class MemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form.SetBounds(100, 100, 300, 200);
    Memo = new TMemo(&Form);
    Memo->SetParent(&Form);
  }
  std::string Shown() { return QtWidgetOf<QPlainTextEdit>(Memo)->toPlainText().toStdString(); }
  TForm Form{nullptr};
  TMemo* Memo = nullptr;
};

TEST_F(MemoTest, ChangesToTheLinesShowAtOnce) {
  Memo->HandleNeeded();
  Memo->Lines()->Add("Set the termination");
  Memo->Lines()->Add("of each port.");
  EXPECT_EQ(Shown(), "Set the termination\nof each port.");
  EXPECT_EQ(Memo->Text(), Shown());
  Memo->Lines()->SetStrings(1, "per port.");
  EXPECT_EQ(Shown(), "Set the termination\nper port.");
  Memo->Lines()->Delete(0);
  EXPECT_EQ(Shown(), "per port.");
  TStringList other;
  other.Add("copied");
  Memo->Lines()->Assign(other);
  EXPECT_EQ(Shown(), "copied");
  Memo->Lines()->Clear();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Memo->Text(), "");
}

TEST_F(MemoTest, LinesSetBeforeTheWindowExistsAreShownWhenItIsMade) {
  Memo->Lines()->Add("early");
  Memo->SetReadOnly(true);
  Memo->SetScrollBars(ssVertical);
  Memo->SetWordWrap(false);
  auto* edit = QtWidgetOf<QPlainTextEdit>(Memo);
  EXPECT_EQ(Shown(), "early");
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_TRUE(edit->tabChangesFocus());
}

TEST_F(MemoTest, TypingChangesTheLinesOnlyWhenTheMemoIsNotReadOnly) {
  Memo->Lines()->Add("text");
  ASSERT_TRUE(ShowActive(Form));
  Memo->SetFocus();
  for (bool readOnly : {true, false}) {
    Memo->SetReadOnly(readOnly);
    tk::testing::SendKey(&Form, VK_SPACE);
    const std::string expected = readOnly ? "text" : " text";
    EXPECT_EQ(Memo->Text(), expected) << "read-only " << readOnly;
    EXPECT_EQ(Memo->Lines()->Count(), 1);
    EXPECT_EQ(Shown(), expected);
  }
}

// A stretch of a rich edit's text as its Qt document holds it.
struct TShownRun {
  std::string Text;
  std::string Family;
  int PixelSize = 0;
  TRgb Colour;
  bool Bold = false;
  friend bool operator==(const TShownRun&, const TShownRun&) = default;
  friend std::ostream& operator<<(std::ostream& out, const TShownRun& r) {
    return out << '"' << r.Text << "\" " << r.Family << ' ' << r.PixelSize << "px " << r.Colour
               << (r.Bold ? " bold" : "");
  }
};

class RichEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form.SetBounds(100, 100, 320, 200);
    Edit = new TRichEdit(&Form);
    Edit->SetParent(&Form);
  }
  std::vector<std::vector<TShownRun>> Shown() {
    std::vector<std::vector<TShownRun>> paragraphs;
    for (QTextBlock block = QtWidgetOf<QTextEdit>(Edit)->document()->begin(); block.isValid(); block = block.next()) {
      auto& runs = paragraphs.emplace_back();
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        QTextCharFormat f = it.fragment().charFormat();
        QColor c = f.foreground().color();
        runs.push_back({it.fragment().text().toStdString(), f.font().family().toStdString(), f.font().pixelSize(),
                        TRgb{c.red(), c.green(), c.blue()}, f.font().bold()});
      }
    }
    return paragraphs;
  }
  TForm Form{nullptr};
  TRichEdit* Edit = nullptr;
};

// Verdana for the text, one grey and one yellow in the table, a font and a colour that the
// tables lack.
constexpr const char* kHelpLikeRtf =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;}"
    "\\f0\\cf0\\fs32 {\\b Heading}\\fs24\r\n\\par\\par {\\cf1\\b Yellow} plain\r\n\\par {\\f9 No font}{\\cf5 Auto}}";

TEST_F(RichEditTest, ShowsEachRunsFontSizeColourAndWeight) {
  Edit->Font()->SetName("MS Sans Serif");
  Edit->Font()->SetColor(clNavy);
  Edit->SetRichText(kHelpLikeRtf);
  const TRgb grey{64, 64, 64}, yellow{255, 255, 64};
  std::vector<std::vector<TShownRun>> expected{
      {{"Heading", "DejaVu Sans", 21, grey, true}},
      {},
      {{"Yellow", "DejaVu Sans", 16, yellow, true}, {" plain", "DejaVu Sans", 16, grey, false}},
      {{"No font", "Liberation Sans", 16, grey, false}, {"Auto", "DejaVu Sans", 16, RgbOf(clNavy), false}},
  };
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(Edit->PlainText(), "Heading\n\nYellow plain\nNo fontAuto");

  // Runs without a font or colour of their own follow the view's font.
  Edit->Font()->SetName("Tahoma");
  Edit->Font()->SetColor(clGreen);
  expected[3] = {{"No font", "DejaVu Sans", 16, grey, false}, {"Auto", "DejaVu Sans", 16, RgbOf(clGreen), false}};
  EXPECT_EQ(Shown(), expected);
}

TEST_F(RichEditTest, NewTextReplacesTheWholeContentBeforeAndAfterTheWindowExists) {
  Edit->SetRichText("{\\rtf1 first\\par second}");
  Edit->SetReadOnly(true);
  Edit->SetScrollBars(ssVertical);
  auto* widget = QtWidgetOf<QTextEdit>(Edit);
  EXPECT_EQ(widget->toPlainText().toStdString(), "first\nsecond");
  EXPECT_TRUE(widget->isReadOnly());
  EXPECT_EQ(widget->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(widget->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_TRUE(widget->tabChangesFocus());
  Edit->SetRichText("{\\rtf1 third}");
  EXPECT_EQ(Edit->PlainText(), "third");
  EXPECT_EQ(Edit->Document().Text(), "third");
  EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(RichEditTest, TypingChangesTheTextOnlyWhenNotReadOnly) {
  Edit->SetRichText("{\\rtf1 text}");
  ASSERT_TRUE(ShowActive(Form));
  Edit->SetFocus();
  for (bool readOnly : {true, false}) {
    Edit->SetReadOnly(readOnly);
    tk::testing::SendKey(&Form, VK_SPACE);
    EXPECT_EQ(Edit->PlainText(), readOnly ? "text" : " text") << "read-only " << readOnly;
  }
  // The document stays what was set.
  EXPECT_EQ(Edit->Document().Text(), "text");
}

TEST_F(RichEditTest, TheBackgroundIsTheControlsColour) {
  Edit->SetBounds(0, 0, 200, 80);
  Edit->SetRichText("{\\rtf1 x}");
  TBitmap shot;
  for (TColor colour : {RGB(0xDD, 0xDD, 0xDD), clWhite}) {
    Edit->SetColor(colour);
    tk::testing::GrabControl(Edit, shot);
    // Away from the text and the frame.
    EXPECT_EQ(PixelAt(shot, 150, 60), RgbOf(colour));
  }
}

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

// Declared content as the main window declares its termination controls.
class TStdCtrlsForm : public TForm {
 public:
  TStdCtrlsForm() : TForm(nullptr) {
    RegisterMethod("TermCheckClick", TNotifyEvent([this](TObject* sender) { Clicks.push_back(sender); }));
  }
  std::string ClassName() const override { return "TStdCtrlsForm"; }
  void Load(std::string_view text) { LoadContent(text, "stdctrls.content"); }
  template <typename T>
  T* Find(std::string_view name) {
    auto* found = dynamic_cast<T*>(FindComponent(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  std::vector<TObject*> Clicks;
};

void RegisterStdCtrlsForm() {
  static const bool registered = (RegisterToolkitClasses(), RegisterClass("TStdCtrlsForm", "TForm"), true);
  (void)registered;
}

constexpr const char* kTermContent = R"(object StdCtrlsForm: TStdCtrlsForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  ActiveControl = StatusMemo
  object TermGroup: TGroupBox
    Left = 8
    Top = 8
    Width = 145
    Height = 89
    Caption = ' Enable Termination '
    TabOrder = 0
    object TermCheck1: TCheckBox
      Left = 40
      Top = 16
      Width = 97
      Height = 17
      Caption = 'On Port A'
      Checked = True
      State = cbChecked
      TabOrder = 0
      OnClick = TermCheckClick
    end
    object TermCheck2: TCheckBox
      Left = 40
      Top = 32
      Width = 97
      Height = 17
      Caption = 'On Port B'
      State = cbUnchecked
      TabOrder = 1
      TabStop = False
      OnClick = TermCheckClick
    end
  end
  object Label23: TLabel
    Left = 160
    Top = 8
    Width = 57
    Height = 16
    Alignment = taCenter
    AutoSize = False
    Caption = 'TERM'
    Layout = tlCenter
    Transparent = True
    WordWrap = True
  end
  object StatusMemo: TMemo
    Left = 8
    Top = 100
    Width = 200
    Height = 58
    Lines.Strings = (
      'First line'
      'Second line')
    ReadOnly = True
    ScrollBars = ssVertical
    WordWrap = False
    TabOrder = 1
  end
  object DoneButton: TButton
    Left = 220
    Top = 100
    Width = 58
    Height = 25
    Caption = 'Done'
    Default = True
    Cancel = True
    TabOrder = 2
  end
  object PopupStatus: TStatusBar
    SimplePanel = True
    SimpleText = 'Ready'
  end
end
)";

TEST(StdCtrlsContent, DeclaredControlsReadWithTheirSettingsAndRunNoClick) {
  RegisterStdCtrlsForm();
  TStdCtrlsForm form;
  form.Load(kTermContent);
  auto* check1 = form.Find<TCheckBox>("TermCheck1");
  auto* check2 = form.Find<TCheckBox>("TermCheck2");
  auto* group = form.Find<TGroupBox>("TermGroup");
  auto* label = form.Find<TLabel>("Label23");
  auto* memo = form.Find<TMemo>("StatusMemo");
  auto* button = form.Find<TButton>("DoneButton");
  auto* bar = form.Find<TStatusBar>("PopupStatus");
  ASSERT_TRUE(check1 && check2 && group && label && memo && button && bar);
  EXPECT_TRUE(check1->Checked());
  EXPECT_FALSE(check2->Checked());
  EXPECT_FALSE(check2->TabStop());
  EXPECT_EQ(group->Caption(), " Enable Termination ");
  EXPECT_EQ(check1->Parent(), group);
  EXPECT_EQ(check2->TabOrder(), 1);
  EXPECT_EQ(label->Alignment(), taCenter);
  EXPECT_EQ(label->Layout(), tlCenter);
  EXPECT_TRUE(label->Transparent());
  EXPECT_TRUE(label->WordWrap());
  EXPECT_EQ(label->BoundsRect(), Bounds(160, 8, 57, 16));
  EXPECT_EQ(memo->Text(), "First line\nSecond line");
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_EQ(memo->ScrollBars(), ssVertical);
  EXPECT_FALSE(memo->WordWrap());
  EXPECT_TRUE(button->Default());
  EXPECT_TRUE(button->Cancel());
  EXPECT_TRUE(bar->SimplePanel());
  EXPECT_EQ(bar->SimpleText(), "Ready");
  // The form's font reaches the controls.
  EXPECT_EQ(check1->Font()->Height(), -11);
  EXPECT_EQ(check1->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(form.ActiveControl(), memo);
  ASSERT_TRUE(ShowActive(form));
  EXPECT_TRUE(memo->Focused());
  tk::testing::RunFor(20);
  EXPECT_TRUE(form.Clicks.empty());
  EXPECT_EQ(QtWidgetOf<QCheckBox>(check1)->checkState(), Qt::Checked);
  // Children sit relative to the group box's outer corner.
  TPoint inGroup = check1->ClientOrigin(), groupCorner = group->ClientOrigin();
  EXPECT_EQ(inGroup.X - groupCorner.X, 40);
  EXPECT_EQ(inGroup.Y - groupCorner.Y, 16);
  // The bound handler runs for a user's click, with the box as sender.
  tk::testing::ClickWindow(check1);
  EXPECT_EQ(form.Clicks, (std::vector<TObject*>{check1}));
  EXPECT_FALSE(check1->Checked());
}

TEST(StdCtrlsContent, ADeclaredRichEditReadsItsSettings) {
  RegisterStdCtrlsForm();
  TStdCtrlsForm form;
  form.Load(R"(object StdCtrlsForm: TStdCtrlsForm
  object First: TButton
    TabOrder = 1
  end
  object HelpRich: TRichEdit
    Left = 0
    Top = 24
    Width = 305
    Height = 72
    Color = 14540253
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 0
  end
end
)");
  auto* rich = form.Find<TRichEdit>("HelpRich");
  ASSERT_NE(rich, nullptr);
  EXPECT_EQ(rich->BoundsRect(), Bounds(0, 24, 305, 72));
  EXPECT_EQ(rich->Color(), RGB(0xDD, 0xDD, 0xDD));
  EXPECT_TRUE(rich->ReadOnly());
  EXPECT_EQ(rich->ScrollBars(), ssVertical);
  EXPECT_EQ(rich->TabOrder(), 0);
  EXPECT_TRUE(rich->TabStop());
}

}  // namespace
