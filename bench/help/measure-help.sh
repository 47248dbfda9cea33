#!/usr/bin/env bash
# Runs the Help window timing several times and prints every run, the median and the spread:
#   measure-help.sh <help_bench> [runs]     (not a test: timings vary with the machine)
set -euo pipefail
runs=${2:-9}
times=()
for i in $(seq "$runs"); do
  ms=$("$1" 2>/dev/null)
  echo "run $i: first idle moment to the Help window shown: $ms ms"
  times+=("$ms")
done
mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -g)
echo "over $runs runs: min ${sorted[0]} ms, median ${sorted[$((runs / 2))]} ms, max ${sorted[$((runs - 1))]} ms (the timer's period is 100 ms)"
