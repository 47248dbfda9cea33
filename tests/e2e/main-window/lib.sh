# Shared helpers of the main-window end-to-end tests. Sourced by the test scripts, which run
# on a virtual display with a window manager (scripts/virtual-display.sh).
#
# Every wait polls a condition with a deadline; a fixed sleep never stands in for a condition.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOURCE_DIR=$(cd "$E2E_DIR/../../.." && pwd)
source "$SOURCE_DIR/scripts/shell-helpers.sh"
source "$SOURCE_DIR/scripts/display-checks.sh"
WORK=$(mktemp -d)
PROGRAM_PID=""

note() { echo "  $*"; }

cleanup_program() {
  local pid
  for pid in "$PROGRAM_PID" "${MUTTER_INPUT_PID:-}"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$WORK"
}
trap cleanup_program EXIT
exit_on_signals

# Starts the program with the pointer parked in the screen's bottom right corner, so that
# nothing under the pointer reacts to it while the window comes up. The window manager is
# already running: virtual-display.sh starts the test only once it is.
#   start_program <program> | start_program env <assignment...> <program>
start_program() {
  xdotool mousemove 1279 1023
  "$@" &
  PROGRAM_PID=$!
}

program_running() { process_running "$PROGRAM_PID"; }

# The windows' captions; a test of the program in another language sets them before sourcing.
MAIN_TITLE=${MAIN_TITLE:-Setup}
HELP_TITLE=${HELP_TITLE:-Instructions for Settings utility}
TECH_TITLE=${TECH_TITLE:-Technical Support}

# Sets MAIN_WINDOW to the program's visible top-level window captioned exactly "$MAIN_TITLE".
find_main_window() {
  MAIN_WINDOW=$(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name "^$MAIN_TITLE\$" 2>/dev/null | head -n1 || true)
  [ -n "$MAIN_WINDOW" ]
}

wait_for_main_window() {
  wait_until 15 find_main_window || fail "no visible window captioned \"$MAIN_TITLE\" appeared within 15 s"
}

window_states() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/.*= //p'; }

is_maximised() {
  local states
  states=$(window_states "$1")
  [[ $states == *_NET_WM_STATE_MAXIMIZED_VERT* && $states == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

# Sets INNER_X/Y/W/H: the window's own X window (menu bar and client area), in screen pixels.
read_inner_geometry() {
  local info
  info=$(xwininfo -id "$1") || return 1
  INNER_X=$(awk '/Absolute upper-left X/{print $NF}' <<<"$info")
  INNER_Y=$(awk '/Absolute upper-left Y/{print $NF}' <<<"$info")
  INNER_W=$(awk '/^ *Width:/{print $NF}' <<<"$info")
  INNER_H=$(awk '/^ *Height:/{print $NF}' <<<"$info")
}

# Sets FRAME_X/Y/W/H: the outer frame (window plus the window manager's decorations). The frame
# extents come from the window manager; they are cross-checked with its frame window, the
# window's parent.
read_frame_geometry() {
  read_inner_geometry "$1" || return 1
  local extents l r t b
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [ -n "$extents" ] || return 1
  IFS=, read -r l r t b <<<"$extents"
  FRAME_LEFT=$l FRAME_TOP=$t
  FRAME_X=$((INNER_X - l))
  FRAME_Y=$((INNER_Y - t))
  FRAME_W=$((INNER_W + l + r))
  FRAME_H=$((INNER_H + t + b))
}

# The frame window that the window manager put around the window.
frame_window() {
  local id=$1 parent
  while :; do
    parent=$(xwininfo -children -id "$id" | awk '/Parent window id/{print $4}')
    [ "$(xwininfo -children -id "$parent" | awk '/Parent window id/{print $4}')" = 0x0 ] && break
    id=$parent
  done
  echo "$id"
}

check_frame_matches_wm_frame() {
  local frame info x y w h
  frame=$(frame_window "$1")
  info=$(xwininfo -id "$frame")
  x=$(awk '/Absolute upper-left X/{print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/{print $NF}' <<<"$info")
  w=$(awk '/^ *Width:/{print $NF}' <<<"$info")
  h=$(awk '/^ *Height:/{print $NF}' <<<"$info")
  [ "$x,$y,$w,$h" = "$FRAME_X,$FRAME_Y,$FRAME_W,$FRAME_H" ] ||
    fail "frame from _NET_FRAME_EXTENTS ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} differs from the window manager's frame window ${w}x${h}+${x}+${y}"
}

# screenshot <file.ppm>: the whole screen as a binary PPM.
screenshot() { import -window root -depth 8 "ppm:$1"; }
# weston_screenshot: what weston shows, as 8-bit RGB in $WORK/screen.rgb, its width in SCREEN_W;
# in a session of scripts/wayland-session.sh --weston, whose screenshooter is enabled.
weston_screenshot() {
  rm -rf "$WORK/shot"
  mkdir "$WORK/shot"
  (cd "$WORK/shot" && weston-screenshooter >/dev/null 2>&1) || return 1
  convert "$WORK"/shot/*.png -depth 8 "rgb:$WORK/screen.rgb" || return 1
  SCREEN_W=$(identify -format '%w' "$WORK"/shot/*.png)
}

# pixel <image> <x> <y>: prints "r,g,b" (0..255).
pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n1 | sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# unique_colours <image> <w>x<h>+<x>+<y>: the distinct colours of a region, as #RRGGBB lines.
unique_colours() {
  convert "$1" -crop "$2" +repage -depth 8 -unique-colors txt:- | awk 'NR > 1 {print $3}'
}

# Waits until the program's process has ended; sets EXIT_STATUS. Fails after <seconds>.
wait_for_exit() {
  local seconds=$1
  wait_until "$seconds" eval '! program_running' ||
    fail "the program was still running ${seconds} s after it was asked to close; $(focus_report)"
  EXIT_STATUS=0
  wait "$PROGRAM_PID" || EXIT_STATUS=$?
  PROGRAM_PID=""
}

# Says whether a window manager runs and has framed the window.
window_manager_report() {
  local check parent
  check=$(window_manager_check_window)
  parent=$(xwininfo -children -id "$1" 2>/dev/null | awk '/Parent window id/{print $4, $5, $6}')
  if window_manager_ready; then
    echo "window manager running ($(xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed 's/.*= //')), window's parent $parent"
  elif [ -n "$check" ]; then
    echo "the window manager has gone (its check window $check no longer exists), window's parent $parent"
  else
    echo "no window manager ever announced itself on this display, window's parent $parent"
  fi
}

# The root window's size, as <width>x<height>.
screen_size() { xwininfo -root | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w "x" h}'; }

# frame_inside <width>x<height>+<x>+<y>: the frame read last lies wholly inside that rectangle.
frame_inside() {
  local w h x y
  IFS='x+' read -r w h x y <<<"$1"
  [ "$FRAME_X" -ge "$x" ] && [ "$FRAME_Y" -ge "$y" ] &&
    [ $((FRAME_X + FRAME_W)) -le $((x + w)) ] && [ $((FRAME_Y + FRAME_H)) -le $((y + h)) ]
}

# wait_for_maximised_frame [<width>x<height>+<x>+<y>]: waits until the main window is maximised
# with its frame over that rectangle, by default the whole screen.
wait_for_maximised_frame() {
  local area=${1:-$(screen_size)+0+0}
  maximised_over_area() {
    is_maximised "$MAIN_WINDOW" && read_frame_geometry "$MAIN_WINDOW" &&
      [ "${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}" = "$area" ]
  }
  wait_until 10 maximised_over_area ||
    fail "the main window did not settle maximised over $area: state [$(window_states "$MAIN_WINDOW")], window $(xwininfo -id "$MAIN_WINDOW" | awk '/-geometry/{print $2}'), $(xprop -id "$MAIN_WINDOW" _NET_FRAME_EXTENTS), last frame read ${FRAME_W:-?}x${FRAME_H:-?}+${FRAME_X:-?}+${FRAME_Y:-?}; $(window_manager_report "$MAIN_WINDOW")"
}

PHOTO="$SOURCE_DIR/assets/board/board.jpg"
# The highlight circles tint the photograph inside their rectangles (left,top,width,height in
# photograph pixels); the comparison leaves them out.
CIRCLES="424,128,97,105 80,136,185,185"
PHOTO_W=600
PHOTO_H=357

# The photograph as libjpeg decodes it, the reference for the pixels on the screen.
decode_photo() {
  [ -s "$WORK/photo.rgb" ] && return 0
  djpeg -pnm "$PHOTO" >"$WORK/photo.ppm"
  convert "$WORK/photo.ppm" -depth 8 "rgb:$WORK/photo.rgb"
  [ "$(stat -c %s "$WORK/photo.rgb")" -eq $((PHOTO_W * PHOTO_H * 3)) ] ||
    fail "$PHOTO does not decode to ${PHOTO_W}x${PHOTO_H}"
}

# menu_bar_height <image> <x> <y>: sets MENU_H to the height of the menu bar that starts at
# (x, y) in the image: the rows down to the first white one, where the client area starts. On
# failure sets MISMATCH.
menu_bar_height() {
  local column
  column=$(convert "$1" -crop "1x80+$2+$3" +repage -depth 8 txt:- | awk 'NR > 1 {print $3}')
  MENU_H=$(awk '$1 == "#FFFFFF" {print NR - 1; exit}' <<<"$column")
  if [ -z "$MENU_H" ]; then
    MISMATCH="no white client area within 80 px below the top of the window at x=$2"
    return 1
  fi
  if [ "$MENU_H" -lt 10 ]; then
    MISMATCH="no menu bar above the white client area at x=$2 (column from the window top: $(head -n3 <<<"$column" | tr '\n' ' '))"
    return 1
  fi
}

# The menu bar lies inside the window's own X window, above the client area, which Qt draws
# without an X window of its own. The client area starts at the first white row below the
# menu bar; the column is taken at the window's right end, where no menu title lies.
find_client_area() {
  menu_bar_height "$1" $((INNER_X + INNER_W - 3)) "$INNER_Y" || return 1
  CLIENT_X=$INNER_X
  CLIENT_Y=$((INNER_Y + MENU_H))
  CLIENT_W=$INNER_W
  CLIENT_H=$((INNER_H - MENU_H))
}

# read_menu_bar_height <window>: sets MENU_H from a picture of the window's own contents, which
# needs no picture of the whole screen (a rootless X server, as under Wayland, has none). Sets
# INNER_X/Y/W/H too.
read_menu_bar_height() {
  read_inner_geometry "$1" || return 1
  import -window "$1" -depth 8 "ppm:$WORK/window.ppm" 2>/dev/null || {
    MISMATCH="no picture of window $1 could be taken"
    return 1
  }
  menu_bar_height "$WORK/window.ppm" $((INNER_W - 3)) 0
}

# Compares the screen region where the photograph belongs with the decoded photograph, outside
# the circles; on a difference sets MISMATCH to a description.
photo_in_place() {
  local before after
  PHOTO_X=""
  MISMATCH="the window's frame could not be read"
  read_frame_geometry "$MAIN_WINDOW" || return 1
  before="$FRAME_X,$FRAME_Y,$FRAME_W,$FRAME_H"
  screenshot "$WORK/screen.ppm"
  read_frame_geometry "$MAIN_WINDOW" || return 1
  after="$FRAME_X,$FRAME_Y,$FRAME_W,$FRAME_H"
  if [ "$before" != "$after" ]; then
    MISMATCH="the window moved while the screen was taken"
    return 1
  fi
  find_client_area "$WORK/screen.ppm" || return 1
  PHOTO_X=$((CLIENT_X + (FRAME_W - PHOTO_W) / 2))
  PHOTO_Y=$((CLIENT_Y + (FRAME_H - PHOTO_H) / 2))
  convert "$WORK/screen.ppm" -crop "${PHOTO_W}x${PHOTO_H}+$PHOTO_X+$PHOTO_Y" +repage -depth 8 "rgb:$WORK/shown.rgb"
  local diff
  diff=$(cmp -l "$WORK/photo.rgb" "$WORK/shown.rgb" 2>/dev/null | awk -v w=$PHOTO_W -v circles="$CIRCLES" '
    BEGIN {n_c = split(circles, c, /[ ,]+/)}
    {
      p = int(($1 - 1) / 3); x = p % w; y = int(p / w)
      for (i = 1; i + 3 <= n_c; i += 4)
        if (x >= c[i] && x < c[i] + c[i + 2] && y >= c[i + 1] && y < c[i + 1] + c[i + 3]) next
      if (!n) first = sprintf("first at photo pixel (%d,%d)", x, y)
      n++
    }
    END {if (n) printf "%d differing bytes, %s", n, first}' || true)
  MISMATCH=$diff
  [ -z "$diff" ]
}

# Compares the part of the photograph that the client area shows with the decoded photograph,
# outside the circles, for a window smaller than the photograph (which then overhangs the client
# area on every side); on a difference sets MISMATCH. Needs MENU_H, the menu bar's height, from
# an earlier find_client_area.
visible_photo_in_place() {
  MISMATCH="the window's frame could not be read"
  read_frame_geometry "$MAIN_WINDOW" || return 1
  screenshot "$WORK/screen.ppm"
  local cx=$INNER_X cy=$((INNER_Y + MENU_H)) cw=$INNER_W ch=$((INNER_H - MENU_H))
  local px=$((cx + (FRAME_W - PHOTO_W) / 2)) py=$((cy + (FRAME_H - PHOTO_H) / 2))
  # The visible part: the client area and the photograph's rectangle overlapped, in screen pixels.
  local x0=$((cx > px ? cx : px)) y0=$((cy > py ? cy : py))
  local x1=$((cx + cw < px + PHOTO_W ? cx + cw : px + PHOTO_W)) y1=$((cy + ch < py + PHOTO_H ? cy + ch : py + PHOTO_H))
  if [ "$x1" -le "$x0" ] || [ "$y1" -le "$y0" ]; then
    MISMATCH="the photograph at ($px,$py) lies outside the client area ${cw}x${ch}+$cx+$cy"
    return 1
  fi
  local w=$((x1 - x0)) h=$((y1 - y0))
  convert "$WORK/screen.ppm" -crop "${w}x${h}+$x0+$y0" +repage -depth 8 "rgb:$WORK/shown.rgb"
  convert "$WORK/photo.ppm" -crop "${w}x${h}+$((x0 - px))+$((y0 - py))" +repage -depth 8 "rgb:$WORK/want.rgb"
  local diff
  diff=$(cmp -l "$WORK/want.rgb" "$WORK/shown.rgb" 2>/dev/null | awk -v w="$w" -v ox=$((x0 - px)) -v oy=$((y0 - py)) -v circles="$CIRCLES" '
    BEGIN {n_c = split(circles, c, /[ ,]+/)}
    {
      p = int(($1 - 1) / 3); x = p % w + ox; y = int(p / w) + oy
      for (i = 1; i + 3 <= n_c; i += 4)
        if (x >= c[i] && x < c[i] + c[i + 2] && y >= c[i + 1] && y < c[i + 1] + c[i + 3]) next
      if (!n) first = sprintf("first at photo pixel (%d,%d)", x, y)
      n++
    }
    END {if (n) printf "%d differing bytes, %s", n, first}' || true)
  MISMATCH=${diff:+$diff in the visible part ${w}x${h}+$x0+$y0 of the photograph at ($px,$py)}
  [ -z "$diff" ]
}

# Waits until the photograph is shown in place, centred on the window's outer size.
wait_for_photograph() {
  decode_photo
  wait_until 15 photo_in_place && return 0
  [ -n "$PHOTO_X" ] || fail "the photograph was not seen: $MISMATCH"
  # Say where the photograph's pixels are and where they differ, to show any shift.
  echo "client area ${CLIENT_W:-?}x${CLIENT_H:-?}+${CLIENT_X:-?}+${CLIENT_Y:-?} (menu bar ${MENU_H:-?} px), outer frame ${FRAME_W}x${FRAME_H}" >&2
  echo "non-white part of the client area: $(convert "$WORK/screen.ppm" -crop "${CLIENT_W}x${CLIENT_H}+$CLIENT_X+$CLIENT_Y" -fuzz 0 -trim -format '%wx%h%X%Y' info:- 2>/dev/null) (screen coordinates)" >&2
  for gy in 0 1 60 178 300 355 356; do
    for gx in 0 1 30 299 350 598 599; do
      want=$(pixel "$WORK/photo.ppm" "$gx" "$gy")
      got=$(pixel "$WORK/screen.ppm" $((PHOTO_X + gx)) $((PHOTO_Y + gy)))
      [ "$want" = "$got" ] || echo "  photo ($gx,$gy) at screen ($((PHOTO_X + gx)),$((PHOTO_Y + gy))): expected $want, shown $got" >&2
    done
  done
  fail "the photograph is not shown pixel for pixel at screen ($PHOTO_X,$PHOTO_Y): ${MISMATCH:-screen geometry never settled}"
}

# The buttons of the window manager's title bar, left to right, one "x y w h" line each (screen
# pixels): the small square windows inside the frame's title bar. Needs read_frame_geometry.
title_bar_buttons() {
  xwininfo -tree -id "$(frame_window "$1")" |
    awk -v fx="$FRAME_X" -v fy="$FRAME_Y" -v fw="$FRAME_W" -v th="$FRAME_TOP" '
      match($0, /[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+ +\+-?[0-9]+\+-?[0-9]+/) {
        split(substr($0, RSTART, RLENGTH), f, /[ x+]+/)
        w = f[1]; h = f[2]; x = f[5]; y = f[6]
        if (w == h && w > 4 && w < th && y >= fy && y + h <= fy + th && x >= fx && x + w <= fx + fw)
          print x, y, w, h
      }' | sort -n -k1,1 -u
}

# click_title_button <window> <n>: clicks, with the real pointer, the n-th title bar button
# counted from the right (1 = close, 2 = maximise with the window manager's default layout).
click_title_button() {
  local buttons line x y w h
  buttons=$(title_bar_buttons "$1")
  line=$(tail -n "$2" <<<"$buttons" | head -n1)
  [ "$(wc -l <<<"$buttons")" -ge "$2" ] && [ -n "$line" ] ||
    fail "the frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} has no title bar button $2 from the right (found: $(tr '\n' ';' <<<"$buttons"))"
  read -r x y w h <<<"$line"
  # The button must sit at the right end of the title bar, which it closes off.
  [ $((FRAME_X + FRAME_W - x - w)) -lt $((FRAME_TOP * $2 + 8)) ] ||
    fail "title bar button $2 from the right is at x=$x, far from the frame's right edge $((FRAME_X + FRAME_W))"
  xdotool mousemove $((x + w / 2)) $((y + h / 2))
  xdotool click 1
}

# Waits until the main window has the keyboard focus, so that keys typed reach it, and until the
# window manager counts it as its active window, so that the window manager's own keys (Alt+F4)
# act on it: the window manager takes note of a focus change only when its focus event arrives.
wait_for_focus() {
  has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$MAIN_WINDOW" ] &&
      [ "$(xdotool getactivewindow 2>/dev/null)" = "$MAIN_WINDOW" ]
  }
  wait_until 5 has_focus || xdotool windowactivate --sync "$MAIN_WINDOW"
  wait_until 5 has_focus ||
    fail "the main window did not get the keyboard focus: $(focus_report)"
}

focus_report() {
  echo "focus on $(xdotool getwindowfocus 2>/dev/null), the window manager's active window $(xdotool getactivewindow 2>/dev/null), main window $MAIN_WINDOW"
}

# Sets MENU_WINDOW to a visible drop-down menu of the program.
find_open_menu() {
  local w
  MENU_WINDOW=""
  for w in $(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '' 2>/dev/null); do
    if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q -e _NET_WM_WINDOW_TYPE_DROPDOWN_MENU -e _NET_WM_WINDOW_TYPE_POPUP_MENU; then
      MENU_WINDOW=$w
      return 0
    fi
  done
  return 1
}

# find_window_named <caption>: sets FOUND_WINDOW to the program's visible top-level window
# captioned exactly so.
# The names are compared as read in UTF-8: xdotool's own name search reads them in its locale's
# character set and misses a caption such as "Protokolle ändern" under the C locale.
find_window_named() {
  FOUND_WINDOW=""
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
    if [ "$(LC_ALL=C.UTF-8 xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]; then
      FOUND_WINDOW=$w
      return 0
    fi
  done
  return 1
}

no_window_named() { ! find_window_named "$1"; }

# on_top <window>: the window manager stacks <window> above every other window.
on_top() {
  local stack
  stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | tail -n1)
  [ $((stack)) -eq $(($1)) ]
}

# find_window_titled <caption>: as find_window_named, for any caption. It compares the UTF-8
# title (_NET_WM_NAME): Qt puts the UTF-8 bytes into the Latin-1 WM_NAME too, which xdotool
# matches first, so xdotool never finds a caption with a letter outside ASCII.
find_window_titled() {
  local w
  FOUND_WINDOW=""
  for w in $(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
    if [ "$(xprop -id "$w" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')" = "$1" ]; then
      FOUND_WINDOW=$w
      return 0
    fi
  done
  return 1
}

no_window_titled() { ! find_window_titled "$1"; }

# Waits until the Help window, which comes up by itself after start-up, is on screen; sets
# HELP_WINDOW.
wait_for_help_window() {
  wait_until 15 find_window_named "$HELP_TITLE" || fail "no window captioned \"$HELP_TITLE\" appeared within 15 s"
  HELP_WINDOW=$FOUND_WINDOW
}

help_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$HELP_WINDOW" ]; }

# Closes the Help window with its title bar's close button, which hides it without starting the
# tour, so that the main window is seen whole. The pointer goes back to the corner.
dismiss_help_window() {
  wait_for_help_window
  wait_until 5 read_frame_geometry "$HELP_WINDOW" || fail "the Help window was never framed by the window manager"
  click_title_button "$HELP_WINDOW" 1
  xdotool mousemove 1279 1023
  wait_until 5 no_window_named "$HELP_TITLE" || fail "the Help window stayed on screen after its close button"
}

# find_header_text <image>: sets HEADER_X/Y/W/H (screen pixels) to the box of the non-white pixels
# in the top 60 rows of the client area, where the header line lies. Needs find_client_area.
find_header_text() {
  local box
  box=$(convert "$1" -crop "${CLIENT_W}x60+$CLIENT_X+$CLIENT_Y" +repage -bordercolor white -border 1 -trim \
    -format '%w %h %X %Y' info:- 2>/dev/null) || return 1
  read -r HEADER_W HEADER_H HEADER_X HEADER_Y <<<"$box"
  # -trim reports offsets in the bordered image.
  HEADER_X=$((CLIENT_X + ${HEADER_X#+} - 1))
  HEADER_Y=$((CLIENT_Y + ${HEADER_Y#+} - 1))
  [ "$HEADER_W" -gt 1 ] && [ "$HEADER_H" -gt 1 ]
}

# popup_place_beside_photograph <x> <y>: sets PLACE_X/Y to the screen position where the frame of a
# popup designed at (x, y) from the photograph's top left corner belongs: the photograph is
# centred on the main window's outer size below the menu bar, so the place follows the main
# window wherever it is and whatever the window manager's title bar measures.
popup_place_beside_photograph() {
  read_frame_geometry "$MAIN_WINDOW" || fail "the main window's frame could not be read"
  local frame_w=$FRAME_W frame_h=$FRAME_H
  wait_until 5 read_menu_bar_height "$MAIN_WINDOW" || fail "the main window's menu bar was not found: $MISMATCH"
  PLACE_X=$((INNER_X + (frame_w - PHOTO_W) / 2 + $1))
  PLACE_Y=$((INNER_Y + MENU_H + (frame_h - PHOTO_H) / 2 + $2))
}

# describe_window <id>: the window's id in hex, its caption and its map state.
describe_window() {
  local state name
  state=$(xwininfo -id "$1" 2>/dev/null | awk '/Map State:/{print $NF}')
  name=$(xdotool getwindowname "$1" 2>/dev/null || true)
  printf '0x%x (caption "%s", %s)' "$1" "$name" "${state:-no such window}"
}

# check_transient_for_main <window> <what>: the window names the main window as the one it
# belongs to, so that the window manager keeps it with the main window (above it, on its
# monitor and desktop).
check_transient_for_main() {
  local value
  value=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id/{print $NF}')
  if [ -z "$value" ]; then
    check_failed "$2 has no WM_TRANSIENT_FOR; expected the main window $(describe_window "$MAIN_WINDOW")"
  elif [ $((value)) -ne "$MAIN_WINDOW" ]; then
    check_failed "$2's WM_TRANSIENT_FOR is $(describe_window $((value))), not the main window $(describe_window "$MAIN_WINDOW")"
  fi
}

# frame_near <pixels> <x> <y>: the frame read last is at (x, y) give or take so many pixels each
# way; sets FRAME_DX/DY to how far off it is.
frame_near() {
  FRAME_DX=$((FRAME_X - $2)) FRAME_DY=$((FRAME_Y - $3))
  [ "${FRAME_DX#-}" -le "$1" ] && [ "${FRAME_DY#-}" -le "$1" ]
}

# check_popup_place <what> <x> <y>: the popup's frame, read last, is within 3 pixels of (x, y).
check_popup_place() {
  frame_near 3 "$2" "$3" ||
    check_failed "$1's frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} is not at its place ($2,$3) beside its circle, ${FRAME_DX},${FRAME_DY} off"
}

# wait_for_steady_frame <window>: waits until the window's frame has stayed put for 0.3 s, as the
# toolkit applies a form's bounds again while the window manager settles its frame; FRAME_X/Y/W/H
# then hold it. False when it never settles within 5 s.
wait_for_steady_frame() {
  local window=$1 last="" since=0
  frame_steady() {
    read_frame_geometry "$window" || return 1
    local now frame="${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
    now=$(date +%s%N)
    if [ "$frame" != "$last" ]; then
      last=$frame since=$now
      return 1
    fi
    [ $((now - since)) -ge 300000000 ]
  }
  wait_until 5 frame_steady
}

# photograph_origin: sets PHOTO_X/Y to the photograph's top left corner on the screen, worked out
# from the main window's geometry, which needs no picture of the screen (none under Xwayland).
photograph_origin() {
  popup_place_beside_photograph 0 0
  PHOTO_X=$PLACE_X PHOTO_Y=$PLACE_Y
}

# help_centred_on_main: the Help window's frame is centred on the main window's frame, within 2
# pixels (the Help window's own frame may round by a pixel); otherwise sets MISMATCH.
help_centred_on_main() {
  read_frame_geometry "$MAIN_WINDOW" || return 1
  local main_cx=$((FRAME_X + FRAME_W / 2)) main_cy=$((FRAME_Y + FRAME_H / 2)) main="${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
  read_frame_geometry "$HELP_WINDOW" || return 1
  local dx=$((FRAME_X + FRAME_W / 2 - main_cx)) dy=$((FRAME_Y + FRAME_H / 2 - main_cy))
  MISMATCH="the Help window's frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y} is ${dx},${dy} off the centre ($main_cx,$main_cy) of the main window's frame $main"
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

# An open menu is a visible window of the program other than its captioned windows. (Opened a
# second time, a menu's window may lack the drop-down window type that find_open_menu looks for.)
menu_open() {
  local w
  for w in $(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
    case "$(xdotool getwindowname "$w" 2>/dev/null)" in
      "$MAIN_TITLE" | "$HELP_TITLE" | "$TECH_TITLE" | Termination | Protocol) ;;
      *) return 0 ;;
    esac
  done
  return 1
}

# open_help_menu_entry <key>: from the keyboard, "&Help" on the main window and then the entry
# with that key: "o" for "H&ow to use this program", "t" for "&Technical Support".
open_help_menu_entry() {
  xdotool windowactivate --sync "$MAIN_WINDOW"
  wait_for_focus
  xdotool key alt+h
  wait_until 5 menu_open || fail "Alt+H opened no menu"
  xdotool key "$1"
}

# Input that the window manager itself must see: the pointer on its title bars, its keyboard
# shortcuts. On an X server of its own (openbox on Xvfb) the window manager gets the X server's
# test input (xdotool) like any client. In a Wayland session, test input made on Xwayland reaches
# X clients only, so it goes to the compositor, mutter, through scripts/mutter-input.py.
wm_sees_x_input() { [ "${XDG_SESSION_TYPE:-}" != wayland ]; }

mutter_input() {
  if [ -z "${MUTTER_INPUT_PID:-}" ]; then
    coproc MUTTER_INPUT { exec /usr/bin/python3 "$SOURCE_DIR/scripts/mutter-input.py" 2>&1; }
    local greeting=""
    read -r -t 10 greeting <&"${MUTTER_INPUT[0]}" || true
    [ "$greeting" = ok ] ||
      fail "no input could be given to the compositor through mutter's remote desktop interface: ${greeting:-no answer}"
  fi
  local reply=""
  echo "$*" >&"${MUTTER_INPUT[1]}"
  read -r -t 5 reply <&"${MUTTER_INPUT[0]}" || true
  [ "$reply" = ok ] || fail "mutter took no \"$*\": ${reply:-no answer}"
}

# wm_pointer_to <x> <y>: the pointer to that screen position. mutter moves it only by steps: to
# the top left corner first, where it stops, and from there.
wm_pointer_to() {
  if wm_sees_x_input; then
    xdotool mousemove "$1" "$2"
  else
    mutter_input motion -100000 -100000
    mutter_input motion "$1" "$2"
  fi
}

# wm_button press|release: the left pointer button.
wm_button() {
  if wm_sees_x_input; then
    if [ "$1" = press ]; then xdotool mousedown 1; else xdotool mouseup 1; fi
  else
    mutter_input button 272 "$1"
  fi
}

# wm_click_at <x> <y> [<count>]: one click there, or a double click with count 2.
wm_click_at() {
  local i
  wm_pointer_to "$1" "$2"
  for ((i = 0; i < ${3:-1}; i++)); do
    # A double click's second press follows the first after the usual human pause.
    [ "$i" -eq 0 ] || sleep 0.08
    wm_button press
    wm_button release
  done
}

# wm_drag <x0> <y0> <x1> <y1>: presses the button at (x0, y0), moves the pointer to (x1, y1) in
# ten steps and lets go there.
wm_drag() {
  local i dx=$(($3 - $1)) dy=$(($4 - $2))
  wm_pointer_to "$1" "$2"
  wm_button press
  for i in $(seq 10); do
    if wm_sees_x_input; then
      xdotool mousemove $(($1 + dx * i / 10)) $(($2 + dy * i / 10))
    else
      mutter_input motion $((dx * i / 10 - dx * (i - 1) / 10)) $((dy * i / 10 - dy * (i - 1) / 10))
    fi
  done
  wm_button release
}

# wm_key <keys>: a key with modifiers, as xdotool spells them (super+shift+Right).
wm_key() {
  if wm_sees_x_input; then
    xdotool key "$1"
    return
  fi
  local key keysyms=() i
  for key in ${1//+/ }; do
    case $key in
      super) keysyms+=(0xffeb) ;;
      shift) keysyms+=(0xffe1) ;;
      Right) keysyms+=(0xff53) ;;
      *) fail "wm_key knows no key \"$key\"" ;;
    esac
  done
  for i in "${keysyms[@]}"; do mutter_input keysym "$i" press; done
  for ((i = ${#keysyms[@]} - 1; i >= 0; i--)); do mutter_input keysym "${keysyms[$i]}" release; done
}

# The main window's title bar, as a point in its middle third clear of its buttons, for the
# frame read last.
title_bar_x() { echo $((FRAME_X + FRAME_W / 3)); }
title_bar_y() { echo $((FRAME_Y + FRAME_TOP / 2)); }

# unmaximise_main_window: a double click on the maximised main window's title bar; waits until
# the window manager has restored it.
unmaximise_main_window() {
  read_frame_geometry "$MAIN_WINDOW" || fail "the main window's frame could not be read"
  wm_click_at "$(title_bar_x)" "$(title_bar_y)" 2
  wait_until 10 eval '! is_maximised "$MAIN_WINDOW"' ||
    fail "a double click on the title bar did not restore the main window: state [$(window_states "$MAIN_WINDOW")]"
}

# drag_window_by <window> <dx> <dy>: drags the window by its title bar, with the pointer, so far;
# waits until the window manager has put it there (within 2 pixels) and it stays.
drag_window_by() {
  read_frame_geometry "$1" || fail "the frame of $(describe_window "$1") could not be read"
  local x=$(title_bar_x) y=$(title_bar_y) want_x=$((FRAME_X + $2)) want_y=$((FRAME_Y + $3)) from="${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
  wm_drag "$x" "$y" $((x + $2)) $((y + $3))
  local dragged=$1
  frame_moved() { wait_for_steady_frame "$dragged" && frame_near 2 "$want_x" "$want_y"; }
  wait_until 5 frame_moved ||
    fail "dragging the title bar of $(describe_window "$1") by ($2,$3) from $from left its frame at ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}, not at ($want_x,$want_y)"
}

# Two monitors side by side on a screen 2560x1024.
LEFT_MONITOR=1280x1024+0+0
RIGHT_MONITOR=1280x1024+1280+0

# split_screen_into_two_monitors: on an X server of its own, makes the screen two RandR
# monitors, the right one primary, and waits until the window manager knows them: it rewrites
# its work area on each change of the monitors.
split_screen_into_two_monitors() {
  [ "$(screen_size)" = 2560x1024 ] || fail "the screen is $(screen_size), expected 2560x1024 to hold two monitors"
  xprop -root -spy _NET_WORKAREA >"$WORK/workarea" 2>/dev/null &
  local spy=$!
  spy_started() { [ -s "$WORK/workarea" ]; }
  wait_until 5 spy_started || fail "the root window's _NET_WORKAREA could not be read"
  xrandr --setmonitor LEFT 1280/338x1024/270+0+0 screen >/dev/null
  xrandr --setmonitor '*RIGHT' 1280/338x1024/270+1280+0 none >/dev/null
  both_taken() { [ "$(wc -l <"$WORK/workarea")" -ge 3 ]; }
  wait_until 5 both_taken || fail "the window manager did not take note of the new monitors: $(xrandr --listmonitors | tr '\n' ';')"
  kill "$spy"
  local monitors
  monitors=$(xrandr --listmonitors | sed 1d | awk '{print $2, $3}' | tr '\n' ';')
  [ "$monitors" = "*RIGHT 1280/338x1024/270+1280+0;LEFT 1280/338x1024/270+0+0;" ] ||
    fail "unexpected monitors: $monitors"
}

# drag_main_window_onto_right_monitor: on an X server of its own, drags the maximised main
# window by its title bar across the monitors' border: it goes over to the right monitor, still
# maximised. The pointer is let go once it has.
drag_main_window_onto_right_monitor() {
  read_frame_geometry "$MAIN_WINDOW"
  local title_y=$((FRAME_Y + FRAME_TOP / 2)) x carried=yes
  xdotool mousemove 300 "$title_y" mousedown 1
  for x in 400 800 1200 1600 1900; do xdotool mousemove "$x" "$title_y"; done
  on_right() { read_frame_geometry "$MAIN_WINDOW" && frame_inside "$RIGHT_MONITOR"; }
  wait_until 5 on_right || carried=no
  xdotool mouseup 1
  [ "$carried" = yes ] ||
    fail "dragging the title bar to x=1900 did not carry the main window onto the right monitor: frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}"
  wait_for_maximised_frame "$RIGHT_MONITOR"
}
