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
wait_for_focus
xdotool key --clearmodifiers alt+s
wait_until 5 find_open_menu || fail "Alt+S opened no menu; $(focus_report)"
xdotool key p
wait_for_popup Protocol
popup_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$POPUP" ]; }
wait_until 5 popup_focused || fail "the protocol popup did not take the keyboard focus; $(focus_report)"
xdotool key Return
marked() { [ "$(cat "$marker" 2>/dev/null)" = 64 ]; }
wait_until 10 marked || fail "\"Change Protocols\" did not start the 64-bit build installed beside the program (marker: $(cat "$marker" 2>/dev/null))"
echo "PASS: \"Change Protocols\" started the utility build installed beside $1"
