#!/usr/bin/env bash
# Renders the PNG icons from lumet-s4-setup.svg: the 32 x 32, 16-colour window icon and the
# full-colour icons of the hicolor theme at the sizes desktops ask for.
# Uses rsvg-convert when present, otherwise ImageMagick's SVG reader.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
svg="$here/lumet-s4-setup.svg"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# rasterise <size>: the SVG at <size> x <size> pixels into $tmp/full.png.
rasterise() {
    if command -v rsvg-convert >/dev/null 2>&1; then
        rsvg-convert -w "$1" -h "$1" -o "$tmp/full.png" "$svg"
    else
        convert -background none -density 96 "$svg" -resize "$1x$1" "$tmp/full.png"
    fi
}

# Window icon: a palette of at most 16 colours with binary transparency; no time stamps, so
# the file is the same on every run.
rasterise 32
convert "$tmp/full.png" -channel A -threshold 50% +channel -dither None -colors 16 -strip \
    -define png:exclude-chunks=date,time -define png:bit-depth=4 PNG8:"$tmp/icon.png"
mv "$tmp/icon.png" "$here/lumet-s4-setup-32.png"

# Theme icons; the list is the one the install rules name.
mkdir -p "$here/hicolor"
for size in 16 22 24 32 48 64 128 256; do
    rasterise "$size"
    convert "$tmp/full.png" -strip -define png:exclude-chunks=date,time PNG32:"$here/hicolor/lumet-s4-setup-$size.png"
done
