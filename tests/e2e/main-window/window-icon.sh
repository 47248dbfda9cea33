#!/usr/bin/env bash
# The windows' icon (_NET_WM_ICON) carries a picture of every size of the theme's icons that a
# window icon is drawn at (up to 64 pixels; the desktop's launchers take the larger ones from the
# installed theme), on the main window and on the Help window that comes up by itself, so that a
# window manager or task switcher picks a drawn size instead of scaling one.
#   window-icon.sh <program>
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# The drawn sizes of the theme's icons, as the asset folder holds them, one "<w>x<h>" a line.
expected=$(find "$SOURCE_DIR/assets/icon/hicolor" -name 'lumet-s4-setup-*.png' |
  sed -E 's/.*-([0-9]+)\.png$/\1/' | awk '$1 <= 64 { print $1 "x" $1 }' | sort -u)
[ "$(wc -l <<<"$expected")" -ge 2 ] || fail "the theme's icons were not found: $expected"

# icon_sizes <window>: the sizes of the pictures in the window's _NET_WM_ICON, one "<w>x<h>" a line.
# xprop reads only the start of a long property unless told: a large picture would lie past it.
icon_sizes() {
  xprop -len 1000000 -id "$1" _NET_WM_ICON 2>/dev/null | sed -nE 's/.*Icon \(([0-9]+) x ([0-9]+)\).*/\1x\2/p' | sort -u
}

# The program hands its windows the icon at its first idle moment, just after the main window's
# first paint: a window may be found a moment before.
check_icon() {
  local sizes tries=0
  sizes=$(icon_sizes "$1")
  while [ "$sizes" != "$expected" ] && [ $((tries += 1)) -le 50 ]; do
    sleep 0.1
    sizes=$(icon_sizes "$1")
  done
  [ "$sizes" = "$expected" ] ||
    check_failed "$2's _NET_WM_ICON holds [$(tr '\n' ' ' <<<"$sizes")], expected [$(tr '\n' ' ' <<<"$expected")]"
}

start_program "$1"
wait_for_main_window
check_icon "$MAIN_WINDOW" "the main window"
wait_for_help_window
check_icon "$HELP_WINDOW" "the Help window"
finish_checks
echo "PASS: both windows' icons hold $(tr '\n' ' ' <<<"$expected")"
