#!/usr/bin/env python3
"""Counts the lines of text a window's text box shows: text-lines.py <screen.ppm> <x> <y> <w> <h>
<background rrggbb>. The box is the longest run of rows of the window (x, y, w, h) that are largely its
background colour; a line is a band of the box's rows with a pixel unlike the background, left of
the scroll bar (the box's right sixteenth) and inside its border. A line cut by the box's edge
counts. Prints "box <x> <y> <w> <h> lines <n>"; exits 1 when no box is found."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from ppm import read_ppm  # noqa: E402

path, wx, wy, ww, wh, colour = sys.argv[1], *map(int, sys.argv[2:6]), sys.argv[6]
background = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
width, height, data = read_ppm(path)


def px(x, y):
    i = 3 * (y * width + x)
    return tuple(data[i:i + 3])


def unlike(p):
    return max(abs(a - b) for a, b in zip(p, background)) > 40


# The box's rows: the longest run of rows with an eighth of the window's width or more in the
# background colour (small text leaves more of a row than that, a check box less; a button's
# shading stands apart from the box).
rows = [y for y in range(wy, wy + wh) if sum(px(x, y) == background for x in range(wx, wx + ww)) >= ww // 8]
if not rows:
    sys.exit(1)
runs, start = [], rows[0]
for a, b in zip(rows, rows[1:] + [None]):
    if b != a + 1:
        runs.append((start, a))
        start = b
top, bottom = max(runs, key=lambda r: r[1] - r[0])
middle = (top + bottom) // 2
columns = [x for x in range(wx, wx + ww) if px(x, middle) == background]
left, right = columns[0], columns[-1]
inner = range(left + 3, right - (right - left) // 16)
lines, in_line = 0, False
for y in range(top + 2, bottom - 1):
    text = any(unlike(px(x, y)) for x in inner)
    lines += text and not in_line
    in_line = text
print(f"box {left} {top} {right - left + 1} {bottom - top + 1} lines {lines}")
