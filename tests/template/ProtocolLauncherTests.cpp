#include "template/ProtocolLauncherFixture.h"

#include "template/ProtocolLauncher.h"
#include "toolkit/qt/PlatformChoice.h"
#include "toolkit/services/SystemServicesTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using tk::testing::ElevationProbe;

namespace {

struct WordSizeCase {
  const char* name;
  bool system64Bit;
  bool program64Bit;
  const char* expectedBuild;
};

class ProtocolLauncherBuild : public ProtocolLauncher, public ::testing::WithParamInterface<WordSizeCase> {};

TEST_P(ProtocolLauncherBuild, StartsACopyOfTheSystemsBuildWithNoArgumentsInTheProgramFolder) {
  tk::testing::SetOperatingSystem64Bit(GetParam().system64Bit);
  tk::testing::SetProgram64Bit(GetParam().program64Bit);
  InstallBuilds();

  LaunchProtocolUtility();

  const auto record = WaitForRecord(Record);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->marker, GetParam().expectedBuild);
  EXPECT_EQ(record->program, Copy());
  EXPECT_TRUE(record->arguments.empty());
  EXPECT_EQ(record->folder, ProgramFolder);
  EXPECT_EQ(record->user, std::to_string(geteuid()));
  EXPECT_EQ(ReadFile(Copy()), ReadFile(ProgramFolder + "/Protocol" + GetParam().expectedBuild + ".ex_"));
}

INSTANTIATE_TEST_SUITE_P(WordSizes, ProtocolLauncherBuild,
                         ::testing::Values(WordSizeCase{"System64Program64", true, true, "64"},
                                           WordSizeCase{"System64Program32", true, false, "64"},
                                           WordSizeCase{"System32Program32", false, false, "32"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProtocolLauncher, SecondClickOverwritesTheCopy) {
  InstallBuilds();
  LaunchProtocolUtility();
  ASSERT_TRUE(WaitForRecord(Record));
  fs::remove(Record);

  InstallBuilds(" updated");
  LaunchProtocolUtility();

  const auto record = WaitForRecord(Record);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->marker, "64 updated");
  EXPECT_EQ(ReadFile(Copy()), ReadFile(ProgramFolder + "/Protocol64.ex_"));
}

// The copy is left a moment to settle before it is started.
TEST_F(ProtocolLauncher, PausesBetweenCopyingAndStarting) {
  InstallBuilds();

  LaunchProtocolUtility();

  ASSERT_TRUE(WaitForRecord(Record));
  ASSERT_EQ(Pauses.size(), 1u);
  EXPECT_EQ(Pauses[0].milliseconds, 100u);
  EXPECT_TRUE(Pauses[0].copyInPlace);
}

TEST_F(ProtocolLauncher, MissingBuildWithoutEarlierCopyStartsNothing) {
  StartWatch watch;

  EXPECT_NO_THROW(LaunchProtocolUtility());

  EXPECT_FALSE(fs::exists(fs::symlink_status(Copy())));
  EXPECT_TRUE(watch.NothingStarted(Record));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("not installed"), std::string::npos) << Boxes()[0];
  EXPECT_NE(Boxes()[0].find(ProgramFolder + "/Protocol64.ex_"), std::string::npos) << Boxes()[0];
}

TEST_F(ProtocolLauncher, MissingBuildStartsTheEarlierCopy) {
  MakeFolder(PrivateFolder(), 0700);
  WriteFakeProgram(Copy(), "earlier", Record);

  LaunchProtocolUtility();

  const auto record = WaitForRecord(Record);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->marker, "earlier");
}

TEST_F(ProtocolLauncher, LinkPlantedAtTheDestinationIsNotFollowed) {
  InstallBuilds();
  const std::string victim = Scratch / "victim";
  WriteFile(victim, "left alone", 0644);
  MakeFolder(PrivateFolder(), 0700);
  fs::create_symlink(victim, Copy());

  LaunchProtocolUtility();

  const auto record = WaitForRecord(Record);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->marker, "64");
  EXPECT_EQ(ReadFile(victim), "left alone");
  EXPECT_EQ(ModeOf(victim), 0644u);
  EXPECT_FALSE(IsSymbolicLink(Copy()));
}

TEST_F(ProtocolLauncher, ShellCharactersInFoldersAreTakenLiterally) {
  UseProgramFolder(Scratch / "program $HOME ;touch hit; 'q' \"d\" `id` & | end");
  const std::string runtimeFolder = Scratch / "run $(id) ; & | ' \" `touch hit` dir";
  MakeFolder(runtimeFolder, 0700);
  SetVariable("XDG_RUNTIME_DIR", runtimeFolder);
  InstallBuilds();

  LaunchProtocolUtility();

  const auto record = WaitForRecord(Record);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->marker, "64");
  EXPECT_EQ(record->program, runtimeFolder + "/Protocol.exe");
  EXPECT_EQ(record->folder, ProgramFolder);
  EXPECT_TRUE(record->arguments.empty());
}

TEST_F(ProtocolLauncher, NonRootUserStartsTheCopyThroughPkexecWithoutArguments) {
  const std::string pkexec = Scratch / "pkexec";
  const std::string pkexecRecord = Scratch / "pkexec.record";
  WriteFakeProgram(pkexec, "pkexec", pkexecRecord);
  tk::testing::SetElevationProbe(ElevationProbe{false, pkexec});
  InstallBuilds();

  LaunchProtocolUtility();

  const auto record = WaitForRecord(pkexecRecord);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->arguments, std::vector<std::string>{Copy()});
  EXPECT_EQ(record->folder, ProgramFolder);
  EXPECT_FALSE(fs::exists(Record));
}

// The program picks X for its own windows when the user picked no platform; Qt reads that
// choice while it starts. The utility started later is no window of ours: it gets the
// user's own setting, whatever it was.
TEST_F(ProtocolLauncher, UtilityInheritsTheUsersPlatformNotTheProgramsChoice) {
  const struct {
    const char* What;
    std::optional<std::string> UserSetting;
    const char* WhileQtStarts;
  } cases[] = {
      {"no setting", std::nullopt, "xcb"},
      {"an empty setting", "", "xcb"},
      {"the user's Wayland", "wayland", "wayland"},
  };
  SetVariable("DISPLAY", ":0");
  SetVariable("WAYLAND_DISPLAY", std::nullopt);
  InstallBuilds();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    SetVariable("QT_QPA_PLATFORM", c.UserSetting);
    const char* argv[] = {"lumet-s4-setup", nullptr};
    {
      const tk::TPlatformChoice qtStarts(1, argv);
      const char* seen = std::getenv("QT_QPA_PLATFORM");
      EXPECT_STREQ(seen ? seen : "(unset)", c.WhileQtStarts);
    }

    LaunchProtocolUtility();

    const auto record = WaitForRecord(Record);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->platform, c.UserSetting);
    fs::remove(Record);
  }
}

// The private folder's name is taken by a link: a planted copy behind it must neither run nor
// be replaced; the build runs from a fresh folder instead.
TEST_F(ProtocolLauncher, RefusedTemporaryFolderIsPassedOver) {
  InstallBuilds();
  const std::string elsewhere = Scratch / "elsewhere";
  MakeFolder(elsewhere, 0700);
  WriteFakeProgram(elsewhere + "/Protocol.exe", "planted", Record);
  fs::create_directory_symlink(elsewhere, PrivateFolder());

  LaunchProtocolUtility();

  const auto record = WaitForRecord(Record);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->marker, "64");
  EXPECT_EQ(record->program.rfind(PrivateFolder() + "-", 0), 0u) << record->program;
  EXPECT_NE(ReadFile(elsewhere + "/Protocol.exe").find("planted"), std::string::npos);
}

// Without a folder of its own the build's name would be relative to the current folder.
TEST_F(ProtocolLauncher, UnknownProgramFolderSkipsCopyAndStart) {
  InstallBuilds();
  fs::current_path(ProgramFolder);
  tk::testing::SetExecutableFileName("lumet-s4-setup");
  StartWatch watch;

  LaunchProtocolUtility();

  EXPECT_FALSE(fs::exists(Copy()));
  EXPECT_TRUE(watch.NothingStarted(Record));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("folder of this program"), std::string::npos) << Boxes()[0];
}

struct FolderLengthCase {
  const char* name;
  size_t answerLength;  // with the trailing "/"
  bool started;
};

class ProtocolLauncherFolderLength : public ProtocolLauncher, public ::testing::WithParamInterface<FolderLengthCase> {};

// The system's answer has to fit a 260-character buffer with its terminating NUL.
TEST_P(ProtocolLauncherFolderLength, StartsOnlyWhenTheFolderFitsTheBuffer) {
  const size_t folderLength = GetParam().answerLength - 1;
  const size_t fill = folderLength - Scratch.Path().size() - 2;  // two "/" joining three parts
  ASSERT_GT(fill, 20u);
  const std::string runtimeFolder = Scratch / (std::string(fill / 2, 'a') + "/" + std::string(fill - fill / 2, 'b'));
  ASSERT_EQ(runtimeFolder.size(), folderLength);
  MakeFolder(runtimeFolder, 0700);
  SetVariable("XDG_RUNTIME_DIR", runtimeFolder);
  InstallBuilds();
  StartWatch watch;

  LaunchProtocolUtility();

  if (GetParam().started) {
    const auto record = WaitForRecord(Record);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->program, runtimeFolder + "/Protocol.exe");
  } else {
    EXPECT_TRUE(watch.NothingStarted(Record));
    EXPECT_FALSE(fs::exists(runtimeFolder + "/Protocol.exe"));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("no private temporary folder"), std::string::npos) << Boxes()[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, ProtocolLauncherFolderLength,
                         ::testing::Values(FolderLengthCase{"Fits259", 259, true},
                                           FolderLengthCase{"TooLong260", 260, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The folder the launcher copies into, on the same scratch temporary folders as the clicks. Its
// suite shares the name of the toolkit's temporary folder tests: a fault there is sought in both.
class TempPath : public ProtocolLauncher {};

// The delimiter is added once, whatever the variable ends with.
TEST_F(TempPath, FolderEndsInExactlyOneDelimiter) {
  const std::string runtimeDir = Scratch / "run";
  MakeFolder(runtimeDir, 0700);
  for (const std::string& value : {runtimeDir, runtimeDir + "/", runtimeDir + "//"}) {
    SetVariable("XDG_RUNTIME_DIR", value);
    EXPECT_EQ(TempFolderPath(), runtimeDir + "/") << "XDG_RUNTIME_DIR=" << value;
  }
  SetVariable("XDG_RUNTIME_DIR", std::nullopt);
  SetVariable("TMPDIR", TempBase + "/");
  EXPECT_EQ(TempFolderPath(), PrivateFolder() + "/");
}

}  // namespace
