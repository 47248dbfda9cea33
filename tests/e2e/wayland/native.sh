#!/usr/bin/env bash
# On Qt's own Wayland platform, with no X server anywhere, the program starts and shows the
# photograph pixel for pixel, keeps running, and ends at once on TERM, not by a crash. Without
# X there is no way to send it keys or clicks, so nothing here walks the tour or quits it from
# its menu; the screen is seen through weston's screenshooter.
# Runs inside scripts/wayland-session.sh --weston:
#   native.sh <program>
set -euo pipefail
source "$(dirname "$0")/../main-window/lib.sh"

[ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${DISPLAY:-}" ] ||
  fail "not in a Wayland session without X (WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-}, DISPLAY=${DISPLAY:-}); run under scripts/wayland-session.sh --weston"

QT_QPA_PLATFORM=wayland "$1" 2>"$WORK/program.log" &
PROGRAM_PID=$!

# A band of the photograph's rows (the first rows, or the last: they lie outside the highlight
# circles, and no window as small as the Help window covers both) is on the screen pixel for
# pixel, rows under rows. Prints where the photograph's top left corner is.
decode_photo
find_photograph() {
  weston_screenshot || return 1
  PHOTO_AT=$(python3 - "$WORK/screen.rgb" "$SCREEN_W" "$WORK/photo.rgb" "$PHOTO_W" "$PHOTO_H" <<'EOF'
import sys
screen, width = open(sys.argv[1], "rb").read(), int(sys.argv[2])
photo, pw, ph = open(sys.argv[3], "rb").read(), int(sys.argv[4]), int(sys.argv[5])
band = 20
for first in (0, ph - band):
    row = lambda r: photo[(first + r) * pw * 3:(first + r + 1) * pw * 3]
    at = screen.find(row(0))
    while at >= 0:
        if at % 3 == 0 and all(screen[at + r * width * 3:at + r * width * 3 + pw * 3] == row(r) for r in range(band)):
            x, y = at // 3 % width, at // 3 // width - first
            print(f"{x},{y} (rows {first}..{first + band - 1} seen)")
            sys.exit(0)
        at = screen.find(row(0), at + 1)
sys.exit(1)
EOF
  )
}
wait_until 15 find_photograph ||
  fail "the photograph was not seen on the screen within 15 s; the program $(program_running && echo runs || echo ended); its log: $(head -c 2000 "$WORK/program.log")"
note "photograph at $PHOTO_AT"

# It keeps running: nothing made it fail or quit a moment after it came up.
for _ in $(seq 30); do
  program_running || fail "the program ended by itself after it came up; its log: $(head -c 2000 "$WORK/program.log")"
  sleep 0.1
done

# TERM ends it at once: with a clean exit, or by the signal itself (143), never by a crash.
kill -TERM "$PROGRAM_PID"
wait_until 5 eval '! program_running' || fail "the program was still running 5 s after TERM"
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=""
[ "$status" -eq 0 ] || [ "$status" -eq 143 ] ||
  fail "the program ended with status $status on TERM; its log: $(head -c 2000 "$WORK/program.log")"
echo "PASS: on Qt's Wayland platform the program showed the photograph, kept running and ended on TERM with status $status"
