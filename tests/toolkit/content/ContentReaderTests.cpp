#include <gtest/gtest.h>

#include "ContentFixture.h"

using namespace tk;

namespace {

constexpr const char* TreeText = R"(object TestForm1: TTestForm
  Caption = 'Main'
  Tag = 7
  object Outer: TTestItem
    Number = -11
    Count = $8000000F
    Ratio = 1.5E3
    Flag = True
    Text = 'Setup'
    Mode = tmFast
    Flags = [tfRed, tfBlue]
    Color = clBtnFace
    Lines.Strings = (
      'first line'
      'second line')
    Picture.Data = {
      0A54 4A50
      4547}
    Entries = <
      item
        Caption = 'one'
        Width = 10
      end
      item
        Caption = 'two'
      end>
    object Inner: TTestItem
      Number = 2
    end
  end
  object Second: TTestItem
  end
end
)";

}  // namespace

TEST_F(ContentTest, ReadsTheRootItsComponentsAndTheirNesting) {
  Read(TreeText);
  EXPECT_EQ(Form.Name(), "TestForm1");
  EXPECT_EQ(Form.Caption, "Main");
  EXPECT_EQ(Form.Tag(), 7);
  ASSERT_EQ(Form.ComponentCount(), 3);
  EXPECT_EQ(Form.Components(0)->Name(), "Outer");
  EXPECT_EQ(Form.Components(1)->Name(), "Inner");
  EXPECT_EQ(Form.Components(2)->Name(), "Second");

  TTestItem* outer = Item("outer");
  TTestItem* inner = Item("INNER");
  TTestItem* second = Item("Second");
  ASSERT_TRUE(outer && inner && second);
  EXPECT_EQ(inner->Owner(), &Form);
  EXPECT_EQ(outer->ParentItem, &Form);
  EXPECT_EQ(inner->ParentItem, outer);
  EXPECT_EQ(outer->ChildItems, std::vector<TTestItem*>{inner});
  EXPECT_EQ(second->ParentItem, &Form);
  EXPECT_EQ(inner->Number, 2);
  EXPECT_EQ(second->Number, 0);
}

TEST_F(ContentTest, SetsEveryKindOfValue) {
  Read(TreeText);
  TTestItem* outer = Item("Outer");
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->Number, -11);
  EXPECT_EQ(outer->Count, 0x8000000Fu);
  EXPECT_DOUBLE_EQ(outer->Ratio, 1500.0);
  EXPECT_TRUE(outer->Flag);
  EXPECT_EQ(outer->Text, "Setup");
  EXPECT_EQ(outer->Mode, tmFast);
  EXPECT_EQ(outer->Flags, (TTestFlags{tfRed, tfBlue}));
  EXPECT_EQ(outer->Color, clBtnFace);
  EXPECT_EQ(outer->Lines.Text(), "first line\nsecond line\n");
  EXPECT_EQ(outer->Data, (std::vector<std::uint8_t>{0x0A, 0x54, 0x4A, 0x50, 0x45, 0x47}));
  EXPECT_EQ(outer->Entries, (std::vector<std::string>{"one:10", "two:0"}));
}

TEST_F(ContentTest, EverythingIsLoadingWhileReadAndLoadedAfterwards) {
  Read(TreeText);
  EXPECT_TRUE(Form.LoadingWhenCaptionSet);
  EXPECT_TRUE(Item("Outer")->LoadingWhenNumberSet);
  EXPECT_TRUE(Item("Inner")->LoadingWhenNumberSet);
  EXPECT_FALSE(Form.IsLoading());
  for (int i = 0; i < Form.ComponentCount(); ++i) EXPECT_FALSE(Form.Components(i)->IsLoading());
  // Creation order, then the root.
  EXPECT_EQ(Form.LoadedOrder, (std::vector<std::string>{"Outer", "Inner", "Second", "<root>"}));
}

TEST_F(ContentTest, KeywordsIgnoreLetterCase) {
  Read("OBJECT F: ttestform\n  Object A: TTESTITEM\n    FLAG = true\n  END\neNd\n");
  ASSERT_TRUE(Item("A"));
  EXPECT_TRUE(Item("A")->Flag);
}

TEST_F(ContentTest, LinksResolveAfterTheWholeTreeExists) {
  Read(R"(object F: TTestForm
  object A: TTestItem
    Buddy = b
    Target = F
    OnPing = ItemPing
    OnMeasure = itemmeasure
  end
  object B: TTestItem
    Buddy = A
    Target = A
  end
end
)");
  TTestItem* a = Item("A");
  TTestItem* b = Item("B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Buddy, b);
  EXPECT_EQ(a->Target, &Form);
  EXPECT_EQ(b->Buddy, a);
  EXPECT_EQ(b->Target, a);
  ASSERT_TRUE(a->OnPing);
  a->OnPing(a);
  EXPECT_EQ(Form.PingSenders, std::vector<TObject*>{a});
  ASSERT_TRUE(a->OnMeasure);
  int size = 0;
  a->OnMeasure(a, size);
  EXPECT_EQ(size, 42);
  EXPECT_FALSE(b->OnPing);
}

TEST_F(ContentTest, LoadedRunsOnceAfterTheLinksAreSet) {
  Read(R"(object F: TTestForm
  object A: TTestItem
    Buddy = B
    OnPing = ItemPing
  end
  object B: TTestItem
  end
end
)");
  TTestItem* a = Item("A");
  TTestItem* b = Item("B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->LoadedCount, 1);
  EXPECT_EQ(b->LoadedCount, 1);
  EXPECT_EQ(a->BuddyAtLoaded, b);
  EXPECT_TRUE(a->PingBoundAtLoaded);
  EXPECT_EQ(Form.LoadedOrder, (std::vector<std::string>{"A", "B", "<root>"}));
}

namespace {
// Built by appending: GCC 12 at -O3 warns wrongly (stringop-overflow) about "N" + std::to_string(i).
std::string NestedName(int i) {
  std::string name = "N";
  name += std::to_string(i);
  return name;
}
}  // namespace

TEST_F(ContentTest, NestingUpToTheLimitIsRead) {
  const int depth = 64;
  std::string text = "object F: TTestForm\n";
  for (int i = 1; i < depth; ++i) text += "object " + NestedName(i) + ": TTestItem\n";
  for (int i = 0; i < depth; ++i) text += "end\n";
  Read(text);
  ASSERT_EQ(Form.ComponentCount(), depth - 1);
  TTestItem* deepest = Item(NestedName(depth - 1));
  ASSERT_TRUE(deepest);
  EXPECT_EQ(deepest->ParentItem, Item(NestedName(depth - 2)));
}
