#include "toolkit/qt/PlatformChoice.h"

#include <string_view>

namespace tk {

namespace {
bool Set(const char* value) { return value && *value; }
}  // namespace

std::string PreferredPlatform(int argc, const char* const* argv,
                              const std::function<const char*(const char*)>& environment) {
  if (Set(environment("QT_QPA_PLATFORM")) || !Set(environment("DISPLAY"))) return {};
  // Qt takes its options with one dash or two.
  for (int i = 1; i < argc && argv[i]; ++i) {
    const std::string_view option = argv[i];
    if (option == "-platform" || option == "--platform") return {};
  }
  // A stale DISPLAY in a Wayland session must not keep the program from starting.
  return Set(environment("WAYLAND_DISPLAY")) ? "xcb;wayland" : "xcb";
}

}  // namespace tk
