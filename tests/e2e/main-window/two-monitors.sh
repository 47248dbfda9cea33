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
[ "$(screen_size)" = 2560x1024 ] || fail "the screen is $(screen_size), expected 2560x1024 to hold two monitors"
LEFT=1280x1024+0+0
RIGHT=1280x1024+1280+0

# Two RandR monitors on the one screen, the right one primary. The window manager rewrites its
# work area on each change of the monitors; after both it knows them.
xprop -root -spy _NET_WORKAREA >"$WORK/workarea" 2>/dev/null &
spy=$!
spy_started() { [ -s "$WORK/workarea" ]; }
wait_until 5 spy_started || fail "the root window's _NET_WORKAREA could not be read"
xrandr --setmonitor LEFT 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor '*RIGHT' 1280/338x1024/270+1280+0 none >/dev/null
both_taken() { [ "$(wc -l <"$WORK/workarea")" -ge 3 ]; }
wait_until 5 both_taken || fail "the window manager did not take note of the new monitors: $(xrandr --listmonitors | tr '\n' ';')"
kill "$spy"
monitors=$(xrandr --listmonitors | sed 1d | awk '{print $2, $3}' | tr '\n' ';')
[ "$monitors" = "*RIGHT 1280/338x1024/270+1280+0;LEFT 1280/338x1024/270+0+0;" ] ||
  fail "unexpected monitors: $monitors"

start_program "$1"
wait_for_main_window
wait_for_maximised_frame "$LEFT"
wait_for_help_window
check_transient_for_main "$HELP_WINDOW" "the Help window"

monitor=$LEFT
if [ "$way" = right ]; then
  # Dragged by its title bar across the monitors' border, the maximised window goes over to the
  # other monitor, still maximised. The pointer is let go once it has.
  read_frame_geometry "$MAIN_WINDOW"
  title_y=$((FRAME_Y + FRAME_TOP / 2))
  xdotool mousemove 300 "$title_y" mousedown 1
  for x in 400 800 1200 1600 1900; do xdotool mousemove "$x" "$title_y"; done
  on_right() { read_frame_geometry "$MAIN_WINDOW" && frame_inside "$RIGHT"; }
  carried=yes
  wait_until 5 on_right || carried=no
  xdotool mouseup 1
  [ "$carried" = yes ] ||
    fail "dragging the title bar to x=1900 did not carry the main window onto the right monitor: frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
  wait_for_maximised_frame "$RIGHT"
  monitor=$RIGHT
fi
note "main window maximised over $monitor"

# The user clicks the Help window's title bar to come back to it, and presses Enter for "Start".
wait_until 5 read_frame_geometry "$HELP_WINDOW" || fail "the Help window was never framed"
xdotool mousemove $((FRAME_X + FRAME_W / 2)) $((FRAME_Y + FRAME_TOP / 2)) click 1
help_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$HELP_WINDOW" ]; }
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
