// The search for a library named without a folder, run with two folders on LD_LIBRARY_PATH (set
// by ctest before the program starts, as the loader reads it only then). The tests write their
// libraries into those folders and remove them again.
#include "LibraryFixtures.h"
#include "TestSupport.h"

#include "toolkit/posix/LibrarySearch.h"
#include "toolkit/services/SystemServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string FirstFolder = SEARCH_FIRST_FOLDER;
const std::string SecondFolder = SEARCH_SECOND_FOLDER;

FileBytes Probe() { return ReadWholeFile(LOAD_PROBE_FOLDER "/libLoadProbe.so"); }

int AnswerOf(void* entryPoint) { return reinterpret_cast<int (*)()>(entryPoint)(); }

// A file in a search folder for as long as the test runs.
class SearchFolderFile {
 public:
  SearchFolderFile(const std::string& folder, const std::string& name, const FileBytes& bytes)
      : FPath(folder + "/" + name) {
    WriteWholeFile(FPath, bytes);
  }
  ~SearchFolderFile() { std::filesystem::remove(FPath); }
  SearchFolderFile(const SearchFolderFile&) = delete;
  SearchFolderFile& operator=(const SearchFolderFile&) = delete;
  const std::string& Path() const { return FPath; }

 private:
  std::string FPath;
};

TEST(LibrarySearch, GoesOnToTheNextFolderWithoutTheLibrary) {
  SearchFolderFile second(SecondFolder, "libOnlyInTheSecond.so", Probe());
  const tk::HMODULE library = tk::LoadLibraryA("libOnlyInTheSecond.so");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(AnswerOf(tk::GetProcAddress(library, "ProbeAnswer")), 42);
}

// As the loader does: another platform's build of the library may come first on the search path
// of a system that runs both.
TEST(LibrarySearch, PassesOverALibraryForAnotherPlatform) {
  SearchFolderFile first(FirstFolder, "libBuiltTwice.so",
                         WithElfHeader(Probe(), [](Elf64_Ehdr& header) { header.e_ident[EI_CLASS] = ELFCLASS32; }));
  SearchFolderFile second(SecondFolder, "libBuiltTwice.so", Probe());
  testing::internal::CaptureStderr();
  const tk::HMODULE library = tk::LoadLibraryA("libBuiltTwice.so");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(AnswerOf(tk::GetProcAddress(library, "ProbeAnswer")), 42);
}

// The damaged file is the one the loader would have taken: it is refused, and no other copy
// further along is taken in its place.
TEST(LibrarySearch, RefusesTheFirstLibraryFoundWhenItIsDamaged) {
  SearchFolderFile first(FirstFolder, "libCutShort.so", Probe().substr(0, 3000));
  SearchFolderFile second(SecondFolder, "libCutShort.so", Probe());
  testing::internal::CaptureStderr();
  const tk::HMODULE library = tk::LoadLibraryA("libCutShort.so");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            first.Path() + " is not loaded: a part to load lies past the end of the file\n");
  EXPECT_EQ(library, nullptr);
}

TEST(LibrarySearch, BeginsWithTheFoldersOfTheLibraryPath) {
  const std::vector<std::string> folders = tk::posix::LibrarySearchFolders();
  ASSERT_GE(folders.size(), 2u);
  EXPECT_EQ(folders[0], FirstFolder);
  EXPECT_EQ(folders[1], SecondFolder);
}

// The folders the system's configuration adds are reached through the loader's cache.
TEST(LibrarySearch, TakesInTheFoldersOfTheSystemConfiguration) {
  const std::vector<std::string> configured = tk::posix::ConfiguredLibraryFolders("/etc/ld.so.conf");
  if (configured.empty()) GTEST_SKIP() << "this system's loader configuration names no folder";
  const std::vector<std::string> folders = tk::posix::LibrarySearchFolders();
  for (const std::string& folder : configured) {
    EXPECT_NE(std::find(folders.begin(), folders.end(), folder), folders.end()) << folder;
  }
}

// The loader's configuration: folders one a line, comments, hwcap lines, includes by pattern
// (relative to the including file's folder, several on a line), an include of itself.
TEST(LibraryConfiguration, ListsTheFoldersOfTheFileAndOfWhatItIncludes) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder / "conf.d");
  WriteWholeFile(folder / "ld.so.conf",
                 "# the first folder\n"
                 "  /opt/first   # trailing comment\n"
                 "hwcap 1 nosegneg\n"
                 "include conf.d/*.conf\n"
                 "\n"
                 "include\t" +
                     folder.Path() +
                     "/other.conf extra.conf\n"
                     "/opt/last\n");
  WriteWholeFile(folder / "conf.d/b.conf", "/opt/b\n");
  WriteWholeFile(folder / "conf.d/a.conf", "/opt/a\n/opt/with space\n");
  WriteWholeFile(folder / "other.conf", "/opt/other\n");
  WriteWholeFile(folder / "extra.conf", "/opt/extra\n");
  EXPECT_EQ(tk::posix::ConfiguredLibraryFolders(folder / "ld.so.conf"),
            (std::vector<std::string>{"/opt/first", "/opt/a", "/opt/with space", "/opt/b", "/opt/other", "/opt/extra",
                                      "/opt/last"}));
}

TEST(LibraryConfiguration, EndsForAFileThatIncludesItself) {
  ScratchFolder folder;
  WriteWholeFile(folder / "ld.so.conf", "/opt/looped\ninclude ld.so.conf\n");
  const std::vector<std::string> folders = tk::posix::ConfiguredLibraryFolders(folder / "ld.so.conf");
  ASSERT_FALSE(folders.empty());
  EXPECT_EQ(folders.front(), "/opt/looped");
}

TEST(LibraryConfiguration, IsEmptyWithoutTheFile) {
  ScratchFolder folder;
  EXPECT_TRUE(tk::posix::ConfiguredLibraryFolders(folder / "missing.conf").empty());
}

}  // namespace
