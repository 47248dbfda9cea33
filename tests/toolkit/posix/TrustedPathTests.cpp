// The trusted-path walk given ".." at the root, in the path or in a link's target: the kernel
// stays at "/" there, and so must the walk, reaching the entry realpath(3) names and judging it
// by the folders on that way alone.
#include "TestSupport.h"

#include "toolkit/posix/TrustedPath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

struct AboveTheRootCase {
  const char* name;
  // Sets the case up below the scratch folder and answers the path to walk.
  std::function<std::string(const ScratchFolder& scratch)> place;
  bool trusted;
};

// More ".." than the scratch folder is deep: from anywhere below it they climb past "/".
std::string PastTheRoot(const ScratchFolder& scratch) {
  std::string up;
  for (char c : scratch.Path())
    if (c == '/') up += "../../";
  return up;
}

// A file in a folder only this user can change, and one in a folder anybody can write to.
std::string ClosedFile(const ScratchFolder& s) {
  MakeFolder(s / "closed", 0755);
  WriteFile(s / "closed/file", "file");
  return s / "closed/file";
}

std::string OpenFile(const ScratchFolder& s) {
  MakeFolder(s / "open", 0777);
  WriteFile(s / "open/file", "file");
  return s / "open/file";
}

std::string LinkTo(const ScratchFolder& s, const std::string& target) {
  fs::create_symlink(target, s / "link");
  return s / "link";
}

class TrustedPathAboveTheRoot : public ::testing::TestWithParam<AboveTheRootCase> {
 protected:
  ScratchFolder Scratch;
};

TEST_P(TrustedPathAboveTheRoot, StaysAtTheRootAsTheKernelDoes) {
  const std::string path = GetParam().place(Scratch);
  char resolved[PATH_MAX];
  ASSERT_NE(realpath(path.c_str(), resolved), nullptr) << path;
  struct stat expected {};
  ASSERT_EQ(stat(resolved, &expected), 0);

  const tk::posix::FileDescriptor entry = tk::posix::OpenTrustedPath(path, tk::posix::FinalLink::Follow);

  ASSERT_EQ(entry.IsOpen(), GetParam().trusted) << path << " (" << resolved << ")";
  if (!entry.IsOpen()) return;
  struct stat reached {};
  ASSERT_EQ(fstat(entry.Get(), &reached), 0);
  EXPECT_TRUE(reached.st_dev == expected.st_dev && reached.st_ino == expected.st_ino)
      << path << " reached another entry than " << resolved;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TrustedPathAboveTheRoot,
    ::testing::Values(
        AboveTheRootCase{"DotDotAtTheRoot", [](const ScratchFolder&) { return std::string("/.."); }, true},
        AboveTheRootCase{"SeveralDotDotsAtTheRootThenAFolder",
                         [](const ScratchFolder&) { return std::string("/../../etc"); }, true},
        AboveTheRootCase{"DotDotsAtTheRootThenDownToAFile",
                         [](const ScratchFolder& s) { return "/../.." + ClosedFile(s); }, true},
        AboveTheRootCase{
            "DotDotsPastTheRootFromDeepDown",
            [](const ScratchFolder& s) { return s.Path() + "/" + PastTheRoot(s) + ClosedFile(s).substr(1); }, true},
        AboveTheRootCase{"RelativeLinkClimbingPastTheRoot",
                         [](const ScratchFolder& s) { return LinkTo(s, PastTheRoot(s) + ".."); }, true},
        AboveTheRootCase{"RelativeLinkClimbingPastTheRootThenDown",
                         [](const ScratchFolder& s) { return LinkTo(s, PastTheRoot(s) + ClosedFile(s).substr(1)); },
                         true},
        AboveTheRootCase{"PathGoingOnAfterALinkPastTheRoot",
                         [](const ScratchFolder& s) { return LinkTo(s, PastTheRoot(s)) + ClosedFile(s); }, true},
        AboveTheRootCase{"AbsoluteLinkWithDotDotsAtTheRoot",
                         [](const ScratchFolder& s) { return LinkTo(s, "/../.." + ClosedFile(s)); }, true},
        // Climbing past the root skips no check of the folders on the way down.
        AboveTheRootCase{"DotDotsAtTheRootThenIntoAFolderWritableByAll",
                         [](const ScratchFolder& s) { return "/../.." + OpenFile(s); }, false},
        AboveTheRootCase{"RelativeLinkPastTheRootIntoAFolderWritableByAll",
                         [](const ScratchFolder& s) { return LinkTo(s, PastTheRoot(s) + OpenFile(s).substr(1)); },
                         false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
