#!/usr/bin/env bash
# Each way of closing the main window ends the program with status 0:
#   exit-key      File > Exit from the keyboard: Alt+F opens "&File", E chooses "&Exit"
#   ctrl-q        Ctrl+Q, File > Exit's shortcut, on the main window
#   close-button  the close button of the window manager's title bar, clicked with the pointer
#   wm-close      the window manager's close request (Alt+F4)
#   exit-help-open  File > Exit while the Help window is still open
#   exit-tour-open  File > Exit while the tour's first popup is open and was the active window
#   closes.sh <program> <way>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

way=$2
start_program "$1"
wait_for_main_window
wait_for_maximised_frame
# The Help window comes up over the photograph by itself; closing it leaves the tour unstarted.
case $way in
  exit-help-open)
    wait_for_help_window
    ;;
  exit-tour-open)
    wait_for_help_window
    wait_until 5 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$HELP_WINDOW" ]' ||
      fail "the Help window did not get the keyboard focus"
    xdotool key Return
    wait_until 5 find_window_named "Termination" || fail "Enter in the Help window opened no \"Termination\" popup"
    wait_until 5 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$FOUND_WINDOW" ]' ||
      fail "the \"Termination\" popup did not become the active window"
    ;;
  *)
    dismiss_help_window
    # The photograph on the screen shows that the program's message loop is running.
    wait_for_photograph
    ;;
esac

# exit_from_keyboard: Alt+F opens "&File" on the main window, E chooses "&Exit".
exit_from_keyboard() {
  wait_for_focus
  xdotool key alt+f
  wait_until 5 find_open_menu || fail "Alt+F opened no menu"
  read -r menu_x < <(xwininfo -id "$MENU_WINDOW" | awk '/Absolute upper-left X/{print $NF}')
  # "&File" is the first entry of the menu bar, so its menu drops down at the left.
  [ "$menu_x" -lt $((INNER_X + 100)) ] || fail "the menu opened by Alt+F is at x=$menu_x, not under \"&File\""
  program_running || fail "the program ended when its File menu opened"
  xdotool key e
}

case $way in
  exit-help-open | exit-tour-open)
    # The other window stays open: File > Exit ends the program all the same, at once.
    read_inner_geometry "$MAIN_WINDOW"
    xdotool windowactivate --sync "$MAIN_WINDOW"
    exit_from_keyboard
    ;;
  exit-key)
    exit_from_keyboard
    ;;
  ctrl-q)
    wait_for_focus
    xdotool key ctrl+q
    ;;
  close-button)
    click_title_button "$MAIN_WINDOW" 1
    ;;
  wm-close)
    wait_for_focus
    xdotool key alt+F4
    ;;
  *)
    fail "unknown way of closing: $way"
    ;;
esac

wait_for_exit 5
[ "$EXIT_STATUS" -eq 0 ] || fail "the program ended with status $EXIT_STATUS after $way, expected 0"
echo "PASS: $way ended the program with status 0"
