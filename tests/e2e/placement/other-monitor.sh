#!/usr/bin/env bash
# With two monitors side by side, the windows that the program places follow the main window
# onto the other monitor: the start-up tour builds the "Termination" popup beside its circle on
# the left monitor; then the maximised main window goes over to the right monitor (openbox: the
# user drags its title bar across; mutter: Super+Shift+Right), and hovering the circle shows the
# popup beside it there, and Help > "How to use this program" shows the Help window centred on
# the main window there.
# Runs on scripts/virtual-display.sh with VIRTUAL_DISPLAY_SIZE=2560x1024 (openbox; the screen
# is split into two RandR monitors) or in scripts/wayland-session.sh with
# WAYLAND_SESSION_MONITORS=2 (mutter with Xwayland):
#   other-monitor.sh <program>
set -euo pipefail
source "$(dirname "$0")/../tour/tour-lib.sh"

if wm_sees_x_input; then
  split_screen_into_two_monitors
else
  monitors=$(xrandr --listmonitors | sed 1d | awk '{print $3}' | tr '\n' ' ')
  [ "$monitors" = "1280/339x1024/271+0+0 1280/339x1024/271+1280+0 " ] ||
    fail "expected two monitors of 1280x1024 side by side, found: $monitors"
fi

start_program "$1"
wait_for_main_window
wait_for_maximised_frame "$LEFT_MONITOR"
wait_for_help_window
wait_until 5 help_focused || fail "the Help window did not get the keyboard focus: $(focus_report)"
xdotool key Return
wait_for_popup Termination
wait_for_steady_frame "$POPUP" || fail "the tour's popup never stayed put"
popup_place_of Termination
read_frame_geometry "$POPUP"
check_popup_place "on the left monitor, the tour's \"Termination\" popup" "$PLACE_X" "$PLACE_Y"
wait_for_popup_focus Termination
xdotool key Escape
wait_for_popup_gone Termination

if wm_sees_x_input; then
  drag_main_window_onto_right_monitor
else
  wait_for_focus
  wm_key super+shift+Right
  wait_for_maximised_frame "$RIGHT_MONITOR"
fi
note "main window maximised over $RIGHT_MONITOR"

hover_circle_of Termination
wait_for_steady_frame "$POPUP" || fail "the hovered popup never stayed put"
popup_place_of Termination
read_frame_geometry "$POPUP"
note "hovered on the right monitor: popup frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}, its place ($PLACE_X,$PLACE_Y)"
frame_inside "$RIGHT_MONITOR" ||
  check_failed "the hovered popup's frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} is not wholly on the main window's monitor $RIGHT_MONITOR"
check_popup_place "on the right monitor, the hovered \"Termination\" popup" "$PLACE_X" "$PLACE_Y"
pointer_to_empty_spot
wait_for_popup_gone Termination

open_help_menu_entry o
wait_for_help_window
wait_for_steady_frame "$HELP_WINDOW" || fail "the Help window never stayed put"
note "shown again on the right monitor: Help window ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
frame_inside "$RIGHT_MONITOR" ||
  check_failed "the Help window's frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} is not wholly on the main window's monitor $RIGHT_MONITOR"
help_centred_on_main || check_failed "shown again on the right monitor, $MISMATCH"

finish_checks
program_running || fail "the program ended during the test"
echo "PASS: on the right monitor, the popup came up beside its circle and the Help window centred on the main window"
