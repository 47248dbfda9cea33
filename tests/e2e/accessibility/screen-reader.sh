#!/usr/bin/env bash
# Runs on a virtual display inside its own D-Bus session (dbus-run-session): starts the
# accessibility bus and its registry, the program with accessibility on, and the AT-SPI client
# that walks and drives it (screen-reader.py).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/atspi-lib.sh"
start_accessibility_bus
xdotool mousemove 1279 1023
start_accessible_program "$1"
# Debian's own Python: pyatspi is a Debian package.
/usr/bin/python3 "$here/screen-reader.py" "$PROGRAM_PID"
