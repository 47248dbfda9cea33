#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Physical path, so it compares equal to what `pwd -P` reports.
  const std::string& Path() const { return FPath; }
  std::string operator/(const std::string& name) const { return FPath + "/" + name; }

 private:
  std::string FPath;
};

// A fresh folder that only root can change, as a package's folders are (under /run, which only
// root may write to), removed with everything in it. Only root can make one: Path() is empty
// for anybody else.
class SystemFolder {
 public:
  SystemFolder();
  ~SystemFolder();
  SystemFolder(const SystemFolder&) = delete;
  SystemFolder& operator=(const SystemFolder&) = delete;

  const std::string& Path() const { return FPath; }
  std::string operator/(const std::string& name) const { return FPath + "/" + name; }

 private:
  std::string FPath;
};

// Restores the variables the tests set (the temporary folders and the display and platform
// choice) as they were, whatever a test set them to.
class EnvironmentGuard {
 public:
  EnvironmentGuard();
  ~EnvironmentGuard();
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> FSaved;
};

// Works in the given folder until the test ends, so nothing a test starts writes into the
// folder the tests were run from.
class CurrentFolderGuard {
 public:
  explicit CurrentFolderGuard(const std::string& folder);
  ~CurrentFolderGuard();
  CurrentFolderGuard(const CurrentFolderGuard&) = delete;
  CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

 private:
  std::string FPrevious;
};

// Puts every test seam of the system services back to the real answer when the test ends.
class SeamGuard {
 public:
  SeamGuard() = default;
  ~SeamGuard();
  SeamGuard(const SeamGuard&) = delete;
  SeamGuard& operator=(const SeamGuard&) = delete;
};

void SetVariable(const char* name, const std::optional<std::string>& value);

void WriteFile(const std::string& path, const std::string& content, unsigned mode = 0644);
std::string ReadFile(const std::string& path);
void MakeFolder(const std::string& path, unsigned mode = 0700);
unsigned ModeOf(const std::string& path);
bool IsSymbolicLink(const std::string& path);

// Gives the path to another user. False when this user may not (only root can).
bool GiveToAnotherUser(const std::string& path);

// What a fake program saw when it ran.
struct LaunchRecord {
  std::string marker;
  std::vector<std::string> arguments;
  std::string program;
  std::string folder;
  std::string user;
  std::optional<std::string> platform;  // QT_QPA_PLATFORM, when it is set
};

// A shell script standing in for a program: it writes a LaunchRecord to recordPath. Given a
// gate (see Gate), it first waits there until the test releases it, 10 s at most.
void WriteFakeProgram(const std::string& path, const std::string& marker, const std::string& recordPath,
                      const std::string& gatePath = {});

std::optional<LaunchRecord> WaitForRecord(const std::string& recordPath,
                                          std::chrono::milliseconds timeout = std::chrono::seconds(10));

// A FIFO at which a fake program waits until the test releases it. The test holds it open for
// reading and writing (Linux allows that on a FIFO), so the program's open never blocks and
// its read waits for the line Release writes, whenever the program gets there.
class Gate {
 public:
  explicit Gate(std::string path);
  ~Gate();  // a program still waiting goes on
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

  const std::string& Path() const { return FPath; }
  void Release();

 private:
  std::string FPath;
  int FDescriptor = -1;
};

// Proves that nothing was started, without a fixed wait: every program started while it
// watches inherits the write end of a pipe, whose read end reaches its end once the last
// holder is gone. A fake program writes its record before it ends, so once they all have
// ended, no record means none ran.
class StartWatch {
 public:
  StartWatch();
  ~StartWatch();
  StartWatch(const StartWatch&) = delete;
  StartWatch& operator=(const StartWatch&) = delete;

  // Stops watching, waits (10 s at most) for the programs started to end, then looks for
  // the record.
  ::testing::AssertionResult NothingStarted(const std::string& recordPath);

 private:
  int FReader = -1;
  int FWriter = -1;
};
