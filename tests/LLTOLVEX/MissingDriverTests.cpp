// Run with a library search path that holds no driver library.
#include "DriverSlots.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

std::int32_t StandInCardCount() { return 7; }
void StandInEntryPoint() {}

// Puts the slots a test filled itself back to empty.
class MissingDriver : public ::testing::Test {
 protected:
  void TearDown() override {
    GetNumCards = nullptr;
    for (const DriverSlot& entry : UncalledDriverSlots) *entry.Slot = nullptr;
  }
};

TEST_F(MissingDriver, LeavesTheBindingUnboundWithEverySlotEmpty) {
  BindDriverLibrary();

  EXPECT_FALSE(DriverLibraryBound);
  EXPECT_EQ(GetNumCards, nullptr) << "a caller testing the slot finds nothing to call";
  for (const DriverSlot& entry : UncalledDriverSlots) EXPECT_EQ(*entry.Slot, nullptr) << entry.Name;
}

TEST_F(MissingDriver, ChangesNoSlot) {
  GetNumCards = StandInCardCount;
  for (const DriverSlot& entry : UncalledDriverSlots) *entry.Slot = StandInEntryPoint;

  BindDriverLibrary();

  EXPECT_FALSE(DriverLibraryBound);
  EXPECT_EQ(GetNumCards, &StandInCardCount);
  for (const DriverSlot& entry : UncalledDriverSlots) EXPECT_EQ(*entry.Slot, &StandInEntryPoint) << entry.Name;
}

// A library that anyone could drop into the folder the program was started from is never loaded.
TEST_F(MissingDriver, IsNotTakenFromTheCurrentFolder) {
  CurrentFolderGuard inDriverFolder(COMPLETE_DRIVER_FOLDER);

  BindDriverLibrary();

  EXPECT_FALSE(DriverLibraryBound);
  EXPECT_EQ(GetNumCards, nullptr);
}

}  // namespace
