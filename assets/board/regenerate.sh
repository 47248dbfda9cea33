#!/usr/bin/env bash
# Rebuilds board.jpg and board-picture.txt from board_gen.cpp.
# Needs g++ and libjpeg (libjpeg62-turbo-dev) and the sRGB profile from icc-profiles-free.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
icc="${ICC_PROFILE:-/usr/share/color/icc/sRGB.icc}"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

g++ -O2 -std=c++20 -Wall -Wextra -o "$tmp/board_gen" "$here/board_gen.cpp" -ljpeg
"$tmp/board_gen" "$tmp" "$icc"

# Replace the committed files only once both outputs exist.
mv "$tmp/board.jpg" "$here/board.jpg"
mv "$tmp/board-picture.txt" "$here/board-picture.txt"
