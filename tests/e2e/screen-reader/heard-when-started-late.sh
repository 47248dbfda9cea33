#!/usr/bin/env bash
# A user who starts Orca after the program: the program runs with the accessibility bus there but
# switched off, as on a desktop without a screen reader; then Orca starts, and the next key must be
# heard: Tab in the Help window onto its text, read with its name and first line.
#   heard-when-started-late.sh <program>
# Runs on a virtual display inside its own D-Bus session.
set -euo pipefail
source "$(dirname "$0")/orca-lib.sh"

start_accessibility_bus
start_program "$1"
wait_for_main_window
wait_for_help_window
wait_until 5 help_focused || xdotool windowactivate --sync "$HELP_WINDOW"
start_screen_reader
press_keys Tab
hear "Tab onto the Help text, Orca started after the program" \
  '^instructions for settings utility read only text$' '^quorlan lumet-s4 series settings$'
echo "PASS: the program is heard by a screen reader started after it"
