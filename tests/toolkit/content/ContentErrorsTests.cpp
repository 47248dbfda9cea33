#include <gtest/gtest.h>

#include <string>

#include "ContentFixture.h"
#include "toolkit/content/ContentError.h"

using namespace tk;

namespace {

struct ErrorCase {
  const char* What;
  const char* Text;
  int Line;
  const char* Message;
};

const ErrorCase ErrorCases[] = {
    {"unknown class", "object F: TTestForm\n  object A: TTestItem\n  end\n  object B: TFoo\n  end\nend\n", 4,
     "unknown class TFoo"},
    {"unknown property", "object F: TTestForm\n  object A: TTestItem\n    Number = 1\n    Foo = 1\n  end\nend\n", 4,
     "TTestItem has no property 'Foo'"},
    {"unknown property of the root", "object F: TTestForm\n  Number = 1\nend\n", 2,
     "TTestForm has no property 'Number'"},
    {"string for an integer", "object F: TTestForm\n  object A: TTestItem\n    Number = 'abc'\n  end\nend\n", 3,
     "TTestItem.Number: an integer is expected, found a string"},
    {"identifier for a string", "object F: TTestForm\n  Caption = Main\nend\n", 2,
     "TTestForm.Caption: a string is expected, found an identifier"},
    {"integer too big for the property",
     "object F: TTestForm\n  object A: TTestItem\n    Number = 3000000000\n  end\nend\n", 3,
     "the value 3000000000 is out of range"},
    {"negative for an unsigned property", "object F: TTestForm\n  object A: TTestItem\n    Count = -1\n  end\nend\n", 3,
     "out of range"},
    {"unknown enumeration value", "object F: TTestForm\n  object A: TTestItem\n    Mode = tmMedium\n  end\nend\n", 3,
     "unknown value 'tmMedium' (expected one of tmOff, tmSlow, tmFast)"},
    {"unknown set member", "object F: TTestForm\n  object A: TTestItem\n    Flags = [tfRed, tfPink]\n  end\nend\n", 3,
     "unknown value 'tfPink'"},
    {"not a boolean", "object F: TTestForm\n  object A: TTestItem\n    Flag = Yes\n  end\nend\n", 3,
     "True or False is expected, found 'Yes'"},
    {"unknown colour", "object F: TTestForm\n  object A: TTestItem\n    Color = clChartreuse\n  end\nend\n", 3,
     "unknown colour 'clChartreuse'"},
    {"number in a list of strings",
     "object F: TTestForm\n  object A: TTestItem\n    Lines.Strings = (\n      'a'\n      12)\n  end\nend\n", 5,
     "a string is expected, found an integer"},
    {"unknown property of a collection item",
     "object F: TTestForm\n  object A: TTestItem\n    Entries = <\n      item\n        Height = 1\n      end>\n  "
     "end\nend\n",
     5, "an entry has no property 'Height'"},
    {"unknown reference", "object F: TTestForm\n  object A: TTestItem\n    Buddy = Nobody\n  end\nend\n", 3,
     "TTestItem.Buddy: unknown component 'Nobody'"},
    {"reference of the wrong class",
     "object F: TTestForm\n  object A: TTestItem\n    Buddy = O\n  end\n  object O: TTestOther\n  end\nend\n", 3,
     "'O' is a TTestOther"},
    {"missing handler", "object F: TTestForm\n  object A: TTestItem\n    OnPing = NoSuchHandler\n  end\nend\n", 3,
     "TTestItem.OnPing: TTestForm has no method 'NoSuchHandler'"},
    {"handler of the wrong signature",
     "object F: TTestForm\n  object A: TTestItem\n    OnPing = ItemMeasure\n  end\nend\n", 3,
     "method 'ItemMeasure' does not have the signature of this event"},
    {"duplicate name", "object F: TTestForm\n  object A: TTestItem\n  end\n  object a: TTestItem\n  end\nend\n", 4,
     "already exists"},
    {"name of the root", "object F: TTestForm\n  object f: TTestItem\n  end\nend\n", 2, "already exists"},
    {"nesting the class refuses",
     "object F: TTestForm\n  object O: TTestOther\n    object P: TTestOther\n    end\n  end\nend\n", 3,
     "TTestOther cannot be placed inside TTestOther"},
    {"class without a factory", "object F: TTestForm\n  object C: TComponent\n  end\nend\n", 2,
     "TComponent cannot be created from declared content"},
    {"factory of another class", "object F: TTestForm\n  object L: TTestLiar\n  end\nend\n", 2,
     "the factory of TTestLiar made a TTestOther"},
    {"root class mismatch", "object F: TTestItem\nend\n", 1, "the content describes a TTestItem, not a TTestForm"},
    {"empty text", "", 1, "'object' expected, found end of text"},
    {"unterminated string", "object F: TTestForm\n  object A: TTestItem\n    Text = 'abc\n  end\nend\n", 3,
     "unterminated string"},
    {"invalid hex digit",
     "object F: TTestForm\n  object A: TTestItem\n    Picture.Data = {\n      0A54\n      4G}\n  end\nend\n", 5,
     "invalid character 'G' in binary data"},
    {"odd number of hex digits",
     "object F: TTestForm\n  object A: TTestItem\n    Picture.Data = {\n      0A5}\n  end\nend\n", 3,
     "odd number of hex digits"},
    {"unterminated binary data", "object F: TTestForm\n  object A: TTestItem\n    Picture.Data = {0A\n", 3,
     "unterminated binary data"},
    {"missing end", "object F: TTestForm\n  object A: TTestItem\n    Number = 1\n  end\n", 5,
     "'end' of object 'F' (line 1) is missing"},
    {"trailing garbage", "object F: TTestForm\nend\n\ngarbage\n", 4,
     "end of text after the last 'end' expected, found 'garbage'"},
    {"second root", "object F: TTestForm\nend\nobject G: TTestForm\nend\n", 3,
     "end of text after the last 'end' expected"},
    {"number beyond 32 bits", "object F: TTestForm\n  object A: TTestItem\n    Number = 99999999999\n  end\nend\n", 3,
     "number 99999999999 is out of the 32-bit range"},
    // 2^64 + 1: a reader that let the digits wrap around would take it for 1.
    {"number beyond 64 bits",
     "object F: TTestForm\n  object A: TTestItem\n    Number = 18446744073709551617\n  end\nend\n", 3,
     "number 18446744073709551617 is out of the 32-bit range"},
    {"hex number beyond 64 bits",
     "object F: TTestForm\n  object A: TTestItem\n    Count = $10000000000000001\n  end\nend\n", 3,
     "is out of the 32-bit range"},
    {"hex number beyond 32 bits", "object F: TTestForm\n  object A: TTestItem\n    Count = $100000000\n  end\nend\n", 3,
     "is out of the 32-bit range"},
    {"malformed number", "object F: TTestForm\n  object A: TTestItem\n    Number = 12ab\n  end\nend\n", 3,
     "malformed number"},
    {"two decimal points", "object F: TTestForm\n  object A: TTestItem\n    Ratio = 1.5.2\n  end\nend\n", 3,
     "malformed number"},
    {"exponent without digits", "object F: TTestForm\n  object A: TTestItem\n    Ratio = 2e\n  end\nend\n", 3,
     "malformed number"},
    {"float beyond double", "object F: TTestForm\n  object A: TTestItem\n    Ratio = 1e999\n  end\nend\n", 3,
     "number out of range"},
    {"inherited object", "object F: TTestForm\n  inherited A: TTestItem\n  end\nend\n", 2,
     "'inherited' objects are not supported"},
    {"inline object", "inline F: TTestForm\nend\n", 1, "'inline' objects are not supported"},
    {"property after a nested object", "object F: TTestForm\n  object A: TTestItem\n  end\n  Caption = 'late'\nend\n",
     4, "follows a nested object"},
    {"unclosed list", "object F: TTestForm\n  object A: TTestItem\n    Lines.Strings = (\n      'a'\n", 5,
     "list opened at line 3 is not closed"},
    {"unclosed set", "object F: TTestForm\n  object A: TTestItem\n    Flags = [tfRed\n  end\nend\n", 4, "']' expected"},
    {"surrogate character code", "object F: TTestForm\n  object A: TTestItem\n    Text = 'a'#55296\n  end\nend\n", 3,
     "#55296 is not a Unicode character"},
    {"last surrogate character code", "object F: TTestForm\n  object A: TTestItem\n    Text = 'a'#$DFFF\n  end\nend\n",
     3, "#57343 is not a Unicode character"},
    {"character code beyond Unicode", "object F: TTestForm\n  object A: TTestItem\n    Text = #$110000\n  end\nend\n",
     3, "not a Unicode character"},
    {"comment", "object F: TTestForm\n  object A: TTestItem\n    Number = 1 // one\n  end\nend\n", 3,
     "unexpected character '/'"},
    {"missing equals sign", "object F: TTestForm\n  object A: TTestItem\n    Number 5\n  end\nend\n", 3,
     "'=' expected, found a number"},
    {"missing value", "object F: TTestForm\n  object A: TTestItem\n    Number =\n  end\nend\n", 4,
     "a value expected, found 'end'"},
    {"plus without a string", "object F: TTestForm\n  object A: TTestItem\n    Text = 'a' +\n      5\n  end\nend\n", 4,
     "a string after '+' expected"},
    {"object without a class", "object F: TTestForm\n  object A\n  end\nend\n", 3, "':' expected, found 'end'"},
    {"dotted component name", "object F: TTestForm\n  object A.B: TTestItem\n  end\nend\n", 2,
     "a component name expected, found 'A.B'"},
    {"dotted class name", "object F: TTestForm\n  object A: Unit.TTestItem\n  end\nend\n", 2,
     "a class name expected, found 'Unit.TTestItem'"},
};

}  // namespace

TEST_F(ContentTest, BadContentRaisesAnErrorAtItsLine) {
  for (const ErrorCase& c : ErrorCases) {
    SCOPED_TRACE(c.What);
    TTestForm form;
    try {
      ReadContent(&form, c.Text, "test.form");
      ADD_FAILURE() << "no error";
    } catch (const TContentError& e) {
      EXPECT_EQ(e.Line(), c.Line) << e.what();
      EXPECT_EQ(e.ResourceName(), "test.form");
      const std::string prefix = "test.form(" + std::to_string(c.Line) + "): ";
      EXPECT_EQ(std::string(e.what()).substr(0, prefix.size()), prefix) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
  }
}

TEST_F(ContentTest, AnErrorMidwayLeavesTheCreatedComponentsWithTheRoot) {
  EXPECT_THROW(Read("object F: TTestForm\n  object A: TTestItem\n    Buddy = B\n  end\n  object B: TTestItem\n"
                    "    Flags = [tfPink]\n  end\nend\n"),
               TContentError);
  ASSERT_EQ(Form.ComponentCount(), 2);
  EXPECT_EQ(Form.Components(0)->Name(), "A");
  EXPECT_EQ(Form.Components(1)->Name(), "B");
  // Neither linked nor loaded: the read stopped before that.
  EXPECT_EQ(Item("A")->Buddy, nullptr);
  EXPECT_EQ(Item("A")->LoadedCount, 0);
}

TEST_F(ContentTest, ASyntaxErrorCreatesNothing) {
  EXPECT_THROW(Read("object F: TTestForm\n  Caption = 'x'\n  object A: TTestItem\n  end\n  object B: TTestItem\n"
                    "    Text = 'open\n  end\nend\n"),
               TContentError);
  EXPECT_EQ(Form.ComponentCount(), 0);
  EXPECT_EQ(Form.Caption, "");
}

TEST_F(ContentTest, NestingBeyondTheLimitIsAnErrorNotAStackOverflow) {
  for (int depth : {65, 200000}) {
    SCOPED_TRACE(depth);
    TTestForm form;
    std::string text = "object F: TTestForm\n";
    for (int i = 1; i < depth; ++i) text += "object N" + std::to_string(i) + ": TTestItem\n";
    try {
      ReadContent(&form, text, "deep.form");
      ADD_FAILURE() << "no error";
    } catch (const TContentError& e) {
      EXPECT_EQ(e.Line(), 65);
      EXPECT_NE(std::string(e.what()).find("nested deeper than 64 levels"), std::string::npos) << e.what();
    }
    EXPECT_EQ(form.ComponentCount(), 0);
  }
}

TEST_F(ContentTest, CollectionsCountTowardsTheNestingLimit) {
  std::string text = "object F: TTestForm\n  object A: TTestItem\n    Entries = ";
  for (int i = 0; i < 100; ++i) text += "< item Entries = ";
  try {
    Read(text);
    ADD_FAILURE() << "no error";
  } catch (const TContentError& e) {
    EXPECT_NE(std::string(e.what()).find("nested deeper than 64 levels"), std::string::npos) << e.what();
  }
}

// Every cut and every single-character corruption of a valid text either reads or raises
// a content error: no crash, hang or other exception (the sanitizer build checks the rest).
TEST_F(ContentTest, DamagedContentNeverEscapesAsAnythingButAContentError) {
  const std::string text =
      "object F: TTestForm\n  Caption = 'a'#13'b' +\n    'c'\n  object A: TTestItem\n    Number = -$1F\n"
      "    Ratio = 1.5E3\n    Flags = [tfRed, tfBlue]\n    Lines.Strings = (\n      'x'\n      'y')\n"
      "    Picture.Data = {\n      0A54}\n    Entries = <\n      item\n        Width = 1\n      end>\n"
      "    Buddy = B\n    OnPing = ItemPing\n    object B: TTestItem\n    end\n  end\nend\n";
  const char replacements[] = {'\'', '{', '}', '(', ')', '[', '<', '#', '$', '-', '+', '=', 'x', '1', '\n', '\0'};
  {
    TTestForm form;
    ASSERT_NO_THROW(ReadContent(&form, text, "intact.form"));
  }
  const auto check = [&](const std::string& damaged) {
    TTestForm form;
    try {
      ReadContent(&form, damaged, "damaged.form");
    } catch (const TContentError&) {
    } catch (const std::exception& e) {
      ADD_FAILURE() << "other exception: " << e.what() << " for:\n" << damaged;
    }
  };
  for (std::size_t cut = 0; cut < text.size(); ++cut) check(text.substr(0, cut));
  for (std::size_t i = 0; i < text.size(); ++i)
    for (char r : replacements) {
      std::string damaged = text;
      damaged[i] = r;
      check(damaged);
    }
}
