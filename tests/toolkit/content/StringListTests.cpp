#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/content/StringList.h"

using namespace tk;

namespace {

std::vector<std::string> Lines(const TStringList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

// Counts notifications and checks that each comes with the list as sender, after the change.
struct ChangeCounter {
  explicit ChangeCounter(TStringList& list) : List(list) {
    list.OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, &List);
      ++Calls;
      CountSeen = List.Count();
    };
  }
  TStringList& List;
  int Calls = 0;
  int CountSeen = -1;
};

}  // namespace

TEST(StringList, EditingKeepsOrderAndNotifiesAfterEachChange) {
  TStringList list;
  ChangeCounter changes(list);
  EXPECT_EQ(list.Add("b"), 0);
  EXPECT_EQ(changes.CountSeen, 1);
  EXPECT_EQ(list.Add("d"), 1);
  list.Insert(0, "a");
  list.Insert(2, "c");
  list.Insert(4, "e");
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  list.Delete(1);
  list.SetStrings(0, "A");
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"A", "c", "d", "e"}));
  EXPECT_EQ(changes.Calls, 7);
  EXPECT_EQ(changes.CountSeen, 4);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(changes.Calls, 8);
}

TEST(StringList, CallsThatChangeNothingDoNotNotify) {
  TStringList list;
  list.SetText("x\ny\n");
  ChangeCounter changes(list);
  list.SetStrings(1, "y");
  list.SetText("x\r\ny");
  TStringList same;
  same.SetText("x\ny");
  list.Assign(same);
  list.Assign(list);
  EXPECT_EQ(changes.Calls, 0);
  TStringList empty;
  ChangeCounter emptyChanges(empty);
  empty.Clear();
  EXPECT_EQ(emptyChanges.Calls, 0);
}

TEST(StringList, IndexesOutsideTheListRaise) {
  TStringList list;
  list.Add("only");
  ChangeCounter changes(list);
  EXPECT_THROW(list.Strings(1), Exception);
  EXPECT_THROW(list.Strings(-1), Exception);
  EXPECT_THROW(list.SetStrings(1, "x"), Exception);
  EXPECT_THROW(list.Delete(1), Exception);
  EXPECT_THROW(list.Insert(2, "x"), Exception);
  EXPECT_THROW(list.Insert(-1, "x"), Exception);
  EXPECT_EQ(Lines(list), std::vector<std::string>{"only"});
  EXPECT_EQ(changes.Calls, 0);
}

TEST(StringList, TextEndsEveryLineWithANewLine) {
  TStringList list;
  EXPECT_EQ(list.Text(), "");
  list.Add("one");
  list.Add("");
  list.Add("three");
  EXPECT_EQ(list.Text(), "one\n\nthree\n");
}

TEST(StringList, SetTextSplitsOnEveryKindOfLineBreak) {
  const struct {
    const char* Text;
    std::vector<std::string> Lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"\n", {""}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\n\r", {"a", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.Text)));
    TStringList list;
    list.SetText(c.Text);
    EXPECT_EQ(Lines(list), c.Lines);
  }
}

TEST(StringList, AssignCopiesLinesButKeepsItsOwnHandler) {
  TStringList source;
  source.SetText("first\nsecond");
  int sourceChanges = 0;
  source.OnChange = [&](TObject*) { ++sourceChanges; };
  TStringList copy;
  ChangeCounter changes(copy);
  copy.Assign(source);
  EXPECT_EQ(changes.Calls, 1);
  source.SetStrings(0, "changed");
  EXPECT_EQ(copy.Strings(0), "first");
  copy.Add("third");
  EXPECT_EQ(sourceChanges, 1);
  EXPECT_EQ(source.Count(), 2);
}

TEST(StringList, IndexOfIgnoresAsciiCase) {
  TStringList list;
  list.SetText("Alpha\nbeta\nALPHA");
  EXPECT_EQ(list.IndexOf("alpha"), 0);
  EXPECT_EQ(list.IndexOf("BETA"), 1);
  EXPECT_EQ(list.IndexOf("gamma"), -1);
  EXPECT_EQ(list.IndexOf("alph"), -1);
}
