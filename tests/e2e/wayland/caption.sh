#!/usr/bin/env bash
# Where the compositor leaves the title bar to Qt (weston here, mutter in a GNOME session), a
# popup's caption shows whole: "Termination" on a window of a popup's least width reads as on a
# window far wider than it, and the narrow window grew for it rather than cut it.
# Runs inside scripts/wayland-session.sh --weston:
#   caption.sh <caption-window program>
set -euo pipefail
source "$(dirname "$0")/../main-window/lib.sh"

[ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${DISPLAY:-}" ] ||
  fail "not in a Wayland session without X; run under scripts/wayland-session.sh --weston"

CAPTION=Termination
# The popups' least outer width, and one that holds any caption of theirs.
NARROW=194 WIDE=600

# Sets CLIENT (x y w h) and INK (left right columns) once the lime window and its caption are
# on the screen and look the same twice running.
caption_settled() {
  local before="${MEASURED:-}"
  weston_screenshot || return 1
  MEASURED=$("$(dirname "$0")/title-ink.py" "$WORK/screen.rgb" "$SCREEN_W") || return 1
  read -r _ CLIENT <<<"$(grep '^client' <<<"$MEASURED")"
  read -r _ INK <<<"$(grep '^caption' <<<"$MEASURED")"
  [ "$INK" != none ] && [ "$MEASURED" = "$before" ]
}

# measure <client width>: runs the window with the caption at that width and measures it.
measure() {
  MEASURED=""
  QT_QPA_PLATFORM=wayland "$1" "$CAPTION" "$2" 2>"$WORK/program.log" &
  PROGRAM_PID=$!
  wait_until 15 caption_settled ||
    fail "no window ${2} wide with a caption seen within 15 s (${MEASURED:-nothing}); its log: $(head -c 2000 "$WORK/program.log")"
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=""
}

measure "$1" "$WIDE"
read -r _ _ wide_w _ <<<"$CLIENT"
read -r wide_left wide_right wide_columns <<<"$INK"
measure "$1" "$NARROW"
read -r _ _ narrow_w _ <<<"$CLIENT"
read -r narrow_left narrow_right narrow_columns <<<"$INK"
note "at $WIDE: caption ${wide_left}..${wide_right} ($wide_columns inked columns); at $NARROW: window ${narrow_w} wide, caption ${narrow_left}..${narrow_right} ($narrow_columns)"

[ "$wide_w" -eq "$WIDE" ] || fail "the wide window is $wide_w wide, not $WIDE: the reference is not what was asked for"
[ "$narrow_w" -ge "$NARROW" ] || fail "the narrow window is $narrow_w wide, less than the $NARROW asked for"
# The same to a pixel or two: an active window's caption is darker than an inactive one's, and
# its smoothed edges may ink a column more. A cut caption lacks a letter or more.
d=$(((narrow_right - narrow_left) - (wide_right - wide_left)))
c=$((narrow_columns - wide_columns))
[ "${d#-}" -le 2 ] && [ "${c#-}" -le 2 ] ||
  fail "\"$CAPTION\" is cut on a window asked for $NARROW wide: it spans $((narrow_right - narrow_left + 1)) pixels ($narrow_columns inked columns) there, $((wide_right - wide_left + 1)) ($wide_columns) on one $WIDE wide"
echo "PASS: \"$CAPTION\" shows whole in the title bar Qt draws, the narrow window ${narrow_w} wide for it"
