#include "TestSupport.h"

#include "toolkit/services/SystemServices.h"
#include "toolkit/services/SystemServicesTesting.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using tk::testing::ElevationProbe;

namespace {

class ShellExecute : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeFolder(Folder, 0755);
    WriteFakeProgram(Program, "program", Record);
    WriteFakeProgram(Pkexec, "pkexec", PkexecRecord);
    tk::testing::SetElevationProbe(ElevationProbe{false, Scratch / "no-pkexec"});
  }

  std::intptr_t Start(const char* verb, const char* parameters = nullptr) {
    return tk::ShellExecuteA(0, verb, Program.c_str(), parameters, Folder.c_str(), tk::SW_SHOWNORMAL);
  }

  ScratchFolder Scratch;
  CurrentFolderGuard CurrentFolder{Scratch.Path()};
  SeamGuard Seams;
  std::string Folder = Scratch / "work folder";
  std::string Program = Scratch / "program";
  std::string Record = Scratch / "program.record";
  std::string Pkexec = Scratch / "pkexec";
  std::string PkexecRecord = Scratch / "pkexec.record";
};

struct ElevationCase {
  const char* name;
  const char* verb;
  bool isRoot;
  bool pkexecInstalled;
  bool throughPkexec;
};

class ShellExecuteElevation : public ShellExecute, public ::testing::WithParamInterface<ElevationCase> {};

TEST_P(ShellExecuteElevation, StartsThroughPkexecOnlyForRunasByANonRootUserWithPkexec) {
  const ElevationCase& c = GetParam();
  tk::testing::SetElevationProbe(ElevationProbe{c.isRoot, c.pkexecInstalled ? Pkexec : Scratch / "no-pkexec"});

  EXPECT_GT(Start(c.verb), 32);

  if (c.throughPkexec) {
    const auto record = WaitForRecord(PkexecRecord);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->arguments, std::vector<std::string>{Program});
    EXPECT_EQ(record->folder, Folder);
    EXPECT_FALSE(fs::exists(Record));
  } else {
    const auto record = WaitForRecord(Record);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->program, Program);
    EXPECT_EQ(record->folder, Folder);
    EXPECT_FALSE(fs::exists(PkexecRecord));
  }
}

INSTANTIATE_TEST_SUITE_P(Decisions, ShellExecuteElevation,
                         ::testing::Values(ElevationCase{"RunasAsRoot", "runas", true, true, false},
                                           ElevationCase{"RunasWithPkexec", "runas", false, true, true},
                                           ElevationCase{"RunasInAnyCase", "RunAs", false, true, true},
                                           ElevationCase{"RunasWithoutPkexec", "runas", false, false, false},
                                           ElevationCase{"Open", "open", false, true, false},
                                           ElevationCase{"DefaultVerb", nullptr, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ParametersCase {
  const char* name;
  const char* parameters;
  std::vector<std::string> arguments;
};

class ShellExecuteParameters : public ShellExecute, public ::testing::WithParamInterface<ParametersCase> {};

TEST_P(ShellExecuteParameters, ReachTheProgramAsOneLiteralArgument) {
  EXPECT_GT(Start("open", GetParam().parameters), 32);

  const auto record = WaitForRecord(Record);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->arguments, GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, ShellExecuteParameters,
    ::testing::Values(ParametersCase{"None", nullptr, {}}, ParametersCase{"Empty", "", {}},
                      ParametersCase{"ShellCharacters", "-x $HOME; `id` | 'a b'", {"-x $HOME; `id` | 'a b'"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellExecute, WithoutFolderTheProgramStartsInTheCurrentOne) {
  fs::current_path(Folder);
  const std::intptr_t result = tk::ShellExecuteA(0, "open", Program.c_str(), nullptr, nullptr, tk::SW_SHOWNORMAL);

  EXPECT_GT(result, 32);
  const auto record = WaitForRecord(Record);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->folder, Folder);
}

// Signals the caller holds back (as a thread waiting for them with sigwait does) must reach the
// program: it could not be stopped with SIGTERM otherwise.
TEST_F(ShellExecute, ProgramStartsWithNoSignalBlocked) {
  WriteFile(Program,
            "#!/bin/sh\n"
            "printf 'marker=%s\\n' \"$(sed -n 's/^SigBlk:[[:space:]]*//p' /proc/$$/status)\" > '" +
                Record + ".part' && mv '" + Record + ".part' '" + Record + "'\n",
            0755);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGTERM);
  sigaddset(&blocked, SIGUSR1);
  sigset_t previous;
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &blocked, &previous), 0);
  const std::intptr_t result = Start("open");
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);

  EXPECT_GT(result, 32);
  const auto record = WaitForRecord(Record);
  ASSERT_TRUE(record);
  ASSERT_FALSE(record->marker.empty()) << "no signal mask was read";
  const unsigned long long mask = std::stoull(record->marker, nullptr, 16);
  EXPECT_EQ(mask & (1ull << (SIGTERM - 1)), 0u) << "SIGTERM stays blocked: " << record->marker;
  EXPECT_EQ(mask & (1ull << (SIGUSR1 - 1)), 0u) << "SIGUSR1 stays blocked: " << record->marker;
}

TEST_F(ShellExecute, ReturnsAtOnceAndLeavesNoChildBehind) {
  Gate gate(Scratch / "gate");
  WriteFakeProgram(Program, "held", Record, gate.Path());

  EXPECT_GT(Start("open"), 32);

  EXPECT_FALSE(fs::exists(Record)) << "returned only after the program had finished";
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  gate.Release();
  EXPECT_TRUE(WaitForRecord(Record));
}

struct FailureCase {
  const char* name;
  const char* verb;
  const char* file;  // in the scratch folder, which is the current folder
  bool fileGivenRelative;
  const char* directory;
  std::intptr_t error;
};

class ShellExecuteFailure : public ShellExecute, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ShellExecuteFailure, ReportsTheErrorAndStartsNothing) {
  const FailureCase& c = GetParam();
  WriteFile(Scratch / "data", "#!/bin/sh\ntouch '" + Record + "'\n", 0644);
  WriteFile(Scratch / "unknown format", std::string("\x01\x02\x03\x04 touch '") + Record + "'\n", 0755);
  const std::string file = c.fileGivenRelative ? std::string(c.file) : Scratch / c.file;
  const std::string directory = Scratch / c.directory;
  StartWatch watch;

  const std::intptr_t result =
      tk::ShellExecuteA(0, c.verb, file.c_str(), nullptr, directory.c_str(), tk::SW_SHOWNORMAL);

  EXPECT_EQ(result, c.error);
  EXPECT_TRUE(watch.NothingStarted(Record));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ShellExecuteFailure,
    ::testing::Values(FailureCase{"UnknownVerb", "print", "program", false, "work folder", tk::SE_ERR_NOASSOC},
                      FailureCase{"MissingFile", "open", "missing", false, "work folder", tk::SE_ERR_FNF},
                      FailureCase{"RelativeFile", "open", "program", true, "work folder", tk::SE_ERR_FNF},
                      FailureCase{"MissingFolder", "open", "program", false, "missing", tk::SE_ERR_PNF},
                      FailureCase{"NotAProgram", "open", "data", false, "work folder", tk::SE_ERR_ACCESSDENIED},
                      FailureCase{"UnknownFormat", "open", "unknown format", false, "work folder",
                                  tk::ERROR_BAD_FORMAT}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
