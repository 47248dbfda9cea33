// Implemented: CopyFileA for regular files: overwrites or fails when asked to; never writes
//   through a symbolic link at the destination (the link itself is replaced); the copy gets the
//   source's permission bits capped at 0755, so it stays executable but never set-id.
// Missing: owners, times and extended attributes are not copied; a destination that is busy
//   (a running program) makes the copy fail and is left as it was.
#include "toolkit/SystemServices.h"

#include "toolkit/posix/FileDescriptor.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

using posix::FileDescriptor;

// Copying a file onto itself would truncate it before reading a byte.
bool IsSameFile(const char* path, const struct stat& other) {
  struct stat info {};
  return lstat(path, &info) == 0 && info.st_dev == other.st_dev && info.st_ino == other.st_ino;
}

int OpenDestination(const char* path, bool failIfExists) {
  // Created private and unexecutable; the final mode is set once the content is complete.
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC);
  const int fd = open(path, flags, 0600);
  if (fd >= 0 || errno != ELOOP || failIfExists) return fd;
  // A symbolic link stands where the copy goes: replace the link, leave its target alone.
  if (unlink(path) != 0) return -1;
  return open(path, flags | O_EXCL, 0600);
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

}  // namespace

bool CopyFileA(const char* existingFile, const char* newFile, bool failIfExists) noexcept {
  try {
    if (existingFile == nullptr || newFile == nullptr) return false;
    const FileDescriptor source(open(existingFile, O_RDONLY | O_CLOEXEC));
    struct stat sourceInfo {};
    if (!source.IsOpen() || fstat(source.Get(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode)) return false;
    if (IsSameFile(newFile, sourceInfo)) return false;
    const FileDescriptor destination(OpenDestination(newFile, failIfExists));
    return destination.IsOpen() && CopyContent(source.Get(), destination.Get()) &&
           fchmod(destination.Get(), sourceInfo.st_mode & 0755) == 0;
  } catch (...) {
    return false;
  }
}

}  // namespace tk
