#!/usr/bin/env bash
# Un-maximised, the main window takes its declared restored bounds: an outer frame of 831 x 645
# centred on the screen; the photograph then centres itself on that outer size.
#   double-click-title  a double click on the window manager's title bar
#   maximise-button     the title bar's maximise (here: restore) button
#   restores.sh <program> <way>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

way=$2
WANT_W=831
WANT_H=645
read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h}')
WANT_X=$(((screen_w - WANT_W) / 2))
WANT_Y=$(((screen_h - WANT_H) / 2))

start_program "$1"
wait_for_main_window
wait_for_maximised_frame
# The Help window comes up over the photograph by itself; closing it leaves the tour unstarted.
dismiss_help_window
wait_for_photograph

case $way in
  double-click-title)
    # The middle of the title bar, clear of its buttons.
    xdotool mousemove $((FRAME_X + FRAME_W / 2)) $((FRAME_Y + FRAME_TOP / 2))
    xdotool click --repeat 2 --delay 80 1
    ;;
  maximise-button)
    click_title_button "$MAIN_WINDOW" 2
    ;;
  *)
    fail "unknown way of restoring: $way"
    ;;
esac
# Out of the way of the window, so that nothing reacts to the pointer.
xdotool mousemove 0 $((screen_h - 1))

within_1() { [ "${1#-}" -le 1 ]; }
restored() {
  ! is_maximised "$MAIN_WINDOW" && read_frame_geometry "$MAIN_WINDOW" &&
    within_1 $((FRAME_X - WANT_X)) && within_1 $((FRAME_Y - WANT_Y)) &&
    [ "$FRAME_W" -eq "$WANT_W" ] && [ "$FRAME_H" -eq "$WANT_H" ]
}
wait_until 10 restored ||
  fail "after $way: state [$(window_states "$MAIN_WINDOW")], outer frame ${FRAME_W:-?}x${FRAME_H:-?}+${FRAME_X:-?}+${FRAME_Y:-?}, expected ${WANT_W}x${WANT_H}+${WANT_X}+${WANT_Y} (position within 1 px)"
check_frame_matches_wm_frame "$MAIN_WINDOW"
program_running || fail "the program ended after $way"
note "restored frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"

# The board picture follows the new outer size at its next paint.
wait_for_photograph

echo "PASS: $way restored the window to ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}; photograph at client ($((PHOTO_X - CLIENT_X)),$((PHOTO_Y - CLIENT_Y)))"
