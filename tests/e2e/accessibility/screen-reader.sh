#!/usr/bin/env bash
# Runs on a virtual display inside its own D-Bus session (dbus-run-session): starts the
# accessibility bus and its registry, the program with accessibility on, and the AT-SPI client
# that walks and drives it (screen-reader.py).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

# The launcher starts the accessibility bus at once; the registry is started on that bus when
# the first client asks for it.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
xdotool mousemove 1279 1023
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" &
pids+=($!)
# Debian's own Python: pyatspi is a Debian package.
/usr/bin/python3 "$here/screen-reader.py" "${pids[1]}"
