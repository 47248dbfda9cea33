#!/usr/bin/env bash
# The user switches the desktop's colour scheme while the program runs: qt6ct sees its settings
# change and hands the program the new palette, and the program repaints what it paints itself
# in the new colours: the termination popup's panel face and the Technical Support text's base,
# beside Qt's own menu bar; the Help text's base, a colour of its own, stays.
#   follows-change.sh <program>
set -euo pipefail
source "$(dirname "$0")/palette-lib.sh"

prepare_program_folder "$1"
choose_colour_scheme "$(scheme_file darker)"
start_tour_program
open_from_settings_menu t Termination
TERM_POPUP=$POPUP
open_help_menu_entry t
wait_until 5 find_window_named "$TECH_TITLE" || fail "\"&Technical Support\" did not show its window"
TECH_WINDOW=$FOUND_WINDOW
open_help_menu_entry o
wait_until 5 find_window_named "$HELP_TITLE" || fail "\"H&ow to use this program\" did not show the Help window"
HELP_WINDOW=$FOUND_WINDOW
# Apart, so that no window covers another's surfaces: the Help window (which stays on top) at the
# bottom left, Technical Support at the top right, the popup beside its circle between them.
move_window_to() {
  local window=$1 x=$2 y=$3
  xdotool windowmove "$window" "$x" "$y"
  # The window manager places the frame by the window's gravity: within a title bar of the place.
  moved_there() { wait_for_steady_frame "$window" && frame_near 30 "$x" "$y"; }
  wait_until 5 moved_there || fail "$(describe_window "$window") did not move to ($x,$y): frame at ${FRAME_X},${FRAME_Y}"
}
move_window_to "$HELP_WINDOW" 0 740
move_window_to "$TECH_WINDOW" 900 60

# The most frequent colour of each surface, as #rrggbb: the menu bar beside its titles, the
# panel face right of the DIP switch, the support text's base, the Help text's base below its
# last line.
surfaces() {
  screenshot "$WORK/screen.ppm"
  read_inner_geometry "$MAIN_WINDOW"
  echo "menu-bar $(dominant_colour "$WORK/screen.ppm" "$(client_region x $((INNER_W - 60)) 2 50 $((MENU_H - 4)))")"
  read_inner_geometry "$TERM_POPUP"
  echo "panel-face $(dominant_colour "$WORK/screen.ppm" "$(client_region x $((INNER_W - 5)) 2 4 80)")"
  read_inner_geometry "$TECH_WINDOW"
  echo "support-base $(dominant_colour "$WORK/screen.ppm" "$(client_region x 2 2 $((INNER_W - 24)) $((INNER_H - 40)))")"
  read_inner_geometry "$HELP_WINDOW"
  echo "help-base $(dominant_colour "$WORK/screen.ppm" "$(client_region x 4 28 $((INNER_W - 24)) $((INNER_H - 80)))")"
}
wait_until 5 read_menu_bar_height "$MAIN_WINDOW" || fail "the main window's menu bar was not found: $MISMATCH"
# surfaces_take <scheme file>: the program's own surfaces show the scheme's colours (the panel
# face its Window or Button colour, the support text's base its Base) and the Help text's base
# the colour it had under the first scheme; SHOWN holds what they show.
surfaces_take() {
  local window button base face memo help
  window=$(scheme_role "$1" Window) button=$(scheme_role "$1" Button) base=$(scheme_role "$1" Base)
  SHOWN=$(surfaces)
  face=$(awk '$1 == "panel-face" {print $2}' <<<"$SHOWN") memo=$(awk '$1 == "support-base" {print $2}' <<<"$SHOWN")
  help=$(awk '$1 == "help-base" {print $2}' <<<"$SHOWN")
  WANTED="the panel face $window or $button, the support text's base $base, the Help text's base ${help_base:-any}"
  [ "$face" = "$window" ] || [ "$face" = "$button" ] || return 1
  [ "$memo" = "$base" ] || return 1
  [ -z "${help_base:-}" ] || [ "$help" = "$help_base" ]
}
darker=$(scheme_file darker)
surfaces_take "$darker" || check_failed "under darker, the program's own surfaces show $(tr '\n' ' ' <<<"$SHOWN"); want $WANTED"
help_base=$(awk '$1 == "help-base" {print $2}' <<<"$SHOWN")
note "under darker: $(tr '\n' ' ' <<<"$SHOWN")"

hc=$(scheme_file high-contrast)
write_qt6ct_settings "$hc"
menu_bar_followed() { [ "$(surfaces | awk '$1 == "menu-bar" {print $2}')" = "$(scheme_role "$hc" Window)" ]; }
wait_until 10 menu_bar_followed ||
  fail "qt6ct handed the program no new palette within 10 s: the menu bar is still $(surfaces | awk '$1 == "menu-bar" {print $2}')"
wait_until 5 surfaces_take "$hc" ||
  check_failed "after the change to high-contrast, the program's own surfaces show $(tr '\n' ' ' <<<"$SHOWN"); want $WANTED"
note "under high-contrast: $(tr '\n' ' ' <<<"$SHOWN")"
finish_checks
echo "PASS: the program's own surfaces took each scheme's colours, and the new one's while it ran; the Help text kept its own"
