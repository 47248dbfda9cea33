#!/usr/bin/env python3
"""One start-up run on the current X display (with a window manager): starts the program or the
baseline, watches the screen until the board photograph is in place pixel for pixel and until the
Help window is mapped, and prints one line:
  <photo ms> <photo CPU ms> <Help ms> <Help CPU ms> <VmHWM kB> <RssAnon kB> <1-min load average>
  probe-startup.py program|baseline <executable> <photograph as binary PPM>

Times run from just before the process is started to the beginning of the polling round that
first saw the photograph or the Help window; a round is a few milliseconds of screen reading and a
5 ms pause, so each time is right to within a round. The CPU time (user and system, all the
process's threads) is read from /proc/<pid>/task/*/schedstat, in nanoseconds, at the beginning of
that same round; the memory from /proc/<pid>/status right when the Help window is first seen.
"""
import ctypes
import glob
import os
import subprocess
import sys
import time

PHOTO_W, PHOTO_H = 600, 357
# Per kind: the main window's caption, the Help window's caption, whether a menu bar sits above
# the client area, and the rectangles (in photograph pixels) that the highlight circles tint.
KINDS = {
    "program": ("Setup", "Instructions for Settings utility", True, [(424, 128, 97, 105), (80, 136, 185, 185)]),
    "baseline": ("Baseline photograph", "Baseline help", False, []),
}
ROUNDS_BETWEEN_GEOMETRY_READS = 20
TIMEOUT_NS = 15_000_000_000


class XImage(ctypes.Structure):
    _fields_ = [(n, ctypes.c_int) for n in ("width", "height", "xoffset", "format")] + [("data", ctypes.c_void_p)] + [
        (n, ctypes.c_int)
        for n in ("byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad", "depth", "bytes_per_line", "bits_per_pixel")
    ]


class Screen:
    """Reads screen regions straight from the X server."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2 + [
            ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("probe-startup: no X display")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def grab(self, x, y, w, h):
        """The region's rows, each as bytes of red, green, blue."""
        pointer = self.x11.XGetImage(self.display, self.root, x, y, w, h, 0xFFFFFFFF, 2)
        if not pointer:
            return None
        image = pointer.contents
        if image.bits_per_pixel != 32:
            sys.exit("probe-startup: unexpected pixel size %d" % image.bits_per_pixel)
        raw = ctypes.string_at(image.data, image.bytes_per_line * h)
        stride = image.bytes_per_line
        r, g, b = (2, 1, 0) if image.byte_order == 0 else (1, 2, 3)
        self.x11.XDestroyImage(pointer)
        rows = []
        for row in range(h):
            line = raw[row * stride:row * stride + w * 4]
            rgb = bytearray(w * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[r::4], line[g::4], line[b::4]
            rows.append(bytes(rgb))
        return rows


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def find_window(pid, caption):
    ids = run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", "^%s$" % caption).split()
    return ids[0] if ids else None


def inner_geometry(window):
    """x, y, width, height of the window's own X window on the screen."""
    values = {}
    for line in run("xwininfo", "-id", window).splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    try:
        return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
    except (KeyError, ValueError):
        return None


def maximised_frame(window):
    """(inner x, y, w, h, outer w, h) once the window manager has maximised and framed the window."""
    properties = run("xprop", "-id", window, "_NET_WM_STATE", "_NET_FRAME_EXTENTS")
    if "_NET_WM_STATE_MAXIMIZED_VERT" not in properties or "_NET_WM_STATE_MAXIMIZED_HORZ" not in properties:
        return None
    extents = [line.split("=")[1] for line in properties.splitlines() if line.startswith("_NET_FRAME_EXTENTS")]
    inner = inner_geometry(window)
    if not extents or not inner:
        return None
    left, right, top, bottom = (int(v) for v in extents[0].split(","))
    return inner + (inner[2] + left + right, inner[3] + top + bottom)


def frame_rect(window):
    """The screen rectangle of the window manager's frame around the window (or the window itself)."""
    geometry = inner_geometry(window)
    properties = run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    if not geometry or "=" not in properties:
        return geometry
    left, right, top, bottom = (int(v) for v in properties.split("=")[1].split(","))
    x, y, w, h = geometry
    return (x - left, y - top, w + left + right, h + top + bottom)


def photo_origin(screen, geometry, has_menu_bar):
    """Where the photograph belongs on the screen: centred on the window's outer size, below the
    menu bar, as the program places it; the baseline centres it on its client area."""
    ix, iy, iw, ih, fw, fh = geometry
    if not has_menu_bar:
        return ix + (iw - PHOTO_W) // 2, iy + (ih - PHOTO_H) // 2
    column = screen.grab(ix + iw - 3, iy, 1, 80)
    menu = next((dy for dy, p in enumerate(column or []) if p == b"\xff\xff\xff"), None)
    if menu is None or menu < 10:
        return None
    return ix + (fw - PHOTO_W) // 2, iy + menu + (fh - PHOTO_H) // 2


def photo_shown(screen, origin, photo, skips):
    """True when the screen shows the photograph at origin, outside the skipped rectangles
    (photograph coordinates)."""
    shown = screen.grab(origin[0], origin[1], PHOTO_W, PHOTO_H)
    if shown is None:
        return False
    row_bytes = PHOTO_W * 3
    for y, row in enumerate(shown):
        cuts = sorted((max(0, x), min(PHOTO_W, x + w)) for x, sy, w, h in skips if sy <= y < sy + h)
        start = 0
        for a, b in cuts + [(PHOTO_W, PHOTO_W)]:
            if a > start and row[start * 3:a * 3] != photo[y * row_bytes + start * 3:y * row_bytes + a * 3]:
                return False
            start = max(start, b)
    return True


def cpu_ns(pid):
    """User and system time of every live thread of the process, in nanoseconds."""
    total = 0
    for path in glob.glob("/proc/%d/task/*/schedstat" % pid):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended between the listing and the read
    return total


def memory_kb(pid):
    values = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, value = line.partition(":")
            values[key] = value.split()[0] if value.split() else "0"
    return int(values["VmHWM"]), int(values["RssAnon"])


def read_photo(path):
    data = open(path, "rb").read()
    photo = data[len(data) - PHOTO_W * PHOTO_H * 3:]
    if len(photo) != PHOTO_W * PHOTO_H * 3:
        sys.exit("probe-startup: %s is not a %dx%d PPM" % (path, PHOTO_W, PHOTO_H))
    return photo


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in KINDS:
        sys.exit("usage: probe-startup.py program|baseline <executable> <photograph.ppm>")
    main_caption, help_caption, has_menu_bar, circles = KINDS[sys.argv[1]]
    photo = read_photo(sys.argv[3])
    screen = Screen()
    subprocess.run(["xdotool", "mousemove", "1279", "1023"], check=True)

    start = time.monotonic_ns()
    process = subprocess.Popen([sys.argv[2]], stdout=subprocess.DEVNULL)
    pid = process.pid
    photo_at = help_at = memory = None
    window = geometry = origin = help_rect = None
    rounds = 0
    try:
        while photo_at is None or help_at is None:
            now, cpu = time.monotonic_ns() - start, cpu_ns(pid)
            if now > TIMEOUT_NS or process.poll() is not None:
                sys.exit("probe-startup: %s: %s within 15 s" % (
                    sys.argv[1], "ended" if process.poll() is not None else
                    "no photograph in place" if photo_at is None else "no Help window"))
            if help_at is None:
                help_window = find_window(pid, help_caption)
                if help_window:
                    help_at, memory = (now, cpu), memory_kb(pid)
                    help_rect = frame_rect(help_window)
            if photo_at is None:
                rounds += 1
                if rounds % ROUNDS_BETWEEN_GEOMETRY_READS == 0:
                    window = geometry = origin = None  # read afresh, in case the window moved
                window = window or find_window(pid, main_caption)
                geometry = geometry or (window and maximised_frame(window))
                origin = origin or (geometry and photo_origin(screen, geometry, has_menu_bar))
                if origin:
                    skips = list(circles)
                    if help_rect:
                        hx, hy, hw, hh = help_rect
                        skips.append((hx - origin[0], hy - origin[1], hw, hh))
                    if photo_shown(screen, origin, photo, skips):
                        photo_at = (now, cpu)
            time.sleep(0.005)
    finally:
        process.terminate()
        process.wait()
    load = open("/proc/loadavg").read().split()[0]
    print("%.1f %.1f %.1f %.1f %d %d %s" % (photo_at[0] / 1e6, photo_at[1] / 1e6, help_at[0] / 1e6, help_at[1] / 1e6,
                                          memory[0], memory[1], load))


if __name__ == "__main__":
    main()
