#!/usr/bin/env bash
# Runs on a virtual display inside its own D-Bus session: the program left to right, then right
# to left (-reverse, in a Hebrew locale), each with every window open; the AT-SPI client records
# both layouts and finds no overlap that the first does not have, and the circles where they
# were. A screenshot of the right-to-left run is left in RTL_SCREENSHOT when that is set.
#   right-to-left.sh <program>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../accessibility/atspi-lib.sh"
work=$(mktemp -d)
trap 'atspi_cleanup; rm -rf "$work"' EXIT
start_accessibility_bus

# record <file> <program> [args...]: the program's layout with every window open, then it ends.
record() {
  local file=$1
  shift
  xdotool mousemove 1279 1023
  start_accessible_program "$@"
  /usr/bin/python3 "$here/layout.py" "$PROGRAM_PID" rects "$file"
}

LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= record "$work/ltr.json" "$1"
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
LANG=he_IL.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= record "$work/rtl.json" "$1" -reverse
if [ -n "${RTL_SCREENSHOT:-}" ]; then import -window root "$RTL_SCREENSHOT"; fi
/usr/bin/python3 "$here/layout.py" - compare "$work/ltr.json" "$work/rtl.json"
