#!/usr/bin/env bash
# The photograph stays whole when the restored main window is resized abruptly to sizes smaller
# than the photograph: whatever it covered before, it covers now, with nothing of an earlier
# paint (the header line, the photograph at its last place) left on top of it.
#   shrinks.sh <program>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_program "$1"
wait_for_main_window
wait_for_maximised_frame
dismiss_help_window
wait_for_photograph

# Restored first: a maximised window keeps the size of the screen.
xdotool mousemove $((FRAME_X + FRAME_W / 2)) $((FRAME_Y + FRAME_TOP / 2))
xdotool click --repeat 2 --delay 80 1
xdotool mousemove 0 0
wait_until 10 eval '! is_maximised "$MAIN_WINDOW"' || fail "a double click on the title bar did not restore the window"
wait_for_photograph

# From larger to smaller and back, each time further than the photograph's own size.
for size in "700 500" "300 200" "500 400" "300 200"; do
  xdotool windowsize "$MAIN_WINDOW" $size
  sized() { read_inner_geometry "$MAIN_WINDOW" && [ "$INNER_W $INNER_H" = "$size" ]; }
  wait_until 5 sized || fail "the window did not take the size $size: ${INNER_W}x${INNER_H}"
  wait_until 5 visible_photo_in_place || fail "at ${size/ /x}: $MISMATCH"
  # Still so a moment later: a stale picture is no passing state.
  visible_photo_in_place || fail "at ${size/ /x}, after it was right: $MISMATCH"
  note "${size/ /x}: photograph whole"
done
program_running || fail "the program ended during the test"
echo "PASS: the photograph stayed whole through abrupt resizes"
