#!/usr/bin/env bash
# Where the desktop chooses no colour scheme, the program keeps its classic look: each window
# the user reads looks pixel for pixel the same under qt6ct without a palette of its own as with
# no platform theme at all, or, given a reference build, as that build shows it. qt6ct gives the
# menus, which take the desktop's font, a font of its own, so only the comparison with a
# reference build includes the Help menu.
#   light-unchanged.sh <program> [<reference program>]
set -euo pipefail
source "$(dirname "$0")/palette-lib.sh"

prepare_program_folder "${2:-$1}"
PICTURES=$WORK/reference
walk_windows save_window_picture
stop_program

prepare_program_folder "$1"
if [ -z "${2:-}" ]; then
  choose_colour_scheme ""
  sed -i 's/^custom_palette=true$/custom_palette=false/' "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
  compared_with="with no platform theme"
  rm "$WORK/reference/help-menu.png"
else
  compared_with="by $2"
fi
PICTURES=$WORK/shown
walk_windows save_window_picture

for picture in "$WORK/reference"/*.png; do
  name=$(basename "$picture" .png)
  differing=$(compare -metric AE "$picture" "$WORK/shown/$name.png" null: 2>&1) || true
  if [ "$differing" = 0 ]; then
    note "$name: $(identify -format %wx%h "$picture"), the same"
  else
    check_failed "the $name window differs from its look $compared_with in ${differing} pixels"
  fi
done
finish_checks
echo "PASS: every window looks the same as $compared_with"
