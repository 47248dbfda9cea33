#!/usr/bin/env bash
# Runs on a virtual display inside its own D-Bus session (dbus-run-session): starts the
# accessibility bus and its registry, the program with accessibility on, and the AT-SPI client
# that walks and drives it (screen-reader.py, or the one given, with the program's process and
# the arguments after it):
#   screen-reader.sh <program> [<client.py> <argument>...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/atspi-lib.sh"
program=$1
client=${2:-$here/screen-reader.py}
shift $(($# < 2 ? $# : 2))
start_accessibility_bus
xdotool mousemove 1279 1023
start_accessible_program "$program"
# Debian's own Python: pyatspi is a Debian package.
/usr/bin/python3 "$client" "$PROGRAM_PID" "$@"
