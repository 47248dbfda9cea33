// A memo's lines and settings as its window shows them, and typing into it.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <string>

#include "controls/ControlsTestSupport.h"
#include "toolkit/content/StringList.h"
#include "toolkit/controls/Memo.h"
#include "toolkit/windowing/Form.h"
#include "toolkit/windowing/Testing.h"

using namespace tk;
using namespace controls_test;

namespace {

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

}  // namespace
