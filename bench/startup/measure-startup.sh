#!/usr/bin/env bash
# Start-up time: from starting the program to its photograph painted in place (maximised,
# centred on the window's outer size, pixel for pixel), over several runs, each on a fresh
# virtual display. Prints every run, then the minimum and the median.
#   measure-startup.sh <program> [runs]      (not a test: timings vary with the machine)
#   cmake --build build --target measure-startup          (the build's program, 5 runs)
#
# The screen is polled by a few lines of Python that read it through libX11, some 50 ms a round
# at most, as ImageMagick's import alone takes longer than that.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
program=$(realpath "$1")
runs=${2:-5}

if [ "${MEASURE_STARTUP_ONE_RUN:-}" != 1 ]; then
  times=()
  for i in $(seq "$runs"); do
    ms=$(MEASURE_STARTUP_ONE_RUN=1 "$source_dir/scripts/virtual-display.sh" "$here/measure-startup.sh" "$program" | tail -n1)
    echo "run $i: $ms ms"
    times+=("$ms")
  done
  mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
  echo "start-up to painted photograph over $runs runs: min ${sorted[0]} ms, median ${sorted[$((runs / 2))]} ms"
  exit 0
fi

# One run, on the display that virtual-display.sh set up, with the end-to-end tests' helpers.
source "$source_dir/tests/e2e/main-window/lib.sh"
decode_photo

# photo_shown: true when the photograph is in place on the screen, read straight from the X
# server through libX11.
photo_shown() {
  python3 - "$WORK/photo.ppm" "$FRAME_W" "$FRAME_H" "$INNER_X" "$INNER_Y" "$INNER_W" <<'PY'
import ctypes, sys
ref, fw, fh, ix, iy, iw = sys.argv[1], *map(int, sys.argv[2:])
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
shown = grab(ix + (fw - pw) // 2, iy + menu + (fh - ph) // 2, pw, ph)
sys.exit(0 if b"".join(shown) == photo else 1)
PY
}

xdotool mousemove 1279 1023
start=$(date +%s%N)
start_program "$program"
deadline=$((start + 15000000000))
while :; do
  if find_main_window && is_maximised "$MAIN_WINDOW" && read_frame_geometry "$MAIN_WINDOW"; then
    now=$(date +%s%N)
    photo_shown && break
  fi
  [ "$(date +%s%N)" -lt "$deadline" ] || fail "the photograph was not painted in place within 15 s"
done
# The time at which the round that first saw the photograph began: the paint fell between the
# screen reads of that round and the one before, so this is right to within one round.
echo $(((now - start) / 1000000))
