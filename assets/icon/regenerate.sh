#!/usr/bin/env bash
# Renders the 32 x 32, 16-colour PNG icon from lumet-s4-setup.svg.
# Uses rsvg-convert when present, otherwise ImageMagick's SVG reader.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
svg="$here/lumet-s4-setup.svg"
out="$here/lumet-s4-setup-32.png"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

if command -v rsvg-convert >/dev/null 2>&1; then
    rsvg-convert -w 32 -h 32 -o "$tmp/full.png" "$svg"
else
    convert -background none -density 96 "$svg" -resize 32x32 "$tmp/full.png"
fi

# Palette of at most 16 colours with binary transparency; no time stamps, so the
# file is the same on every run.
convert "$tmp/full.png" -channel A -threshold 50% +channel -dither None -colors 16 -strip \
    -define png:exclude-chunks=date,time -define png:bit-depth=4 PNG8:"$tmp/icon.png"
mv "$tmp/icon.png" "$out"
