#include "toolkit/posix/LibrarySearch.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include <dlfcn.h>
#include <glob.h>

namespace tk::posix {

namespace {

constexpr const char* SystemConfiguration = "/etc/ld.so.conf";
// Include files that include each other would otherwise be read for ever.
constexpr int MaxIncludeDepth = 8;

std::vector<std::string> LoaderFolders() {
  void* program = dlopen(nullptr, RTLD_NOW);
  if (!program) return {};
  Dl_serinfo size{};
  if (dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0 || size.dls_size < sizeof(Dl_serinfo)) return {};
  std::unique_ptr<char[]> buffer(new char[size.dls_size]);
  auto* info = reinterpret_cast<Dl_serinfo*>(buffer.get());
  *info = size;
  if (dlinfo(program, RTLD_DI_SERINFO, info) != 0) return {};
  std::vector<std::string> folders;
  for (unsigned int i = 0; i < info->dls_cnt; ++i) folders.emplace_back(info->dls_serpath[i].dls_name);
  return folders;
}

std::string Trimmed(const std::string& line) {
  const std::size_t comment = line.find('#');
  const std::string text = line.substr(0, comment);
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The rest of the line after a leading keyword and a blank, or nothing without that keyword.
std::optional<std::string> AfterKeyword(const std::string& text, const std::string& keyword) {
  if (text.size() <= keyword.size() || text.compare(0, keyword.size(), keyword) != 0) return std::nullopt;
  const char blank = text[keyword.size()];
  if (blank != ' ' && blank != '\t') return std::nullopt;
  return text.substr(keyword.size() + 1);
}

void ReadConfiguration(const std::string& file, int depth, std::vector<std::string>& folders) {
  if (depth > MaxIncludeDepth) return;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::string text = Trimmed(line);
    if (text.empty() || AfterKeyword(text, "hwcap")) continue;
    const std::optional<std::string> patterns = AfterKeyword(text, "include");
    if (!patterns) {
      folders.push_back(text);
      continue;
    }
    std::istringstream words(*patterns);
    std::string pattern;
    while (words >> pattern) {
      if (pattern[0] != '/') pattern = file.substr(0, file.rfind('/') + 1) + pattern;
      glob_t matches{};
      if (glob(pattern.c_str(), 0, nullptr, &matches) == 0) {
        for (std::size_t i = 0; i < matches.gl_pathc; ++i) ReadConfiguration(matches.gl_pathv[i], depth + 1, folders);
      }
      globfree(&matches);
    }
  }
}

}  // namespace

std::vector<std::string> ConfiguredLibraryFolders(const std::string& configurationFile) {
  std::vector<std::string> folders;
  ReadConfiguration(configurationFile, 0, folders);
  return folders;
}

std::vector<std::string> LibrarySearchFolders() {
  std::vector<std::string> folders = LoaderFolders();
  for (std::string& folder : ConfiguredLibraryFolders(SystemConfiguration)) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
  }
  return folders;
}

}  // namespace tk::posix
