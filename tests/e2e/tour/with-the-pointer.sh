#!/usr/bin/env bash
# The tour with the real pointer: hovering the termination circle lights it and opens its popup
# at the panel's designed place beside the photograph; a check box in the popup turns the DIP
# switch picture; "Next" opens the protocol popup, whose button starts the utility build that
# lies beside the program; "Done" closes it and the circles rest again.
#   with-the-pointer.sh <program>
set -euo pipefail
source "$(dirname "$0")/tour-lib.sh"

prepare_program_folder "$1"
start_tour_program
ring_x=$((PHOTO_X + TERM_CIRCLE_RING[0]))
ring_y=$((PHOTO_Y + TERM_CIRCLE_RING[1]))
resting=$(screen_pixel "$ring_x" "$ring_y")
photo=$(pixel "$WORK/photo.ppm" "${TERM_CIRCLE_RING[0]}" "${TERM_CIRCLE_RING[1]}")
[ "$resting" != "$photo" ] || fail "no circle is painted over the photograph: its ring shows the photograph's $photo"

xdotool mousemove $((PHOTO_X + TERM_CIRCLE_CENTRE[0])) $((PHOTO_Y + TERM_CIRCLE_CENTRE[1]))
wait_for_popup Termination
read_frame_geometry "$POPUP" || fail "the popup's frame could not be read"
want="$((PHOTO_X + TERM_POPUP_AT[0])),$((PHOTO_Y + TERM_POPUP_AT[1]))"
[ "$FRAME_X,$FRAME_Y" = "$want" ] || fail "the popup's frame is at $FRAME_X,$FRAME_Y, not at its designed place $want"
[ "${INNER_W}x${INNER_H}" = "209x198" ] || fail "the popup's client area is ${INNER_W}x${INNER_H}, not 209x198"
lit() { [ "$(screen_pixel "$ring_x" "$ring_y")" != "$resting" ]; }
wait_until 5 lit || fail "the circle did not light up: its ring stays $resting"
note "popup at its designed place $want, circle lit ($resting -> $(screen_pixel "$ring_x" "$ring_y"))"

# Into the popup: it stays while the pointer is inside.
xdotool mousemove $((INNER_X + 104)) $((INNER_Y + 119))
sleep 0.3
popup_shown Termination || fail "the popup closed when the pointer moved into it"

dip_switch_of_popup "$WORK/dip-before.rgb"
click_in_popup 48 24 # "On Port A"
wait_for_dip_switch different "$WORK/dip-before.rgb"
click_in_popup 48 24
wait_for_dip_switch same "$WORK/dip-before.rgb"
note "the DIP switch picture follows \"On Port A\" and returns"

click_in_popup 104 166 # "Next"
wait_for_popup_gone Termination
wait_for_popup Protocol
read_frame_geometry "$POPUP" || fail "the protocol popup's frame could not be read"
want="$((PHOTO_X + PROTOCOL_POPUP_AT[0])),$((PHOTO_Y + PROTOCOL_POPUP_AT[1]))"
[ "$FRAME_X,$FRAME_Y" = "$want" ] || fail "the protocol popup's frame is at $FRAME_X,$FRAME_Y, not at $want"
[ "${INNER_W}x${INNER_H}" = "209x150" ] || fail "the protocol popup's client area is ${INNER_W}x${INNER_H}, not 209x150"
rests() { [ "$(screen_pixel "$ring_x" "$ring_y")" = "$resting" ]; }
wait_until 5 rests || fail "the termination circle did not return to rest after \"Next\""

click_in_popup 104 20 # "Change Protocols"
wait_for_launch 1
note "\"Change Protocols\" started $(sed -n 1p "$WORK/launched")"

click_in_popup 174 118 # "Done"
wait_for_popup_gone Protocol
popup_hidden Termination || fail "the termination popup came back"
echo "PASS: hover, check box, Next, Change Protocols and Done with the real pointer"
