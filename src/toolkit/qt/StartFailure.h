#pragma once
// The one line that reports why Qt could not start its window system.

#include <functional>
#include <string>
#include <string_view>

namespace tk {

// Whether a display of each kind answers a connection now.
struct TDisplayProbes {
  std::function<bool()> XReachable;
  std::function<bool()> WaylandReachable;
};

// The probes that connect to the displays the environment names (DISPLAY; WAYLAND_DISPLAY in
// XDG_RUNTIME_DIR) and disconnect at once.
TDisplayProbes SystemDisplayProbes();

// "no display" when every platform Qt tried (the ";"-separated list, empty for Qt's default of
// X and Wayland) is X or Wayland and its display cannot be reached; otherwise the platforms
// and Qt's reason (its last warning, or the first line of its fatal message), in one line.
std::string StartFailureLine(std::string_view platforms, std::string_view reason, const TDisplayProbes& probes);

}  // namespace tk
