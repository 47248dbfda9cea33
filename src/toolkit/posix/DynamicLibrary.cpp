// Implemented: LoadLibraryA and GetProcAddress on dlopen and dlsym, with Windows library names
//   turned into shared-object names in SharedObjectName alone. The library's file is found and
//   checked here before dlopen is given its path: a damaged file is refused, not mapped.
// Missing: FreeLibrary; nothing this program loads is ever unloaded.
#include "toolkit/services/SystemServices.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>

#include "toolkit/posix/FileDescriptor.h"
#include "toolkit/posix/LibraryFile.h"
#include "toolkit/posix/LibrarySearch.h"

namespace tk {

namespace {

constexpr std::string_view WindowsSuffix = ".dll";

bool EndsWithWindowsSuffix(std::string_view fileName) {
  if (fileName.size() <= WindowsSuffix.size()) return false;
  const std::string_view tail = fileName.substr(fileName.size() - WindowsSuffix.size());
  return std::equal(tail.begin(), tail.end(), WindowsSuffix.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  });
}

// A library file found, and what its check answered.
struct FoundLibrary {
  std::string Path;
  posix::LibraryFileCheck Check;
};

std::optional<FoundLibrary> Examine(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO named like the library would wait for a writer.
  const posix::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.IsOpen()) return std::nullopt;
  return FoundLibrary{path, posix::CheckLibraryFile(file.Get())};
}

// The file the loader's own search would take for a bare name: the first one in the search
// folders that is not built for another platform (those the loader passes over too).
std::optional<FoundLibrary> Search(const std::string& fileName) {
  for (const std::string& folder : posix::LibrarySearchFolders()) {
    std::optional<FoundLibrary> found = Examine(folder + "/" + fileName);
    if (found && found->Check.Fit != posix::LibraryFit::OtherPlatform) return found;
  }
  return std::nullopt;
}

}  // namespace

std::string SharedObjectName(const std::string& libraryName) {
  const std::size_t slash = libraryName.rfind('/');
  const std::size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
  const std::string_view fileName = std::string_view(libraryName).substr(fileStart);
  if (!EndsWithWindowsSuffix(fileName)) return libraryName;
  const std::string_view stem = fileName.substr(0, fileName.size() - WindowsSuffix.size());
  return libraryName.substr(0, fileStart) + "lib" + std::string(stem) + ".so";
}

HMODULE LoadLibraryA(const std::string& libraryName) noexcept {
  try {
    const std::string fileName = SharedObjectName(libraryName);
    // dlopen takes an empty name for the program itself, and a NUL would cut the name short.
    if (fileName.empty() || fileName.find('\0') != std::string::npos) return nullptr;
    // dlopen searches for a name without "/" and takes any other as the path of the file.
    const std::optional<FoundLibrary> found =
        fileName.find('/') == std::string::npos ? Search(fileName) : Examine(fileName);
    if (!found || found->Check.Fit == posix::LibraryFit::OtherPlatform) return nullptr;
    if (found->Check.Fit == posix::LibraryFit::Broken) {
      std::fprintf(stderr, "%s is not loaded: %s\n", found->Path.c_str(), found->Check.Reason.c_str());
      return nullptr;
    }
    // The file may still change before dlopen opens it again; whoever can change it can also
    // put any library of their own in its place, which no check of the file can refuse.
    return dlopen(found->Path.c_str(), RTLD_NOW | RTLD_LOCAL);
  } catch (...) {
    return nullptr;
  }
}

void* GetProcAddress(HMODULE library, const char* name) noexcept {
  // A null handle would make dlsym search every library of the process.
  if (library == nullptr || name == nullptr) return nullptr;
  return dlsym(library, name);
}

}  // namespace tk
