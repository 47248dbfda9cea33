#!/usr/bin/env bash
# Start-up of the program against a baseline Qt program that shows the same menu bar and
# photograph and, at its first idle moment plus 100 ms, a window like the Help window. Rounds of
# two runs, the program's and then the baseline's, each on a fresh virtual display with a window
# manager. Per run: the time from start to the photograph in place on the screen (pixel for
# pixel) and to the Help window on screen, the CPU time used by then, the peak and anonymous
# resident memory once the Help window is up, and once settled (2 s after the Help window is
# painted) the CPU time, the memory and the context switches. Prints every run, then per measure
# the minimum, median and maximum of both and the median of the rounds' ratios.
#   measure-startup.sh <program> <baseline program> [rounds]   (default 5, or $MEASURE_STARTUP_RUNS)
#   cmake --build build --target measure-startup
#   MEASURE_STARTUP_RUNS=21 cmake --build build --target measure-startup
# At a scale: QT_SCALE_FACTOR=2 VIRTUAL_DISPLAY_SIZE=2560x2048, QT_SCALE_FACTOR=1.5
# VIRTUAL_DISPLAY_SIZE=1920x1536 (both pass on).
# A measurement, not a test: it fails only when a run cannot be measured, never on timings.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
program=$(realpath "$1")
baseline=$(realpath "$2")
runs=${3:-${MEASURE_STARTUP_RUNS:-5}}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "measure-startup: the number of rounds must be a positive whole number, not \"$runs\"" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
djpeg -pnm "$source_dir/assets/board/board.jpg" >"$work/photo.ppm"

echo "$(nproc) processors; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "columns: photograph ms, CPU ms by then; Help window ms, CPU ms by then; VmHWM kB, RssAnon kB;"
echo "         Help painted ms; settled: CPU ms, VmHWM kB, RssAnon kB, context switches; 1-min load"
for i in $(seq "$runs"); do
  for kind in program baseline; do
    executable=$program
    [ "$kind" = baseline ] && executable=$baseline
    line=$("$source_dir/scripts/virtual-display.sh" "$here/probe-startup.py" "$kind" "$executable" "$work/photo.ppm" | tail -n1)
    printf 'round %2d %-8s %s\n' "$i" "$kind" "$line"
    echo "$i $kind $line" >>"$work/runs"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
"$here/summarise-startup.py" <"$work/runs"
