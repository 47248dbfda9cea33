// Implemented: ShellExecuteA for programs: verbs null/"open" (start as the user) and "runas"
//   (through pkexec at its fixed system path when the user is not root and it is installed,
//   else directly); no shell is involved, the working folder is set, the parameters are one
//   argument; returns once the program runs, never waits for it and leaves no zombie. "runas"
//   starts only a program that nobody but the user and root can change or swap through a
//   folder or link on its path (SE_ERR_ACCESSDENIED otherwise): pkexec and exec take a path,
//   which is looked up again when the program starts, so the path itself must be safe.
//   ShellExecuteWatched: the same start, with the program as this process's child, waited for
//   on a thread of its own, its end handed to the message loop. ElevationRoute answers the
//   "runas" decision; IsSystemFile the same walk with root as the only owner allowed.
// Missing: file associations and other verbs (SE_ERR_NOASSOC); relative file names, which
//   would be searched for (SE_ERR_FNF); splitting of the parameters into several arguments;
//   the owner window and the show command; pkexec itself picks the elevated program's
//   working folder.
#include "toolkit/base/SameText.h"
#include "toolkit/services/LoopCall.h"
#include "toolkit/services/SystemServices.h"
#include "toolkit/services/SystemServicesTesting.h"

#include "toolkit/posix/FileDescriptor.h"
#include "toolkit/posix/TrustedPath.h"

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tk {

namespace {

using posix::FileDescriptor;

// Any result above 32 means the program runs; the value itself carries nothing.
constexpr std::intptr_t Started = 33;

std::optional<testing::ElevationProbe> elevationProbeOverride;

testing::ElevationProbe CurrentElevation() {
  if (elevationProbeOverride) return *elevationProbeOverride;
  return {geteuid() == 0, "/usr/bin/pkexec"};
}

bool OnlyUserOrRootCanSwap(const char* file) {
  const FileDescriptor program = posix::OpenTrustedPath(file, posix::FinalLink::Follow);
  struct stat info {};
  return program.IsOpen() && fstat(program.Get(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> CommandLine(bool elevate, const char* file, const char* parameters) {
  std::vector<std::string> arguments;
  if (elevate && ElevationRoute() == TElevation::ThroughPkexec) arguments.push_back(CurrentElevation().pkexecPath);
  arguments.emplace_back(file);
  if (parameters != nullptr && parameters[0] != '\0') arguments.emplace_back(parameters);
  return arguments;
}

// What the started process sends back through the pipe when it cannot run the program.
struct StartFailure {
  bool changingFolder;
  int error;
};

std::intptr_t ErrorCode(const StartFailure& failure) {
  if (failure.changingFolder) return SE_ERR_PNF;
  switch (failure.error) {
    case ENOENT:
    case ENOTDIR:
      return SE_ERR_FNF;
    case EACCES:
    case EPERM:
      return SE_ERR_ACCESSDENIED;
    case ENOMEM:
    case EAGAIN:
      return SE_ERR_OOM;
    default:
      return ERROR_BAD_FORMAT;
  }
}

// Runs in the forked children, where only async-signal-safe calls are allowed.
[[noreturn]] void Fail(int reportFd, bool changingFolder) {
  const StartFailure failure{changingFolder, errno};
  [[maybe_unused]] const ssize_t sent = write(reportFd, &failure, sizeof failure);
  _exit(127);
}

[[noreturn]] void RunProgram(char* const* argv, const char* directory, int reportFd) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (directory != nullptr && chdir(directory) != 0) Fail(reportFd, true);
  execv(argv[0], argv);
  Fail(reportFd, false);
}

int WaitForEnd(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The report pipe closes on a successful exec.
std::intptr_t ReadStartReport(const FileDescriptor& reportReader) {
  StartFailure failure{};
  ssize_t got;
  while ((got = read(reportReader.Get(), &failure, sizeof failure)) < 0 && errno == EINTR) {
  }
  if (got == 0) return Started;
  return got == sizeof failure ? ErrorCode(failure) : SE_ERR_OOM;
}

// The program runs by now: when no thread can be made to wait for it, it is left running and
// its end goes unreported, rather than the start being reported as failed.
void WatchEnd(pid_t program, ProgramEndHandler onEnd) noexcept {
  try {
    std::thread([program, onEnd = std::move(onEnd)]() mutable {
      const int exitStatus = WaitForEnd(program);
      if (exitStatus < 0) return;
      CallFromMessageLoop([onEnd = std::move(onEnd), exitStatus] { onEnd(exitStatus); });
    }).detach();
  } catch (...) {
  }
}

// Without a handler, a double fork: the program becomes the child of init, so nobody has to
// reap it; the intermediate child is reaped here at once. With one, the program is the child,
// reaped by the thread that waits for its end.
std::intptr_t StartProgram(const std::vector<std::string>& arguments, const char* directory, ProgramEndHandler onEnd) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return SE_ERR_OOM;
  FileDescriptor reportReader(pipeEnds[0]);
  FileDescriptor reportWriter(pipeEnds[1]);

  const bool watched = static_cast<bool>(onEnd);
  const pid_t child = fork();
  if (child < 0) return SE_ERR_OOM;
  if (child == 0) {
    if (!watched) {
      const pid_t program = fork();
      if (program < 0) Fail(reportWriter.Get(), false);
      if (program > 0) _exit(0);
    }
    RunProgram(argv.data(), directory, reportWriter.Get());
  }
  reportWriter.Close();
  const std::intptr_t result = ReadStartReport(reportReader);
  if (watched && result > 32) {
    WatchEnd(child, std::move(onEnd));
  } else {
    WaitForEnd(child);
  }
  return result;
}

std::intptr_t Start(const char* verb, const char* file, const char* parameters, const char* directory,
                    ProgramEndHandler onEnd) {
  const std::string_view action = verb != nullptr ? verb : "";
  const bool elevate = SameText(action, "runas");
  if (!elevate && !action.empty() && !SameText(action, "open")) return SE_ERR_NOASSOC;
  // Only an absolute name is run, so no search path or folder decides which file it is,
  // and pkexec gets the same file as a direct start would.
  if (file == nullptr || file[0] != '/' || access(file, F_OK) != 0) return SE_ERR_FNF;
  if (elevate && !OnlyUserOrRootCanSwap(file)) return SE_ERR_ACCESSDENIED;
  const char* folder = directory != nullptr && directory[0] != '\0' ? directory : nullptr;
  return StartProgram(CommandLine(elevate, file, parameters), folder, std::move(onEnd));
}

}  // namespace

TElevation ElevationRoute() noexcept {
  try {
    const testing::ElevationProbe probe = CurrentElevation();
    if (probe.isRoot) return TElevation::AlreadyAdministrator;
    if (!probe.pkexecPath.empty() && access(probe.pkexecPath.c_str(), X_OK) == 0) return TElevation::ThroughPkexec;
    return TElevation::Unavailable;
  } catch (...) {
    return TElevation::Unavailable;
  }
}

bool IsSystemFile(const char* file) noexcept {
  try {
    return file != nullptr &&
           posix::OpenTrustedPath(file, posix::FinalLink::Follow, posix::PathOwners::RootOnly).IsOpen();
  } catch (...) {
    return false;
  }
}

std::intptr_t ShellExecuteA(std::uintptr_t, const char* verb, const char* file, const char* parameters,
                            const char* directory, int) noexcept {
  try {
    return Start(verb, file, parameters, directory, nullptr);
  } catch (...) {
    return SE_ERR_OOM;
  }
}

std::intptr_t ShellExecuteWatched(const char* verb, const char* file, const char* parameters, const char* directory,
                                  ProgramEndHandler onEnd) noexcept {
  try {
    return Start(verb, file, parameters, directory, std::move(onEnd));
  } catch (...) {
    return SE_ERR_OOM;
  }
}

namespace testing {

void SetElevationProbe(std::optional<ElevationProbe> probe) { elevationProbeOverride = std::move(probe); }

}  // namespace testing

}  // namespace tk
