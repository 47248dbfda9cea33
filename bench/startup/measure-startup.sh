#!/usr/bin/env bash
# Start-up time: from starting the program to its photograph painted in place (maximised,
# centred on the window's outer size, pixel for pixel outside the circles and the Help window),
# and to the Help window that comes up by itself, over several runs, each on a fresh virtual
# display; in the same runs, a bare Qt program that shows one window, as the baseline. Prints
# every run, then the minimum, median and maximum, and the Help window's median against the
# baseline's.
#   measure-startup.sh <program> <bare window program> [runs]   (not a test: timings vary)
#   cmake --build build --target measure-startup          (the build's program, 5 runs)
#
# The screen is polled by a few lines of Python that read it through libX11, some 50 ms a round
# at most, as ImageMagick's import alone takes longer than that.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
program=$(realpath "$1")
bare=$(realpath "$2")
runs=${3:-5}

if [ "${MEASURE_STARTUP_ONE_RUN:-}" != 1 ]; then
  times=() helps=() bares=()
  for i in $(seq "$runs"); do
    read -r ms help bare_ms < <(MEASURE_STARTUP_ONE_RUN=1 "$source_dir/scripts/virtual-display.sh" "$here/measure-startup.sh" "$program" "$bare" | tail -n1)
    echo "run $i: photograph $ms ms, Help window $help ms; bare Qt window $bare_ms ms"
    times+=("$ms") helps+=("$help") bares+=("$bare_ms")
  done
  mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
  echo "start-up to painted photograph over $runs runs: min ${sorted[0]} ms, median ${sorted[$((runs / 2))]} ms"
  mapfile -t sorted < <(printf '%s\n' "${helps[@]}" | sort -n)
  echo "start-up to the Help window on screen over $runs runs: min ${sorted[0]} ms, median ${sorted[$((runs / 2))]} ms, max ${sorted[$((runs - 1))]} ms"
  help_median=${sorted[$((runs / 2))]}
  mapfile -t sorted < <(printf '%s\n' "${bares[@]}" | sort -n)
  echo "start-up of a bare Qt window over $runs runs: min ${sorted[0]} ms, median ${sorted[$((runs / 2))]} ms, max ${sorted[$((runs - 1))]} ms"
  awk -v a="$help_median" -v b="${sorted[$((runs / 2))]}" 'BEGIN {printf "Help window median against the bare window median: %.2fx\n", a / b}'
  exit 0
fi

# One run, on the display that virtual-display.sh set up, with the end-to-end tests' helpers.
source "$source_dir/tests/e2e/main-window/lib.sh"
decode_photo

# photo_shown: true when the photograph is in place on the screen, read straight from the X
# server through libX11.
photo_shown() {
  python3 - "$WORK/photo.ppm" "$FRAME_W" "$FRAME_H" "$INNER_X" "$INNER_Y" "$INNER_W" "$CIRCLES" "$HELP_RECT" <<'PY'
import ctypes, sys
ref, fw, fh, ix, iy, iw = sys.argv[1], *map(int, sys.argv[2:7])
# Left out of the comparison: the circles (photograph pixels) and the Help window (screen pixels).
circles = [tuple(map(int, c.split(","))) for c in sys.argv[7].split()]
help_rect = tuple(map(int, sys.argv[8].split(","))) if sys.argv[8] else None
class XImage(ctypes.Structure):
    _fields_ = [(n, ctypes.c_int) for n in ("width", "height", "xoffset", "format")] + [("data", ctypes.c_void_p)] + [
        (n, ctypes.c_int) for n in ("byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad", "depth", "bytes_per_line", "bits_per_pixel")]
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2 + [ctypes.c_ulong, ctypes.c_int]
x11.XGetImage.restype = ctypes.POINTER(XImage)
display = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(display)
def grab(x, y, w, h):
    """The region's rows, each as bytes of red, green, blue."""
    image = x11.XGetImage(display, root, x, y, w, h, 0xFFFFFFFF, 2).contents
    if image.bits_per_pixel != 32:
        sys.exit("unexpected pixel size %d" % image.bits_per_pixel)
    raw = ctypes.string_at(image.data, image.bytes_per_line * h)
    r, g, b = (2, 1, 0) if image.byte_order == 0 else (1, 2, 3)
    rows = []
    for y in range(h):
        line = raw[y * image.bytes_per_line:y * image.bytes_per_line + w * 4]
        rgb = bytearray(w * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[r::4], line[g::4], line[b::4]
        rows.append(bytes(rgb))
    return rows
column = grab(ix + iw - 3, iy, 1, 80)
menu = next((dy for dy, p in enumerate(column) if p == b"\xff\xff\xff"), None)
if menu is None or menu < 10:
    sys.exit(1)
pw, ph = 600, 357
photo = open(ref, "rb").read()
photo = photo[len(photo) - pw * ph * 3:]
px, py = ix + (fw - pw) // 2, iy + menu + (fh - ph) // 2
shown = grab(px, py, pw, ph)
skips = [(x, y, w, h) for x, y, w, h in circles]
if help_rect:
    hx, hy, hw, hh = help_rect
    skips.append((hx - px, hy - py, hw, hh))
for y, row in enumerate(shown):
    cuts = sorted((max(0, x), min(pw, x + w)) for x, sy, w, h in skips if sy <= y < sy + h)
    start = 0
    for a, b in cuts + [(pw, pw)]:
        if a > start and row[start * 3:a * 3] != photo[(y * pw + start) * 3:(y * pw + a) * 3]:
            sys.exit(1)
        start = max(start, b)
sys.exit(0)
PY
}

xdotool mousemove 1279 1023
start=$(date +%s%N)
start_program "$program"
deadline=$((start + 15000000000))
while :; do
  if find_main_window && is_maximised "$MAIN_WINDOW" && read_frame_geometry "$MAIN_WINDOW"; then
    now=$(date +%s%N)
    # The Help window comes up over the photograph by itself soon after.
    HELP_RECT=""
    if find_window_named "$HELP_TITLE"; then
      HELP_RECT=$(xwininfo -id "$(frame_window "$FOUND_WINDOW")" |
        awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x "," y "," w "," h}')
    fi
    read_frame_geometry "$MAIN_WINDOW" && photo_shown && break
  fi
  [ "$(date +%s%N)" -lt "$deadline" ] || fail "the photograph was not painted in place within 15 s"
done
# The time at which the round that first saw the photograph began: the paint fell between the
# screen reads of that round and the one before, so this is right to within one round.
photo_ms=$(((now - start) / 1000000))
# Then the Help window, which comes up by itself: the time its window is first seen mapped.
until find_window_named "$HELP_TITLE"; do
  [ "$(date +%s%N)" -lt "$deadline" ] || fail "the Help window did not come up within 15 s"
  sleep 0.005
done
help_ms=$((($(date +%s%N) - start) / 1000000))
cleanup_program_only() { kill "$PROGRAM_PID" 2>/dev/null || true; wait "$PROGRAM_PID" 2>/dev/null || true; }
cleanup_program_only

# The baseline on the same display: a bare Qt program, until its window is first seen mapped.
start=$(date +%s%N)
start_program "$bare"
deadline=$((start + 15000000000))
until find_window_named "Bare window"; do
  [ "$(date +%s%N)" -lt "$deadline" ] || fail "the bare window did not come up within 15 s"
  sleep 0.005
done
echo "$photo_ms $help_ms $((($(date +%s%N) - start) / 1000000))"
