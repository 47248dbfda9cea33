// Implemented: whether the X display in DISPLAY and the Wayland display in WAYLAND_DISPLAY
// (wayland-0 when unset, as Wayland's own library takes it) answer a connection.
// Missing: a Wayland connection handed over in WAYLAND_SOCKET.
#include "toolkit/qt/StartFailure.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "toolkit/posix/FileDescriptor.h"

namespace tk {

namespace {

bool XAnswers() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool connected = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return connected;
}

std::string WaylandSocketPath() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr || *name == '\0') name = "wayland-0";
  if (*name == '/') return name;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr && *runtime != '\0' ? std::string(runtime) + "/" + name : std::string();
}

bool WaylandAnswers() {
  const std::string path = WaylandSocketPath();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const posix::FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  return socket.IsOpen() && connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

TDisplayProbes SystemDisplayProbes() { return {XAnswers, WaylandAnswers}; }

}  // namespace tk
