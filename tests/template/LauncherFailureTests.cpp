// What the user is told when the protocol utility does not start or ends badly: pkexec's own
// statuses, the utility's, a missing pkexec; and the installed build started where it is.
#include "template/ProtocolLauncherFixture.h"

#include "template/ProtocolLauncher.h"
#include "template/ProtocolMessages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

using tk::testing::ElevationProbe;

namespace {

constexpr int EndTimeoutMs = 10000;

// A program that records its arguments, one a line, and ends with the given status. The record
// is renamed into place whole, so it never shows half written.
void WriteEndingProgram(const std::string& path, int exitStatus, const std::string& recordPath) {
  WriteFile(path,
            "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"" + recordPath + ".part\"\nmv \"" + recordPath + ".part\" \"" +
                recordPath + "\"\nexit " + std::to_string(exitStatus) + "\n",
            0755);
}

class LauncherFailure : public ProtocolLauncher {
 protected:
  bool WaitForBox() {
    return tk::testing::RunUntil([this] { return !Boxes().empty(); }, EndTimeoutMs);
  }

  std::string Pkexec = Scratch / "pkexec";
  std::string PkexecRecord = Scratch / "pkexec.record";
};

struct EndCase {
  const char* what;
  bool throughPkexec;  // else the user is an administrator and the build runs directly
  int exitStatus;
  std::string expectedBox;
};

// The same status means something else from pkexec than from the utility itself.
TEST_F(LauncherFailure, EndWithAnErrorIsReportedByWhatItMeans) {
  const EndCase cases[] = {
      {"pkexec: the authentication was dismissed", true, 126, ProtocolMessages::AuthenticationDismissed()},
      {"pkexec: not authorized or failed", true, 127, ProtocolMessages::NotAuthorized()},
      {"pkexec passes on the utility's failure", true, 3, ProtocolMessages::EndedWithError(3)},
      {"the utility's own 127, without pkexec", false, 127, ProtocolMessages::EndedWithError(127)},
      {"the utility's own 126, without pkexec", false, 126, ProtocolMessages::EndedWithError(126)},
      {"the utility's failure, without pkexec", false, 1, ProtocolMessages::EndedWithError(1)},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    tk::testing::ClearMessageBoxRequests();
    const std::string& record = c.throughPkexec ? PkexecRecord : Record;
    fs::remove(record);
    WriteEndingProgram(ProgramFolder + "/Protocol64.ex_", c.throughPkexec ? 0 : c.exitStatus, Record);
    if (c.throughPkexec) WriteEndingProgram(Pkexec, c.exitStatus, PkexecRecord);
    tk::testing::SetElevationProbe(ElevationProbe{!c.throughPkexec, Pkexec});

    LaunchProtocolUtility();

    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(Boxes(), std::vector<std::string>{c.expectedBox});
    EXPECT_TRUE(fs::exists(record));
    EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Caption, ProtocolMessages::Caption());
    EXPECT_EQ(tk::testing::MessageBoxRequests()[0].Flags,
              tk::MB_OK | tk::MB_ICONERROR | tk::MB_SETFOREGROUND | tk::MB_TOPMOST);
  }
}

// A utility that ends well is followed by nothing; the next one's failure is the only box.
TEST_F(LauncherFailure, SuccessfulEndShowsNothing) {
  WriteEndingProgram(ProgramFolder + "/Protocol64.ex_", 0, Record);
  LaunchProtocolUtility();
  ASSERT_TRUE(WaitForRecord(Record));

  WriteEndingProgram(ProgramFolder + "/Protocol64.ex_", 9, Record);
  LaunchProtocolUtility();

  ASSERT_TRUE(WaitForBox());
  tk::testing::ProcessPendingEvents();
  EXPECT_EQ(Boxes(), std::vector<std::string>{ProtocolMessages::EndedWithError(9)});
}

// Started as the user, the utility could change nothing: it is not started at all.
TEST_F(LauncherFailure, WithoutPkexecNothingStartsAndTheBoxSaysWhy) {
  InstallBuilds();
  tk::testing::SetElevationProbe(ElevationProbe{false, Scratch / "no-pkexec"});
  StartWatch watch;

  LaunchProtocolUtility();

  EXPECT_TRUE(watch.NothingStarted(Record));
  EXPECT_FALSE(fs::exists(Copy()));
  EXPECT_EQ(Boxes(), std::vector<std::string>{ProtocolMessages::NoPkexec()});
}

// pkexec finds the action of the shipped policy only by the installed path, so an installed
// build is started there. (The builds of the other tests lie under the shared temporary folder,
// which others may write to: they are copied.)
TEST_F(LauncherFailure, InstalledBuildStartsInPlaceThroughPkexec) {
  const SystemFolder installed;
  if (installed.Path().empty()) GTEST_SKIP() << "only root can make a folder that only root can change";
  UseProgramFolder(installed.Path());
  InstallBuilds();
  WriteEndingProgram(Pkexec, 0, PkexecRecord);
  tk::testing::SetElevationProbe(ElevationProbe{false, Pkexec});

  LaunchProtocolUtility();

  ASSERT_TRUE(WaitForRecord(PkexecRecord));
  EXPECT_EQ(ReadFile(PkexecRecord), installed.Path() + "/Protocol64.ex_\n");
  EXPECT_FALSE(fs::exists(Copy()));
  EXPECT_TRUE(Pauses.empty());
}

// Installed without its executable bits, the build cannot run where it is; the box names it.
TEST_F(LauncherFailure, InstalledBuildThatMayNotRunIsReported) {
  const SystemFolder installed;
  if (installed.Path().empty()) GTEST_SKIP() << "only root can make a folder that only root can change";
  UseProgramFolder(installed.Path());
  InstallBuilds();
  fs::permissions(installed / "Protocol64.ex_", static_cast<fs::perms>(0644));
  StartWatch watch;

  LaunchProtocolUtility();

  EXPECT_TRUE(watch.NothingStarted(Record));
  EXPECT_EQ(Boxes(), std::vector<std::string>{ProtocolMessages::Refused(installed / "Protocol64.ex_")});
}

}  // namespace
