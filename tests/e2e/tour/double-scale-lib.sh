# Helpers of the tour at twice the scale: the program on a screen of 2560 x 2048 device pixels
# with QT_SCALE_FACTOR=2, so that it lays itself out on 1280 x 1024 logical pixels as at scale 1.
# Screen positions here are device pixels; the photograph's own coordinates stay logical.
source "$(dirname "${BASH_SOURCE[0]}")/tour-lib.sh"

export QT_SCALE_FACTOR=2
SCALE=2
# How far from its computed place the photograph is looked for: the window's frame extents are
# device pixels, and an odd one rounds either way in logical pixels.
SEARCH_MARGIN=4
# What the resting circles paint over the photograph at scale 1, in photograph pixels, as
# photo-at-scale.py finds it on a screen at scale 1 (x,y,w,h per circle, in CIRCLES' order).
CIRCLES_PAINTED_AT_1X="428,132,89,97 87,143,172,172"

# Starts the program, closes the Help window and waits until the photograph is drawn; sets
# PHOTO_X/Y to where it matches best, and ANALYSIS to what photo-at-scale.py saw there.
start_double_scale_program() {
  start_program "$1"
  wait_for_main_window
  wait_for_maximised_frame
  dismiss_help_window
  rest_pointer
  decode_photo
  expected_photo_place
  wait_until 15 photo_region_settled || fail "the photograph's place at ($EXPECTED_X,$EXPECTED_Y) never settled to a picture"
  ANALYSIS=$("$E2E_DIR/../tour/photo-at-scale.py" "$WORK/region.ppm" "$WORK/photo.ppm" "$SCALE" "$SEARCH_MARGIN" "$CIRCLES")
  local dx dy
  read -r _ dx dy <<<"$(grep '^offset' <<<"$ANALYSIS")"
  PHOTO_X=$((EXPECTED_X + dx))
  PHOTO_Y=$((EXPECTED_Y + dy))
}

# The pointer rests in the screen's bottom right corner, away from the circles.
rest_pointer() { xdotool mousemove 2559 2047; }

# Sets EXPECTED_X/Y to where the program puts the photograph: centred on the window's outer size
# in logical pixels, below the menu bar.
expected_photo_place() {
  wait_until 5 read_menu_bar_height "$MAIN_WINDOW" || fail "the main window's menu bar was not found: $MISMATCH"
  read_frame_geometry "$MAIN_WINDOW" || fail "the main window's frame could not be read"
  EXPECTED_X=$((INNER_X + SCALE * ((FRAME_W / SCALE - PHOTO_W) / 2)))
  EXPECTED_Y=$((INNER_Y + MENU_H + SCALE * ((FRAME_H / SCALE - PHOTO_H) / 2)))
}

# Saves the screen around the photograph's place to $WORK/region.ppm; true once it is no longer
# plain and the same as the time before.
photo_region_settled() {
  cp "$WORK/region.ppm" "$WORK/region-before.ppm" 2>/dev/null || true
  import -window root -crop "$((SCALE * PHOTO_W + 2 * SEARCH_MARGIN))x$((SCALE * PHOTO_H + 2 * SEARCH_MARGIN))+$((EXPECTED_X - SEARCH_MARGIN))+$((EXPECTED_Y - SEARCH_MARGIN))" \
    +repage -depth 8 "ppm:$WORK/region.ppm"
  [ "$(convert "$WORK/region.ppm" -format '%k' info:)" -gt 1000 ] && cmp -s "$WORK/region.ppm" "$WORK/region-before.ppm"
}
