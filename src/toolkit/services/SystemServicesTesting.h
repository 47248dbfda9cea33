#pragma once

#include <functional>
#include <optional>
#include <string>

// Test seams of the operating-system services. Only code can set them: the program reads no
// input that reaches them. std::nullopt restores the real answer.
namespace tk::testing {

// What ExecutableFileName answers, so a test chooses the program's folder.
void SetExecutableFileName(std::optional<std::string> fileName);

// The word sizes that Is64BitOperatingSystem and IsOS see.
void SetOperatingSystem64Bit(std::optional<bool> is64Bit);
void SetProgram64Bit(std::optional<bool> is64Bit);

// What ShellExecuteA's "runas" decision sees: whether the user is root, and where pkexec lives.
struct ElevationProbe {
  bool isRoot = false;
  std::string pkexecPath;
};
void SetElevationProbe(std::optional<ElevationProbe> probe);

// What Sleep does in place of pausing the thread, so a test neither waits out a pause nor
// misses one it expects.
using SleepHandler = std::function<void(unsigned milliseconds)>;
void SetSleep(std::optional<SleepHandler> handler);

// Where the copy's temporary names come from in place of the random source, so a test can put
// something in the way of the name it will pick.
using CopyNameSource = std::function<unsigned()>;
void SetCopyNameSource(std::optional<CopyNameSource> source);

}  // namespace tk::testing
