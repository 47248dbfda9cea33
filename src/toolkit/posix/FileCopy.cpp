// Implemented: CopyFileA for regular files: overwrites or fails when asked to. The copy is
//   written to a fresh file of its own in the destination's folder (held open while copying)
//   and renamed over the destination once complete, so nothing already at the destination (a
//   link of either kind, a FIFO, another user's file) is ever opened or written through. A
//   source that is not a regular file is refused without waiting on it; the fresh file's name
//   has a random part (a test seam can choose it). The copy is made to be started: mode 0700
//   whatever the source's bits, never set-id, never open to others.
//   CopyTrustedFile, for a file that will run with administrator rights, reads the source only
//   through the descriptor of a path that passed the trusted walk.
// Missing: owners, times and extended attributes are not copied; a file system without
//   RENAME_NOREPLACE cannot make a copy that must not overwrite (failIfExists).
#include "toolkit/services/SystemServices.h"
#include "toolkit/services/SystemServicesTesting.h"

#include "toolkit/posix/FileDescriptor.h"
#include "toolkit/posix/TrustedPath.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

using posix::FileDescriptor;

constexpr mode_t CopyMode = 0700;

std::optional<testing::CopyNameSource> copyNameSourceOverride;

// The destination's folder and its own name; an empty name when the path names no file.
struct Destination {
  std::string folder;
  std::string name;
};

Destination SplitDestination(const std::string& path) {
  const size_t slash = path.rfind('/');
  Destination destination{slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash),
                          slash == std::string::npos ? path : path.substr(slash + 1)};
  if (destination.name == "." || destination.name == "..") destination.name.clear();
  return destination;
}

// O_NONBLOCK keeps a FIFO from blocking the open; it changes nothing for a regular file.
FileDescriptor OpenRegularSource(const char* path, struct stat& info) {
  FileDescriptor source(open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!source.IsOpen() || fstat(source.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return FileDescriptor();
  return source;
}

// The walk answers an O_PATH descriptor, which cannot be read: its /proc entry opens the very
// file checked, never one put at the path since. Only a regular file is opened again, as
// opening a device could act on it.
FileDescriptor OpenTrustedRegularSource(const char* path, struct stat& info) {
  const FileDescriptor checked = posix::OpenTrustedPath(path, posix::FinalLink::Follow);
  struct stat checkedInfo {};
  if (!checked.IsOpen() || fstat(checked.Get(), &checkedInfo) != 0 || !S_ISREG(checkedInfo.st_mode))
    return FileDescriptor();
  FileDescriptor source = OpenRegularSource(posix::DescriptorPath(checked).c_str(), info);
  if (info.st_dev != checkedInfo.st_dev || info.st_ino != checkedInfo.st_ino) return FileDescriptor();
  return source;
}

// Copying a file onto itself is refused, as a copy onto an open file would be.
bool IsSameFile(int folder, const std::string& name, const struct stat& other) {
  struct stat info {};
  return fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && info.st_dev == other.st_dev &&
         info.st_ino == other.st_ino;
}

// A new file under a name nobody has used; created private and unexecutable, so a copy that
// stops halfway can never be started.
FileDescriptor CreateFreshFile(int folder, const std::string& name, std::string& freshName) {
  std::random_device randomSource;
  const auto nextNumber = [&randomSource]() -> unsigned {
    return copyNameSourceOverride ? (*copyNameSourceOverride)() : static_cast<unsigned>(randomSource());
  };
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", nextNumber());
    freshName = "." + name + suffix;
    FileDescriptor file(openat(folder, freshName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.IsOpen() || errno != EEXIST) return file;
  }
  return FileDescriptor();
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool CopyContent(int from, int to) {
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    const ssize_t got = read(from, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAll(to, buffer.data(), static_cast<size_t>(got))) return false;
  }
}

bool MoveIntoPlace(int folder, const std::string& freshName, const std::string& name, bool failIfExists) {
  return renameat2(folder, freshName.c_str(), folder, name.c_str(), failIfExists ? RENAME_NOREPLACE : 0) == 0;
}

using SourceOpener = FileDescriptor (*)(const char* path, struct stat& info);

// The copy itself; the two services differ only in how they open the source.
bool CopyWith(SourceOpener openSource, const char* existingFile, const char* newFile, bool failIfExists) noexcept {
  try {
    if (existingFile == nullptr || newFile == nullptr) return false;
    struct stat sourceInfo {};
    const FileDescriptor source = openSource(existingFile, sourceInfo);
    const Destination destination = SplitDestination(newFile);
    if (!source.IsOpen() || destination.name.empty()) return false;
    const FileDescriptor folder(open(destination.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen() || IsSameFile(folder.Get(), destination.name, sourceInfo)) return false;
    std::string freshName;
    FileDescriptor copy = CreateFreshFile(folder.Get(), destination.name, freshName);
    if (!copy.IsOpen()) return false;
    const bool complete = CopyContent(source.Get(), copy.Get()) && fchmod(copy.Get(), CopyMode) == 0;
    copy.Close();
    if (complete && MoveIntoPlace(folder.Get(), freshName, destination.name, failIfExists)) return true;
    unlinkat(folder.Get(), freshName.c_str(), 0);
    return false;
  } catch (...) {
    return false;
  }
}

}  // namespace

bool CopyFileA(const char* existingFile, const char* newFile, bool failIfExists) noexcept {
  return CopyWith(OpenRegularSource, existingFile, newFile, failIfExists);
}

bool CopyTrustedFile(const char* existingFile, const char* newFile, bool failIfExists) noexcept {
  return CopyWith(OpenTrustedRegularSource, existingFile, newFile, failIfExists);
}

namespace testing {

void SetCopyNameSource(std::optional<CopyNameSource> source) { copyNameSourceOverride = std::move(source); }

}  // namespace testing

}  // namespace tk
