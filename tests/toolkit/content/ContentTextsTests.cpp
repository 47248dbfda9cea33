// The texts of declared content that the catalogues list: exactly the properties registered as
// texts, in the root class's context, each once, as the reader would see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestClasses.h"
#include "toolkit/content/ContentError.h"
#include "toolkit/content/ContentTexts.h"

using tk::ContentTexts;
using tk::TContentText;

namespace {

class ContentTextsTest : public testing::Test {
 protected:
  void SetUp() override { RegisterTestClasses(); }
};

TEST_F(ContentTextsTest, ListsTheTextPropertiesOfEveryObjectOnceInTheRootsContext) {
  const char* content = R"(object Root: TTestForm
  object First: TTestItem
    Title = 'Joined ' + 'title'
    Text = 'Not a text the user reads'
    Notes.Strings = (
      'first line'
      'second ''quoted'' line'
      '')
    object Nested: TTestItem
      Title = 'Nested ' + #$00E4 + ' title'
    end
  end
  object Second: TTestItem
    Title = 'Joined title'
    Number = 3
  end
end
)";
  const std::vector<TContentText> expected = {
      {"TTestForm", "Joined title"},
      {"TTestForm", "first line"},
      {"TTestForm", "second 'quoted' line"},
      {"TTestForm", "Nested \xC3\xA4 title"},
  };
  EXPECT_EQ(ContentTexts(content, "test.form"), expected);
}

TEST_F(ContentTextsTest, UnknownClassesAndPropertiesAreErrorsAtTheirLine) {
  struct TCase {
    const char* Content;
    int Line;
  };
  const TCase cases[] = {
      {"object Root: TTestForm\n  object A: TNoSuchClass\n  end\nend\n", 2},
      {"object Root: TTestForm\n  object A: TTestItem\n    Colour = 1\n  end\nend\n", 3},
  };
  for (const TCase& c : cases) {
    try {
      ContentTexts(c.Content, "test.form");
      ADD_FAILURE() << "no error for " << c.Content;
    } catch (const tk::TContentError& error) {
      EXPECT_EQ(error.Line(), c.Line) << error.what();
    }
  }
}

TEST(ContentTextsSource, QuotesEveryTextAsACppStringThatLupdateReads) {
  const std::string source = tk::ContentTextsSource({
      {"TForm1", "plain"},
      {"TForm1", "say \"hi\" \\ back"},
      {"TForm2", "line\r\nbreak\ttab\x01"},
      {"TForm2", "caf\xC3\xA9"},
  });
  EXPECT_NE(source.find("TK_TRANSLATE_NOOP(\"TForm1\", \"plain\");\n"), std::string::npos) << source;
  EXPECT_NE(source.find("TK_TRANSLATE_NOOP(\"TForm1\", \"say \\\"hi\\\" \\\\ back\");\n"), std::string::npos) << source;
  EXPECT_NE(source.find("TK_TRANSLATE_NOOP(\"TForm2\", \"line\\r\\nbreak\\ttab\\001\");\n"), std::string::npos)
      << source;
  EXPECT_NE(source.find("TK_TRANSLATE_NOOP(\"TForm2\", \"caf\xC3\xA9\");\n"), std::string::npos) << source;
}

}  // namespace
