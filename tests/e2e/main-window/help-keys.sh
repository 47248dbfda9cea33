#!/usr/bin/env bash
# The Help menu from the keyboard, with real key presses: F1 on the main window shows the Help
# window again once it was closed; Help > About (Alt+H, then Up to the menu's last entry and
# Enter, whatever the language calls them) shows the About box captioned <about title>, above the
# Help window, which Escape and Enter each close; the program keeps running throughout. With a locale, the program
# alone runs in it.
#   help-keys.sh <program> <about title> [<LANG for the program>]
set -euo pipefail
source "$(dirname "$0")/lib.sh"

about_title=$2
if [ -n "${3:-}" ]; then start_program env LANG="$3" "$1"; else start_program "$1"; fi
wait_for_main_window
wait_for_maximised_frame
dismiss_help_window
wait_for_photograph

wait_for_focus
xdotool key F1
wait_until 5 find_window_named "$HELP_TITLE" || fail "F1 on the main window did not show the Help window"
HELP_WINDOW=$FOUND_WINDOW
# Back to the main window: F1 there again leaves the one Help window, it opens no second one.
xdotool windowactivate --sync "$MAIN_WINDOW"
wait_for_focus
xdotool key F1
wait_until 5 help_focused || wait_until 5 find_window_named "$HELP_TITLE" || fail "the Help window went away after F1"
[ "$(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name "^$HELP_TITLE\$" | wc -l)" -eq 1 ] ||
  fail "a second F1 opened a second Help window"

# open_about: Help > About from the keyboard; sets ABOUT_WINDOW once it has the keyboard focus.
open_about() {
  xdotool windowactivate --sync "$MAIN_WINDOW"
  wait_for_focus
  xdotool key alt+h
  wait_until 5 menu_open || fail "Alt+H opened no menu"
  xdotool key Up Return
  wait_until 5 find_window_titled "$about_title" || fail "Help > About showed no window captioned \"$about_title\""
  ABOUT_WINDOW=$FOUND_WINDOW
  about_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$ABOUT_WINDOW" ]; }
  wait_until 5 about_focused || fail "the About box did not get the keyboard focus"
}

# With the Help window up, which stays on top, the About box comes above it: below, it would hold
# the program modal out of sight.
open_about
wait_until 5 on_top "$ABOUT_WINDOW" || fail "the About box is not above the Help window"
xdotool key Escape
wait_until 5 no_window_titled "$about_title" || fail "Escape did not close the About box"
dismiss_help_window

for key in Escape Return; do
  open_about
  xdotool key "$key"
  wait_until 5 no_window_titled "$about_title" || fail "$key did not close the About box"
  program_running || fail "the program ended when $key closed the About box"
done
echo "PASS: F1 showed the Help window, Help > About showed \"$about_title\", closed by Escape and by Enter"
