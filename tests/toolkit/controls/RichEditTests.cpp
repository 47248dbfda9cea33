// A rich edit's runs, settings and colour as its window shows them, and typing into it.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextEdit>
#include <ostream>
#include <string>
#include <vector>

#include "controls/ControlsTestSupport.h"
#include "support/Pixels.h"
#include "toolkit/controls/RichEdit.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;
using namespace controls_test;

namespace {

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

}  // namespace
