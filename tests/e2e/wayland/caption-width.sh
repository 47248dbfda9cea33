#!/usr/bin/env bash
# A popup-like window of the popups' least width grows for its caption where Qt draws the title
# bar (mutter leaves a native Wayland client's decorations to it) and keeps the width asked for
# where the compositor draws the title (kwin, which elides a long caption itself), as does a
# window whose caption fits; the window's bounds follow. mutter takes no screenshots here: the
# window reports its size.
# Runs inside scripts/wayland-session.sh [--kwin]:
#   caption-width.sh <caption-window program> widens|keeps
set -euo pipefail
source "$(dirname "$0")/../main-window/lib.sh"

NARROW=194

# client_widths <caption>: runs the window with the caption; CLIENT_WIDTHS holds each client
# width it reported, its first within 15 s, then any for a second more.
client_widths() {
  QT_QPA_PLATFORM=wayland "$PROGRAM" "$1" "$NARROW" >"$WORK/sizes" 2>"$WORK/program.log" &
  PROGRAM_PID=$!
  reported() { grep -q client "$WORK/sizes"; }
  wait_until 15 reported || fail "the \"$1\" window reported no size within 15 s; its log: $(head -c 2000 "$WORK/program.log")"
  for _ in $(seq 20); do
    program_running || fail "the \"$1\" window ended by itself; its log: $(head -c 2000 "$WORK/program.log")"
    sleep 0.05
  done
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=""
  CLIENT_WIDTHS=$(sed -n 's/.*client \([0-9]*\)x.*/\1/p' "$WORK/sizes" | sort -u | tr '\n' ' ')
  note "\"$1\": client widths $CLIENT_WIDTHS; the last report: $(tail -n1 "$WORK/sizes")"
  # The window's bounds, which the program places it by, hold its client area.
  local outer client
  read -r _ outer _ client <<<"$(tail -n1 "$WORK/sizes")"
  [ "${outer%x*}" -ge "${client%x*}" ] ||
    fail "the \"$1\" window's bounds are ${outer%x*} wide, narrower than its client area of ${client%x*}"
}

# keeps_width <caption>: the window stays as wide as asked.
keeps_width() {
  client_widths "$1"
  [ "$CLIENT_WIDTHS" = "$NARROW " ] || fail "the \"$1\" window was $CLIENT_WIDTHS wide, not the $NARROW asked for"
}

PROGRAM=$1
case ${2:-} in
  widens)
    client_widths Termination
    for w in $CLIENT_WIDTHS; do
      [ "$w" -gt "$NARROW" ] || fail "the \"Termination\" window was $w wide, no wider than the $NARROW asked for: its caption is cut"
    done
    ;;
  keeps) keeps_width Termination ;;
  *) fail "usage: caption-width.sh <program> widens|keeps" ;;
esac
keeps_width A
echo "PASS: the window of $NARROW pixels $2 for \"Termination\"; one captioned \"A\" keeps its width"
