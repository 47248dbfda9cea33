#!/usr/bin/env bash
# The tour at twice the scale: the photograph sits where it belongs, drawn at the screen's own
# pixels (smoothly scaled, not each of its pixels doubled into a block), the circles on the same
# spots of it as at scale 1, and hovering the termination circle opens its popup beside it.
#   at-double-scale.sh <program>      (on a 2560 x 2048 virtual display)
set -euo pipefail
source "$(dirname "$0")/double-scale-lib.sh"

start_double_scale_program "$1"
note "$(tr '\n' ';' <<<"$ANALYSIS")"
read -r _ dx dy <<<"$(grep '^offset' <<<"$ANALYSIS")"
read -r _ error <<<"$(grep '^error' <<<"$ANALYSIS")"
read -r _ uniform <<<"$(grep '^uniform' <<<"$ANALYSIS")"

[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
  check_failed "the photograph matches best at ($PHOTO_X,$PHOTO_Y), ${dx},${dy} device pixels from its place"
awk -v e="$error" 'BEGIN {exit !(e < 8)}' ||
  check_failed "the screen differs from the photograph by $error on average (of 255) even where it matches best"
# A smoothly scaled photograph has few blocks of one colour; a doubled one has nothing else.
awk -v u="$uniform" 'BEGIN {exit !(u < 0.5)}' ||
  check_failed "$(awk -v u="$uniform" 'BEGIN {printf "%.1f", u * 100}')% of the photograph's ${SCALE}x$SCALE blocks are of one colour: it is painted at scale 1 and doubled"

# Each circle paints over the same part of the photograph as at scale 1.
index=0
for painted in $CIRCLES_PAINTED_AT_1X; do
  index=$((index + 1))
  IFS=, read -r cx cy cw ch <<<"$painted"
  read -r _ px py pw ph <<<"$(grep '^circle' <<<"$ANALYSIS" | sed -n "${index}p")"
  [ "$px" != none ] || { check_failed "nothing is painted over the photograph at circle $index"; continue; }
  for pair in "$px $cx" "$py $cy" "$((px + pw)) $((cx + cw))" "$((py + ph)) $((cy + ch))"; do
    read -r got want <<<"$pair"
    d=$((got - want))
    if [ "${d#-}" -gt 2 ]; then
      check_failed "circle $index paints over ${pw}x${ph}+$px+$py of the photograph, at scale 1 over ${cw}x${ch}+$cx+$cy"
      break
    fi
  done
done

# The popup opens beside its circle: the designed place scaled.
xdotool mousemove $((PHOTO_X + SCALE * TERM_CIRCLE_CENTRE[0])) $((PHOTO_Y + SCALE * TERM_CIRCLE_CENTRE[1]))
wait_for_popup Termination
wait_until 5 read_frame_geometry "$POPUP" || fail "the popup's frame could not be read"
check_popup_place "the termination popup" $((PHOTO_X + SCALE * TERM_POPUP_AT[0])) $((PHOTO_Y + SCALE * TERM_POPUP_AT[1]))
finish_checks
echo "PASS: at scale $SCALE the photograph is in place and smooth, the circles on their spots and the popup beside its circle"
