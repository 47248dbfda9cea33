#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Operating-system services the program calls by their Windows names; they keep the Windows
// meaning and results. The POSIX implementation lives in src/toolkit/posix/.
namespace tk {

// IsOS question: does this 32-bit program run on a 64-bit operating system?
constexpr int OS_WOW6432 = 30;

constexpr int SW_SHOWNORMAL = 1;

// ShellExecuteA results at or below 32 are errors; these are the ones it reports.
constexpr std::intptr_t SE_ERR_FNF = 2;
constexpr std::intptr_t SE_ERR_PNF = 3;
constexpr std::intptr_t SE_ERR_ACCESSDENIED = 5;
constexpr std::intptr_t SE_ERR_OOM = 8;
constexpr std::intptr_t ERROR_BAD_FORMAT = 11;
constexpr std::intptr_t SE_ERR_NOASSOC = 31;

// Answers only OS_WOW6432; every other question is answered false.
bool IsOS(int question) noexcept;

// The word size of the operating system itself, whatever the word size of this program.
bool Is64BitOperatingSystem() noexcept;

// Full path of the running program's executable file; empty when it cannot be found.
std::string ExecutableFileName();

// Writes the user's private temporary folder, ending in "/", and returns its length without
// the terminating NUL. When the buffer is too small, returns the size needed including the NUL
// and leaves the buffer alone. Returns 0 when there is no private folder to offer. No other
// user can change the folder, nor any folder or link on its path.
unsigned GetTempPathA(unsigned bufferLength, char* buffer) noexcept;

// Copies a regular file into a fresh file that replaces the destination; the copy is made to
// be started by the user: mode 0700.
bool CopyFileA(const char* existingFile, const char* newFile, bool failIfExists) noexcept;

// CopyFileA for a file that is to be started with administrator rights: the source is copied
// only when its absolute path passes the check "runas" makes (nobody but the user and root can
// change the file or swap it through a folder or link on the way), and only from the very file
// checked. Any other source is refused as a missing one is.
bool CopyTrustedFile(const char* existingFile, const char* newFile, bool failIfExists) noexcept;

void Sleep(unsigned milliseconds) noexcept;

// True when only root can change the file and every folder and link on its absolute path (no
// folder others may write to, sticky or not): a file the system installed, as a package does.
bool IsSystemFile(const char* file) noexcept;

// How "runas" gets administrator rights for this user: it has them, or pkexec asks for them; or
// it cannot get them, and "runas" starts the program as the user.
enum class TElevation { AlreadyAdministrator, ThroughPkexec, Unavailable };
TElevation ElevationRoute() noexcept;

// How a started program ended: its exit status, or 128 + the signal's number when a signal ended
// it, as a shell reports it.
using ProgramEndHandler = std::function<void(int exitStatus)>;

// Starts a program without a shell and without waiting for it. Verbs: null or "open" start it
// as the user, "runas" with administrator rights, and only a file that no other user can change
// or swap. Returns a value above 32 once the program runs, one of the error codes above otherwise.
std::intptr_t ShellExecuteA(std::uintptr_t owner, const char* verb, const char* file, const char* parameters,
                            const char* directory, int showCommand) noexcept;

// ShellExecuteA that also reports the program's end: once it has ended, onEnd runs from the
// message loop (not at all without one). Nothing waits for the program on the caller's thread.
// Through pkexec, the end is pkexec's: the program's own status, or pkexec's 126 (the
// authentication was dismissed) or 127 (not authorized, or it failed).
std::intptr_t ShellExecuteWatched(const char* verb, const char* file, const char* parameters, const char* directory,
                                  ProgramEndHandler onEnd) noexcept;

// A loaded shared library; null when loading failed.
using HMODULE = void*;

// The platform's file name for a library known by its Windows name: a file name ending in ".dll"
// (any case) becomes "lib<name>.so" in the same folder, so "TOLVEX.dll" is "libTOLVEX.so".
// Any other name is the platform's own and stays as it is.
std::string SharedObjectName(const std::string& libraryName);

// Loads a library, binding all of it at once and sharing none of its names with later loads.
// A name without a folder goes through the system's standard library search only (never the
// current folder); a name with one is that file. A file that is not a sound shared library for
// this process is not loaded, with one line on the standard error that says why. The library
// stays loaded for good.
HMODULE LoadLibraryA(const std::string& libraryName) noexcept;

// The address the library exports under exactly this name, or null.
void* GetProcAddress(HMODULE library, const char* name) noexcept;

}  // namespace tk
