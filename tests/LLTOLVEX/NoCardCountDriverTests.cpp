// Run with a library that exports every entry point but GetNumCards on the library search path.
#include "DriverSlots.h"

#include <gtest/gtest.h>

namespace {

// Without the card count no card can be found, so the rest of the library does not make a binding.
TEST(NoCardCountDriver, LeavesTheBindingIncompleteWithTheOtherEntryPointsFound) {
  BindDriverLibrary();

  EXPECT_FALSE(DriverLibraryBound);
  EXPECT_EQ(GetNumCards, nullptr);
  for (std::size_t index = 0; index < UncalledDriverSlots.size(); ++index) {
    const DriverSlot& entry = UncalledDriverSlots[index];
    ASSERT_NE(*entry.Slot, nullptr) << entry.Name;
    EXPECT_EQ(PlaceAnsweredBy(*entry.Slot), static_cast<std::int32_t>(index + 2)) << entry.Name;
  }
}

}  // namespace
