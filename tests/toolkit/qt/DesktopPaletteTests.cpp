// The program's colours under a desktop colour scheme, set as the application's palette: the
// system colours follow its roles, fixed colours stay, texts stay readable, and a change of the
// palette while windows are shown repaints them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <initializer_list>
#include <string>

#include "support/Pixels.h"
#include "toolkit/base/SystemColors.h"
#include "toolkit/controls/Button.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/CustomPanel.h"
#include "toolkit/controls/GroupBox.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/controls/RichEdit.h"
#include "toolkit/controls/StatusBar.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/qt/DesktopColors.h"
#include "toolkit/qt/QtWidgetBackend.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;

namespace {

TColor ToTColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// A dark scheme in the manner of qt6ct's "darker".
QPalette DarkPalette() {
  const QColor text(255, 255, 255), button(66, 66, 69), window(34, 32, 32), base(61, 61, 61);
  QPalette p(text, button, QColor(151, 151, 151), QColor(48, 47, 46), QColor(94, 92, 91), text, text, base, window);
  p.setColor(QPalette::ToolTipBase, QColor(60, 60, 50));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  return p;
}

// The high-contrast scheme people choose: white on black.
QPalette HighContrastPalette() {
  const QColor white(255, 255, 255), black(0, 0, 0);
  QPalette p(white, black, white, white, white, white, white, black, black);
  p.setColor(QPalette::ToolTipBase, black);
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 255, 0));
  return p;
}

// Every test leaves the application with the palette it had, the style's standard one.
class DesktopPalette : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SystemColors(), ClassicSystemColors()); }
  void TearDown() override {
    QApplication::setPalette(Standard);
    tk::testing::ProcessPendingEvents();
    EXPECT_EQ(SystemColors(), ClassicSystemColors());
  }
  static void SetDark() {
    QApplication::setPalette(DarkPalette());
    tk::testing::ProcessPendingEvents();
  }
  const QPalette Standard = QApplication::style()->standardPalette();
  const QPalette Dark = DarkPalette();
};

TEST_F(DesktopPalette, SystemColoursAreTheRolesOfThePalette) {
  struct TCase {
    TColor System;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
  };
  const TCase mapping[] = {
      {clBtnFace, QPalette::Active, QPalette::Window},        {clWindow, QPalette::Active, QPalette::Base},
      {clWindowText, QPalette::Active, QPalette::WindowText}, {clBtnText, QPalette::Active, QPalette::ButtonText},
      {clBtnShadow, QPalette::Active, QPalette::Dark},        {clBtnHighlight, QPalette::Active, QPalette::Light},
      {clGrayText, QPalette::Disabled, QPalette::WindowText}, {clInfoBk, QPalette::Active, QPalette::ToolTipBase},
      {clScrollBar, QPalette::Active, QPalette::Button},
  };
  const TSystemColorTable table = SystemColorsOf(Dark, Standard);
  for (const TCase& c : mapping)
    EXPECT_EQ(table[c.System & 0xFF], ToTColor(Dark.color(c.Group, c.Role))) << std::hex << c.System;
  EXPECT_EQ(table[clBackground & 0xFF], clBlack) << "not a role: kept";

  // Set on the application, the palette reaches the table.
  SetDark();
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(34, 32, 32));
  EXPECT_EQ(ColorToRGB(clWindowText), clWhite);
}

// The standard palette's window is #efefef, the classic face 240: which one a control shows
// tells whether the rule saw a scheme.
TEST_F(DesktopPalette, OnlyAPaletteOtherThanTheStylesStandardOneIsAScheme) {
  EXPECT_EQ(SystemColorsOf(Standard, Standard), ClassicSystemColors());
  QPalette nearlyStandard = Standard;
  nearlyStandard.setColor(QPalette::Highlight, QColor(10, 20, 30));
  const TSystemColorTable followed = SystemColorsOf(nearlyStandard, Standard);
  EXPECT_EQ(followed[clBtnFace & 0xFF], ToTColor(Standard.color(QPalette::Window)));
  EXPECT_NE(followed[clBtnFace & 0xFF], RGB(240, 240, 240));

  // The application's own palette at start-up is the standard one.
  TForm form(nullptr);
  form.SetBounds(0, 0, 120, 80);
  TBitmap shot;
  tk::testing::GrabControl(&form, shot);
  EXPECT_EQ(PixelAt(shot, 60, 40), (TRgb{240, 240, 240}));
}

struct TScheme {
  const char* Name;
  QPalette (*Palette)();
  TRgb Face, Base, Text;
  // What window text turns into on the fixed white.
  TRgb OnWhite;
};

const TScheme kSchemes[] = {
    {"Dark", DarkPalette, {34, 32, 32}, {61, 61, 61}, {255, 255, 255}, {61, 61, 61}},
    {"HighContrast", HighContrastPalette, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {0, 0, 0}},
};

// A form in the fixed white of the main window holding the pairs that matter: a system face and
// a fixed white panel, each with texts on it, a text box on the system window colour.
class SchemeForm : public DesktopPalette, public ::testing::WithParamInterface<TScheme> {
 protected:
  void SetUp() override {
    DesktopPalette::SetUp();
    Form.SetBounds(0, 0, 420, 200);
    Form.SetColor(clWhite);
    Face = AddPanel(0, clBtnFace);
    White = AddPanel(140, clWhite);
    FaceLabel = AddLabel(Face, clWindowText);
    WhiteLabel = AddLabel(White, clWindowText);
    Header = AddLabel(Face, clBlack);
    Header->SetTop(60);
    Memo = new TMemo(&Form);
    Memo->SetParent(&Form);
    Memo->SetBounds(280, 0, 140, 100);
    Box = new TCheckBox(&Form);
    Box->SetParent(White);
    Box->SetBounds(10, 100, 120, 20);
    Button = new TButton(&Form);
    Button->SetParent(Face);
    Button->SetBounds(10, 100, 100, 25);
    // Qt paints a button's face from the palette, whatever the control's colour.
    Button->SetColor(clWhite);
  }
  TCustomPanel* AddPanel(int left, TColor colour) {
    auto* panel = new TCustomPanel(&Form);
    panel->SetParent(&Form);
    panel->SetBevelOuter(bvNone);
    panel->SetBounds(left, 0, 140, 200);
    panel->SetColor(colour);
    return panel;
  }
  TLabel* AddLabel(TCustomPanel* panel, TColor colour) {
    auto* label = new TLabel(&Form);
    label->SetParent(panel);
    label->SetLeft(10);
    label->Font()->SetSize(20);
    label->Font()->SetStyle({fsBold});
    label->Font()->SetColor(colour);
    label->SetCaption("HIH");
    return label;
  }
  // How many pixels inside the label have the colour, in a grab of its panel or of the form.
  static int Count(const TBitmap& shot, const TLabel* label, TRgb colour, bool formGrab = false) {
    int n = 0;
    const TRect r = formGrab ? OffsetRect(label->BoundsRect(), label->Parent()->Left(), label->Parent()->Top())
                             : label->BoundsRect();
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += PixelAt(shot, x, y) == colour;
    return n;
  }
  void SetScheme() {
    QApplication::setPalette(GetParam().Palette());
    tk::testing::ProcessPendingEvents();
  }
  void ExpectQtTextRoles();
  TForm Form{nullptr};
  TCustomPanel *Face = nullptr, *White = nullptr;
  TLabel *FaceLabel = nullptr, *WhiteLabel = nullptr, *Header = nullptr;
  TMemo* Memo = nullptr;
  TCheckBox* Box = nullptr;
  TButton* Button = nullptr;
};

TEST_P(SchemeForm, PaintedSurfacesTakeTheSchemesColoursAndFixedOnesStay) {
  SetScheme();
  TBitmap face, white, memo;
  tk::testing::GrabControl(Face, face);
  tk::testing::GrabControl(White, white);
  tk::testing::GrabControl(Memo, memo);
  EXPECT_EQ(PixelAt(face, 130, 190), GetParam().Face) << "the face is the palette's window";
  EXPECT_EQ(PixelAt(white, 130, 190), (TRgb{255, 255, 255})) << "a fixed colour stays";
  EXPECT_EQ(PixelAt(memo, 100, 80), GetParam().Base) << "the text box's ground is the palette's base";
  EXPECT_GT(Count(face, FaceLabel, GetParam().Text), 20) << "window text in the palette's window text";
}

TEST_P(SchemeForm, TextsWhereFixedMeetsSystemColoursStayReadable) {
  SetScheme();
  TBitmap face, white;
  tk::testing::GrabControl(Face, face);
  tk::testing::GrabControl(White, white);
  EXPECT_GT(Count(white, WhiteLabel, GetParam().OnWhite), 20) << "window text on the fixed white";
  EXPECT_GT(Count(face, Header, GetParam().Text), 20) << "the fixed black header on the face";
  ExpectQtTextRoles();
}

// Qt's widgets: each text role reads on the ground it is drawn on.
void SchemeForm::ExpectQtTextRoles() {
  const QPalette scheme = GetParam().Palette();
  auto* box = static_cast<QCheckBox*>(QtBackendOf(Box)->Widget());
  const QColor caption = box->palette().color(QPalette::WindowText);
  EXPECT_EQ((TRgb{caption.red(), caption.green(), caption.blue()}), GetParam().OnWhite) << "caption on the white panel";
  auto* button = static_cast<QPushButton*>(QtBackendOf(Button)->Widget());
  EXPECT_EQ(button->palette().color(QPalette::ButtonText), scheme.color(QPalette::ButtonText));
  // The form window leaves its menu bar the desktop's texts, though the form is white.
  Form.HandleNeeded();
  EXPECT_EQ(QtBackendOf(&Form)->Widget()->palette().color(QPalette::WindowText), scheme.color(QPalette::WindowText));
  EXPECT_EQ(QtBackendOf(&Form)->Widget()->palette().color(QPalette::ButtonText), scheme.color(QPalette::ButtonText));
}

TEST_P(SchemeForm, APaletteChangeRepaintsTheShownFormAndTheStandardOneBringsBackEveryPixel) {
  TBitmap before, changed, after;
  tk::testing::GrabFromScreen(&Form, before);
  ASSERT_EQ(PixelAt(before, 130, 190), (TRgb{240, 240, 240}));
  SetScheme();
  tk::testing::GrabFromScreen(&Form, changed);
  EXPECT_EQ(PixelAt(changed, 130, 190), GetParam().Face);
  EXPECT_EQ(PixelAt(changed, 270, 190), (TRgb{255, 255, 255}));
  EXPECT_EQ(PixelAt(changed, 380, 80), GetParam().Base);
  EXPECT_GT(Count(changed, FaceLabel, GetParam().Text, true), 20);
  EXPECT_GT(Count(changed, WhiteLabel, GetParam().OnWhite, true), 20);
  ExpectQtTextRoles();

  QApplication::setPalette(Standard);
  tk::testing::ProcessPendingEvents();
  tk::testing::GrabFromScreen(&Form, after);
  ASSERT_EQ(after.Width(), before.Width());
  ASSERT_EQ(after.Height(), before.Height());
  int differing = 0;
  for (int y = 0; y < before.Height(); ++y)
    for (int x = 0; x < before.Width(); ++x) differing += PixelAt(after, x, y) != PixelAt(before, x, y);
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Schemes, SchemeForm, ::testing::ValuesIn(kSchemes),
                         [](const ::testing::TestParamInfo<TScheme>& info) { return std::string(info.param.Name); });

// The Help window's text: a fixed grey ground, runs in the view's window text.
TEST_F(DesktopPalette, ARichTextOnAFixedGroundKeepsItsRunsReadableAndItsPlaceAcrossAChange) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 120);
  auto* edit = new TRichEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(0, 0, 300, 120);
  edit->SetScrollBars(ssVertical);
  edit->SetColor(RGB(221, 221, 221));
  std::string rtf = "{\\rtf1 ";
  for (int i = 0; i < 40; ++i) rtf += "line " + std::to_string(i) + "\\par ";
  edit->SetRichText(rtf + "}");
  form.Show();
  tk::testing::ProcessPendingEvents();
  auto* view = static_cast<QTextEdit*>(QtBackendOf(edit)->Widget());
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
  const int scrolled = view->verticalScrollBar()->value();
  ASSERT_GT(scrolled, 0);

  SetDark();
  const QTextCharFormat run = view->document()->firstBlock().begin().fragment().charFormat();
  EXPECT_EQ(ToTColor(run.foreground().color()), RGB(61, 61, 61)) << "white text would not read on the grey";
  EXPECT_EQ(view->verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(ToTColor(view->palette().color(QPalette::Base)), RGB(221, 221, 221));
  EXPECT_EQ(ToTColor(view->palette().color(QPalette::Text)), RGB(61, 61, 61)) << "typed text on the grey";
}

// A platform theme may follow a change of its scheme by handing every widget the new palette
// right after the application's, the viewport of a text view too (qt6ct does): the view's fixed
// ground and the memo's base still come out as the controls say.
TEST_F(DesktopPalette, ControlsKeepTheirColoursWhenTheThemeHandsEveryWidgetThePalette) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  auto* edit = new TRichEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(0, 0, 300, 100);
  edit->SetColor(RGB(221, 221, 221));
  edit->SetRichText("{\\rtf1 HIH}");
  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  memo->SetBounds(0, 100, 300, 100);
  form.Show();
  tk::testing::ProcessPendingEvents();

  const QPalette dark = DarkPalette();
  QApplication::setPalette(dark);
  QWidget* window = QtBackendOf(&form)->Widget();
  window->setPalette(dark);
  for (QWidget* widget : window->findChildren<QWidget*>()) widget->setPalette(dark);
  tk::testing::ProcessPendingEvents();

  TBitmap shot;
  tk::testing::GrabControl(edit, shot);
  EXPECT_EQ(PixelAt(shot, 200, 80), (TRgb{221, 221, 221})) << "the rich text's own ground";
  tk::testing::GrabControl(memo, shot);
  EXPECT_EQ(PixelAt(shot, 200, 80), (TRgb{61, 61, 61})) << "the memo's base, the scheme's";
}

// Window text on a fixed white ground, as each control that paints a text draws it.
TEST_F(DesktopPalette, EveryPaintedTextOnAFixedWhiteGroundTakesTheSchemeColourThatReads) {
  SetDark();
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 150);
  auto* panel = new TCustomPanel(&form);
  panel->SetParent(&form);
  panel->SetBevelOuter(bvNone);
  panel->SetBounds(0, 0, 200, 100);
  panel->SetCaption("HIH");
  auto* group = new TGroupBox(&form);
  group->SetParent(&form);
  group->SetBounds(200, 0, 200, 100);
  group->SetCaption("HIH");
  auto* transparent = new TLabel(&form);
  transparent->SetParent(panel);
  transparent->SetTransparent(true);
  transparent->SetColor(clBtnFace);
  transparent->SetCaption("HIH");
  auto* bar = new TStatusBar(&form);
  bar->SetParent(&form);
  bar->Panels()->Add()->SetText("HIH HIH");
  for (TControl* control : std::initializer_list<TControl*>{&form, panel, group, transparent, bar}) {
    control->SetColor(clWhite);
    control->Font()->SetSize(12);
    control->Font()->SetStyle({fsBold});
  }
  transparent->SetColor(clBtnFace);
  form.Show();
  struct TCase {
    const char* What;
    TWinControl* Grabbed;
    TRect Where;
  };
  const TCase cases[] = {
      {"panel caption", panel, Rect(60, 30, 140, 70)},
      {"group box title", group, Rect(0, 0, 100, 20)},
      {"transparent label", panel, transparent->BoundsRect()},
      {"status bar text", bar, Rect(0, 0, 100, bar->Height())},
  };
  for (const TCase& c : cases) {
    TBitmap shot;
    tk::testing::GrabControl(c.Grabbed, shot);
    int readable = 0, unreadable = 0;
    for (int y = c.Where.Top; y < c.Where.Bottom; ++y)
      for (int x = c.Where.Left; x < c.Where.Right; ++x) {
        readable += PixelAt(shot, x, y) == TRgb{61, 61, 61};
        unreadable += PixelAt(shot, x, y) == TRgb{34, 32, 32};
      }
    EXPECT_GT(readable, 10) << c.What;
    EXPECT_EQ(unreadable, 0) << c.What;
  }
}

}  // namespace
