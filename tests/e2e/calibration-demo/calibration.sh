#!/usr/bin/env bash
# The calibration demonstration with its fake driver library (two cards):
#   - the installed-cards window lists both cards;
#   - Start runs a calibration: the button then reads something else than "Start", and a pass
#     writes the list; the same button stops it, reads "Start" again, and the list holds a reading
#     for every channel;
#   - with "Every channel fails" ticked, "Total A/D failure" comes up on top of every window with
#     the focus; Retry resumes the calibration (the next pass asks again), Cancel ends it and the
#     button reads "Start" again.
#   calibration.sh <launcher>
set -euo pipefail
source "$(dirname "$0")/demo-lib.sh"

FAILURE_TITLE='Total A/D failure'

# The list's face, as raw pixels.
list_face() {
  read_inner_geometry "$DEMO_WINDOW"
  screenshot "$WORK/list.ppm"
  find_client_area "$WORK/list.ppm"
  convert "$WORK/list.ppm" -crop "560x170+$((CLIENT_X + 15))+$((CLIENT_Y + 85))" +repage -depth 8 rgb:- | md5sum
}

# The centre of the Start button, whose caption lies there, as raw pixels.
button_face() {
  read_inner_geometry "$DEMO_WINDOW"
  screenshot "$WORK/face.ppm"
  # The button lies at client (10,270) 100x30, below the menu bar.
  find_client_area "$WORK/face.ppm"
  convert "$WORK/face.ppm" -crop "80x14+$((CLIENT_X + 20))+$((CLIENT_Y + 278))" +repage -depth 8 rgb:- | md5sum
}

# Against the faces taken at the start.
button_reads_start() { [ "$(button_face)" = "$START_FACE" ]; }
button_changed() { ! button_reads_start; }
list_written() { [ "$(list_face)" != "$LIST_START" ]; }
box_focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$BOX" ]; }

start_program "$1"
wait_until 15 find_window_named "$DEMO_TITLE" || fail "no window captioned \"$DEMO_TITLE\" appeared"
DEMO_WINDOW=$FOUND_WINDOW
dismiss_help_window

# The installed-cards window comes up by itself with one line for each card the driver reports.
read_cards_window
expected_cards=$'Lumet-S4 card 0 at I/O base 0x300\nLumet-S4 card 1 at I/O base 0x320'
[ "$CARDS_TEXT" = "$expected_cards" ] || fail "the installed-cards window lists [$CARDS_TEXT], expected [$expected_cards]"
note "installed cards: $(tr '\n' ';' <<<"$CARDS_TEXT")"
close_cards_window

activate "$DEMO_WINDOW"
# The button is compared with itself as it looks with the focus, which the clicks give it: Tab
# from the list, which comes before it, moves the focus there.
read_inner_geometry "$DEMO_WINDOW"
xdotool mousemove $((INNER_X + 200)) $((INNER_Y + 170)) click 1
xdotool key Tab
START_FACE=$(button_face)
LIST_START=$(list_face)
read_inner_geometry "$DEMO_WINDOW"
find_client_area "$WORK/face.ppm"
# The pointer goes back to the corner: a button under it looks different.
click_start_button() {
  xdotool mousemove $((CLIENT_X + 60)) $((CLIENT_Y + 285)) click 1
  xdotool mousemove 1279 1023
}
click_start_button

# While it runs the button reads something else, and a pass writes the readings into the list.
wait_until 5 button_changed || fail "the button still reads \"Start\" after it started a calibration"
wait_until 5 list_written || fail "no calibration pass wrote to the list"
# The same button stops the calibration and reads "Start" again; the list keeps the last pass.
click_start_button
wait_until 5 button_reads_start || fail "the button does not read \"Start\" after Stop"
list=$(memo_text "$DEMO_WINDOW" 200 $((CLIENT_Y - INNER_Y + 150))) || fail "the list could not be copied"
n=0
while IFS= read -r line; do
  [[ $line =~ ^Channel\ $n$'\t'[+-][0-9]+\.[0-9]{3}\ V$ ]] || fail "line $n of the list is [$line], not a reading for channel $n"
  n=$((n + 1))
done <<<"$list"
[ "$n" -eq 8 ] || fail "the list has $n lines, expected one for each of 8 channels: [$list]"
note "readings: $(tr '\n\t' '; ' <<<"$list")"

# "Every channel fails": the first pass finds no reading at all.
xdotool mousemove $((CLIENT_X + 40)) $((CLIENT_Y + 327)) click 1
click_start_button
wait_until 10 find_window_named "$FAILURE_TITLE" || fail "no \"$FAILURE_TITLE\" box came up with every channel failing"
BOX=$FOUND_WINDOW
[[ $(window_states "$BOX") == *_NET_WM_STATE_ABOVE* ]] || fail "the \"$FAILURE_TITLE\" box is not kept above other windows: [$(window_states "$BOX")]"
wait_until 5 on_top "$BOX" || fail "the \"$FAILURE_TITLE\" box is not the topmost window"
wait_until 5 box_focused || fail "the \"$FAILURE_TITLE\" box did not get the focus"
# Its caption is checked here; its text, which a message box offers no way to read from outside,
# by the supporter's own tests.

# Retry: Cancel is the default; the button before it is Retry. The calibration resumes, and with
# every channel still failing its next pass asks again.
xdotool key shift+Tab space
# The next box may come up within a tick: this one's own window must go.
box_gone() { ! xwininfo -id "$BOX" 2>/dev/null | grep -q IsViewable; }
wait_until 5 box_gone || fail "the \"$FAILURE_TITLE\" box stayed after Retry"
wait_until 10 find_window_named "$FAILURE_TITLE" || fail "the calibration did not resume after Retry"
note "Retry resumed the calibration"

# Cancel ends it: no pass asks again, and the button reads "Start" once more.
activate "$FOUND_WINDOW"
xdotool key Escape
wait_until 5 no_window_named "$FAILURE_TITLE" || fail "the \"$FAILURE_TITLE\" box stayed after Cancel"
! wait_until 1 find_window_named "$FAILURE_TITLE" || fail "a calibration pass ran after Cancel"
wait_until 5 button_reads_start || fail "the button does not read \"Start\" after Cancel"
program_running || fail "the demo ended"
echo "PASS: cards listed, readings filled, \"$FAILURE_TITLE\" shown on top, Retry resumed, Cancel reset the button"
