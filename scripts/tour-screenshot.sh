#!/usr/bin/env bash
# Saves a picture of the tour for the documentation: the termination circle clicked, so that
# its popup stays pinned beside it, with the pointer moved off to a corner. Run on a display
# with a window manager, for example:
#   scripts/virtual-display.sh scripts/tour-screenshot.sh build/lumet-s4-setup docs/tour.png
# With a third argument 2, at twice the scale on a screen twice as large, cut to the photograph
# and what lies round it:
#   VIRTUAL_DISPLAY_SIZE=2560x2048 scripts/virtual-display.sh scripts/tour-screenshot.sh \
#     build/lumet-s4-setup docs/tour-2x.png 2
# In another language the captions are given, for example in German:
#   LANG=de_DE.UTF-8 MAIN_TITLE=Einrichtung HELP_TITLE="Anleitung zum Einstellungsprogramm" \
#     TOUR_POPUP_TITLE=Terminierung scripts/virtual-display.sh scripts/tour-screenshot.sh \
#     build/lumet-s4-setup docs/tour-de.png
set -euo pipefail
popup_title=${TOUR_POPUP_TITLE:-Termination}
out=$(realpath -m "$2")
scale=${3:-1}
here=$(dirname "$0")
case $scale in
  1)
    source "$here/../tests/e2e/tour/tour-lib.sh"
    SCALE=1
    rest_pointer() { xdotool mousemove 1279 1023; }
    PROGRAM=$1
    start_tour_program
    crop=()
    ;;
  2)
    source "$here/../tests/e2e/tour/double-scale-lib.sh"
    start_double_scale_program "$1"
    # The photograph with room round it for the popup's frame.
    crop=(-crop "$((SCALE * (PHOTO_W + 80)))x$((SCALE * (PHOTO_H + 80)))+$((PHOTO_X - SCALE * 40))+$((PHOTO_Y - SCALE * 40))" +repage)
    ;;
  *) fail "the scale is 1 or 2, not \"$scale\"" ;;
esac
xdotool mousemove $((PHOTO_X + SCALE * TERM_CIRCLE_CENTRE[0])) $((PHOTO_Y + SCALE * TERM_CIRCLE_CENTRE[1]))
wait_for_popup "$popup_title"
xdotool click 1
rest_pointer
sleep 0.5
popup_shown "$popup_title" || fail "the clicked popup did not stay"
import -window root "${crop[@]}" "$out"
echo "saved $out"
