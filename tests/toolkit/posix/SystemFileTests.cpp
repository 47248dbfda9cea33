// Which files count as the system's own: only root can change them and every folder and link on
// the way, where the walk "runas" makes would also accept the user's own and sticky folders.
#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t OtherUser = 61002;

struct SystemFileCase {
  const char* name;
  // Sets the case up below the system folder (or the scratch folder) and answers the path.
  std::function<std::string(const SystemFolder& system, const ScratchFolder& scratch)> place;
  bool systemFile;
};

std::string Installed(const SystemFolder& system, unsigned folderMode = 0755, unsigned fileMode = 0755) {
  MakeFolder(system / "libexec", folderMode);
  WriteFile(system / "libexec/utility", "utility", fileMode);
  return system / "libexec/utility";
}

std::string GivenAway(const std::string& path) {
  EXPECT_EQ(lchown(path.c_str(), OtherUser, OtherUser), 0) << path;
  return path;
}

class SystemFile : public ::testing::TestWithParam<SystemFileCase> {
 protected:
  SystemFolder System;
  ScratchFolder Scratch;
};

TEST_P(SystemFile, OnlyWhatNobodyButRootCanChange) {
  if (System.Path().empty()) GTEST_SKIP() << "only root can make a folder that only root can change";
  const std::string path = GetParam().place(System, Scratch);
  EXPECT_EQ(tk::IsSystemFile(path.c_str()), GetParam().systemFile) << path;
}

INSTANTIATE_TEST_SUITE_P(
    Places, SystemFile,
    ::testing::Values(
        SystemFileCase{"Installed", [](auto& system, auto&) { return Installed(system); }, true},
        SystemFileCase{"ThroughRootsLink",
                       [](auto& system, auto&) {
                         fs::create_symlink(Installed(system), system / "link");
                         return system / "link";
                       },
                       true},
        SystemFileCase{"FileWritableByItsGroup", [](auto& system, auto&) { return Installed(system, 0755, 0775); },
                       false},
        SystemFileCase{"FolderWritableByItsGroup", [](auto& system, auto&) { return Installed(system, 0775); }, false},
        // The user's own temporary files live in such folders; "runas" accepts them.
        SystemFileCase{"StickyFolderOpenToAll", [](auto& system, auto&) { return Installed(system, 01777); }, false},
        SystemFileCase{"FileOfAnotherUser", [](auto& system, auto&) { return GivenAway(Installed(system)); }, false},
        SystemFileCase{"FolderOfAnotherUser",
                       [](auto& system, auto&) {
                         const std::string file = Installed(system);
                         GivenAway(system / "libexec");
                         return file;
                       },
                       false},
        SystemFileCase{"LinkOfAnotherUser",
                       [](auto& system, auto&) {
                         fs::create_symlink(Installed(system), system / "link");
                         return GivenAway(system / "link");
                       },
                       false},
        SystemFileCase{"UnderTheSharedTemporaryFolder",
                       [](auto&, auto& scratch) {
                         WriteFile(scratch / "utility", "utility", 0755);
                         return scratch / "utility";
                       },
                       false},
        SystemFileCase{"Missing", [](auto& system, auto&) { return system / "missing"; }, false},
        SystemFileCase{"Relative", [](auto&, auto&) { return std::string("libexec/utility"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
