// Run with the library that exports every entry point on the library search path.
#include "DriverSlots.h"

#include <gtest/gtest.h>

namespace {

std::int32_t StandInCardCount() { return 7; }
void StandInEntryPoint() {}

TEST(CompleteDriver, BindsEveryEntryPointUnderItsOwnName) {
  BindDriverLibrary();

  ASSERT_TRUE(DriverLibraryBound);
  ASSERT_NE(GetNumCards, nullptr);
  EXPECT_EQ(GetNumCards(), 1);
  for (std::size_t index = 0; index < UncalledDriverSlots.size(); ++index) {
    const DriverSlot& entry = UncalledDriverSlots[index];
    ASSERT_NE(*entry.Slot, nullptr) << entry.Name;
    EXPECT_EQ(PlaceAnsweredBy(*entry.Slot), static_cast<std::int32_t>(index + 2)) << entry.Name;
  }
}

// Slots that the test changed behind the binding's back show whether a second call looked the
// names up again.
TEST(CompleteDriver, IsNotLoadedOrLookedUpAgainOnceBound) {
  BindDriverLibrary();
  ASSERT_TRUE(DriverLibraryBound);
  const TGetNumCards boundCardCount = GetNumCards;
  const TDriverEntryPoint boundLast = RelOutPortDWord;
  GetNumCards = StandInCardCount;
  RelOutPortDWord = StandInEntryPoint;

  BindDriverLibrary();

  EXPECT_TRUE(DriverLibraryBound);
  EXPECT_EQ(GetNumCards, &StandInCardCount);
  EXPECT_EQ(RelOutPortDWord, &StandInEntryPoint);
  GetNumCards = boundCardCount;
  RelOutPortDWord = boundLast;
}

}  // namespace
