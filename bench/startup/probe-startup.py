#!/usr/bin/env python3
"""One start-up run on the current X display (with a window manager): starts the program or the
baseline, watches the screen until the board photograph is in place pixel for pixel, until the
Help window is mapped and until it is painted, reads the process once more 2 s after that, and
prints one line:
  <photo ms> <photo CPU ms> <Help ms> <Help CPU ms> <VmHWM kB> <RssAnon kB>
  <Help painted ms> <settled CPU ms> <settled VmHWM kB> <settled RssAnon kB> <settled switches>
  <1-min load average>
  probe-startup.py program|baseline <executable> <photograph as binary PPM>

Times run from just before the process is started to the beginning of the polling round that
first saw the photograph or the Help window. A round asks the X server directly (no command is
started in it, which under load took up to half a second) and pauses 2 ms, so each time is right
to within a few milliseconds. The CPU time (user and system, all the
process's threads) is read from /proc/<pid>/task/*/schedstat, in nanoseconds, at the beginning of
that same round; the memory from /proc/<pid>/status right when the Help window is first seen.
"Settled" is 2 s after the Help window is first seen painted: its top and bottom rows of one
colour, the same, not white (before it paints, the window shows what lay below it: the
photograph, or a menu bar above a white client area). Then the CPU time, the memory
and the context switches (voluntary and involuntary, summed over the threads from
/proc/<pid>/task/*/status) are read once more.

QT_SCALE_FACTOR is passed on to the process. At a scale other than 1 no pixel on the screen can be
compared with the decoded photograph's (the program smooths it as it scales it, the baseline does
not): the photograph is in place at the first polling round whose picture of the photograph's
part above the circles (a margin off its edges) is the one the screen held longest before the
Help window was found (it comes 100 ms or more after the first frame, and may cover the
photograph a moment before it can be found). The screen's size is
whatever the display has (VIRTUAL_DISPLAY_SIZE of scripts/virtual-display.sh); the pointer waits
in its corner.
"""
import ctypes
import glob
import os
import subprocess
import sys
import time

PHOTO_W, PHOTO_H = 600, 357
# Per kind: the main window's caption, the Help window's caption, whether the photograph is
# centred on the window's outer size (as the program places it) or on the client area below the
# menu bar, and the rectangles (in photograph pixels) that the highlight circles tint.
KINDS = {
    "program": ("Setup", "Instructions for Settings utility", "outer", [(424, 128, 97, 105), (80, 136, 185, 185)]),
    "baseline": ("Baseline photograph", "Baseline help", "client", []),
}
SETTLE_NS = 2_000_000_000
ROUNDS_BETWEEN_GEOMETRY_READS = 20
IS_VIEWABLE = 2
ROUND_PAUSE_S = 0.002
TIMEOUT_NS = 15_000_000_000


class XImage(ctypes.Structure):
    _fields_ = [(n, ctypes.c_int) for n in ("width", "height", "xoffset", "format")] + [("data", ctypes.c_void_p)] + [
        (n, ctypes.c_int)
        for n in ("byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad", "depth", "bytes_per_line", "bits_per_pixel")
    ]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [(n, ctypes.c_int) for n in ("x", "y", "width", "height", "border_width", "depth")] + [
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p)]


# A window may go between two questions about it; the error is an answer of "none", not an exit.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)


class Screen:
    """Asks the X server directly: windows, their properties and geometry, screen regions."""

    def __init__(self):
        x = self.x11 = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2 + [
            ctypes.c_ulong, ctypes.c_int]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.POINTER(ctypes.c_ulong)] * 2 + [
            ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_uint)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                         ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                            ctypes.POINTER(ctypes.c_ulong)]
        x.XSetErrorHandler(ERROR_HANDLER)
        self.display = x.XOpenDisplay(None)
        if not self.display:
            sys.exit("probe-startup: no X display")
        self.root = x.XDefaultRootWindow(self.display)
        self.atoms = {}

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.x11.XInternAtom(self.display, name.encode(), 0)
        return self.atoms[name]

    def property(self, window, name, item_size):
        """The property's items as bytes of item_size each (32-bit items come as C longs), or None."""
        actual, fmt, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self.x11.XGetWindowProperty(self.display, window, self.atom(name), 0, 1 << 16, 0, 0, ctypes.byref(actual),
                                       ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after),
                                       ctypes.byref(data)) != 0 or not data.value:
            return None
        size = ctypes.sizeof(ctypes.c_long) if fmt.value == 32 else fmt.value // 8
        raw = ctypes.string_at(data.value, count.value * size)
        self.x11.XFree(data)
        return raw if item_size == 1 else [int.from_bytes(raw[i:i + size], sys.byteorder) for i in range(0, len(raw), size)]

    def children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x11.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                                   ctypes.byref(count)):
            return []
        listed = [children[i] for i in range(count.value)]
        if children:
            self.x11.XFree(children)
        return listed

    def attributes(self, window):
        attributes = XWindowAttributes()
        return attributes if self.x11.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)) else None

    def find_window(self, pid, caption):
        """A viewable window of the process with that caption, as xdotool search --onlyvisible finds it."""
        wanted = caption.encode()
        pending = [self.root]
        while pending:
            window = pending.pop()
            pending.extend(self.children(window))
            pids = self.property(window, "_NET_WM_PID", 4)
            if not pids or pids[0] != pid:
                continue
            name = self.property(window, "_NET_WM_NAME", 1) or self.property(window, "WM_NAME", 1)
            attributes = name == wanted and self.attributes(window)
            if attributes and attributes.map_state == IS_VIEWABLE:
                return window
        return None

    def inner_geometry(self, window):
        """x, y, width, height of the window's own X window on the screen."""
        attributes = self.attributes(window)
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        if not attributes or not self.x11.XTranslateCoordinates(self.display, window, self.root, 0, 0, ctypes.byref(x),
                                                                 ctypes.byref(y), ctypes.byref(child)):
            return None
        return x.value, y.value, attributes.width, attributes.height

    def frame_extents(self, window):
        extents = self.property(window, "_NET_FRAME_EXTENTS", 4)
        return tuple(extents) if extents and len(extents) == 4 else None

    def maximised_frame(self, window):
        """(inner x, y, w, h, outer w, h) once the window manager has maximised and framed the window."""
        state = self.property(window, "_NET_WM_STATE", 4) or []
        if self.atom("_NET_WM_STATE_MAXIMIZED_VERT") not in state or self.atom("_NET_WM_STATE_MAXIMIZED_HORZ") not in state:
            return None
        extents, inner = self.frame_extents(window), self.inner_geometry(window)
        if not extents or not inner:
            return None
        left, right, top, bottom = extents
        return inner + (inner[2] + left + right, inner[3] + top + bottom)

    def frame_rect(self, window):
        """The screen rectangle of the window manager's frame around the window (or the window itself)."""
        geometry, extents = self.inner_geometry(window), self.frame_extents(window)
        if not geometry or not extents:
            return geometry
        left, right, top, bottom = extents
        x, y, w, h = geometry
        return (x - left, y - top, w + left + right, h + top + bottom)

    def grab_raw(self, x, y, w, h):
        """The region's pixels as the server sends them, or None."""
        pointer = self.x11.XGetImage(self.display, self.root, x, y, w, h, 0xFFFFFFFF, 2)
        if not pointer:
            return None
        raw = ctypes.string_at(pointer.contents.data, pointer.contents.bytes_per_line * h)
        self.x11.XDestroyImage(pointer)
        return raw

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


def scale_factor():
    value = os.environ.get("QT_SCALE_FACTOR", "1")
    try:
        return float(value)
    except ValueError:
        sys.exit("probe-startup: QT_SCALE_FACTOR must be a number, not \"%s\"" % value)


# Device pixels left off each edge of the scaled photograph: the program and the baseline may
# round its place differently by a pixel or two.
SCALED_MARGIN = 6
# The photograph's rows above both circles, which change on their own once the photograph is up.
ROWS_ABOVE_CIRCLES = 120


def scaled_photo_picture(screen, geometry, placement, scale):
    """The photograph's part above the circles as the screen shows it at a scale, raw (None
    before the window's menu bar is painted)."""
    ix, iy, iw, ih, fw, fh = geometry
    column = screen.grab(ix + iw - 3, iy, 1, 160)
    menu = next((dy for dy, p in enumerate(column or []) if p == b"\xff\xff\xff"), None)
    if menu is None or menu < 10:
        return None
    w, h = round(PHOTO_W * scale), round(PHOTO_H * scale)
    if placement == "outer":
        x, y = ix + (fw - w) // 2, iy + menu + (fh - h) // 2
    else:
        x, y = ix + (iw - w) // 2, iy + menu + (ih - menu - h) // 2
    m = SCALED_MARGIN
    return screen.grab_raw(x + m, y + m, w - 2 * m, round(ROWS_ABOVE_CIRCLES * scale) - m)


def photo_origin(screen, geometry, placement):
    """Where the photograph belongs on the screen, below the menu bar: centred on the window's
    outer size as the program places it, or on the client area as the baseline does."""
    ix, iy, iw, ih, fw, fh = geometry
    column = screen.grab(ix + iw - 3, iy, 1, 80)
    menu = next((dy for dy, p in enumerate(column or []) if p == b"\xff\xff\xff"), None)
    if menu is None or menu < 10:
        return None
    if placement == "outer":
        return ix + (fw - PHOTO_W) // 2, iy + menu + (fh - PHOTO_H) // 2
    return ix + (iw - PHOTO_W) // 2, iy + menu + (ih - menu - PHOTO_H) // 2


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


def help_painted(screen, window):
    """True when the window's top and bottom rows are of one colour, the same, and not white: the
    background of a painted dialogue, which neither the photograph nor a menu bar above a white
    client area shows."""
    geometry = screen.inner_geometry(window)
    if not geometry:
        return False
    x, y, w, h = geometry
    top, bottom = screen.grab(x, y, w, 1), screen.grab(x, y + h - 1, w, 1)
    if not top or not bottom:
        return False
    colour = top[0][:3]
    return colour != b"\xff\xff\xff" and top[0] == colour * w and bottom[0] == top[0]


def longest_shown(pictures, until):
    """(time, CPU) of the first round that saw the picture the screen held longest up to the time
    until, or None. The Help window may come over the photograph before it can be found."""
    stretches = {}
    for (at, cpu, picture), following in zip(pictures, pictures[1:] + [(until, None, None)]):
        if not any(picture):
            continue  # not painted yet
        first, shown = stretches.get(picture, ((at, cpu), 0))
        stretches[picture] = (first, shown + following[0] - at)
    if not stretches:
        return None
    return max(stretches.values(), key=lambda stretch: stretch[1])[0]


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


def status_values(path):
    values = {}
    with open(path) as f:
        for line in f:
            key, _, value = line.partition(":")
            values[key] = value.split()[0] if value.split() else "0"
    return values


def memory_kb(pid):
    values = status_values("/proc/%d/status" % pid)
    return int(values["VmHWM"]), int(values["RssAnon"])


def context_switches(pid):
    """Voluntary and involuntary context switches of every live thread of the process."""
    total = 0
    for path in glob.glob("/proc/%d/task/*/status" % pid):
        try:
            values = status_values(path)
            total += int(values["voluntary_ctxt_switches"]) + int(values["nonvoluntary_ctxt_switches"])
        except (OSError, KeyError, ValueError):
            pass  # a thread that ended between the listing and the read
    return total


def read_photo(path):
    data = open(path, "rb").read()
    photo = data[len(data) - PHOTO_W * PHOTO_H * 3:]
    if len(photo) != PHOTO_W * PHOTO_H * 3:
        sys.exit("probe-startup: %s is not a %dx%d PPM" % (path, PHOTO_W, PHOTO_H))
    return photo


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in KINDS:
        sys.exit("usage: probe-startup.py program|baseline <executable> <photograph.ppm>")
    main_caption, help_caption, placement, circles = KINDS[sys.argv[1]]
    scale = scale_factor()
    scaled = scale != 1
    pictures = []  # at a scale: (time, CPU, picture) each time the photograph's part changed
    photo = read_photo(sys.argv[3])
    screen = Screen()
    root = screen.attributes(screen.root)
    subprocess.run(["xdotool", "mousemove", str(root.width - 1), str(root.height - 1)], check=True)

    start = time.monotonic_ns()
    process = subprocess.Popen([sys.argv[2]], stdout=subprocess.DEVNULL)
    pid = process.pid
    photo_at = help_at = painted_at = settled = memory = None
    window = geometry = origin = help_window = help_rect = None
    rounds = 0
    try:
        while photo_at is None or settled is None:
            now, cpu = time.monotonic_ns() - start, cpu_ns(pid)
            if now > TIMEOUT_NS or process.poll() is not None:
                sys.exit("probe-startup: %s: %s within 15 s" % (
                    sys.argv[1], "ended" if process.poll() is not None else
                    "no photograph in place" if photo_at is None else
                    "no Help window" if help_at is None else "no Help window painted"))
            if help_at is None:
                help_window = screen.find_window(pid, help_caption)
                if help_window:
                    help_at, memory = (now, cpu), memory_kb(pid)
                    help_rect = screen.frame_rect(help_window)
                    if scaled:
                        photo_at = longest_shown(pictures, now)
                        if photo_at is None:
                            sys.exit("probe-startup: %s: no photograph seen before the Help window" % sys.argv[1])
            if help_at is not None and painted_at is None and help_painted(screen, help_window):
                painted_at = now
            if painted_at is not None and settled is None and now >= painted_at + SETTLE_NS:
                settled = (cpu,) + memory_kb(pid) + (context_switches(pid),)
            if photo_at is None:
                rounds += 1
                if rounds % ROUNDS_BETWEEN_GEOMETRY_READS == 0:
                    window = geometry = origin = None  # read afresh, in case the window moved
                window = window or screen.find_window(pid, main_caption)
                geometry = geometry or (window and screen.maximised_frame(window))
                if scaled:
                    if help_at is None and geometry:
                        picture = scaled_photo_picture(screen, geometry, placement, scale)
                        if picture and (not pictures or pictures[-1][2] != picture):
                            pictures.append((now, cpu, picture))
                    time.sleep(ROUND_PAUSE_S)
                    continue
                origin = origin or (geometry and photo_origin(screen, geometry, placement))
                if origin:
                    skips = list(circles)
                    if help_rect:
                        hx, hy, hw, hh = help_rect
                        skips.append((hx - origin[0], hy - origin[1], hw, hh))
                    if photo_shown(screen, origin, photo, skips):
                        photo_at = (now, cpu)
            time.sleep(ROUND_PAUSE_S)
    finally:
        process.terminate()
        process.wait()
    load = open("/proc/loadavg").read().split()[0]
    photo_columns = "%.1f %.1f" % (photo_at[0] / 1e6, photo_at[1] / 1e6)
    print("%s %.1f %.1f %d %d %.1f %.1f %d %d %d %s" % (
        photo_columns, help_at[0] / 1e6, help_at[1] / 1e6, memory[0], memory[1], painted_at / 1e6, settled[0] / 1e6,
        settled[1], settled[2], settled[3], load))

if __name__ == "__main__":
    main()
