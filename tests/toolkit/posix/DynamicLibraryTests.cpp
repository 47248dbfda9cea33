#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct NameCase {
  const char* name;
  const char* windowsName;
  const char* sharedObjectName;
};

class SharedObjectNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SharedObjectNames, AreTheLibraryNamesOfThePlatform) {
  EXPECT_EQ(tk::SharedObjectName(GetParam().windowsName), GetParam().sharedObjectName);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SharedObjectNames,
    ::testing::Values(NameCase{"WindowsName", "TOLVEX.dll", "libTOLVEX.so"},
                      NameCase{"SuffixInCapitals", "TOLVEX.DLL", "libTOLVEX.so"},
                      NameCase{"InAFolder", "/opt/card/TOLVEX.dll", "/opt/card/libTOLVEX.so"},
                      NameCase{"FolderNamedLikeALibrary", "drivers.dll/TOLVEX", "drivers.dll/TOLVEX"},
                      NameCase{"PlatformName", "libm.so.6", "libm.so.6"},
                      NameCase{"SuffixNotAtTheEnd", "TOLVEX.dll.old", "TOLVEX.dll.old"},
                      NameCase{"SuffixAlone", ".dll", ".dll"}, NameCase{"FolderOnly", "/opt/card/", "/opt/card/"}),
    [](const auto& info) { return std::string(info.param.name); });

int AnswerOf(void* entryPoint) { return reinterpret_cast<int (*)()>(entryPoint)(); }

TEST(LoadLibrary, LoadsTheNamedFileUnderItsPlatformNameAndFindsExactNames) {
  const tk::HMODULE library = tk::LoadLibraryA(LOAD_PROBE_FOLDER "/LoadProbe.dll");
  ASSERT_NE(library, nullptr);

  void* answer = tk::GetProcAddress(library, "ProbeAnswer");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(AnswerOf(answer), 42);
  EXPECT_EQ(tk::GetProcAddress(library, "probeanswer"), nullptr) << "names are exact, case included";
  EXPECT_EQ(tk::GetProcAddress(library, "ProbeAnswe"), nullptr);
  EXPECT_EQ(tk::GetProcAddress(library, nullptr), nullptr);
}

// A library that needs a function nobody provides is refused when loaded, not taken and left to
// end the program at its first call.
TEST(LoadLibrary, RefusesALibraryWithAFunctionNothingProvides) {
  const std::string probe = UNRESOLVED_PROBE_FOLDER "/libUnresolvedProbe.so";
  ASSERT_TRUE(std::filesystem::is_regular_file(probe)) << probe << " was not built";

  EXPECT_EQ(tk::LoadLibraryA(probe), nullptr);
}

// A library that anyone could drop into the folder the program was started from is never loaded.
TEST(LoadLibrary, NeverLooksInTheCurrentFolderForABareName) {
  CurrentFolderGuard inProbeFolder(CURRENT_FOLDER_PROBE_FOLDER);

  EXPECT_EQ(tk::LoadLibraryA("CurrentFolderProbe.dll"), nullptr);
  EXPECT_EQ(tk::LoadLibraryA("libCurrentFolderProbe.so"), nullptr);
}

TEST(LoadLibrary, FindsABareNameThroughTheStandardSearch) {
  const tk::HMODULE library = tk::LoadLibraryA("libc.so.6");
  ASSERT_NE(library, nullptr);
  EXPECT_NE(tk::GetProcAddress(library, "strlen"), nullptr);
}

// An empty name would load the program itself, and a missing handle would search every library
// of the process: both find nothing.
TEST(LoadLibrary, FindsNothingWithoutALibrary) {
  EXPECT_EQ(tk::LoadLibraryA(""), nullptr);
  EXPECT_EQ(tk::LoadLibraryA(std::string("libc.so.6\0x", 11)), nullptr);
  EXPECT_EQ(tk::GetProcAddress(nullptr, "strlen"), nullptr);
}

}  // namespace
