#pragma once
// Which of Qt's window-system platforms the program asks for, and which ones Qt will try.

#include <functional>
#include <optional>
#include <string>

namespace tk {

// Reads the environment: the value of a variable, null when it is unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// "xcb" when an X server is reachable (DISPLAY is set: an X11 session, or XWayland in a Wayland
// session) and the user chose no platform (no QT_QPA_PLATFORM, no -platform option): only on X
// may a program place its own windows, and the popups belong beside their circles. With a
// Wayland display too, Wayland is the fallback (Qt tries the list in order). Empty leaves the
// choice to Qt.
std::string PreferredPlatform(int argc, const char* const* argv, const EnvironmentLookup& environment);

// The platforms Qt will try, as it reads them: the last -platform option, else QT_QPA_PLATFORM.
// Empty when Qt falls back to its own default.
std::string RequestedPlatforms(int argc, const char* const* argv, const EnvironmentLookup& environment);

// Puts the preferred platform into the process's environment, where Qt reads it while it
// starts, for as long as this lives; then the user's own QT_QPA_PLATFORM is back as it was (or
// unset again), so that the programs started later inherit the user's choice, not ours.
class TPlatformChoice {
 public:
  TPlatformChoice(int argc, const char* const* argv);
  ~TPlatformChoice();
  TPlatformChoice(const TPlatformChoice&) = delete;
  TPlatformChoice& operator=(const TPlatformChoice&) = delete;

 private:
  bool FChosen = false;
  std::optional<std::string> FUserSetting;
};

}  // namespace tk
