// The private temporary folder against other users: folders on its path that somebody else
// could change, and a folder of the user's own that has the wrong mode.
#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Answer() {
  char buffer[4096];
  const unsigned length = tk::GetTempPathA(sizeof buffer, buffer);
  return length < sizeof buffer ? std::string(buffer, length) : std::string();
}

std::string OwnFolderName() { return "lumet-s4-setup-" + std::to_string(geteuid()); }

class PrivateFolder : public ::testing::Test {
 protected:
  ScratchFolder Scratch;
  EnvironmentGuard Environment;
};

struct AncestorCase {
  const char* name;
  // Makes the folder that will hold the private folder and answers its path; empty when this
  // user cannot make it.
  std::function<std::string(const ScratchFolder& scratch)> make;
  bool trusted;
};

class PrivateFolderAncestor : public PrivateFolder, public ::testing::WithParamInterface<AncestorCase> {};

// Another user who may rename a folder on the path can swap the private folder for their own
// between the answer and its use, so such a path is never answered.
TEST_P(PrivateFolderAncestor, PathIsUsedOnlyWhenNobodyElseCanChangeAFolderOnIt) {
  const std::string holder = GetParam().make(Scratch);
  if (holder.empty()) GTEST_SKIP() << "only root can give a folder or link to another user";
  const std::string safeBase = Scratch / "safe";
  MakeFolder(safeBase, 0755);
  MakeFolder(holder + "/run", 0700);
  MakeFolder(holder + "/tmp", 0755);

  SetVariable("XDG_RUNTIME_DIR", holder + "/run");
  SetVariable("TMPDIR", safeBase);
  EXPECT_EQ(Answer(), GetParam().trusted ? holder + "/run/" : safeBase + "/" + OwnFolderName() + "/")
      << "as XDG_RUNTIME_DIR";

  SetVariable("XDG_RUNTIME_DIR", std::nullopt);
  SetVariable("TMPDIR", holder + "/tmp");
  EXPECT_EQ(Answer(), GetParam().trusted ? holder + "/tmp/" + OwnFolderName() + "/" : "") << "as TMPDIR";
}

std::string Holder(const ScratchFolder& scratch, unsigned mode) {
  MakeFolder(scratch / "holder", mode);
  return scratch / "holder";
}

INSTANTIATE_TEST_SUITE_P(
    Holders, PrivateFolderAncestor,
    ::testing::Values(AncestorCase{"Closed0755", [](const ScratchFolder& s) { return Holder(s, 0755); }, true},
                      AncestorCase{"Sticky1777", [](const ScratchFolder& s) { return Holder(s, 01777); }, true},
                      AncestorCase{"WritableByAll0777", [](const ScratchFolder& s) { return Holder(s, 0777); }, false},
                      AncestorCase{"WritableByGroup0775", [](const ScratchFolder& s) { return Holder(s, 0775); },
                                   false},
                      AncestorCase{"OfAnotherUser",
                                   [](const ScratchFolder& s) {
                                     const std::string holder = Holder(s, 0755);
                                     return GiveToAnotherUser(holder) ? holder : std::string();
                                   },
                                   false},
                      AncestorCase{"GrandparentWritableByAll",
                                   [](const ScratchFolder& s) {
                                     MakeFolder(s / "open", 0777);
                                     MakeFolder(s / "open/holder", 0755);
                                     return s / "open/holder";
                                   },
                                   false},
                      AncestorCase{"ReachedThroughALinkOfTheUser",
                                   [](const ScratchFolder& s) {
                                     const std::string real = Holder(s, 0755);
                                     fs::create_directory_symlink(real, s / "link");
                                     return s / "link";
                                   },
                                   true},
                      // In a sticky folder the link's owner may replace it with one leading elsewhere.
                      AncestorCase{"ReachedThroughAnotherUsersLinkInAStickyFolder",
                                   [](const ScratchFolder& s) {
                                     const std::string real = Holder(s, 0755);
                                     MakeFolder(s / "sticky", 01777);
                                     fs::create_directory_symlink(real, s / "sticky/link");
                                     return GiveToAnotherUser(s / "sticky/link") ? s / "sticky/link" : std::string();
                                   },
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

class PrivateFolderMode : public PrivateFolder {
 protected:
  void SetUp() override {
    MakeFolder(TempBase, 0755);
    SetVariable("XDG_RUNTIME_DIR", std::nullopt);
    SetVariable("TMPDIR", TempBase);
  }

  std::string TempBase = Scratch / "tmp";
  std::string OwnFolder = TempBase + "/" + OwnFolderName();
};

TEST_F(PrivateFolderMode, FolderMadeUnderAStrictUmaskIsStill0700) {
  const mode_t previousMask = umask(0277);
  const std::string answer = Answer();
  umask(previousMask);

  EXPECT_EQ(answer, OwnFolder + "/");
  EXPECT_EQ(ModeOf(OwnFolder), 0700u);
}

class PrivateFolderRepair : public PrivateFolderMode, public ::testing::WithParamInterface<unsigned> {};

// A folder of the user's own that nobody else could write to is still the user's to use.
TEST_P(PrivateFolderRepair, OwnFolderWithAnotherModeIsSetBackTo0700) {
  MakeFolder(OwnFolder, 0700);
  WriteFile(OwnFolder + "/Protocol.exe", "earlier copy", 0700);
  fs::permissions(OwnFolder, static_cast<fs::perms>(GetParam()));

  EXPECT_EQ(Answer(), OwnFolder + "/");
  EXPECT_EQ(ModeOf(OwnFolder), 0700u);
  EXPECT_EQ(ReadFile(OwnFolder + "/Protocol.exe"), "earlier copy");
}

// Set-group-id (a folder made under a set-group-id TMPDIR inherits it) and sticky bits go too.
INSTANTIATE_TEST_SUITE_P(Modes, PrivateFolderRepair,
                         ::testing::Values(0500u, 0000u, 0300u, 0750u, 0755u, 02700u, 01700u), [](const auto& info) {
                           char name[16];
                           std::snprintf(name, sizeof name, "Mode%04o", info.param);
                           return std::string(name);
                         });

}  // namespace
