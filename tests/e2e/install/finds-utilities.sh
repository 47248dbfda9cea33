#!/usr/bin/env bash
# An installed program finds the protocol utility builds installed beside it: "&Settings" >
# "&Protocol" opens the protocol popup, Enter presses "Change Protocols", and the 64-bit build
# runs, writing its marker.
#   finds-utilities.sh <command> <marker file>
set -euo pipefail
source "$(dirname "$0")/../tour/tour-lib.sh"

marker=$2
rm -f "$marker"
export PROTOCOL_UTILITY_MARKER=$marker
start_program "$1"
wait_for_main_window
dismiss_help_window
open_from_settings_menu p Protocol
xdotool key Return
marked() { [ "$(cat "$marker" 2>/dev/null)" = 64 ]; }
wait_until 10 marked || fail "\"Change Protocols\" did not start the 64-bit build installed beside the program (marker: $(cat "$marker" 2>/dev/null))"
echo "PASS: \"Change Protocols\" started the utility build installed beside $1"
