#!/usr/bin/env bash
# Runs on a virtual display inside its own D-Bus session: the program in the pseudo-locale with
# accessibility on, and the AT-SPI client that opens every window and measures every text
# against its control (layout.py fit). A screenshot of them is left in PSEUDO_SCREENSHOT when
# that is set.   pseudo-locale.sh <program> <text-fit-probe>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../accessibility/atspi-lib.sh"
start_accessibility_bus
xdotool mousemove 1279 1023
LANGUAGE=en_XA LANG=C.UTF-8 LC_ALL= LC_MESSAGES= start_accessible_program "$1"
/usr/bin/python3 "$here/layout.py" "$PROGRAM_PID" fit "$2"
# For a look at the windows the client opened.
if [ -n "${PSEUDO_SCREENSHOT:-}" ]; then import -window root "$PSEUDO_SCREENSHOT"; fi
