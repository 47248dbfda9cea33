#include <gtest/gtest.h>

#include "TestClasses.h"
#include "toolkit/content/ClassRegistry.h"
#include "toolkit/controls/ToolkitClasses.h"

using namespace tk;

TEST(ClassRegistry, FindsClassesAndInheritedPropertiesIgnoringCase) {
  RegisterTestClasses();
  const TClassInfo* item = FindClass("ttestitem");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item, FindClass("TTestItem"));
  EXPECT_EQ(item->Name(), "TTestItem");
  EXPECT_EQ(item->Parent(), FindClass("TComponent"));
  EXPECT_EQ(FindClass("TNoSuchClass"), nullptr);

  const TPropertyInfo* tag = item->FindProperty("TAG");
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag, FindClass("TComponent")->FindProperty("Tag"));
  EXPECT_NE(item->FindProperty("lines.strings"), nullptr);
  EXPECT_EQ(FindClass("TComponent")->FindProperty("Number"), nullptr);
  EXPECT_EQ(item->FindProperty("Lines"), nullptr);
  EXPECT_NE(FindClass("TWinControl")->FindProperty("font.name"), nullptr);
}

TEST(ClassRegistry, AbstractClassesHaveNoFactory) {
  RegisterToolkitClasses();
  for (const char* name : {"TComponent", "TControl", "TWinControl"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(FindClass(name), nullptr);
    EXPECT_FALSE(FindClass(name)->CanCreate());
    EXPECT_THROW(FindClass(name)->Create(nullptr), Exception);
  }
}

TEST(ClassRegistry, RegistrationMistakesRaise) {
  RegisterTestClasses();
  EXPECT_NO_THROW(RegisterToolkitClasses());
  EXPECT_NO_THROW(RegisterTestClasses());
  EXPECT_THROW(RegisterClass("ttestitem", "TComponent", Factory<TTestItem>()), Exception);
  EXPECT_THROW(RegisterClass("TOrphan", "TNoSuchParent"), Exception);
  EXPECT_EQ(FindClass("TOrphan"), nullptr);

  TClassInfo local("TLocal", FindClass("TComponent"), {});
  local.Integer<TTestItem>("Number", [](TTestItem*, int) {});
  EXPECT_THROW(local.Boolean<TTestItem>("NUMBER", [](TTestItem*, bool) {}), Exception);
}

TEST(ClassRegistry, AClassMayOverrideAnInheritedProperty) {
  RegisterTestClasses();
  TClassInfo local("TLocal", FindClass("TTestItem"), {});
  local.Integer<TTestItem>("Number", [](TTestItem* c, int v) { c->Number = v * 100; });
  TTestItem item(nullptr);
  local.FindProperty("number")->Set(&item, TContentValue::Integer(1, 2));
  EXPECT_EQ(item.Number, 200);
  EXPECT_EQ(local.FindProperty("Text"), FindClass("TTestItem")->FindProperty("Text"));
}
