#!/usr/bin/env bash
# Windows that the program places beside the main window keep their place from it when the user
# moves it: the main window is restored (a double click on its title bar) and dragged by its
# title bar with the pointer to another place, and then
#   hover       a popup shown (by hovering its circle) before the move comes up beside its
#               circle where the circle now is, when hovered again
#   pinned      a popup pinned before the move (its circle clicked) is beside its circle
#   help        the Help window, open during the move, is centred on the main window, and so is
#               it when shown again (Help > "How to use this program")
#   user-moved  a pinned popup that the user dragged by its title bar to a place of their own
#               stays there
# Runs on scripts/virtual-display.sh (openbox) or in scripts/wayland-session.sh (mutter with
# Xwayland):
#   follows.sh <program> <case>
set -euo pipefail
source "$(dirname "$0")/../tour/tour-lib.sh"

case=$2
case $case in
  hover | pinned | help | user-moved) ;;
  *) fail "unknown case: $case" ;;
esac

# beside_its_circle <caption> <when>: the popup read last is, or comes within 5 s, beside its
# circle where the circle is now.
beside_its_circle() {
  popup_place_of "$1"
  near_place() { wait_for_steady_frame "$POPUP" && frame_near 3 "$PLACE_X" "$PLACE_Y"; }
  if wait_until 5 near_place; then
    note "$2 the \"$1\" popup's frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} is beside its circle"
  else
    check_popup_place "$2 the \"$1\" popup" "$PLACE_X" "$PLACE_Y"
  fi
}

# Restored and dragged up and left, far from where it was maximised and restored.
move_main_window() {
  unmaximise_main_window
  wait_for_steady_frame "$MAIN_WINDOW" || fail "the restored main window never stayed put"
  local from="${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
  drag_window_by "$MAIN_WINDOW" -160 -150
  note "main window restored at $from and dragged to ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
}

start_program "$1"
wait_for_main_window
wait_for_maximised_frame
wait_for_help_window
[ "$case" = help ] || leave_help_with_escape

case $case in
  hover)
    for popup in Termination Protocol; do
      hover_circle_of "$popup"
      beside_its_circle "$popup" "before the move,"
      pointer_to_empty_spot
      wait_for_popup_gone "$popup"
    done
    move_main_window
    for popup in Termination Protocol; do
      hover_circle_of "$popup"
      beside_its_circle "$popup" "hovered again after the move,"
      pointer_to_empty_spot
      wait_for_popup_gone "$popup"
    done
    ;;
  pinned | user-moved)
    hover_circle_of Termination
    xdotool click 1
    pointer_to_empty_spot
    wait_for_steady_frame "$POPUP" || fail "the pinned popup's frame never stayed put"
    popup_shown Termination || fail "the popup did not stay open when its circle was clicked and the pointer left"
    if [ "$case" = pinned ]; then
      beside_its_circle Termination "pinned before the move,"
      move_main_window
      find_popup Termination || fail "the pinned popup closed when the main window moved"
      beside_its_circle Termination "pinned, after the move,"
    else
      drag_window_by "$POPUP" 150 120
      user_place="$FRAME_X,$FRAME_Y"
      note "the user dragged the pinned popup to ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
      move_main_window
      find_popup Termination || fail "the pinned popup closed when the main window moved"
      wait_for_steady_frame "$POPUP" || fail "the popup's frame never stayed put after the main window moved"
      frame_near 2 "${user_place%,*}" "${user_place#*,}" ||
        check_failed "the popup that the user moved to ($user_place) went to ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} when the main window moved"
    fi
    ;;
  help)
    wait_until 5 help_centred_on_main || check_failed "before the move $MISMATCH"
    move_main_window
    find_window_named "$HELP_TITLE" || fail "the Help window closed when the main window moved"
    wait_for_steady_frame "$HELP_WINDOW" || fail "the Help window's frame never stayed put"
    help_centred_on_main || check_failed "open during the move, $MISMATCH"
    note "open during the move: Help window ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
    leave_help_with_escape
    open_help_menu_entry o
    wait_for_help_window
    wait_for_steady_frame "$HELP_WINDOW" || fail "the Help window's frame never stayed put"
    help_centred_on_main || check_failed "shown again after the move, $MISMATCH"
    note "shown again after the move: Help window ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
    ;;
esac

finish_checks
program_running || fail "the program ended during the test"
echo "PASS: $case: after the main window moved, its windows were where they belong"
