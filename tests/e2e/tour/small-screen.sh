#!/usr/bin/env bash
# On an 800 x 600 screen the protocol popup's designed place runs over the bottom edge: it is
# kept on the screen frame and all. The window manager frames the popup only after it is shown,
# and the frame must not push its bottom row (the status bar) off the screen; it is moved up no
# further than that.
#   small-screen.sh <program>     (on a virtual display of 800 x 600)
set -euo pipefail
source "$(dirname "$0")/tour-lib.sh"

read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h}')
[ "$screen_w" = 800 ] && [ "$screen_h" = 600 ] || fail "the screen is ${screen_w}x${screen_h}, not 800x600"

prepare_program_folder "$1"
start_tour_program
open_from_settings_menu p Protocol
at_bottom_edge() {
  read_frame_geometry "$POPUP" && [ "$FRAME_X" -ge 0 ] && [ $((FRAME_X + FRAME_W)) -le "$screen_w" ] &&
    [ $((FRAME_Y + FRAME_H)) -eq "$screen_h" ]
}
wait_until 5 at_bottom_edge ||
  fail "the \"Protocol\" popup's frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} does not end at the screen's bottom edge $screen_h"
# The frame settles over a short while after the window is shown; the popup stays put.
for _ in $(seq 20); do
  at_bottom_edge || fail "the \"Protocol\" popup's frame moved to ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
  sleep 0.05
done
echo "PASS: the protocol popup's frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} ends at the bottom of the 800x600 screen"
