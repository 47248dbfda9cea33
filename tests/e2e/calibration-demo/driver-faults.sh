#!/usr/bin/env bash
# The calibration demonstration with driver libraries at fault, each in a copy of the
# demonstration's folder:
#   - a library that reports more cards than any computer holds: the Help window and the header
#     come up as with any other count, and the installed-cards window says what it reported;
#   - the first 3000 bytes of the demonstration's own library, whose parts the loader would map
#     past the end of the file and die of: it is refused with one line on the standard error,
#     and counts as missing, so the installed-cards window reads "No Card Found".
# The demonstration keeps answering: the installed-cards window closes on its button.
#   driver-faults.sh <demonstration folder> <library reporting too many cards>
set -euo pipefail
source "$(dirname "$0")/demo-lib.sh"
DEMO_FOLDER=$1

# demo_with <case> <library>: sets DEMO_COPY to a copy of the demonstration with that library.
demo_with() {
  DEMO_COPY="$WORK/$1"
  mkdir -p "$DEMO_COPY"
  cp "$DEMO_FOLDER/calibration-demo" "$DEMO_FOLDER/run-calibration-demo.sh" "$DEMO_COPY/"
  cp "$2" "$DEMO_COPY/libTOLVEX.so"
}

header_shown() {
  read_inner_geometry "$DEMO_WINDOW" && screenshot "$WORK/screen.ppm" && find_client_area "$WORK/screen.ppm" &&
    find_header_text "$WORK/screen.ppm"
}

# run_case <case> <list text> <refusal line, or nothing>: starts the copy and checks it.
run_case() {
  local errors="$WORK/$1.stderr" refusals
  start_program "$DEMO_COPY/run-calibration-demo.sh" 2>"$errors"
  wait_until 15 find_window_named "$DEMO_TITLE" || fail "$1: no window captioned \"$DEMO_TITLE\" appeared"
  DEMO_WINDOW=$FOUND_WINDOW
  dismiss_help_window
  read_cards_window
  [ "$CARDS_TEXT" = "$2" ] || fail "$1: the installed-cards window reads [$CARDS_TEXT], expected [$2]"
  close_cards_window
  activate "$DEMO_WINDOW"
  wait_until 5 header_shown || fail "$1: the demo's window shows no header line"
  program_running || fail "$1: the demo ended"
  refusals=$(grep -F 'is not loaded' "$errors" || true)
  [ "$refusals" = "$3" ] || fail "$1: the standard error says [$refusals] of the library, expected [$3]"
  note "$1: the window reads [$CARDS_TEXT]${3:+; $3}"
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" || true
}

demo_with impossible-count "$2"
run_case impossible-count \
  'The driver library reports 2147483647 Lumet-S4 cards, more than a computer holds (256): no card is listed.' ''

head -c 3000 "$DEMO_FOLDER/libTOLVEX.so" >"$WORK/truncated.so"
demo_with truncated "$WORK/truncated.so"
run_case truncated 'No Card Found' \
  "$DEMO_COPY/libTOLVEX.so is not loaded: a part to load lies past the end of the file"

echo "PASS: the demo came up whole with a card count no computer holds and with a truncated library"
