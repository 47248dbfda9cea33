#!/usr/bin/env bash
# Under a dark and under a high-contrast colour scheme, every text the user reads (the menu bar
# and the header, the Help window, the tour's popups with their check boxes and buttons, the
# Technical Support window) stands out from its background by at least 4.5:1, measured from the
# screen's pixels.
#   readable.sh <program> darker|high-contrast
set -euo pipefail
source "$(dirname "$0")/palette-lib.sh"

prepare_program_folder "$1"
choose_colour_scheme "$(scheme_file "$2")"
measure_window() { measure_texts 4.5 "$@"; }
walk_windows measure_window
finish_checks
echo "PASS: every text reads at 4.5:1 or more under the $2 scheme"
