// The launcher against another local user who shares the temporary folder, and against a build
// shipped without its executable bit. The two-user cases need root to take scratch user ids.
#include "TestSupport.h"

#include "template/ProtocolLauncher.h"
#include "toolkit/services/Dialogs.h"
#include "toolkit/services/SystemServicesTesting.h"
#include "toolkit/windowing/Testing.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using tk::testing::ElevationProbe;

namespace {

// Scratch user ids; a process needs no account to take them.
constexpr uid_t LauncherUser = 61001;
constexpr uid_t OtherUser = 61002;

// Runs `work` in a child process as `user` and answers the child's process id. The child ends
// with work's result, or 126 when it could not become the user.
pid_t StartAs(uid_t user, const std::function<int()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    const bool switched =
        setgroups(0, nullptr) == 0 && setresgid(user, user, user) == 0 && setresuid(user, user, user) == 0;
    _exit(switched ? work() : 126);
  }
  return child;
}

int ExitCode(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class LauncherHardening : public ::testing::Test {
 protected:
  void SetUp() override {
    // Other users must reach the builds and the record folder.
    fs::permissions(Scratch.Path(), static_cast<fs::perms>(0755));
    MakeFolder(ProgramFolder, 0755);
    MakeFolder(Records, 0777);
    SetVariable("XDG_RUNTIME_DIR", std::nullopt);
    tk::testing::SetExecutableFileName(ProgramFolder + "/lumet-s4-setup");
    tk::testing::SetOperatingSystem64Bit(true);
    // An administrator: the build starts without pkexec.
    tk::testing::SetElevationProbe(ElevationProbe{true, Scratch / "no-pkexec"});
    // A refused build is reported in a box, which the launcher user's process answers.
    tk::testing::SetMessageBoxResponder([](const tk::testing::TMessageBoxRequest&) { return tk::IDOK; });
  }

  // Runs the launcher as the launcher user, to its end.
  void LaunchAsLauncherUser() {
    const pid_t launcher = StartAs(LauncherUser, [] {
      LaunchProtocolUtility();
      return 0;
    });
    EXPECT_EQ(ExitCode(launcher), 0);
  }

  // The launch started the build, as the launcher user.
  void ExpectBuildStartedAsLauncherUser() {
    const auto record = WaitForRecord(Record);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->marker, "build");
    EXPECT_EQ(record->user, std::to_string(LauncherUser));
  }

  void InstallBuild(unsigned mode) {
    const std::string build = ProgramFolder + "/Protocol64.ex_";
    WriteFakeProgram(build, "build", Record);
    fs::permissions(build, static_cast<fs::perms>(mode));
  }

  ScratchFolder Scratch;
  CurrentFolderGuard CurrentFolder{Scratch.Path()};
  EnvironmentGuard Environment;
  SeamGuard Seams;
  std::string ProgramFolder = Scratch / "program";
  std::string Records = Scratch / "records";
  std::string Record = Records + "/launch.record";
};

// These builds are never run in place, so an installer may well ship them without the bit.
TEST_F(LauncherHardening, BuildShippedWithoutExecutableBitStarts) {
  MakeFolder(Scratch / "tmp", 0755);
  SetVariable("TMPDIR", Scratch / "tmp");
  InstallBuild(0644);

  LaunchProtocolUtility();

  const auto record = WaitForRecord(Record);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->marker, "build");
}

// The other user puts a program of its own at `target`, as it may wherever it can write to the
// folder: written beside it and renamed over whatever was there.
bool RenamedOverByAnotherUser(const std::string& target, const std::string& record) {
  const pid_t other = StartAs(OtherUser, [&] {
    try {
      WriteFakeProgram(target + ".other", "other user", record);
      return rename((target + ".other").c_str(), target.c_str()) == 0 ? 0 : 1;
    } catch (...) {
      return 2;
    }
  });
  return ExitCode(other) == 0;
}

struct BuildPlaceCase {
  const char* name;
  // Installs the build at `build` in the program folder, itself or as a link into `elsewhere`
  // (not made yet), and lets the other user do what it can; false when that failed.
  std::function<bool(const std::string& build, const std::string& elsewhere, const std::string& record)> install;
  bool launches;  // false: the build is refused, so there is no copy and nothing starts
};

class LauncherBuildPlace : public LauncherHardening, public ::testing::WithParamInterface<BuildPlaceCase> {};

// The copy is started with administrator rights, so a build that another user could swap would
// run that user's program as root.
TEST_P(LauncherBuildPlace, CopiesAndStartsOnlyABuildNoOtherUserCanSwap) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can run the launcher and the other user as scratch users";
  MakeFolder(Scratch / "tmp", 01777);
  SetVariable("TMPDIR", Scratch / "tmp");
  const std::string build = ProgramFolder + "/Protocol64.ex_";
  ASSERT_TRUE(GetParam().install(build, Scratch / "elsewhere", Record));
  const std::string copy = Scratch / ("tmp/lumet-s4-setup-" + std::to_string(LauncherUser) + "/Protocol.exe");
  StartWatch watch;

  LaunchAsLauncherUser();
  if (GetParam().launches) {
    ExpectBuildStartedAsLauncherUser();
    EXPECT_EQ(ReadFile(copy), ReadFile(build));
  } else {
    EXPECT_TRUE(watch.NothingStarted(Record));
    EXPECT_FALSE(fs::exists(fs::symlink_status(copy))) << "the build reached the private folder";
  }
}

bool LinkedInto(const std::string& build, const std::string& elsewhere, unsigned folderMode,
                const std::string& record) {
  MakeFolder(elsewhere, folderMode);
  WriteFakeProgram(elsewhere + "/Protocol64.ex_", "build", record);
  fs::create_symlink(elsewhere + "/Protocol64.ex_", build);
  return true;
}

INSTANTIATE_TEST_SUITE_P(
    Places, LauncherBuildPlace,
    ::testing::Values(
        BuildPlaceCase{"RootsOwnInstall",
                       [](const std::string& build, const std::string&, const std::string& record) {
                         WriteFakeProgram(build, "build", record);
                         return true;
                       },
                       true},
        BuildPlaceCase{"LinkIntoAClosedFolder",
                       [](const std::string& build, const std::string& elsewhere, const std::string& record) {
                         return LinkedInto(build, elsewhere, 0755, record);
                       },
                       true},
        BuildPlaceCase{"ProgramFolderWritableByAll",
                       [](const std::string& build, const std::string&, const std::string& record) {
                         fs::permissions(fs::path(build).parent_path(), static_cast<fs::perms>(0777));
                         WriteFakeProgram(build, "build", record);
                         return RenamedOverByAnotherUser(build, record);
                       },
                       false},
        BuildPlaceCase{"LinkIntoAFolderWritableByAll",
                       [](const std::string& build, const std::string& elsewhere, const std::string& record) {
                         return LinkedInto(build, elsewhere, 0777, record) &&
                                RenamedOverByAnotherUser(elsewhere + "/Protocol64.ex_", record);
                       },
                       false},
        // Its owner may rewrite it in place at any time.
        BuildPlaceCase{"BuildOfAnotherUser",
                       [](const std::string& build, const std::string&, const std::string& record) {
                         WriteFakeProgram(build, "build", record);
                         return lchown(build.c_str(), OtherUser, OtherUser) == 0;
                       },
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

// The other user watches the shared folder. Once the launcher's private folder shows up, it
// waits into the launcher's pause before the start, then renames that folder away and puts its
// own, holding its own Protocol.exe, in its place.
int SwapPrivateFolder(const std::string& shared, const std::string& record) {
  try {
    const std::string own = shared + "/own";
    MakeFolder(own, 0755);
    WriteFakeProgram(own + "/Protocol.exe", "other user", record);
    const std::string launchers = shared + "/lumet-s4-setup-" + std::to_string(LauncherUser);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    struct stat info {};
    while (lstat(launchers.c_str(), &info) != 0) {
      if (std::chrono::steady_clock::now() > deadline) return 2;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const bool swapped =
        rename(launchers.c_str(), (shared + "/moved").c_str()) == 0 && rename(own.c_str(), launchers.c_str()) == 0;
    return swapped ? 0 : 1;
  } catch (...) {
    return 3;
  }
}

struct SharedFolderCase {
  const char* name;
  unsigned mode;
  bool launches;  // false: the folder is refused, so nothing starts at all
};

class LauncherSharedTemp : public LauncherHardening, public ::testing::WithParamInterface<SharedFolderCase> {};

TEST_P(LauncherSharedTemp, AnotherUserCannotSwapThePrivateFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can run the launcher and the other user as scratch users";
  const std::string shared = Scratch / "shared";
  MakeFolder(shared, GetParam().mode);
  SetVariable("TMPDIR", shared);
  InstallBuild(0755);

  const pid_t other = StartAs(OtherUser, [&] { return SwapPrivateFolder(shared, Record); });
  LaunchAsLauncherUser();
  if (GetParam().launches) {
    ExpectBuildStartedAsLauncherUser();
    EXPECT_EQ(ExitCode(other), 1) << "the other user's renaming should have failed";
  } else {
    kill(other, SIGKILL);
    ExitCode(other);
    const auto record = WaitForRecord(Record, std::chrono::milliseconds(500));
    EXPECT_EQ(record ? record->marker : std::string("nothing"), "nothing") << "what the launch started";
  }
}

INSTANTIATE_TEST_SUITE_P(SharedFolders, LauncherSharedTemp,
                         ::testing::Values(SharedFolderCase{"WritableByAll0777", 0777, false},
                                           SharedFolderCase{"Sticky1777", 01777, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
