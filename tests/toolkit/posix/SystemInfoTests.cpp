#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"
#include "toolkit/services/SystemServicesTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct WordSizeCase {
  const char* name;
  bool system64Bit;
  bool program64Bit;
  bool wow6432;
};

class IsOSWow6432 : public ::testing::TestWithParam<WordSizeCase> {
 protected:
  SeamGuard Seams;
};

TEST_P(IsOSWow6432, AnswersWhetherA32BitProgramRunsOnA64BitSystem) {
  tk::testing::SetOperatingSystem64Bit(GetParam().system64Bit);
  tk::testing::SetProgram64Bit(GetParam().program64Bit);

  EXPECT_EQ(tk::IsOS(tk::OS_WOW6432), GetParam().wow6432);
  EXPECT_EQ(tk::Is64BitOperatingSystem(), GetParam().system64Bit);
  EXPECT_FALSE(tk::IsOS(tk::OS_WOW6432 + 1)) << "other questions are answered no";
}

INSTANTIATE_TEST_SUITE_P(WordSizes, IsOSWow6432,
                         ::testing::Values(WordSizeCase{"System64Program64", true, true, false},
                                           WordSizeCase{"System64Program32", true, false, true},
                                           WordSizeCase{"System32Program32", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemInfo, ThisProgramsOwnWordSizeTellsAbout64BitSystems) {
  if (sizeof(void*) != 8) GTEST_SKIP() << "a 32-bit build cannot tell the system's word size from its own";
  EXPECT_TRUE(tk::Is64BitOperatingSystem());
  EXPECT_FALSE(tk::IsOS(tk::OS_WOW6432));
}

TEST(SystemInfo, ExecutableFileNameIsTheFullPathOfThisTestProgram) {
  const fs::path name = tk::ExecutableFileName();

  EXPECT_TRUE(name.is_absolute());
  EXPECT_EQ(name.filename(), "toolkit_posix_tests");
  EXPECT_TRUE(fs::is_regular_file(name));
}

TEST(SystemInfo, SleepWaitsAtLeastTheTimeAsked) {
  const auto before = std::chrono::steady_clock::now();
  tk::Sleep(100);
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
}

}  // namespace
