#!/usr/bin/env bash
# How soon Orca answers a Tab while the calibration demo reads its channels: the time from the
# key press to the first line in the speech file, over a number of Tabs in the demo's window,
# first with the demo idle (the baseline), then calibrating, then idle again; with the CPU that
# Orca and the demo used in each phase. Orca runs without its debug file, as a user runs it;
# MEASURE_WITH_ORCA_DEBUG=1 gives it one, which costs Orca a write for every event it gets.
#   measure-tab-delay.sh <calibration demo launcher> [tabs]   (default 20, or $MEASURE_TABS)
#   cmake --build build --target measure-tab-delay
# A measurement, not a test: it fails only when a phase cannot be measured, never on timings.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/e2e/screen-reader/orca-lib.sh"
tabs=${2:-${MEASURE_TABS:-20}}
[[ $tabs =~ ^[1-9][0-9]*$ ]] || fail "the number of Tabs must be a positive whole number, not \"$tabs\""

# tab_to <pattern>: Tab until the line heard matches (at most 10 Tabs).
tab_to() {
  local i
  for i in $(seq 10); do
    press_keys Tab
    wait_until 15 heard present "$1" && return 0
  done
  fail "ten Tabs never reached \"$1\"; heard: $(tail -n 5 "$SPOKEN" | tr '\n' '|')"
}

# CPU ticks (user and system) of a process so far.
cpu_ticks() { awk '{print $14 + $15}' <<<"$(sed 's/^.*) //; s/^/x x /' "/proc/$1/stat")"; }

# phase <label>: the Tab delays, and the CPU share of Orca and of the demo meanwhile.
phase() {
  local orca_pid orca_before demo_before start end
  orca_pid=$(orca_pid)
  orca_before=$(cpu_ticks "$orca_pid") demo_before=$(cpu_ticks "$PROGRAM_PID") start=$(date +%s%N)
  /usr/bin/python3 "$here/tab-delays.py" "$SPOKEN" "$1" "$tabs" | tee "$WORK/phase.out"
  tail -n1 "$WORK/phase.out" >>"$WORK/summary"
  end=$(date +%s%N)
  awk -v o=$(($(cpu_ticks "$orca_pid") - orca_before)) -v d=$(($(cpu_ticks "$PROGRAM_PID") - demo_before)) \
    -v ns=$((end - start)) -v hz="$(getconf CLK_TCK)" -v label="$1" \
    'BEGIN {printf "%s CPU: Orca %.0f%%, demo %.0f%% over %.1f s\n", label, 100 * o / hz / (ns / 1e9), 100 * d / hz / (ns / 1e9), ns / 1e9}'
}

echo "$(nproc) processors; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ -n "${MEASURE_WITH_ORCA_DEBUG:-}" ]; then start_screen_reader; else start_screen_reader --no-debug-file; fi
begin_step
start_program "$1"
wait_until 15 heard present '^instructions for settings utility dialog$' || fail "the demo's Help window was not heard"
press_keys Escape
wait_until 10 heard present '^lumet-s4 cards installed dialog$' || fail "the installed-cards window was not heard"
press_keys space # its Close button has the focus
wait_until 10 heard present '^calibration demo frame$' || fail "the demo's window was not heard"

phase idle
tab_to '^start push button$'
press_keys space
tab_to '^stop push button$' # the demo calibrates
phase calibrating
tab_to '^stop push button$'
press_keys space
tab_to '^start push button$'
phase idle-after
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
# Calibrating against idle: the two idle phases around it, so that a change of load shows.
awk '{median[$1] = $3; worst[$1] = $5}
  END {
    for (base in median) if (base != "calibrating")
      printf "calibrating / %s: median %.2f, worst %.2f\n", base, median["calibrating"] / median[base], worst["calibrating"] / worst[base]
  }' "$WORK/summary"
