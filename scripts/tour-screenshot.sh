#!/usr/bin/env bash
# Saves a picture of the tour for the documentation: the termination circle clicked, so that
# its popup stays pinned beside it, with the pointer moved off to a corner. Run on a display
# with a window manager, for example:
#   scripts/virtual-display.sh scripts/tour-screenshot.sh build/lumet-s4-setup docs/tour.png
set -euo pipefail
out=$(realpath -m "$2")
source "$(dirname "$0")/../tests/e2e/tour/tour-lib.sh"

PROGRAM=$1
start_tour_program
xdotool mousemove $((PHOTO_X + TERM_CIRCLE_CENTRE[0])) $((PHOTO_Y + TERM_CIRCLE_CENTRE[1]))
wait_for_popup Termination
xdotool click 1
xdotool mousemove 1279 1023
sleep 0.5
popup_shown Termination || fail "the clicked popup did not stay"
import -window root "$out"
echo "saved $out"
