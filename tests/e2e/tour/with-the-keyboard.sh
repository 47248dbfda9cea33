#!/usr/bin/env bash
# The tour without the pointer: "&Settings" > "&Termination" opens the termination popup, pinned
# and focused; Space toggles the focused check box, Tab and Shift+Tab move to "Next", Enter
# presses it; in the protocol popup Enter starts the utility, Tab and Enter go back with
# "Previous"; Escape closes the popup as "Done" does.
#   with-the-keyboard.sh <program>
set -euo pipefail
source "$(dirname "$0")/tour-lib.sh"

prepare_program_folder "$1"
start_tour_program
open_from_settings_menu t Termination
# Pinned: the pointer going nowhere near it does not close it.
xdotool mousemove 5 1000
sleep 0.3
popup_shown Termination || fail "the popup opened from the menu is not pinned"

dip_switch_of_popup "$WORK/dip-before.rgb"
xdotool key space # "On Port A" has the focus
wait_for_dip_switch different "$WORK/dip-before.rgb"
xdotool key space
wait_for_dip_switch same "$WORK/dip-before.rgb"
note "Space on the focused check box turns the DIP switch picture and back"

# Ports B, C, D, "Previous", "Next", "Done"; back to "Next".
xdotool key Tab Tab Tab Tab Tab Tab shift+Tab Return
wait_for_popup_gone Termination
wait_for_popup Protocol
wait_for_popup_focus Protocol
xdotool key Return # "Change Protocols" has the focus
wait_for_launch 1
note "Enter on \"Change Protocols\" started $(sed -n 1p "$WORK/launched")"

xdotool key Tab Return # "Previous" wraps to the termination popup
wait_for_popup_gone Protocol
wait_for_popup Termination
wait_for_popup_focus Termination
xdotool key Escape
wait_for_popup_gone Termination
popup_hidden Protocol || fail "the protocol popup came back"
echo "PASS: the whole tour walked with the keyboard"
