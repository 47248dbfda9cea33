#include "toolkit/qt/StartFailure.h"

#include <vector>

namespace tk {

namespace {

std::vector<std::string_view> Split(std::string_view list, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = list.find(separator, start);
    parts.push_back(list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A platform that needs a display which does not answer. Qt's platform names may carry options
// after a ":" ("xcb:nograb"); Qt's Wayland plugins are all named "wayland...".
bool DisplayMissing(std::string_view platform, const TDisplayProbes& probes) {
  const std::string_view name = platform.substr(0, platform.find(':'));
  if (name == "xcb") return !probes.XReachable();
  if (name.starts_with("wayland")) return !probes.WaylandReachable();
  return false;
}

bool NoDisplay(std::string_view platforms, const TDisplayProbes& probes) {
  const std::vector<std::string_view> tried =
      platforms.empty() ? std::vector<std::string_view>{"xcb", "wayland"} : Split(platforms, ';');
  for (const std::string_view platform : tried)
    if (!DisplayMissing(platform, probes)) return false;
  return true;
}

}  // namespace

std::string StartFailureLine(std::string_view platforms, std::string_view reason, const TDisplayProbes& probes) {
  if (NoDisplay(platforms, probes))
    return "lumet-s4-setup: no display to open a window on (run it in a desktop session, or set DISPLAY or "
           "WAYLAND_DISPLAY)";
  const std::string what =
      platforms.empty() ? "a window system" : "the \"" + std::string(platforms) + "\" window system";
  const std::string_view firstLine = reason.substr(0, reason.find('\n'));
  return "lumet-s4-setup: cannot start " + what + ": " + std::string(firstLine);
}

}  // namespace tk
