#include "TestSupport.h"

#include "toolkit/services/SystemServicesTesting.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Copies the value, because the text getenv points to may change with the next setenv. An unset
// variable stays distinct from an empty one.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::string SingleQuoted(const std::string& text) {
  std::string quoted = "'";
  // A quote cannot be escaped inside single quotes, so the text is closed, given \' and opened
  // again: a'b becomes 'a'\''b'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

ScratchFolder::ScratchFolder() {
  // mkdtemp replaces the X characters in place, so afterwards the pattern holds the real name.
  std::string pattern = (fs::temp_directory_path() / "launcher-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a scratch folder");
  // The fake programs record their folder with "pwd -P", which has links resolved; the paths
  // compare equal only if this one has too.
  FPath = fs::canonical(pattern).string();
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a failed removal is ignored.
  std::error_code ignored;
  fs::remove_all(FPath, ignored);
}

EnvironmentGuard::EnvironmentGuard() {
  for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    FSaved.emplace_back(name, Variable(name));
}

EnvironmentGuard::~EnvironmentGuard() {
  for (const auto& [name, value] : FSaved) SetVariable(name, value);
}

CurrentFolderGuard::CurrentFolderGuard(const std::string& folder) : FPrevious(fs::current_path().string()) {
  fs::current_path(folder);
}

CurrentFolderGuard::~CurrentFolderGuard() {
  std::error_code ignored;
  fs::current_path(FPrevious, ignored);
}

SeamGuard::~SeamGuard() {
  tk::testing::SetExecutableFileName(std::nullopt);
  tk::testing::SetOperatingSystem64Bit(std::nullopt);
  tk::testing::SetProgram64Bit(std::nullopt);
  tk::testing::SetElevationProbe(std::nullopt);
  tk::testing::SetSleep(std::nullopt);
  tk::testing::SetCopyNameSource(std::nullopt);
}

void SetVariable(const char* name, const std::optional<std::string>& value) {
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

void WriteFile(const std::string& path, const std::string& content, unsigned mode) {
  {
    // The inner block closes the file before anything runs it: Linux refuses to execute a file
    // that is still open for writing.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + path);
  }
  fs::permissions(path, static_cast<fs::perms>(mode));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void MakeFolder(const std::string& path, unsigned mode) {
  fs::create_directories(path);
  // Set separately because the umask limits the mode at creation; an existing folder gets the mode
  // too.
  fs::permissions(path, static_cast<fs::perms>(mode));
}

unsigned ModeOf(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + path);
  return info.st_mode & 07777;
}

bool IsSymbolicLink(const std::string& path) { return fs::is_symlink(fs::symlink_status(path)); }

SystemFolder::SystemFolder() {
  std::string pattern = "/run/lumet-s4-setup-tests-XXXXXX";
  if (geteuid() != 0 || mkdtemp(pattern.data()) == nullptr) return;
  FPath = pattern;
  fs::permissions(FPath, static_cast<fs::perms>(0755));
}

SystemFolder::~SystemFolder() {
  std::error_code ignored;
  if (!FPath.empty()) fs::remove_all(FPath, ignored);
}

bool GiveToAnotherUser(const std::string& path) {
  constexpr uid_t nobody = 65534;
  // Giving a file away needs root, so other users get false with the file unchanged. lchown
  // changes a link itself, not its target.
  return geteuid() == 0 && lchown(path.c_str(), nobody, nobody) == 0;
}

void WriteFakeProgram(const std::string& path, const std::string& marker, const std::string& recordPath,
                      const std::string& gatePath) {
  const std::string record = SingleQuoted(recordPath);
  std::string script = "#!/bin/sh\n";
  if (!gatePath.empty()) script += "timeout 10 head -n 1 " + SingleQuoted(gatePath) + " > /dev/null\n";
  script +=
      "{\n"
      "  printf 'marker=%s\\n' " +
      SingleQuoted(marker) +
      "\n"
      "  for a in \"$@\"; do printf 'argument=%s\\n' \"$a\"; done\n"
      "  printf 'program=%s\\n' \"$0\"\n"
      "  printf 'folder=%s\\n' \"$(pwd -P)\"\n"
      "  printf 'user=%s\\n' \"$(id -u)\"\n"
      "  if [ -n \"${QT_QPA_PLATFORM+set}\" ]; then printf 'platform=%s\\n' \"$QT_QPA_PLATFORM\"; fi\n"
      "} > " +
      record + ".part && mv " + record + ".part " + record + "\n";
  WriteFile(path, script, 0755);
}

std::optional<LaunchRecord> WaitForRecord(const std::string& recordPath, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!fs::exists(recordPath)) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  LaunchRecord record;
  std::istringstream lines(ReadFile(recordPath));
  for (std::string line; std::getline(lines, line);) {
    const size_t separator = line.find('=');
    const std::string key = line.substr(0, separator);
    const std::string value = line.substr(separator + 1);
    if (key == "marker")
      record.marker = value;
    else if (key == "argument")
      record.arguments.push_back(value);
    else if (key == "program")
      record.program = value;
    else if (key == "folder")
      record.folder = value;
    else if (key == "user")
      record.user = value;
    else if (key == "platform")
      record.platform = value;
  }
  return record;
}

Gate::Gate(std::string path) : FPath(std::move(path)) {
  if (mkfifo(FPath.c_str(), 0600) != 0) throw std::runtime_error("cannot make the FIFO " + FPath);
  // Opening for both reading and writing does not wait for the other side on Linux, and keeps the
  // FIFO open, so a line released before the script starts reading is not lost.
  FDescriptor = open(FPath.c_str(), O_RDWR | O_CLOEXEC);
  if (FDescriptor < 0) throw std::runtime_error("cannot open the FIFO " + FPath);
}

Gate::~Gate() { close(FDescriptor); }

void Gate::Release() {
  if (write(FDescriptor, "\n", 1) != 1) throw std::runtime_error("cannot release the gate " + FPath);
}

StartWatch::StartWatch() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  FReader = ends[0];
  FWriter = ends[1];
  // Only the write end goes to the programs started.
  if (fcntl(FWriter, F_SETFD, 0) != 0) throw std::runtime_error("cannot pass the pipe on");
}

StartWatch::~StartWatch() {
  close(FReader);
  if (FWriter >= 0) close(FWriter);
}

::testing::AssertionResult StartWatch::NothingStarted(const std::string& recordPath) {
  // The test's own write end must go first, since the reader sees the end of the pipe only when no
  // process holds a write end. The -1 keeps the destructor from closing it twice.
  if (FWriter >= 0) {
    close(FWriter);
    FWriter = -1;
  }
  pollfd reader{FReader, POLLIN, 0};
  int ready;
  // A signal only interrupts the wait; it starts again with the full 10 seconds.
  while ((ready = poll(&reader, 1, 10000)) < 0 && errno == EINTR) {
  }
  char byte;
  // A result of 0 from poll is the timeout. When it is 1, read must return 0, the end of the pipe,
  // meaning that no started program still holds it.
  if (ready != 1 || read(FReader, &byte, 1) != 0)
    return ::testing::AssertionFailure() << "a program started meanwhile still ran after 10 s";
  // Checked last: a program that inherited the pipe has ended by now, so its record would already
  // be there.
  if (fs::exists(recordPath)) return ::testing::AssertionFailure() << "a program was started: it wrote " << recordPath;
  return ::testing::AssertionSuccess();
}
