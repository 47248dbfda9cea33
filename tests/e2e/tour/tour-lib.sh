# Shared helpers of the tour's end-to-end tests, on top of the main window's.
source "$(dirname "${BASH_SOURCE[0]}")/../main-window/lib.sh"

# Client rectangles of the declared card content, relative to the photograph and to the popups.
TERM_CIRCLE_CENTRE=(472 180)    # IENHighlight at (424, 128), 97 x 105
TERM_CIRCLE_RING=(514 180)      # its ring's peak on the horizontal axis
PROTOCOL_CIRCLE_CENTRE=(172 228) # ProtocolHighlight at (80, 136), 185 x 185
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
  # The catalogues go with it, where it looks for them beside itself.
  if [ -d "$(dirname "$1")/translations" ]; then cp -r "$(dirname "$1")/translations" "$APP_DIR/"; fi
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

# open_from_settings_menu <item key> <popup caption>: from the keyboard alone, "&Settings" (its
# key is SETTINGS_MENU_KEY in another language) and then the item; waits until the popup is on
# screen with the keyboard focus.
open_from_settings_menu() {
  wait_for_focus
  xdotool key --clearmodifiers "${SETTINGS_MENU_KEY:-alt+s}"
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

# popup_place_of <caption>: sets PLACE_X/Y to where the frame of the circle's popup belongs,
# beside its circle where the main window now shows it.
popup_place_of() {
  case $1 in
    Termination) popup_place_beside_photograph "${TERM_POPUP_AT[@]}" ;;
    Protocol) popup_place_beside_photograph "${PROTOCOL_POPUP_AT[@]}" ;;
    *) fail "no circle has a popup \"$1\"" ;;
  esac
}

# hover_circle_of <caption>: the pointer onto the centre of the popup's circle, where the main
# window now shows it; waits for the popup.
hover_circle_of() {
  photograph_origin
  case $1 in
    Termination) xdotool mousemove $((PHOTO_X + TERM_CIRCLE_CENTRE[0])) $((PHOTO_Y + TERM_CIRCLE_CENTRE[1])) ;;
    Protocol) xdotool mousemove $((PHOTO_X + PROTOCOL_CIRCLE_CENTRE[0])) $((PHOTO_Y + PROTOCOL_CIRCLE_CENTRE[1])) ;;
    *) fail "no circle has a popup \"$1\"" ;;
  esac
  wait_for_popup "$1"
}

# The pointer onto an empty spot of the main window, left of the photograph near its bottom.
pointer_to_empty_spot() {
  read_inner_geometry "$MAIN_WINDOW"
  xdotool mousemove $((INNER_X + 40)) $((INNER_Y + INNER_H - 40))
}

# click_next_in_popup: a real click on "Next" of the popup read last, in the middle of the row
# of buttons 32 pixels above its bottom.
click_next_in_popup() { click_in_popup $((INNER_W / 2)) $((INNER_H - 32)); }

# leave_help_with_escape: Escape in the Help window presses its Start, which is its Cancel button
# too: the Help window goes, and the tour's first popup opens with the focus, where Escape
# presses "Done". Only the main window is left, under any window manager (the close button on a
# title bar is the window manager's own, not always reachable).
leave_help_with_escape() {
  wait_until 5 help_focused || xdotool windowactivate --sync "$HELP_WINDOW"
  wait_until 5 help_focused || fail "the Help window did not get the keyboard focus: $(focus_report)"
  xdotool key Escape
  wait_until 5 no_window_named "$HELP_TITLE" || fail "Escape did not hide the Help window"
  wait_for_popup Termination
  wait_for_popup_focus Termination
  xdotool key Escape
  wait_for_popup_gone Termination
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
