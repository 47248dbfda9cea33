// Run with a library that exports only GetNumCards on the library search path.
#include "DriverSlots.h"

#include <gtest/gtest.h>

namespace {

void StandInEntryPoint() {}

TEST(CardCountDriver, LeavesTheBindingIncompleteWithTheCardCountUsable) {
  BindDriverLibrary();

  EXPECT_FALSE(DriverLibraryBound);
  ASSERT_NE(GetNumCards, nullptr);
  EXPECT_EQ(GetNumCards(), 2);
  for (const DriverSlot& entry : UncalledDriverSlots) EXPECT_EQ(*entry.Slot, nullptr) << entry.Name;
}

// An incomplete binding is tried afresh: every slot is looked up again, found or not.
TEST(CardCountDriver, LooksEveryNameUpAgainOnTheNextCall) {
  BindDriverLibrary();
  ASSERT_FALSE(DriverLibraryBound);
  GetNumCards = nullptr;
  QueryCardInfo = StandInEntryPoint;
  RelOutPortDWord = StandInEntryPoint;

  BindDriverLibrary();

  EXPECT_FALSE(DriverLibraryBound);
  ASSERT_NE(GetNumCards, nullptr);
  EXPECT_EQ(GetNumCards(), 2);
  EXPECT_EQ(QueryCardInfo, nullptr);
  EXPECT_EQ(RelOutPortDWord, nullptr);
}

}  // namespace
