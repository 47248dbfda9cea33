// Implemented: GetTempPathA answering the user's PRIVATE temporary folder: $XDG_RUNTIME_DIR when
//   it is a real directory of the user that nobody else can write to, else the folder
//   lumet-s4-setup-<uid> under $TMPDIR (or /tmp), created with mode 0700 and checked before use.
// Missing: a shared temporary folder is never answered; a private folder that fails the check
//   is neither repaired nor replaced (the answer is then 0).
#include "toolkit/SystemServices.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

// Relative values are ignored, as the base directory convention asks.
std::optional<std::string> AbsolutePathVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::string(value);
}

// lstat on a path with a trailing "/" would follow a symbolic link; the check must see the link.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

enum class ModeRule { NotWritableByOthers, Exactly0700 };

bool IsPrivateFolder(const std::string& path, ModeRule rule) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()) return false;
  if (rule == ModeRule::Exactly0700) return (info.st_mode & 07777) == 0700;
  return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string OwnFolderUnder(const std::string& base) {
  const std::string folder = (base == "/" ? base : base + "/") + "lumet-s4-setup-" + std::to_string(geteuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  // An existing entry may be anyone's (the base is usually shared): it must prove itself.
  return IsPrivateFolder(folder, ModeRule::Exactly0700) ? folder : std::string();
}

std::string PrivateTempFolder() {
  if (const auto runtime = AbsolutePathVariable("XDG_RUNTIME_DIR")) {
    const std::string folder = WithoutTrailingSlashes(*runtime);
    if (IsPrivateFolder(folder, ModeRule::NotWritableByOthers)) return folder;
  }
  return OwnFolderUnder(WithoutTrailingSlashes(AbsolutePathVariable("TMPDIR").value_or("/tmp")));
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
