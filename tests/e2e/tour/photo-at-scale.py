#!/usr/bin/env python3
"""Looks at the board photograph on a screen scaled by a whole factor.
  photo-at-scale.py <region.ppm> <photo.ppm> <scale> <margin> <circles>
The region is a binary PPM cut from the screen around where the photograph belongs: <margin>
device pixels on every side of the scaled photograph. <circles> are the circles' rectangles in
photograph pixels ("x,y,w,h x,y,w,h"). Prints, one per line:
  offset <dx> <dy>   where the photograph matches best, in device pixels from where it belongs
  error <e>          mean difference there (0..255) between the photograph and the screen
                     averaged over each scale x scale block, outside the circles
  uniform <f>        the share of scale x scale blocks outside the circles whose pixels are all
                     equal, on the block grid where it is largest (1.0 for a block copy)
  circle <x> <y> <w> <h>   per circle: the box (photograph pixels) of what is painted over the
                     photograph around it
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from ppm import read_ppm  # noqa: E402

FLAT_DIFFERENCE = 60  # a painted ring differs this much from the photograph in some channel


def main():
    region_w, region_h, region = read_ppm(sys.argv[1])
    photo_w, photo_h, photo = read_ppm(sys.argv[2])
    scale, margin = int(sys.argv[3]), int(sys.argv[4])
    circles = [tuple(map(int, c.split(","))) for c in sys.argv[5].split()]
    if region_w != photo_w * scale + 2 * margin or region_h != photo_h * scale + 2 * margin:
        sys.exit("photo-at-scale: the region is %dx%d, not the scaled photograph with the margin" % (region_w, region_h))

    def near_circle(x, y, room):
        return any(cx - room <= x < cx + cw + room and cy - room <= y < cy + ch + room for cx, cy, cw, ch in circles)

    def block_average(ox, oy, x, y, channel):
        """The mean of one channel over the scale x scale block of photograph pixel (x, y), with
        the photograph's top left corner at (ox, oy) in the region."""
        total = 0
        for by in range(scale):
            row = ((oy + y * scale + by) * region_w + ox + x * scale) * 3 + channel
            total += sum(region[row:row + scale * 3:3])
        return total / (scale * scale)

    # Where the photograph matches best, from its green channel on a sparse grid.
    samples = [(x, y) for y in range(1, photo_h - 1, 3) for x in range(1, photo_w - 1, 3) if not near_circle(x, y, 4)]

    def error(ox, oy, channels=(1,)):
        total = 0.0
        for x, y in samples:
            for c in channels:
                total += abs(block_average(ox, oy, x, y, c) - photo[(y * photo_w + x) * 3 + c])
        return total / (len(samples) * len(channels))

    offsets = [(dx, dy) for dy in range(-margin, margin + 1) for dx in range(-margin, margin + 1)]
    dx, dy = min(offsets, key=lambda o: error(margin + o[0], margin + o[1]))
    ox, oy = margin + dx, margin + dy
    print("offset %d %d" % (dx, dy))
    print("error %.2f" % error(ox, oy, (0, 1, 2)))

    # Uniform blocks, on whichever of the scale x scale block grids shows the most.
    best = 0.0
    for phase_y in range(scale):
        for phase_x in range(scale):
            uniform = blocks = 0
            for y in range(photo_h - 1):
                top = oy + phase_y + y * scale
                for x in range(photo_w - 1):
                    if near_circle(x, y, 2):
                        continue
                    left = (ox + phase_x + x * scale) * 3
                    first = region[top * region_w * 3 + left:top * region_w * 3 + left + 3]
                    same = all(region[(top + by) * region_w * 3 + left + bx * 3:(top + by) * region_w * 3 + left + bx * 3 + 3] == first
                               for by in range(scale) for bx in range(scale))
                    uniform += same
                    blocks += 1
            best = max(best, uniform / blocks)
    print("uniform %.3f" % best)

    # What is painted over the photograph around each circle.
    for cx, cy, cw, ch in circles:
        painted = []
        for y in range(max(0, cy - 8), min(photo_h, cy + ch + 8)):
            for x in range(max(0, cx - 8), min(photo_w, cx + cw + 8)):
                if any(abs(block_average(ox, oy, x, y, c) - photo[(y * photo_w + x) * 3 + c]) > FLAT_DIFFERENCE for c in range(3)):
                    painted.append((x, y))
        if not painted:
            print("circle none")
            continue
        xs, ys = [p[0] for p in painted], [p[1] for p in painted]
        print("circle %d %d %d %d" % (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1))


if __name__ == "__main__":
    main()
