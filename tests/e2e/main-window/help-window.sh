#!/usr/bin/env bash
# A new user is greeted: the header line names the card across the top of the main window, the
# Help window comes up by itself centred over the main window, and Enter starts the tour (the
# "Termination" popup opens and stays when the pointer moves away, and never gets smaller than
# it opened). The Help menu shows both windows again; Escape hides the Technical Support window,
# which comes back at the place and size the user left it at.
#   help-window.sh <program>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_program "$1"
wait_for_main_window
wait_for_maximised_frame
wait_for_help_window

# Centred over the main window's outer frame.
wait_until 5 help_centred_on_main || fail "$MISMATCH"
note "Help window ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"

# The header: dark text pixels in a strip at the top of the client area, centred across it.
read_frame_geometry "$MAIN_WINDOW"
header_drawn() {
  screenshot "$WORK/screen.ppm" && find_client_area "$WORK/screen.ppm" && find_header_text "$WORK/screen.ppm"
}
wait_until 5 header_drawn || fail "no header text at the top of the main window's client area: ${MISMATCH:-}"
header_cx=$((HEADER_X + HEADER_W / 2 - CLIENT_X))
[ $((header_cx - CLIENT_W / 2)) -ge -3 ] && [ $((header_cx - CLIENT_W / 2)) -le 3 ] ||
  fail "the header text ${HEADER_W}x${HEADER_H}+${HEADER_X}+${HEADER_Y} is not centred in the client area ${CLIENT_W} wide"
# "Lumet-S4 Series Settings Program" in 18-point bold is far wider than a few letters.
[ "$HEADER_W" -gt 250 ] && [ "$HEADER_H" -ge 12 ] && [ "$HEADER_H" -le 40 ] ||
  fail "the header text measures ${HEADER_W}x${HEADER_H}, not a line of 18-point text"
darkest=$(convert "$WORK/screen.ppm" -crop "${HEADER_W}x${HEADER_H}+$HEADER_X+$HEADER_Y" +repage -colorspace Gray \
  -format '%[fx:int(255*minima)]' info:-)
[ "$darkest" -le 40 ] || fail "the header text's darkest pixel is $darkest, not black"
note "header text ${HEADER_W}x${HEADER_H} at client ($((HEADER_X - CLIENT_X)),$((HEADER_Y - CLIENT_Y)))"

# Enter presses Start: the Help window hides and the first circle's popup opens and stays.
wait_until 5 help_focused || fail "the Help window did not get the keyboard focus: focus on $(xdotool getwindowfocus)"
xdotool key Return
wait_until 5 no_window_named "$HELP_TITLE" || fail "Enter did not hide the Help window"
wait_until 5 find_window_named "Termination" || fail "Enter opened no \"Termination\" popup"
popup=$FOUND_WINDOW
xdotool mousemove 5 $((FRAME_Y + FRAME_H - 5))
sleep 1
find_window_named "Termination" && [ "$FOUND_WINDOW" = "$popup" ] ||
  fail "the \"Termination\" popup closed when the pointer moved away"

# The popup may grow but never shrink below its first size, whoever resizes it.
read_inner_geometry "$popup"
first_size="${INNER_W}x${INNER_H}"
xdotool windowsize "$popup" 100 60
xdotool windowsize "$popup" $((INNER_W + 30)) $((INNER_H + 20))
grown() { read_inner_geometry "$popup" && [ "${INNER_W}x${INNER_H}" = "$((${first_size%x*} + 30))x$((${first_size#*x} + 20))" ]; }
wait_until 5 grown || fail "the \"Termination\" popup did not grow from $first_size by 30 x 20: ${INNER_W}x${INNER_H}"
xdotool windowsize "$popup" 100 60
not_smaller() { read_inner_geometry "$popup" && [ "$INNER_W" -ge "${first_size%x*}" ] && [ "$INNER_H" -ge "${first_size#*x}" ]; }
# Whatever the window manager and the program do with the request, the popup is never seen
# smaller, for a second after it.
for _ in $(seq 20); do
  not_smaller || fail "the \"Termination\" popup shrank from $first_size to ${INNER_W}x${INNER_H}"
  sleep 0.05
done
note "popup first ${first_size}, after a request for 100x60 ${INNER_W}x${INNER_H}"

# The Help menu: "H&ow to use this program" and "&Technical Support".
open_help_menu_entry o
wait_until 5 find_window_named "$HELP_TITLE" || fail "\"H&ow to use this program\" did not show the Help window"
open_help_menu_entry t
wait_until 5 find_window_named "$TECH_TITLE" || fail "\"&Technical Support\" did not show its window"
TECH_WINDOW=$FOUND_WINDOW
wait_until 5 read_frame_geometry "$TECH_WINDOW" || fail "the Technical Support window was never framed"
# The user moves and enlarges it; it must come back there, not where a new window would go.
read_inner_geometry "$TECH_WINDOW"
want_w=$((INNER_W + 40)) want_h=$((INNER_H + 30))
xdotool windowmove "$TECH_WINDOW" 500 300
xdotool windowsize "$TECH_WINDOW" "$want_w" "$want_h"
moved() {
  read_frame_geometry "$TECH_WINDOW" && [ "$FRAME_X" -ge 490 ] && [ "$FRAME_Y" -ge 290 ] &&
    [ "${INNER_W}x${INNER_H}" = "${want_w}x${want_h}" ]
}
wait_until 5 moved || fail "the Technical Support window did not move to (500,300) at ${want_w}x${want_h}: ${INNER_W}x${INNER_H}+${FRAME_X}+${FRAME_Y}"
shown_at="${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"

tech_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$TECH_WINDOW" ]; }
wait_until 5 tech_focused || xdotool windowactivate --sync "$TECH_WINDOW"
wait_until 5 tech_focused || fail "the Technical Support window did not get the keyboard focus"
xdotool key Escape
wait_until 5 no_window_named "$TECH_TITLE" || fail "Escape did not hide the Technical Support window"

open_help_menu_entry t
wait_until 5 find_window_named "$TECH_TITLE" || fail "\"&Technical Support\" did not show its window again"
[ "$FOUND_WINDOW" = "$TECH_WINDOW" ] || fail "the Technical Support window came back as another window"
same_place() { read_frame_geometry "$TECH_WINDOW" && [ "${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}" = "$shown_at" ]; }
wait_until 5 same_place ||
  fail "the Technical Support window came back at ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}, it was left at $shown_at"

program_running || fail "the program ended during the test"
echo "PASS: header drawn, Help window centred and started the tour with Enter, Help menu shows both windows"
