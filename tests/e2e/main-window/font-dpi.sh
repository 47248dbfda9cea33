#!/usr/bin/env bash
# At a larger desktop font DPI (QT_FONT_DPI=144: text and windows half as large again on the
# screen) the windows sized for their text show as much of it as at 96 dpi: the Help window, the
# first circle's popup and Technical Support show at least as many lines of text, and the Help
# window grows with its text instead of keeping its size in screen pixels.
#   font-dpi.sh <program>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# lines_settled <window> <background rrggbb>: sets LINES (and BOX) for the window's text box
# once it reads the same twice running.
lines_settled() {
  local before="${MEASURED:-}"
  read_inner_geometry "$1" || return 1
  screenshot "$WORK/screen.ppm" || return 1
  MEASURED=$("$E2E_DIR/text-lines.py" "$WORK/screen.ppm" "$INNER_X" "$INNER_Y" "$INNER_W" "$INNER_H" "$2") || return 1
  [ "$MEASURED" = "$before" ]
}

# count_lines <name> <window> <background>: the lines the window's text box shows, in LINES.
count_lines() {
  MEASURED=""
  wait_until 10 lines_settled "$2" "$3" || fail "$1: no settled text box of colour #$3 found: ${MEASURED:-nothing}"
  LINES=${MEASURED##* }
  note "$1: window ${INNER_W}x${INNER_H}, text box $(cut -d' ' -f2-5 <<<"$MEASURED"): $LINES lines"
}

# measure <dpi>: runs the program at that font DPI and sets HELP_LINES, HELP_W, HELP_H,
# POPUP_LINES and TECH_LINES.
measure() {
  echo "at $1 dpi:"
  export QT_FONT_DPI=$1
  start_program "$PROGRAM"
  wait_for_main_window
  wait_for_maximised_frame
  wait_for_help_window
  count_lines Help "$HELP_WINDOW" dddddd
  HELP_LINES=$LINES HELP_W=$INNER_W HELP_H=$INNER_H

  wait_until 5 help_focused || xdotool windowactivate --sync "$HELP_WINDOW"
  wait_until 5 help_focused || fail "the Help window did not get the keyboard focus"
  xdotool key Return
  wait_until 5 find_window_named Termination || fail "Enter opened no \"Termination\" popup"
  popup=$FOUND_WINDOW
  count_lines Termination "$popup" ffffff
  POPUP_LINES=$LINES
  # Done closes it, out of Technical Support's way.
  xdotool windowactivate --sync "$popup" key Escape
  wait_until 5 no_window_named Termination || fail "Escape did not close the \"Termination\" popup"

  open_help_menu_entry t
  wait_until 5 find_window_named "$TECH_TITLE" || fail "\"&Technical Support\" did not show its window"
  count_lines "$TECH_TITLE" "$FOUND_WINDOW" ffffff
  TECH_LINES=$LINES

  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=""
}

PROGRAM=$1
measure 96
read -r help96 help96_w help96_h popup96 tech96 <<<"$HELP_LINES $HELP_W $HELP_H $POPUP_LINES $TECH_LINES"
measure 144

[ "$help96" -ge 3 ] && [ "$popup96" -ge 1 ] && [ "$tech96" -ge 3 ] ||
  fail "too little text found at 96 dpi to compare (Help $help96, popup $popup96, Technical Support $tech96 lines)"
[ "$HELP_LINES" -ge "$help96" ] || fail "the Help window shows $HELP_LINES lines at 144 dpi, $help96 at 96"
[ "$POPUP_LINES" -ge "$popup96" ] || fail "the \"Termination\" popup shows $POPUP_LINES lines at 144 dpi, $popup96 at 96"
[ "$TECH_LINES" -ge "$tech96" ] || fail "Technical Support shows $TECH_LINES lines at 144 dpi, $tech96 at 96"
# Half as large again, to the pixel's rounding.
[ $((2 * HELP_W)) -ge $((3 * help96_w - 3)) ] && [ $((2 * HELP_H)) -ge $((3 * help96_h - 3)) ] ||
  fail "the Help window is ${HELP_W}x${HELP_H} at 144 dpi, ${help96_w}x${help96_h} at 96: it did not grow with its text"
echo "PASS: at 144 dpi Help shows $HELP_LINES lines (96: $help96), the popup $POPUP_LINES ($popup96), Technical Support $TECH_LINES ($tech96)"
