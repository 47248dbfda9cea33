#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// What the probe prints when started as `command`, without the line end.
std::string ProbeOutput(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("'" + command + "'").c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string output;
  std::array<char, 256> chunk{};
  while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe.get()) != nullptr) output += chunk.data();
  if (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

// An installed program is started through a relative link on the search path, possibly through
// further links; its folder, where the protocol utility builds lie, is that of the file itself.
TEST(ExecutableFileName, IsTheResolvedFileWhenStartedThroughLinks) {
  const ScratchFolder scratch;
  const fs::path probe = fs::canonical(EXECUTABLE_NAME_PROBE);
  const fs::path bin = fs::path(scratch.Path()) / "bin";
  const fs::path program = fs::path(scratch.Path()) / "lib" / "program" / "probe";
  fs::create_directories(bin);
  fs::create_directories(program.parent_path());
  fs::create_symlink(probe, program);
  fs::create_symlink("../lib/program/probe", bin / "probe");
  fs::create_symlink("probe", bin / "alias");

  for (const fs::path& command : {bin / "probe", bin / "alias", program}) {
    SCOPED_TRACE(command.string());
    EXPECT_EQ(ProbeOutput(command.string()), probe.string());
  }
}

}  // namespace
