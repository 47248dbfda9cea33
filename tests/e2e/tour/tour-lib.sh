# Shared helpers of the tour's end-to-end tests, on top of the main window's.
source "$(dirname "${BASH_SOURCE[0]}")/../main-window/lib.sh"

# Client rectangles of the declared card content, relative to the photograph and to the popups.
TERM_CIRCLE_CENTRE=(472 180)    # IENHighlight at (424, 128), 97 x 105
TERM_CIRCLE_RING=(514 180)      # its ring's peak on the horizontal axis
TERM_POPUP_AT=(226 6)           # TermPanel designed at (392, 128), the board image at (166, 122)
PROTOCOL_POPUP_AT=(298 270)     # ProtocolPanel designed at (464, 392)

# Copies the program into a folder of its own with fake utility builds beside it; each writes
# its arguments' count and its working folder to $WORK/launched.
prepare_program_folder() {
  APP_DIR="$WORK/app"
  mkdir -p "$APP_DIR"
  cp "$1" "$APP_DIR/lumet-s4-setup"
  local build
  for build in Protocol32.ex_ Protocol64.ex_; do
    printf '#!/bin/sh\necho "%s args=$# cwd=$PWD" >>"%s"\n' "$build" "$WORK/launched" >"$APP_DIR/$build"
    chmod 755 "$APP_DIR/$build"
  done
  PROGRAM="$APP_DIR/lumet-s4-setup"
}

# Starts the program, closes the Help window that greets the user and waits until the
# photograph is shown; sets PHOTO_X/Y.
start_tour_program() {
  start_program "$PROGRAM"
  wait_for_main_window
  wait_for_maximised_frame
  dismiss_help_window
  wait_for_photograph
}

# find_popup <caption>: sets POPUP to the program's visible window with that caption.
find_popup() {
  POPUP=$(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name "^$1\$" 2>/dev/null | head -n1 || true)
  [ -n "$POPUP" ]
}

popup_shown() { find_popup "$1"; }
popup_hidden() { ! find_popup "$1"; }

wait_for_popup() {
  wait_until 10 popup_shown "$1" || fail "the \"$1\" popup did not appear; $(focus_report)"
  read_inner_geometry "$POPUP" || fail "the \"$1\" popup's geometry could not be read"
}

wait_for_popup_gone() {
  wait_until 10 popup_hidden "$1" || fail "the \"$1\" popup is still on screen"
}

popup_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$POPUP" ]; }

wait_for_popup_focus() {
  wait_until 5 popup_focused || fail "the \"$1\" popup did not take the keyboard focus; $(focus_report)"
}

# open_from_settings_menu <item key> <popup caption>: from the keyboard alone, "&Settings" and
# then the item; waits until the popup is on screen with the keyboard focus.
open_from_settings_menu() {
  wait_for_focus
  xdotool key --clearmodifiers alt+s
  wait_until 5 find_open_menu || fail "Alt+S opened no menu; $(focus_report)"
  xdotool key "$1"
  wait_for_popup "$2"
  wait_for_popup_focus "$2"
}

# click_in_popup <x> <y>: a real click at a client position of the popup read last.
click_in_popup() {
  xdotool mousemove $((INNER_X + $1)) $((INNER_Y + $2))
  xdotool click 1
}

# region_of <x> <y> <w> <h> <file.rgb>: saves a screen region's raw pixels.
region_of() {
  import -window root -crop "${3}x${4}+$1+$2" +repage -depth 8 "rgb:$5"
}

screen_pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 | sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'; }

# The termination DIP switch picture in the termination popup: client (160, 24), 43 x 53.
dip_switch_of_popup() { region_of $((INNER_X + 160)) $((INNER_Y + 24)) 43 53 "$1"; }

# Waits until the DIP switch picture differs from (or, with "same", equals) a saved one.
wait_for_dip_switch() {
  local want=$1 saved=$2
  dip_now() {
    dip_switch_of_popup "$WORK/dip-now.rgb"
    if [ "$want" = same ]; then cmp -s "$saved" "$WORK/dip-now.rgb"; else ! cmp -s "$saved" "$WORK/dip-now.rgb"; fi
  }
  wait_until 5 dip_now || fail "the DIP switch picture is not the $want as before"
}

wait_for_launch() {
  local count=$1
  launched() { [ -f "$WORK/launched" ] && [ "$(wc -l <"$WORK/launched")" -ge "$count" ]; }
  wait_until 10 launched || fail "the protocol utility was not started (launch $count); log: $(cat "$WORK/launched" 2>/dev/null)"
  local line
  line=$(sed -n "${count}p" "$WORK/launched")
  [[ $line == *" args=0 cwd=$APP_DIR" ]] ||
    fail "the utility was started as \"$line\", not without arguments in $APP_DIR"
}
