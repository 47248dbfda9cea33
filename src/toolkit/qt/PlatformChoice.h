#pragma once
// Which of Qt's window-system platforms the program asks for.

#include <functional>
#include <string>

namespace tk {

// "xcb" when an X server is reachable (DISPLAY is set: an X11 session, or XWayland in a Wayland
// session) and the user chose no platform (no QT_QPA_PLATFORM, no -platform option): only on X
// may a program place its own windows, and the popups belong beside their circles. With a
// Wayland display too, Wayland is the fallback (Qt tries the list in order). Empty leaves the
// choice to Qt. The environment is read through the given lookup (null: unset).
std::string PreferredPlatform(int argc, const char* const* argv,
                              const std::function<const char*(const char*)>& environment);

}  // namespace tk
