#pragma once

#include <chrono>
#include <optional>
#include <string>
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

// Restores XDG_RUNTIME_DIR and TMPDIR as they were, whatever a test set them to.
class EnvironmentGuard {
public:
    EnvironmentGuard();
    ~EnvironmentGuard();
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    std::optional<std::string> FRuntimeDir;
    std::optional<std::string> FTempDir;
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
};

// A shell script standing in for a program: it writes a LaunchRecord to recordPath, after
// waiting delaySeconds.
void WriteFakeProgram(const std::string& path, const std::string& marker, const std::string& recordPath,
                      int delaySeconds = 0);

std::optional<LaunchRecord> WaitForRecord(const std::string& recordPath,
                                          std::chrono::milliseconds timeout = std::chrono::seconds(10));

// True when no record shows up for a while: long enough for a started script to have written it.
bool NoRecordAppears(const std::string& recordPath);
