#!/usr/bin/env bash
# "Change Protocols" with no utility build beside the program: a message box captioned as the
# button says so, and nothing is started; Enter closes the box and the program goes on. In
# another language the captions and the menu key come from the environment (the box's caption
# from BOX_TITLE, the popup's from PROTOCOL_POPUP).
#   missing-utility.sh <program>
set -euo pipefail
source "$(dirname "$0")/tour-lib.sh"
box_title=${BOX_TITLE:-Change Protocols}

prepare_program_folder "$1"
rm "$APP_DIR/Protocol32.ex_" "$APP_DIR/Protocol64.ex_"
start_tour_program
open_from_settings_menu p "${PROTOCOL_POPUP:-Protocol}"
xdotool key Return # "Change Protocols" has the focus

find_box() {
  find_window_named "$box_title" && BOX=$FOUND_WINDOW
}
wait_until 10 find_box || fail "no \"$box_title\" message box came up for the missing utility"
box_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$BOX" ]; }
wait_until 5 box_focused || fail "the message box does not have the keyboard focus; $(focus_report)"
wait_until 5 on_top "$BOX" || fail "the message box is not above the popup that stays on top"
[ ! -e "$WORK/launched" ] || fail "something was started: $(cat "$WORK/launched")"
note "the message box came up and nothing was started"

xdotool key Return
box_gone() { ! find_box; }
wait_until 5 box_gone || fail "Enter did not close the message box"
program_running || fail "the program ended with the message box"
echo "PASS: a missing utility is reported in a message box"
