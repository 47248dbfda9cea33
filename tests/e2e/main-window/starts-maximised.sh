#!/usr/bin/env bash
# The program opens one main window captioned "Setup", maximised: the window manager reports
# both maximised states and the outer frame covers the whole screen.
#   starts-maximised.sh <program>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_program "$1"
wait_for_main_window

wait_until 10 is_maximised "$MAIN_WINDOW" ||
  fail "_NET_WM_STATE is [$(window_states "$MAIN_WINDOW")], expected both _NET_WM_STATE_MAXIMIZED_VERT and _NET_WM_STATE_MAXIMIZED_HORZ"

name=$(xprop -id "$MAIN_WINDOW" _NET_WM_NAME | sed -n 's/^[^=]*= //p')
[ "$name" = '"Setup"' ] || fail "_NET_WM_NAME is $name, expected \"Setup\""
name=$(xprop -id "$MAIN_WINDOW" WM_NAME | sed -n 's/^[^=]*= //p')
[ "$name" = '"Setup"' ] || fail "WM_NAME is $name, expected \"Setup\""

read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h}')
covers_screen() {
  read_frame_geometry "$MAIN_WINDOW" &&
    [ "$FRAME_X,$FRAME_Y,$FRAME_W,$FRAME_H" = "0,0,$screen_w,$screen_h" ]
}
wait_until 10 covers_screen ||
  fail "maximised frame is ${FRAME_W:-?}x${FRAME_H:-?}+${FRAME_X:-?}+${FRAME_Y:-?}, expected the screen ${screen_w}x${screen_h}+0+0"
check_frame_matches_wm_frame "$MAIN_WINDOW"
# The window manager's title bar is part of the frame, above the window itself.
[ "$FRAME_TOP" -gt 0 ] || fail "the maximised window has no title bar (top frame extent $FRAME_TOP)"

echo "PASS: maximised \"Setup\" window, frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
