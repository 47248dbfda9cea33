#!/usr/bin/env bash
# A window that the program places comes back where it came up first, however often it is shown
# again, whatever the window manager: each popup, and the Help window, is shown 20 times one way,
# and each time its frame, once it stays put, is within 2 pixels of where it was the first time.
#   tour   "Start" in the Help window, then "Next" again and again: Termination, Protocol, ...
#   hover  the pointer onto each circle until its popup comes, then onto an empty spot of the main
#          window until it goes
#   menu   "&Settings" and the circle's key from the keyboard, then Escape ("Done")
#   help   Help > "How to use this program", then Escape (its Start, the tour's first popup comes
#          and Escape closes it); the first place is that of the Help window at start-up
# Runs on scripts/virtual-display.sh (openbox) or in scripts/wayland-session.sh (mutter, or kwin
# with --kwin, each with Xwayland):
#   again.sh <program> <way>
set -euo pipefail
source "$(dirname "$0")/../tour/tour-lib.sh"

way=$2
SHOWS=20
declare -A FIRST_PLACE SEEN OFF

# shown_at_first_place <caption> <window>: reads the frame of a window just shown once it stays
# put and keeps it: the first time as the window's place, later against it.
shown_at_first_place() {
  wait_for_steady_frame "$2" || fail "the \"$1\" window's frame never stayed put: last ${FRAME_W:-?}x${FRAME_H:-?}+${FRAME_X:-?}+${FRAME_Y:-?}"
  local place="$FRAME_X,$FRAME_Y"
  SEEN[$1]="${SEEN[$1]:-}${SEEN[$1]:+ }$place"
  if [ -z "${FIRST_PLACE[$1]:-}" ]; then
    FIRST_PLACE[$1]=$place
    return
  fi
  frame_near 2 "${FIRST_PLACE[$1]%,*}" "${FIRST_PLACE[$1]#*,}" || OFF[$1]=$((${OFF[$1]:-0} + 1))
}

# popup_shown_again <caption>: the popup read last was just shown; its first place must be its
# place beside its circle.
popup_shown_again() {
  local first=${FIRST_PLACE[$1]:-}
  shown_at_first_place "$1" "$POPUP"
  [ -z "$first" ] || return 0
  local frame=("$FRAME_X" "$FRAME_Y" "$FRAME_W" "$FRAME_H")
  popup_place_of "$1"
  FRAME_X=${frame[0]} FRAME_Y=${frame[1]} FRAME_W=${frame[2]} FRAME_H=${frame[3]}
  check_popup_place "the \"$1\" popup" "$PLACE_X" "$PLACE_Y"
}

start_program "$1"
wait_for_main_window
wait_for_maximised_frame
wait_for_help_window
case $way in
  tour)
    wait_until 5 help_focused || fail "the Help window did not get the keyboard focus: $(focus_report)"
    xdotool key Return
    for ((i = 0; i < 2 * SHOWS; i++)); do
      popup=Termination
      [ $((i % 2)) -eq 0 ] || popup=Protocol
      wait_for_popup "$popup"
      popup_shown_again "$popup"
      read_inner_geometry "$POPUP"
      click_next_in_popup
      wait_for_popup_gone "$popup"
    done
    ;;
  hover)
    leave_help_with_escape
    for ((i = 0; i < SHOWS; i++)); do
      for popup in Termination Protocol; do
        hover_circle_of "$popup"
        popup_shown_again "$popup"
        pointer_to_empty_spot
        wait_for_popup_gone "$popup"
      done
    done
    ;;
  menu)
    leave_help_with_escape
    for ((i = 0; i < SHOWS; i++)); do
      for popup in Termination Protocol; do
        open_from_settings_menu "$(tr 'A-Z' 'a-z' <<<"${popup:0:1}")" "$popup"
        popup_shown_again "$popup"
        xdotool key Escape
        wait_for_popup_gone "$popup"
      done
    done
    ;;
  help)
    wait_until 5 help_centred_on_main || check_failed "at start-up $MISMATCH"
    shown_at_first_place "$HELP_TITLE" "$HELP_WINDOW"
    for ((i = 0; i < SHOWS; i++)); do
      leave_help_with_escape
      open_help_menu_entry o
      wait_for_help_window
      shown_at_first_place "$HELP_TITLE" "$HELP_WINDOW"
    done
    ;;
  *)
    fail "unknown way of showing the windows again: $way"
    ;;
esac

for caption in "${!SEEN[@]}"; do
  shows=$(wc -w <<<"${SEEN[$caption]}")
  note "\"$caption\" frame positions: ${SEEN[$caption]}"
  [ -z "${OFF[$caption]:-}" ] ||
    check_failed "the \"$caption\" window came back off its first place ${FIRST_PLACE[$caption]} (by more than 2 px) ${OFF[$caption]} time(s) in $shows shows by $way; frame positions show by show: ${SEEN[$caption]}"
done
finish_checks
program_running || fail "the program ended during the test"
echo "PASS: shown again and again by $way, every window came back within 2 px of its first place"
