#!/usr/bin/env bash
# The board photograph is drawn pixel for pixel (the same libjpeg decoding as djpeg) on a
# control centred on the main window's OUTER size, in client coordinates:
#   left = (outer width - 600) div 2, top = (outer height - 357) div 2
# and the client area around it is white.
#   photograph.sh <program>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_program "$1"
wait_for_main_window
wait_for_maximised_frame
# The Help window comes up over the photograph by itself; closing it leaves the tour unstarted.
dismiss_help_window
wait_for_photograph
note "photograph identical to the decoded JPEG at screen ($PHOTO_X,$PHOTO_Y); client area ${CLIENT_W}x${CLIENT_H}+$CLIENT_X+$CLIENT_Y, outer ${FRAME_W}x${FRAME_H}"

# The control is exactly the photograph's size: the line of pixels just outside each edge
# belongs to the white client area.
declare -A ring=(
  [above]="$((PHOTO_W + 2))x1+$((PHOTO_X - 1))+$((PHOTO_Y - 1))"
  [below]="$((PHOTO_W + 2))x1+$((PHOTO_X - 1))+$((PHOTO_Y + PHOTO_H))"
  [left of]="1x$((PHOTO_H + 2))+$((PHOTO_X - 1))+$((PHOTO_Y - 1))"
  [right of]="1x$((PHOTO_H + 2))+$((PHOTO_X + PHOTO_W))+$((PHOTO_Y - 1))"
)
for side in "${!ring[@]}"; do
  colours=$(unique_colours "$WORK/screen.ppm" "${ring[$side]}" | tr '\n' ' ')
  [ "$colours" = "#FFFFFF " ] || fail "the line 1 px $side the photograph (${ring[$side]}) is not all white: $colours"
done

# The header line's text lies at the top; below it the rest of the client area is the form's white,
# in four bands around the photograph.
find_header_text "$WORK/screen.ppm" || fail "no header line at the top of the client area"
header_bottom=$((HEADER_Y + HEADER_H))
declare -A band=(
  [above]="${CLIENT_W}x$((PHOTO_Y - header_bottom))+$CLIENT_X+$header_bottom"
  [below]="${CLIENT_W}x$((CLIENT_Y + CLIENT_H - PHOTO_Y - PHOTO_H))+$CLIENT_X+$((PHOTO_Y + PHOTO_H))"
  [left of]="$((PHOTO_X - CLIENT_X))x${PHOTO_H}+$CLIENT_X+$PHOTO_Y"
  [right of]="$((CLIENT_X + CLIENT_W - PHOTO_X - PHOTO_W))x${PHOTO_H}+$((PHOTO_X + PHOTO_W))+$PHOTO_Y"
)
for side in "${!band[@]}"; do
  colours=$(unique_colours "$WORK/screen.ppm" "${band[$side]}" | tr '\n' ' ')
  [ "$colours" = "#FFFFFF " ] || fail "the client area $side the photograph (${band[$side]}) is not all white: $colours"
done

echo "PASS: photograph at client ($((PHOTO_X - CLIENT_X)),$((PHOTO_Y - CLIENT_Y))), pixel for pixel, on white"
