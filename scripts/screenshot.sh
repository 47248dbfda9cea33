#!/usr/bin/env bash
# Starts the program on the current display, waits until its main window is painted, saves a
# screenshot of the screen and closes the program:  screenshot.sh <program> <png>
set -euo pipefail
program=$1
out=$2
start=$(date +%s%N)
"$program" &
pid=$!
window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Setup$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
if [ -z "$window" ]; then
  echo "The main window did not appear" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi
# Painted: the photograph's dark board shows up in the middle of the screen.
painted=""
for _ in $(seq 200); do
  pixel=$(import -window root -crop 1x1+640+560 -depth 8 txt:- 2>/dev/null | tail -n1 || true)
  case "$pixel" in *"#FFFFFF"*|"") sleep 0.05 ;; *) painted=yes; break ;; esac
done
ms=$(( ($(date +%s%N) - start) / 1000000 ))
import -window root "$out"
if [ -n "$painted" ]; then
  echo "Main window painted ${ms} ms after start; screenshot saved to $out"
else
  echo "Screenshot saved to $out, but the photograph was not seen painted" >&2
fi
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null || kill "$pid"
wait "$pid" || true
[ -n "$painted" ]
