#!/usr/bin/env bash
# Start-up of the program against a baseline Qt program that shows the same photograph and, at
# its first idle moment plus 100 ms, a window like the Help window. Runs alternate between the
# two, each on a fresh virtual display with a window manager. Per run: the time from start to the
# photograph in place on the screen (pixel for pixel) and to the Help window on screen, the CPU
# time used by then, and the peak and anonymous resident memory once the Help window is up. Prints
# every run, then per measure the minimum, median and maximum of both and the ratio of medians.
#   measure-startup.sh <program> <baseline program> [runs of each]   (default 11, or
#                                                                    $MEASURE_STARTUP_RUNS)
#   cmake --build build --target measure-startup
# A measurement, not a test: it fails only when a run cannot be measured, never on timings.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
program=$(realpath "$1")
baseline=$(realpath "$2")
runs=${3:-${MEASURE_STARTUP_RUNS:-11}}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "measure-startup: the number of runs must be a positive whole number, not \"$runs\"" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
djpeg -pnm "$source_dir/assets/board/board.jpg" >"$work/photo.ppm"

echo "$(nproc) processors; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "columns: photograph ms, CPU ms by then; Help window ms, CPU ms by then; VmHWM kB, RssAnon kB; 1-min load"
for i in $(seq "$runs"); do
  for kind in program baseline; do
    executable=$program
    [ "$kind" = baseline ] && executable=$baseline
    line=$("$source_dir/scripts/virtual-display.sh" "$here/probe-startup.py" "$kind" "$executable" "$work/photo.ppm" | tail -n1)
    printf 'run %2d %-8s %s\n' "$i" "$kind" "$line"
    echo "$kind $line" >>"$work/runs"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
"$here/summarise-startup.py" <"$work/runs"
