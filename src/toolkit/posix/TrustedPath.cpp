// Implemented: a path walk that proves no user other than this one and root can change any
//   part of a path (folders, links and the final entry), in the way OpenSSH checks its key
//   paths, done on descriptors so the walk itself cannot be raced.
// Missing: a folder writable by a group whose only member is this user is refused as well,
//   since finding a group's members needs the user database; at most 40 links are followed.
#include "toolkit/posix/TrustedPath.h"

#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk::posix {

namespace {

constexpr int MaxLinksFollowed = 40;

// The components still to walk, the next one last.
using PendingComponents = std::vector<std::string>;

void PushComponents(PendingComponents& pending, std::string_view path) {
  std::vector<std::string> components;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view name = path.substr(start, end - start);
    if (!name.empty() && name != ".") components.emplace_back(name);
    start = end + 1;
  }
  pending.insert(pending.end(), components.rbegin(), components.rend());
}

bool ReadLink(int folder, const std::string& name, std::string& target) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlinkat(folder, name.c_str(), buffer.data(), buffer.size());
    if (length <= 0) return false;
    if (static_cast<size_t>(length) < buffer.size()) {
      target.assign(buffer.data(), static_cast<size_t>(length));
      return true;
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool OwnersAllow(const struct stat& info, PathOwners owners) {
  return owners == PathOwners::RootOnly ? OnlyRootCanChange(info) : OnlyUserOrRootCanChange(info);
}

// Opens the entry seen as `seen` and checks it again on the descriptor, which is what counts.
FileDescriptor OpenTrustedEntry(int folder, const char* name, const struct stat& seen, PathOwners owners) {
  FileDescriptor entry(openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (!entry.IsOpen() || fstat(entry.Get(), &info) != 0 || info.st_dev != seen.st_dev || info.st_ino != seen.st_ino ||
      !OwnersAllow(info, owners))
    return FileDescriptor();
  return entry;
}

}  // namespace

bool OnlyUserOrRootCanChange(const struct stat& info) {
  const bool ownedByUserOrRoot = info.st_uid == 0 || info.st_uid == geteuid();
  const bool writableByOthers = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  const bool stickyFolder = S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX) != 0;
  // A link's own mode bits mean nothing; only who owns it (and its folder) decides.
  return ownedByUserOrRoot && (S_ISLNK(info.st_mode) || !writableByOthers || stickyFolder);
}

bool OnlyRootCanChange(const struct stat& info) {
  return info.st_uid == 0 && (S_ISLNK(info.st_mode) || (info.st_mode & (S_IWGRP | S_IWOTH)) == 0);
}

FileDescriptor OpenTrustedPath(const std::string& path, FinalLink finalLink, PathOwners owners) {
  if (path.empty() || path[0] != '/') return FileDescriptor();
  // The folders walked so far, so ".." goes back to where the walk came from.
  std::vector<FileDescriptor> walked;
  struct stat root {};
  if (lstat("/", &root) != 0) return FileDescriptor();
  walked.push_back(OpenTrustedEntry(AT_FDCWD, "/", root, owners));
  if (!walked.back().IsOpen()) return FileDescriptor();
  PendingComponents pending;
  PushComponents(pending, path);
  int linksFollowed = 0;
  while (!pending.empty()) {
    const std::string name = std::move(pending.back());
    pending.pop_back();
    if (name == "..") {
      if (walked.size() > 1) walked.pop_back();
      continue;
    }
    struct stat info {};
    if (fstatat(walked.back().Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return FileDescriptor();
    if (S_ISLNK(info.st_mode)) {
      std::string target;
      if ((pending.empty() && finalLink == FinalLink::Refuse) || ++linksFollowed > MaxLinksFollowed ||
          !OwnersAllow(info, owners) || !ReadLink(walked.back().Get(), name, target))
        return FileDescriptor();
      if (target[0] == '/') walked.resize(1);
      PushComponents(pending, target);
      continue;
    }
    // Only folders lead on; the final entry may be anything.
    if (!pending.empty() && !S_ISDIR(info.st_mode)) return FileDescriptor();
    FileDescriptor entry = OpenTrustedEntry(walked.back().Get(), name.c_str(), info, owners);
    if (!entry.IsOpen()) return FileDescriptor();
    walked.push_back(std::move(entry));
  }
  return std::move(walked.back());
}

std::string DescriptorPath(const FileDescriptor& entry) { return "/proc/self/fd/" + std::to_string(entry.Get()); }

std::string WithoutDotsAndRepeatedSlashes(const std::string& path) {
  PendingComponents components;
  PushComponents(components, path);
  std::string result = path.empty() || path[0] != '/' ? "" : "/";
  for (auto component = components.rbegin(); component != components.rend(); ++component)
    result += (result.empty() || result.back() == '/' ? "" : "/") + *component;
  return result;
}

}  // namespace tk::posix
