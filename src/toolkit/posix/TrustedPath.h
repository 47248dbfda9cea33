#pragma once

#include "toolkit/posix/FileDescriptor.h"

#include <string>

struct stat;

namespace tk::posix {

// True when nobody but this user and root can change the file or folder: it belongs to one of
// them, and neither its group nor others may write to it, unless it is a sticky folder, where
// others may add entries of their own but not rename or remove anybody else's.
bool OnlyUserOrRootCanChange(const struct stat& info);

// True when nobody but root can change the file or folder: it belongs to root, and neither its
// group nor others may write to it, sticky or not. What the system itself installed passes.
bool OnlyRootCanChange(const struct stat& info);

enum class FinalLink { Refuse, Follow };

// Who may be able to change the entries on a path for it to pass the walk.
enum class PathOwners { UserOrRoot, RootOnly };

// Walks an absolute path one component at a time from "/", relative to the folder reached so
// far, and answers an O_PATH descriptor of what it names. Every folder on the way, every
// symbolic link followed and the final entry must pass OnlyUserOrRootCanChange, so that no
// other user can swap any part of the path afterwards: then the same path leads to the same
// entry for as long as only this user and root act on it. With PathOwners::RootOnly, every part
// must pass OnlyRootCanChange instead. "." and repeated "/" are ignored,
// ".." goes back along the folders actually walked, as the kernel does. A symbolic link as the
// final component is refused or followed as asked. Answers a closed descriptor on refusal.
FileDescriptor OpenTrustedPath(const std::string& path, FinalLink finalLink,
                               PathOwners owners = PathOwners::UserOrRoot);

// A path that reaches exactly the entry a descriptor holds, its /proc entry: for the calls that
// refuse the O_PATH descriptor OpenTrustedPath answers (fchmod, read).
std::string DescriptorPath(const FileDescriptor& entry);

// The path without "." components and repeated or trailing "/"; "/" stays "/".
std::string WithoutDotsAndRepeatedSlashes(const std::string& path);

}  // namespace tk::posix
