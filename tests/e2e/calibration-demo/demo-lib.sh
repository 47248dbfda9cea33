# Shared helpers of the calibration demonstration's end-to-end tests, on top of the main
# window's (tests/e2e/main-window/lib.sh). Sourced by the test scripts.
source "$(dirname "${BASH_SOURCE[0]}")/../main-window/lib.sh"

DEMO_TITLE='Calibration demo'
CARDS_TITLE='Lumet-S4 Cards installed'

clipboard_filled() { [ -n "$(xclip -o -selection clipboard 2>/dev/null)" ]; }

# The text that the focused widget of the active window copies with Ctrl+C.
copied_text() {
  printf '' | xclip -selection clipboard
  xdotool key --clearmodifiers ctrl+c
  wait_until 3 clipboard_filled || return 1
  xclip -o -selection clipboard
}

# memo_text <window> <x> <y>: clicks the text box at client point (x,y) of the window and copies
# all of its text.
memo_text() {
  read_inner_geometry "$1"
  xdotool mousemove $((INNER_X + $2)) $((INNER_Y + $3)) click 1
  xdotool key --clearmodifiers ctrl+a
  copied_text
}

activate() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
}

# Waits for the installed-cards window, which comes up by itself, and sets CARDS_WINDOW and
# CARDS_TEXT, its list's whole text.
read_cards_window() {
  wait_until 10 find_window_named "$CARDS_TITLE" || fail "no window captioned \"$CARDS_TITLE\" appeared"
  CARDS_WINDOW=$FOUND_WINDOW
  activate "$CARDS_WINDOW"
  CARDS_TEXT=$(memo_text "$CARDS_WINDOW" 60 30) || fail "the installed-cards list could not be copied"
}

# Its Close button, centred below the list, hides it.
close_cards_window() {
  read_inner_geometry "$CARDS_WINDOW"
  xdotool mousemove $((INNER_X + INNER_W / 2)) $((INNER_Y + 117)) click 1
  wait_until 5 no_window_named "$CARDS_TITLE" || fail "the installed-cards window stayed after its Close button"
}
