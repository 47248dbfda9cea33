#include <gtest/gtest.h>

#include <string>

#include "ContentFixture.h"
#include "toolkit/content/ContentError.h"

using namespace tk;

namespace {

// The content of one TTestItem named A with a single property line.
std::string ItemWith(const std::string& property) {
  return "object F: TTestForm\n  object A: TTestItem\n    " + property + "\n  end\nend\n";
}

}  // namespace

TEST(ContentStrings, QuotesCodesAndContinuationsDecode) {
  RegisterTestClasses();
  const struct {
    const char* Value;
    std::string Expected;
  } cases[] = {
      {"'plain'", "plain"},
      {"''", ""},
      {"'It''s'", "It's"},
      {"''''", "'"},
      {"'a'#13#10'b'", "a\r\nb"},
      {"#233'te'", "\xC3\xA9te"},
      {"#$20AC", "\xE2\x82\xAC"},
      {"#128512", "\xF0\x9F\x98\x80"},
      {"#0'x'", std::string("\0x", 2)},
      {"'caf\xC3\xA9'", "caf\xC3\xA9"},
      {"'one ' +\n      'two'", "one two"},
      {"'a' + #9 + 'b'", "a\tb"},
      {"'{not binary}' + '(nor a list)'", "{not binary}(nor a list)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    TTestForm form;
    ReadContent(&form, ItemWith(std::string("Text = ") + c.Value), "strings.form");
    auto* item = dynamic_cast<TTestItem*>(form.FindComponent("A"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Text, c.Expected);
  }
}

TEST(ContentNumbers, IntegersFloatsAndColoursConvert) {
  RegisterTestClasses();
  const struct {
    const char* Property;
    int Number;
    std::uint32_t Count;
    double Ratio;
    TColor Color;
  } cases[] = {
      {"Number = -11", -11, 0, 0, clBlack},
      {"Number = $7FFFFFFF", 0x7FFFFFFF, 0, 0, clBlack},
      {"Number = -2147483648", -2147483647 - 1, 0, 0, clBlack},
      {"Number = -$10", -16, 0, 0, clBlack},
      {"Count = $FFFFFFFF", 0, 0xFFFFFFFFu, 0, clBlack},
      {"Count = 4294967295", 0, 4294967295u, 0, clBlack},
      {"Ratio = 0.5", 0, 0, 0.5, clBlack},
      {"Ratio = 1.5E3", 0, 0, 1500, clBlack},
      {"Ratio = -2.25", 0, 0, -2.25, clBlack},
      {"Ratio = 1e-2", 0, 0, 0.01, clBlack},
      {"Ratio = 3", 0, 0, 3, clBlack},
      {"Color = clWhite", 0, 0, 0, clWhite},
      {"Color = clbtnface", 0, 0, 0, clBtnFace},
      {"Color = $8000000F", 0, 0, 0, 0x8000000F},
      {"Color = 255", 0, 0, 0, clRed},
      {"Color = -1", 0, 0, 0, 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Property);
    TTestForm form;
    ReadContent(&form, ItemWith(c.Property), "numbers.form");
    auto* item = dynamic_cast<TTestItem*>(form.FindComponent("A"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Number, c.Number);
    EXPECT_EQ(item->Count, c.Count);
    EXPECT_DOUBLE_EQ(item->Ratio, c.Ratio);
    EXPECT_EQ(item->Color, c.Color);
  }
}

TEST_F(ContentTest, SetsListsAndBinaryMayBeEmpty) {
  Read(
      "object F: TTestForm\n  object A: TTestItem\n    Flags = []\n    Lines.Strings = ()\n    Picture.Data = {}\n"
      "    Entries = <>\n  end\n  object B: TTestItem\n    Flags = [ TFGREEN ]\n    Lines.Strings = ('only')\n"
      "    Picture.Data = {ff}\n  end\nend\n");
  TTestItem* a = Item("A");
  TTestItem* b = Item("B");
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->Flags.Empty());
  EXPECT_EQ(a->Lines.Count(), 0);
  EXPECT_TRUE(a->Data.empty());
  EXPECT_TRUE(a->Entries.empty());
  EXPECT_EQ(b->Flags, TTestFlags{tfGreen});
  EXPECT_EQ(b->Lines.Text(), "only\n");
  EXPECT_EQ(b->Data, std::vector<std::uint8_t>{0xFF});
}

// Spaces and line ends may fall anywhere in a block, between the two digits of a byte too.
TEST_F(ContentTest, BinaryDigitsPairUpAcrossSpacesAndLineEnds) {
  Read("object F: TTestForm\n  object A: TTestItem\n    Picture.Data = {0Ab C\n      d\r\n9F0 1 2\t34}\n  end\nend\n");
  ASSERT_TRUE(Item("A"));
  EXPECT_EQ(Item("A")->Data, (std::vector<std::uint8_t>{0x0A, 0xBC, 0xD9, 0xF0, 0x12, 0x34}));
}

TEST_F(ContentTest, LineNumbersCountEveryKindOfLineBreak) {
  try {
    Read(
        "object F: TTestForm\r\n  object A: TTestItem\r    Lines.Strings = (\n      'a' +\r\n      'b')\r\n"
        "    Picture.Data = {\r\n      00\r      11}\n    Foo = 1\n  end\nend\n");
    ADD_FAILURE() << "no error";
  } catch (const TContentError& e) {
    EXPECT_EQ(e.Line(), 9) << e.what();
  }
}
