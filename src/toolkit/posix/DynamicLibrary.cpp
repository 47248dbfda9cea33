// Implemented: LoadLibraryA and GetProcAddress on dlopen and dlsym, with Windows library names
//   turned into shared-object names in SharedObjectName alone.
// Missing: FreeLibrary; nothing this program loads is ever unloaded.
#include "toolkit/SystemServices.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include <dlfcn.h>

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
    return dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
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
