#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Answer() {
  char buffer[4096];
  const unsigned length = tk::GetTempPathA(sizeof buffer, buffer);
  return std::string(buffer, length);
}

class TempPath : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeFolder(TempBase, 0755);
    SetVariable("XDG_RUNTIME_DIR", std::nullopt);
    SetVariable("TMPDIR", TempBase);
  }

  std::string OwnFolder() const { return TempBase + "/lumet-s4-setup-" + std::to_string(geteuid()); }

  // The fresh folders made beside the own folder's name, as answered (ending in "/").
  std::vector<std::string> FreshFolders() const {
    std::vector<std::string> folders;
    const std::string prefix = OwnFolder() + "-";
    for (const auto& entry : fs::directory_iterator(TempBase))
      if (entry.path().string().rfind(prefix, 0) == 0) folders.push_back(entry.path().string() + "/");
    return folders;
  }

  ScratchFolder Scratch;
  EnvironmentGuard Environment;
  std::string TempBase = Scratch / "tmp";
};

TEST_F(TempPath, CreatesTheUsersOwnFolderWithMode0700) {
  const mode_t previousMask = umask(0);
  const std::string answer = Answer();
  umask(previousMask);

  EXPECT_EQ(answer, OwnFolder() + "/");
  struct stat info {};
  ASSERT_EQ(lstat(OwnFolder().c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_EQ(info.st_uid, geteuid());
  EXPECT_EQ(Answer(), answer) << "the folder made earlier is used again";
}

TEST_F(TempPath, UnsetEmptyOrRelativeTmpdirMeansTmp) {
  const std::string expected = "/tmp/lumet-s4-setup-" + std::to_string(geteuid()) + "/";
  for (const auto& value :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("relative/tmp")}) {
    SetVariable("TMPDIR", value);
    EXPECT_EQ(Answer(), expected) << "TMPDIR=" << value.value_or("(unset)");
  }
}

struct RefusedFolderCase {
  const char* name;
  // Puts something at the own folder's path; false when this user cannot.
  std::function<bool(const std::string& folder, const ScratchFolder& scratch)> plant;
};

class TempPathRefused : public TempPath, public ::testing::WithParamInterface<RefusedFolderCase> {};

// What another user may have put at the folder's name must neither stop the launch nor be used.
TEST_P(TempPathRefused, AnswersAFreshPrivateFolderInstead) {
  if (!GetParam().plant(OwnFolder(), Scratch)) GTEST_SKIP() << "only root can give a folder to another user";
  struct stat planted {};
  ASSERT_EQ(lstat(OwnFolder().c_str(), &planted), 0);

  const std::string answer = Answer();

  const std::string prefix = OwnFolder() + "-";
  ASSERT_EQ(answer.rfind(prefix, 0), 0u) << answer;
  EXPECT_EQ(answer.find('/', prefix.size()), answer.size() - 1) << "a folder right next to the usual one";
  struct stat info {};
  ASSERT_EQ(lstat(answer.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_EQ(info.st_uid, geteuid());
  struct stat after {};
  ASSERT_EQ(lstat(OwnFolder().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, planted.st_ino);
  EXPECT_EQ(after.st_mode, planted.st_mode) << "the planted entry is left as it was";
}

// Every click asks again while the name stays taken: the folder made for the first one serves
// them all, rather than one more folder with its own copy of the utility left behind per click.
TEST_P(TempPathRefused, LaterCallsAnswerTheSameFreshFolder) {
  if (!GetParam().plant(OwnFolder(), Scratch)) GTEST_SKIP() << "only root can give a folder to another user";

  const std::string first = Answer();
  const std::string second = Answer();

  ASSERT_FALSE(first.empty());
  EXPECT_EQ(second, first);
  EXPECT_EQ(tk::GetTempPathA(0, nullptr), first.size() + 1) << "asking for the size alone";
  EXPECT_EQ(FreshFolders(), std::vector<std::string>{first});
}

INSTANTIATE_TEST_SUITE_P(Plants, TempPathRefused,
                         ::testing::Values(RefusedFolderCase{"LinkToPrivateFolder",
                                                             [](const std::string& folder,
                                                                const ScratchFolder& scratch) {
                                                               MakeFolder(scratch / "target", 0700);
                                                               fs::create_directory_symlink(scratch / "target", folder);
                                                               return true;
                                                             }},
                                           RefusedFolderCase{"OwnedByAnotherUser",
                                                             [](const std::string& folder, const ScratchFolder&) {
                                                               MakeFolder(folder, 0700);
                                                               return GiveToAnotherUser(folder);
                                                             }},
                                           RefusedFolderCase{"WritableByOthers",
                                                             [](const std::string& folder, const ScratchFolder&) {
                                                               MakeFolder(folder, 0777);
                                                               return true;
                                                             }},
                                           RefusedFolderCase{"WritableByGroup",
                                                             [](const std::string& folder, const ScratchFolder&) {
                                                               MakeFolder(folder, 0770);
                                                               return true;
                                                             }},
                                           RefusedFolderCase{"RegularFile",
                                                             [](const std::string& folder, const ScratchFolder&) {
                                                               WriteFile(folder, "", 0700);
                                                               return true;
                                                             }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TamperCase {
  const char* name;
  // Changes the fresh folder between two calls; false when this user cannot.
  std::function<bool(const std::string& folder, const ScratchFolder& scratch)> tamper;
  bool usedAgain;
};

class TempPathFreshFolderChanged : public TempPath, public ::testing::WithParamInterface<TamperCase> {};

// The folder is remembered by its path, so it is checked again before it is used again: it may
// have been removed or replaced in the meantime.
TEST_P(TempPathFreshFolderChanged, IsUsedAgainOnlyWhileStillTheUsersPrivateFolder) {
  MakeFolder(OwnFolder(), 0770);
  const std::string first = Answer();
  ASSERT_EQ(first.rfind(OwnFolder() + "-", 0), 0u) << first;
  const std::string folder = first.substr(0, first.size() - 1);
  if (!GetParam().tamper(folder, Scratch)) GTEST_SKIP() << "only root can give a folder to another user";

  const std::string second = Answer();

  if (GetParam().usedAgain) {
    EXPECT_EQ(second, first);
  } else {
    EXPECT_NE(second, first);
    ASSERT_EQ(second.rfind(OwnFolder() + "-", 0), 0u) << second;
  }
  struct stat info {};
  ASSERT_EQ(lstat(second.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_EQ(info.st_uid, geteuid());
}

INSTANTIATE_TEST_SUITE_P(Changes, TempPathFreshFolderChanged,
                         ::testing::Values(TamperCase{"ClosedByTheUser0500",
                                                      [](const std::string& folder, const ScratchFolder&) {
                                                        fs::permissions(folder, static_cast<fs::perms>(0500));
                                                        return true;
                                                      },
                                                      true},
                                           TamperCase{"Removed",
                                                      [](const std::string& folder, const ScratchFolder&) {
                                                        fs::remove(folder);
                                                        return true;
                                                      },
                                                      false},
                                           TamperCase{"OpenedToOthers0777",
                                                      [](const std::string& folder, const ScratchFolder&) {
                                                        fs::permissions(folder, static_cast<fs::perms>(0777));
                                                        return true;
                                                      },
                                                      false},
                                           TamperCase{"GivenToAnotherUser",
                                                      [](const std::string& folder, const ScratchFolder&) {
                                                        return GiveToAnotherUser(folder);
                                                      },
                                                      false},
                                           TamperCase{"ReplacedByALink",
                                                      [](const std::string& folder, const ScratchFolder& scratch) {
                                                        fs::rename(folder, scratch / "moved");
                                                        fs::create_directory_symlink(scratch / "moved", folder);
                                                        return true;
                                                      },
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RuntimeDirCase {
  const char* name;
  // Makes the candidate XDG_RUNTIME_DIR and returns its value; empty when this user cannot.
  std::function<std::string(const ScratchFolder& scratch)> make;
  bool used;
};

class TempPathRuntimeDir : public TempPath, public ::testing::WithParamInterface<RuntimeDirCase> {};

TEST_P(TempPathRuntimeDir, IsUsedOnlyWhenNobodyElseCanWriteToIt) {
  const std::string runtimeDir = GetParam().make(Scratch);
  if (runtimeDir.empty()) GTEST_SKIP() << "no folder of another user can be had here";
  SetVariable("XDG_RUNTIME_DIR", runtimeDir);

  EXPECT_EQ(Answer(), GetParam().used ? runtimeDir + "/" : OwnFolder() + "/");
}

std::string RuntimeFolder(const ScratchFolder& scratch, unsigned mode) {
  MakeFolder(scratch / "run", mode);
  return scratch / "run";
}

std::string LinkToRuntimeFolder(const ScratchFolder& scratch, const std::string& suffix) {
  RuntimeFolder(scratch, 0700);
  fs::create_directory_symlink(scratch / "run", scratch / "link");
  return scratch / ("link" + suffix);
}

INSTANTIATE_TEST_SUITE_P(
    Candidates, TempPathRuntimeDir,
    ::testing::Values(
        RuntimeDirCase{"Private0700", [](const ScratchFolder& s) { return RuntimeFolder(s, 0700); }, true},
        RuntimeDirCase{"ReadableByGroup0750", [](const ScratchFolder& s) { return RuntimeFolder(s, 0750); }, true},
        RuntimeDirCase{"GroupWritable0770", [](const ScratchFolder& s) { return RuntimeFolder(s, 0770); }, false},
        RuntimeDirCase{"WorldWritable0703", [](const ScratchFolder& s) { return RuntimeFolder(s, 0703); }, false},
        RuntimeDirCase{"Sticky1777", [](const ScratchFolder& s) { return RuntimeFolder(s, 01777); }, false},
        RuntimeDirCase{"LinkToPrivateFolder", [](const ScratchFolder& s) { return LinkToRuntimeFolder(s, ""); }, false},
        // Without root, the root folder is one that belongs to somebody else and is closed to others.
        RuntimeDirCase{"OwnedByAnotherUser",
                       [](const ScratchFolder& s) {
                         const std::string folder = RuntimeFolder(s, 0700);
                         if (GiveToAnotherUser(folder)) return folder;
                         struct stat root {};
                         const bool rootIsForeign = lstat("/", &root) == 0 && root.st_uid != geteuid() &&
                                                    (root.st_mode & (S_IWGRP | S_IWOTH)) == 0;
                         return rootIsForeign ? std::string("/") : std::string();
                       },
                       false},
        // A "." after the link still names the link itself, not a folder it leads to.
        RuntimeDirCase{"LinkWithDot", [](const ScratchFolder& s) { return LinkToRuntimeFolder(s, "/."); }, false},
        RuntimeDirCase{"LinkWithDotAndSlashes", [](const ScratchFolder& s) { return LinkToRuntimeFolder(s, "//./"); },
                       false},
        RuntimeDirCase{"Missing", [](const ScratchFolder& s) { return s / "missing"; }, false},
        RuntimeDirCase{"Relative", [](const ScratchFolder&) { return std::string("run"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TempPath, SmallBufferGetsTheSizeNeededAndStaysUnwritten) {
  const std::string answer = Answer();
  const auto length = static_cast<unsigned>(answer.size());
  ASSERT_GT(length, 0u);

  std::string buffer(length + 1, 'x');
  EXPECT_EQ(tk::GetTempPathA(length + 1, buffer.data()), length);
  EXPECT_EQ(buffer, answer + '\0');

  std::string small(length, 'x');
  EXPECT_EQ(tk::GetTempPathA(length, small.data()), length + 1);
  EXPECT_EQ(small, std::string(length, 'x'));

  EXPECT_EQ(tk::GetTempPathA(0, nullptr), length + 1);
}

}  // namespace
