#!/usr/bin/env bash
# With two monitors side by side, the right one primary, the tour's first popup opens beside its
# circle on the monitor that shows the main window, at the same place from the main window as
# on a single screen, and the Help window and the popup belong to the main window
# (WM_TRANSIENT_FOR):
#   right  the user drags the maximised main window by its title bar onto the right monitor
#   left   the main window stays on the left monitor, where the window manager put it
# Needs a screen 2560x1024 (VIRTUAL_DISPLAY_SIZE=2560x1024 for virtual-display.sh).
#   two-monitors.sh <program> <way>
set -euo pipefail
source "$(dirname "$0")/../tour/tour-lib.sh"

way=$2
case $way in
  left | right) ;;
  *) fail "unknown place for the main window: $way" ;;
esac
split_screen_into_two_monitors

start_program "$1"
wait_for_main_window
wait_for_maximised_frame "$LEFT_MONITOR"
wait_for_help_window
check_transient_for_main "$HELP_WINDOW" "the Help window"

monitor=$LEFT_MONITOR
if [ "$way" = right ]; then
  drag_main_window_onto_right_monitor
  monitor=$RIGHT_MONITOR
fi
note "main window maximised over $monitor"

# The user clicks the Help window's title bar to come back to it, and presses Enter for "Start".
wait_until 5 read_frame_geometry "$HELP_WINDOW" || fail "the Help window was never framed"
xdotool mousemove $((FRAME_X + FRAME_W / 2)) $((FRAME_Y + FRAME_TOP / 2)) click 1
wait_until 5 help_focused || fail "the Help window did not get the keyboard focus when clicked: $(focus_report)"
xdotool key Return
wait_for_popup Termination
popup_place_beside_photograph "${TERM_POPUP_AT[@]}"
read_frame_geometry "$POPUP" || fail "the popup's frame could not be read"
note "popup frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}, its place ($PLACE_X,$PLACE_Y)"
frame_inside "$monitor" ||
  check_failed "the popup's frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} is not wholly on the main window's monitor $monitor"
check_popup_place "the popup" "$PLACE_X" "$PLACE_Y"
check_transient_for_main "$POPUP" "the popup"

finish_checks
program_running || fail "the program ended during the test"
echo "PASS: with the main window on the $way monitor, the popup opened beside its circle and both windows belong to the main window"
