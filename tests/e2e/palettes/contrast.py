#!/usr/bin/env python3
"""Measures the contrast of text in regions of a screenshot, as WCAG 2 defines it.

    contrast.py <image.ppm> <minimum> <name>=<w>x<h>+<x>+<y> ...

A region holds one text on one background. The background is the region's most frequent colour;
the ink is, of the colours that cover at least MIN_INK_PIXELS pixels, the one that stands out
most against it. Anti-aliased edges blend the two, so a colour that only a pixel or two show
is an edge (or noise), never the ink; the solid strokes of a glyph repeat its ink colour. A
region with no such colour holds no visible text and measures 1:1.

Prints one line per region: its name, the contrast, the ink and the background. Exits 1 when a
region measures below the minimum (0 accepts any).
"""
import os
import sys
from collections import Counter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from ppm import read_ppm  # noqa: E402

MIN_INK_PIXELS = 3


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def region_colours(image, w, h, x, y):
    width, height, pixels = image
    if x < 0 or y < 0 or x + w > width or y + h > height or w <= 0 or h <= 0:
        sys.exit(f"region {w}x{h}+{x}+{y} lies outside the {width}x{height} image")
    counts = Counter()
    for row in range(y, y + h):
        start = (row * width + x) * 3
        line = pixels[start:start + w * 3]
        counts.update(line[i:i + 3] for i in range(0, len(line), 3))
    return counts


def measure(counts):
    background = tuple(counts.most_common(1)[0][0])
    inks = [tuple(c) for c, n in counts.items() if n >= MIN_INK_PIXELS and tuple(c) != background]
    if not inks:
        return 1.0, background, background
    ink = max(inks, key=lambda c: contrast(c, background))
    return contrast(ink, background), ink, background


def hex_colour(c):
    return "#%02x%02x%02x" % c


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    image = read_ppm(argv[1])
    minimum = float(argv[2])
    low = 0
    for spec in argv[3:]:
        name, _, geometry = spec.partition("=")
        size, x, y = geometry.split("+")
        w, h = size.split("x")
        ratio, ink, background = measure(region_colours(image, int(w), int(h), int(x), int(y)))
        verdict = "" if ratio >= minimum else f"  below {minimum}:1"
        print(f"{name:28} {ratio:5.2f}:1  ink {hex_colour(ink)} on {hex_colour(background)}{verdict}")
        low += ratio < minimum
    return 1 if low else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
