# Shared helpers of the colour scheme end-to-end tests, on top of the tour's: a colour scheme
# chosen through qt6ct, as a user of a desktop without a Qt theme of its own chooses one, and the
# texts the user reads, walked window by window and measured from screenshots.
source "$(dirname "${BASH_SOURCE[0]}")/../tour/tour-lib.sh"
PALETTES_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The schemes the tests choose by name: qt6ct's own dark one, and a high-contrast one of ours.
scheme_file() {
  case $1 in
    darker) echo /usr/share/qt6ct/colors/darker.conf ;;
    high-contrast)
      write_high_contrast_scheme "$WORK/high-contrast.conf"
      echo "$WORK/high-contrast.conf"
      ;;
    *) fail "no colour scheme \"$1\"" ;;
  esac
}

# White text on black, cyan selection, yellow links and bright text, green disabled text, as the
# high-contrast desktop themes have it. qt6ct lists the colour roles in QPalette's order:
# WindowText, Button, Light, Midlight, Dark, Mid, Text, BrightText, ButtonText, Base, Window,
# Shadow, Highlight, HighlightedText, Link, LinkVisited, AlternateBase, NoRole, ToolTipBase,
# ToolTipText, PlaceholderText.
write_high_contrast_scheme() {
  local active='#ffffffff, #ff000000, #ffffffff, #ff000000, #ffffffff, #ffc0c0c0, #ffffffff, #ffffff00, #ffffffff, #ff000000, #ff000000, #ffffffff, #ff00ffff, #ff000000, #ffffff00, #ff00ff00, #ff000000, #ff000000, #ff000000, #ffffff00, #ffc0c0c0'
  local disabled='#ff3ff23f, #ff000000, #ffffffff, #ff000000, #ffffffff, #ffc0c0c0, #ff3ff23f, #ffffff00, #ff3ff23f, #ff000000, #ff000000, #ffffffff, #ff00ffff, #ff000000, #ffffff00, #ff00ff00, #ff000000, #ff000000, #ff000000, #ffffff00, #ff3ff23f'
  printf '[ColorScheme]\nactive_colors=%s\ndisabled_colors=%s\ninactive_colors=%s\n' "$active" "$disabled" "$active" >"$1"
}

# choose_colour_scheme <file>: the program started from here on reads qt6ct's settings from a
# private configuration folder, which chooses the Fusion style with that scheme's palette.
choose_colour_scheme() {
  export XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORMTHEME=qt6ct
  mkdir -p "$XDG_CONFIG_HOME/qt6ct"
  write_qt6ct_settings "$1"
}

# write_qt6ct_settings <scheme file>: qt6ct's settings, replaced whole, as its own dialog saves
# them; a running program's qt6ct sees the change.
write_qt6ct_settings() {
  local settings="$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
  printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$1" >"$settings.new"
  mv "$settings.new" "$settings"
}

# window_picture_steady <window>: two pictures of the window's area, taken one after the other,
# are the same, so that the window has finished painting; leaves the screen in $WORK/screen.ppm
# and sets INNER_X/Y/W/H.
window_picture_steady() {
  read_inner_geometry "$1" || return 1
  screenshot "$WORK/screen.ppm"
  convert "$WORK/screen.ppm" -crop "${INNER_W}x${INNER_H}+$INNER_X+$INNER_Y" +repage "rgb:$WORK/first.rgb"
  screenshot "$WORK/screen.ppm"
  convert "$WORK/screen.ppm" -crop "${INNER_W}x${INNER_H}+$INNER_X+$INNER_Y" +repage "rgb:$WORK/second.rgb"
  cmp -s "$WORK/first.rgb" "$WORK/second.rgb"
}

wait_for_steady_picture() {
  wait_until 5 window_picture_steady "$1" || fail "$(describe_window "$1") kept changing its picture for 5 s"
}

# client_region <name> <x> <y> <w> <h>: a region given in the client coordinates of the window
# read last, as contrast.py takes it.
client_region() { echo "$1=${4}x${5}+$((INNER_X + $2))+$((INNER_Y + $3))"; }

# The texts of each window the user reads, as regions holding one text on one background each,
# for the window read last (INNER_X/Y/W/H). The insides of buttons leave out their frames; a
# check box's mark is measured inside its box, its label beside it.
main_window_texts() {
  local menu_h=$1
  client_region menu-bar 0 0 $((INNER_W < 300 ? INNER_W : 300)) "$menu_h"
  client_region header $((INNER_W / 2 - 200)) $((menu_h + 1)) 400 26
}
help_window_texts() {
  local start_x=$(((INNER_W - 172) / 2)) start_y=$((INNER_H - 32))
  client_region help-caption 0 1 "$INNER_W" 20
  client_region help-text 4 28 $((INNER_W - 24)) $((start_y - 16 - 32))
  client_region start-button $((start_x + 5)) $((start_y + 4)) 162 16
}
# Every popup's Previous, Next and Done (a row above the status bar, which shows no text) and
# its explanation above them.
popup_button_texts() {
  local top=$((INNER_H - 44))
  client_region previous-button 10 $((top + 4)) 50 17
  client_region next-button $(((INNER_W - 58) / 2 + 4)) $((top + 4)) 50 17
  client_region done-button $((INNER_W - 60)) $((top + 4)) 50 17
  client_region popup-text 8 $((top - 62)) $((INNER_W - 32)) 54
}
# Termination: the group's caption, four check boxes (marks and labels, the first one focused),
# the TERM label.
termination_texts() {
  local port top
  client_region group-caption 8 0 100 12
  for port in A B C D; do
    top=$((16 + 16 * ($(printf '%d' "'$port") - 65))) # 16, 32, 48, 64
    client_region "port-$port-mark" 42 $((top + 3)) 10 10
    client_region "port-$port-label" 58 $((top + 3)) 52 12
  done
  client_region term-label 153 9 55 14
  popup_button_texts
}
protocol_texts() {
  client_region change-protocols-button 44 12 121 17
  popup_button_texts
}
# The Help menu's two entries, the first one selected as the keyboard opened the menu.
help_menu_texts() {
  local entry_h=$(((INNER_H - 2) / 2))
  client_region how-to-use-entry 20 3 $((INNER_W - 30)) $((entry_h - 4))
  client_region technical-support-entry 20 $((entry_h + 3)) $((INNER_W - 30)) $((entry_h - 4))
}
tech_support_texts() {
  client_region support-text 4 4 $((INNER_W - 24)) $((INNER_H - 40))
  client_region close-button $(((INNER_W - 73) / 2 + 5)) $((INNER_H - 21)) 63 17
}

# walk_windows <callback>: opens every window the user reads, one by one, and calls
# "<callback> <window name> <texts...>" once each is drawn, with the screen in $WORK/screen.ppm
# and its texts' regions. The program runs with the colour scheme chosen before.
walk_windows() {
  local callback=$1
  start_program "$PROGRAM"
  wait_for_main_window
  wait_for_maximised_frame
  wait_for_help_window
  wait_for_steady_picture "$HELP_WINDOW"
  "$callback" help $(help_window_texts)
  # Further down, the words in the circles' colours.
  xdotool mousemove $((INNER_X + INNER_W / 2)) $((INNER_Y + INNER_H / 2)) click 5 click 5
  xdotool mousemove 1279 1023
  wait_for_steady_picture "$HELP_WINDOW"
  "$callback" help-further-down $(help_window_texts)

  wait_until 5 help_focused || xdotool windowactivate --sync "$HELP_WINDOW"
  wait_until 5 help_focused || fail "the Help window did not get the keyboard focus: $(focus_report)"
  xdotool key Return
  wait_for_popup Termination
  wait_for_steady_picture "$POPUP"
  "$callback" termination $(termination_texts)
  click_next_in_popup
  wait_for_popup Protocol
  wait_for_steady_picture "$POPUP"
  "$callback" protocol $(protocol_texts)
  xdotool key Escape
  wait_for_popup_gone Protocol

  wait_until 5 read_menu_bar_height "$MAIN_WINDOW" || fail "the main window's menu bar was not found: $MISMATCH"
  local menu_h=$MENU_H
  wait_for_steady_picture "$MAIN_WINDOW"
  "$callback" main $(main_window_texts "$menu_h")

  xdotool windowactivate --sync "$MAIN_WINDOW"
  wait_for_focus
  xdotool key alt+h
  wait_until 5 find_open_menu || fail "Alt+H opened no menu; $(focus_report)"
  wait_for_steady_picture "$MENU_WINDOW"
  "$callback" help-menu $(help_menu_texts)
  xdotool key t
  wait_until 5 find_window_named "$TECH_TITLE" || fail "\"&Technical Support\" did not show its window"
  wait_for_steady_picture "$FOUND_WINDOW"
  "$callback" technical-support $(tech_support_texts)
}

# measure_texts <minimum> <window> <regions...>: the contrast of each text on the screen taken
# last; a text below the minimum fails a check. The figures go to the test's output.
measure_texts() {
  local minimum=$1 window=$2
  shift 2
  echo "$window:"
  python3 "$PALETTES_DIR/contrast.py" "$WORK/screen.ppm" "$minimum" "$@" | sed 's/^/  /' ||
    check_failed "in the $window window, text reads below $minimum:1 (see above)"
}

# scheme_role <scheme file> <role>: the role's active colour in a qt6ct scheme, as #rrggbb.
scheme_role() {
  local roles=(WindowText Button Light Midlight Dark Mid Text BrightText ButtonText Base Window Shadow Highlight
    HighlightedText Link LinkVisited AlternateBase NoRole ToolTipBase ToolTipText PlaceholderText) i
  for i in "${!roles[@]}"; do
    if [ "${roles[$i]}" = "$2" ]; then
      sed -n 's/^active_colors=//p' "$1" | tr -d ' ' | cut -d, -f$((i + 1)) | sed 's/^#..//; s/^/#/'
      return
    fi
  done
  fail "qt6ct schemes have no colour role \"$2\""
}

# dominant_colour <image> <name>=<w>x<h>+<x>+<y>: the region's most frequent colour, as #rrggbb.
dominant_colour() {
  convert "$1" -crop "${2#*=}" +repage -depth 8 -format %c histogram:info:- |
    sort -rn | head -n1 | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr 'A-F' 'a-f'
}

# save_window_picture <window name> <texts...>: for walk_windows, the window read last as
# $PICTURES/<window name>.png.
save_window_picture() {
  mkdir -p "$PICTURES"
  convert "$WORK/screen.ppm" -crop "${INNER_W}x${INNER_H}+$INNER_X+$INNER_Y" +repage "$PICTURES/$1.png"
}

# stop_program: ends the program started last and waits until it has gone.
stop_program() {
  kill "$PROGRAM_PID"
  wait_until 5 eval '! program_running' || fail "the program did not end when told to"
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=""
}
