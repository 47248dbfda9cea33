#!/usr/bin/env python3
"""Finds the one lime window on a screenshot and measures the caption in the title bar that Qt
draws above it: title-ink.py <screen.rgb> <screen width>. Prints
  client <x> <y> <width> <height>
  caption <left> <right> <inked columns>
(caption none when the title bar holds no text). The title bar is the 30 rows above the client
area, with a 3-pixel frame either side; the caption is looked for between the frame's left edge
and the minimise button, 72 pixels from the frame's right edge. Exits 1 without a lime area."""
import sys
from collections import Counter

data, width = open(sys.argv[1], "rb").read(), int(sys.argv[2])
height = len(data) // (3 * width)


def px(x, y):
    i = 3 * (y * width + x)
    return data[i], data[i + 1], data[i + 2]


lime = b"\x00\xff\x00"
rows = [y for y in range(height) if data.find(lime * 8, 3 * y * width, 3 * (y + 1) * width) >= 0]
if not rows:
    sys.exit(1)
top, bottom = rows[0], rows[-1]
row = data[3 * top * width:3 * (top + 1) * width]
left = row.find(lime * 8) // 3
right = left
while right + 1 < width and px(right + 1, top) == (0, 255, 0):
    right += 1
print(f"client {left} {top} {right - left + 1} {bottom - top + 1}")

frame_right = right + 1 + 3
columns = range(left, frame_right - 72)
bar = range(max(0, top - 26), top - 4)
background = Counter(px(x, y) for x in columns for y in bar).most_common(1)[0][0]
inked = [x for x in columns if any(max(abs(a - b) for a, b in zip(px(x, y), background)) > 24 for y in bar)]
if inked:
    print(f"caption {inked[0]} {inked[-1]} {len(inked)}")
else:
    print("caption none")
