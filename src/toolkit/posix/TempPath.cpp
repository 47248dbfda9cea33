// Implemented: GetTempPathA answering the user's PRIVATE temporary folder: $XDG_RUNTIME_DIR when
//   it is a real directory of the user that nobody else can write to, else the folder
//   lumet-s4-setup-<uid> under $TMPDIR (or /tmp). Every folder and link on the way must be one
//   that only the user or root can change (sticky folders such as /tmp included), so no other
//   user can swap the answer away once it is given. The own folder gets mode 0700 whatever the
//   umask; one of the user's with another mode that others cannot write to is set back to 0700;
//   one that somebody else took first, or that others may write to, is passed over for a fresh
//   folder made by mkdtemp next to it, once per run: later calls answer the same one while it is
//   still the user's private folder.
// Missing: a shared temporary folder is never answered, and a $TMPDIR that fails the check gets
//   no folder at all (the answer is 0); the fresh folder made because the usual one was taken is
//   left to the system's cleaning of its temporary folder, since a copy started from it may
//   still run when this program ends.
#include "toolkit/services/SystemServices.h"

#include "toolkit/posix/FileDescriptor.h"
#include "toolkit/posix/TrustedPath.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

using posix::FileDescriptor;
using posix::FinalLink;

constexpr mode_t WritableByOthers = S_IWGRP | S_IWOTH;

// Relative values are ignored, as the base directory convention asks.
std::optional<std::string> AbsolutePathVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return posix::WithoutDotsAndRepeatedSlashes(value);
}

bool IsUsersFolder(const FileDescriptor& folder, struct stat& info) {
  return folder.IsOpen() && fstat(folder.Get(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

bool IsPrivateRuntimeFolder(const std::string& path) {
  struct stat info {};
  return IsUsersFolder(posix::OpenTrustedPath(path, FinalLink::Refuse), info) && (info.st_mode & WritableByOthers) == 0;
}

// fchmod refuses an O_PATH descriptor; its /proc entry reaches exactly the folder checked.
bool SetPrivateMode(const FileDescriptor& folder) { return chmod(posix::DescriptorPath(folder).c_str(), 0700) == 0; }

// A folder of the user's that others cannot write to gets mode 0700 back (a umask of 0277
// creates it 0500, which would lock the user out of it); anything else is not used.
bool MakePrivate(int base, const std::string& name) {
  const FileDescriptor folder(openat(base, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (!IsUsersFolder(folder, info) || (info.st_mode & WritableByOthers) != 0) return false;
  return (info.st_mode & 07777) == 0700 || SetPrivateMode(folder);
}

std::string LastComponent(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Every click asks for the folder again: without remembering the one made for a taken name, each
// would leave another folder, holding its own copy of the utility, behind. It is remembered by
// its path only, so it is checked again before each use.
std::string FreshFolder(int base, const std::string& prefix) {
  static std::mutex lock;
  static std::string made;
  const std::lock_guard<std::mutex> guard(lock);
  const bool madeForThisName = made.size() == prefix.size() + 6 && made.compare(0, prefix.size(), prefix) == 0;
  if (madeForThisName && MakePrivate(base, LastComponent(made))) return made;
  std::string path = prefix + "XXXXXX";
  if (mkdtemp(path.data()) == nullptr || !MakePrivate(base, LastComponent(path))) return {};
  made = path;
  return path;
}

std::string OwnFolderUnder(const std::string& base) {
  const FileDescriptor baseFolder = posix::OpenTrustedPath(base, FinalLink::Follow);
  struct stat info {};
  if (!baseFolder.IsOpen() || fstat(baseFolder.Get(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
  const std::string name = "lumet-s4-setup-" + std::to_string(geteuid());
  const std::string path = (base == "/" ? base : base + "/") + name;
  if (mkdirat(baseFolder.Get(), name.c_str(), 0700) != 0 && errno != EEXIST) return {};
  if (MakePrivate(baseFolder.Get(), name)) return path;
  // Somebody else holds the name (the base is usually shared): never use what they made.
  return FreshFolder(baseFolder.Get(), path + "-");
}

std::string PrivateTempFolder() {
  if (const auto runtime = AbsolutePathVariable("XDG_RUNTIME_DIR")) {
    if (IsPrivateRuntimeFolder(*runtime)) return *runtime;
  }
  return OwnFolderUnder(AbsolutePathVariable("TMPDIR").value_or("/tmp"));
}

}  // namespace

unsigned GetTempPathA(unsigned bufferLength, char* buffer) noexcept {
  try {
    std::string folder = PrivateTempFolder();
    if (folder.empty()) return 0;
    if (folder.back() != '/') folder += '/';
    if (buffer == nullptr || folder.size() >= bufferLength) return static_cast<unsigned>(folder.size() + 1);
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return static_cast<unsigned>(folder.size());
  } catch (...) {
    return 0;
  }
}

}  // namespace tk
