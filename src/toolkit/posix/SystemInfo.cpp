// Implemented: IsOS (OS_WOW6432), Is64BitOperatingSystem (from uname's machine name),
//   ExecutableFileName (from /proc/self/exe), and their test seams.
// Missing: every other IsOS question (answered false); a 32-bit personality set with
//   setarch makes the system look 32-bit, as it does to every program run under it.
#include "toolkit/services/SystemServices.h"
#include "toolkit/services/SystemServicesTesting.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/utsname.h>
#include <unistd.h>

namespace tk {

namespace {

std::optional<std::string> executableFileNameOverride;
std::optional<bool> operatingSystem64BitOverride;
std::optional<bool> program64BitOverride;

bool ProgramIs64Bit() { return program64BitOverride.value_or(sizeof(void*) == 8); }

bool MachineIs64Bit() {
  utsname system{};
  if (uname(&system) != 0) return false;
  // x86_64, aarch64, ppc64(le), riscv64, mips64, sparc64, loongarch64 ... carry the size in
  // their names; two 64-bit machines do not.
  const std::string_view machine = system.machine;
  return machine.find("64") != std::string_view::npos || machine == "s390x" || machine == "alpha";
}

}  // namespace

bool Is64BitOperatingSystem() noexcept {
  if (operatingSystem64BitOverride) return *operatingSystem64BitOverride;
  // A 64-bit program runs only on a 64-bit system.
  return sizeof(void*) == 8 || MachineIs64Bit();
}

bool IsOS(int question) noexcept { return question == OS_WOW6432 && !ProgramIs64Bit() && Is64BitOperatingSystem(); }

std::string ExecutableFileName() {
  if (executableFileNameOverride) return *executableFileNameOverride;
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(length));
    buffer.resize(buffer.size() * 2);
  }
}

namespace testing {

void SetExecutableFileName(std::optional<std::string> fileName) { executableFileNameOverride = std::move(fileName); }

void SetOperatingSystem64Bit(std::optional<bool> is64Bit) { operatingSystem64BitOverride = is64Bit; }

void SetProgram64Bit(std::optional<bool> is64Bit) { program64BitOverride = is64Bit; }

}  // namespace testing

}  // namespace tk
