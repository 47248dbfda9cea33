#!/usr/bin/env bash
# Runs on a virtual display inside its own D-Bus session (dbus-run-session): starts the
# accessibility bus and its registry, the program with accessibility on, and the AT-SPI client
# that walks and drives it (screen-reader.py, or the one given, with the program's process and
# the arguments after it):
#   screen-reader.sh <program> [<client.py> <argument>...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
client=${2:-$here/screen-reader.py}
shift $(($# < 2 ? $# : 2))
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
for signal in HUP INT TERM; do
  trap "exit $((128 + $(kill -l "$signal")))" "$signal"
done

# The launcher starts the accessibility bus at once; the registry is started on that bus when
# the first client asks for it.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
xdotool mousemove 1279 1023
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)
# Debian's own Python: pyatspi is a Debian package.
/usr/bin/python3 "$client" "${pids[1]}" "$@"
