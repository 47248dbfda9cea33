#!/usr/bin/env bash
# Saves a picture of the program under a colour scheme for the documentation: the Help window,
# the termination popup and the Technical Support window side by side, as qt6ct with the Fusion
# style shows them. Run on a display with a window manager, for example:
#   scripts/virtual-display.sh scripts/scheme-screenshots.sh build/lumet-s4-setup darker docs/looks-darker.png
# The scheme is "darker" (qt6ct's own) or "high-contrast" (white on black).
set -euo pipefail
out=$(realpath -m "$3")
source "$(dirname "$0")/../tests/e2e/palettes/palette-lib.sh"
prepare_program_folder "$1"
choose_colour_scheme "$(scheme_file "$2")"
PICTURES=$WORK/pictures
walk_windows save_window_picture
convert -background none "$PICTURES/help.png" "$PICTURES/termination.png" "$PICTURES/technical-support.png" \
  -splice 8x0 -gravity north +append -gravity northwest -chop 8x0 -strip "$out"
echo "saved $out"
