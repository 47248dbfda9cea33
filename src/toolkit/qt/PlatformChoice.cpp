#include "toolkit/qt/PlatformChoice.h"

#include <cstdlib>
#include <string_view>

namespace tk {

namespace {

constexpr const char* PlatformVariable = "QT_QPA_PLATFORM";

bool Set(const char* value) { return value && *value; }

// Qt takes its options with one dash or two; the last -platform wins. Null when none is given.
const char* PlatformOption(int argc, const char* const* argv) {
  const char* platform = nullptr;
  for (int i = 1; i < argc && argv[i]; ++i) {
    const std::string_view option = argv[i];
    if ((option == "-platform" || option == "--platform") && i + 1 < argc && argv[i + 1]) platform = argv[++i];
  }
  return platform;
}

const char* ProcessEnvironment(const char* name) { return std::getenv(name); }

}  // namespace

std::string PreferredPlatform(int argc, const char* const* argv, const EnvironmentLookup& environment) {
  if (PlatformOption(argc, argv) || Set(environment(PlatformVariable)) || !Set(environment("DISPLAY"))) return {};
  // A stale DISPLAY in a Wayland session must not keep the program from starting.
  return Set(environment("WAYLAND_DISPLAY")) ? "xcb;wayland" : "xcb";
}

std::string RequestedPlatforms(int argc, const char* const* argv, const EnvironmentLookup& environment) {
  if (const char* option = PlatformOption(argc, argv)) return option;
  const char* variable = environment(PlatformVariable);
  return variable ? variable : "";
}

TPlatformChoice::TPlatformChoice(int argc, const char* const* argv) {
  const std::string platform = PreferredPlatform(argc, argv, ProcessEnvironment);
  if (platform.empty()) return;
  if (const char* user = std::getenv(PlatformVariable)) FUserSetting = user;
  FChosen = setenv(PlatformVariable, platform.c_str(), 1) == 0;
}

TPlatformChoice::~TPlatformChoice() {
  if (!FChosen) return;
  if (FUserSetting)
    setenv(PlatformVariable, FUserSetting->c_str(), 1);
  else
    unsetenv(PlatformVariable);
}

}  // namespace tk
