#!/usr/bin/env bash
# The program's traffic with the X server and its wake-ups when nothing happens. Run through
# xtrace, an X proxy that prints every request, the program may ask the server for the pointer or
# for window coordinates (QueryPointer, XIQueryPointer, TranslateCoordinates, each a round trip)
# at most 10 times from its start until its Help window has been on screen for 3 s, and never in
# the 5 s of idling that follow, the pointer resting on the main window's title bar, outside the
# program's own windows. Over those 5 s it may wake up (context switches of all its threads) at
# most a few times more than a bare Qt program showing the same windows, run the same way: the
# baseline, whose own traffic also checks the counting. What the program flushes to its main
# window: one frame of the whole window (which holds the photograph) before its first idle moment
# (where it sets the window icon), then only regions of it until the Help window has been on
# screen for 3 s, although X exposes a window just mapped twice.
#   x-traffic.sh <program> [<baseline program>]   (without the baseline the wake-ups go unchecked)
set -euo pipefail
source "$(dirname "$0")/../main-window/lib.sh"

MAX_START_REQUESTS=10
START_WINDOW_S=3
IDLE_WINDOW_S=5
# Above the baseline's wake-ups over the idle window: about one a second.
SPARE_WAKE_UPS=5
ROUND_TRIPS='Request\([0-9,]+\): (QueryPointer|XIQueryPointer|TranslateCoordinates) '

XTRACE_PID=""
XTRACE_LOCK=""
stop_xtrace() {
  if [ -n "$XTRACE_PID" ]; then
    kill "$XTRACE_PID" 2>/dev/null || true
    wait "$XTRACE_PID" 2>/dev/null || true
    XTRACE_PID=""
  fi
  # xtrace leaves its socket behind.
  if [ -n "$XTRACE_LOCK" ]; then
    rm -f "$XTRACE_LOCK" "/tmp/.X11-unix/X${XTRACE_DISPLAY#:}"
    XTRACE_LOCK=""
  fi
}
trap 'stop_xtrace; cleanup_program' EXIT

# start_xtrace <trace file>: a proxy on a display number of its own that forwards to $DISPLAY and
# writes each request to the file; sets XTRACE_DISPLAY.
start_xtrace() {
  local n=500
  # The number is claimed by its lock file, made exclusively as X servers make theirs, so that a
  # server or another test's proxy starting meanwhile takes another one.
  until [ ! -e "/tmp/.X11-unix/X$n" ] && (set -C && echo "$$" >"/tmp/.X$n-lock") 2>/dev/null; do n=$((n + 1)); done
  XTRACE_LOCK=/tmp/.X$n-lock
  XTRACE_DISPLAY=:$n
  # -n: the server has no access control to copy; -k: the proxy outlives a client's leaving.
  xtrace -n -k -m 2 -D "$XTRACE_DISPLAY" -d "$DISPLAY" -o "$1" >"$1.log" 2>&1 &
  XTRACE_PID=$!
  proxy_listening() { [ -S "/tmp/.X11-unix/X$n" ]; }
  await "$XTRACE_PID" 5 proxy_listening || fail "xtrace did not listen on $XTRACE_DISPLAY: $(cat "$1.log")"
}

# round_trips <trace file> [<first line> [<last line>]]: the pointer and coordinate requests in
# that part of the trace.
round_trips() {
  sed -n "${2:-1},${3:-\$}p" "$1" | grep -c -E ":<:.*$ROUND_TRIPS" || true
}

# Voluntary and involuntary context switches of all the process's threads.
wake_ups() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ {n += $2} END {print n + 0}'
}

# The counting sees a pointer request: xdotool asks for the pointer once.
check_counting() {
  start_xtrace "$WORK/xdotool.trace"
  DISPLAY=$XTRACE_DISPLAY xdotool getmouselocation >/dev/null
  stop_xtrace
  [ "$(round_trips "$WORK/xdotool.trace")" -ge 1 ] ||
    fail "the trace of xdotool getmouselocation shows no QueryPointer: xtrace's output no longer reads as expected ($(head -c 300 "$WORK/xdotool.trace"))"
}

# measure <name> <executable> <main caption> <Help caption>: runs it through xtrace with the
# pointer on the main window's title bar and sets START_TRIPS, IDLE_TRIPS and IDLE_WAKE_UPS.
measure() {
  local name=$1 trace="$WORK/$1.trace"
  start_xtrace "$trace"
  local width height
  IFS=x read -r width height <<<"$(screen_size)"
  # Where the maximised main window's title bar will be: the program never has the pointer.
  xdotool mousemove $((width / 2)) 5
  DISPLAY=$XTRACE_DISPLAY "$2" >"$WORK/$name.out" 2>&1 &
  PROGRAM_PID=$!
  wait_until 15 find_window_named "$3" || fail "$name: no window captioned \"$3\" within 15 s"
  MAIN_WINDOW=$FOUND_WINDOW
  wait_for_maximised_frame
  [ "$INNER_Y" -gt 5 ] && [ "$FRAME_Y" -le 5 ] ||
    fail "$name: the pointer at ($((width / 2)),5) is not on the main window's title bar, frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}, window at y=$INNER_Y"
  wait_until 15 find_window_named "$4" || fail "$name: no window captioned \"$4\" within 15 s"
  local help_seen
  help_seen=$(date +%s%N)
  # The windows are measured, not waited for: the time itself is what is counted over.
  sleep_until $((help_seen + START_WINDOW_S * 1000000000))
  program_running || fail "$name ended during the measurement: $(cat "$WORK/$name.out")"
  local start_lines idle_start wake_start
  start_lines=$(wc -l <"$trace")
  wake_start=$(wake_ups "$PROGRAM_PID")
  [ "$wake_start" -gt 0 ] || fail "$name: no context switches could be read from /proc/$PROGRAM_PID/task/*/status"
  idle_start=$(date +%s%N)
  sleep_until $((idle_start + IDLE_WINDOW_S * 1000000000))
  IDLE_WAKE_UPS=$(($(wake_ups "$PROGRAM_PID") - wake_start))
  local idle_lines
  idle_lines=$(wc -l <"$trace")
  program_running || fail "$name ended during the measurement: $(cat "$WORK/$name.out")"
  [ "$start_lines" -gt 100 ] || fail "$name: the trace holds only $start_lines lines by the Help window + ${START_WINDOW_S} s"
  START_TRIPS=$(round_trips "$trace" 1 "$start_lines")
  FLUSHES=$(flushes "$trace" "$start_lines" "$MAIN_WINDOW")
  IDLE_TRIPS=$(round_trips "$trace" $((start_lines + 1)) "$idle_lines")
  note "$name: $START_TRIPS pointer/coordinate requests from start to the Help window + ${START_WINDOW_S} s," \
    "$IDLE_TRIPS in ${IDLE_WINDOW_S} s of idling; $IDLE_WAKE_UPS wake-ups while idling"
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=""
  stop_xtrace
}

# flushes <trace file> <last line> <window id>: the trace's shared-memory PutImage requests to the
# window up to that line, one a line: "<trace line> full|part <width>x<height>", and a line
# "<trace line> icon" where the window's icon is set.
flushes() {
  local id
  id=$(printf '0x%08x' "$3")
  sed -n "1,${2}p" "$1" | awk -v id="$id" '
    /:<:/ && /MIT-SHM-Request\(130,3\): PutImage/ && index($0, "drawable=" id " ") {
      for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
      kind = (v["src-width"] == v["total-width"] && v["src-height"] == v["total-height"]) ? "full" : "part"
      print NR, kind, v["src-width"] "x" v["src-height"]
    }
    /:<:/ && /ChangeProperty/ && index($0, "window=" id " ") && /\("_NET_WM_ICON"\)/ { print NR, "icon" }'
}

sleep_until() {
  local left=$(($1 - $(date +%s%N)))
  [ "$left" -le 0 ] || sleep "$(printf '%d.%09d' $((left / 1000000000)) $((left % 1000000000)))"
}

check_counting
baseline_wake_ups=""
if [ -n "${2:-}" ]; then
  measure baseline "$2" "Baseline photograph" "Baseline help"
  # A bare Qt program asks next to nothing: more would mean the counting, not the program, is off.
  [ "$START_TRIPS" -le "$MAX_START_REQUESTS" ] && [ "$IDLE_TRIPS" -eq 0 ] ||
    fail "the baseline made $START_TRIPS pointer/coordinate requests in start-up and $IDLE_TRIPS idling: the counting is off"
  baseline_wake_ups=$IDLE_WAKE_UPS
else
  note "no baseline program given (benchmarks not built): the idle wake-ups go unchecked"
fi

# The baseline sets no icon; its flushes show that the counting sees frames at all.
if [ -n "${2:-}" ]; then
  grep -q " full " <<<"$FLUSHES" ||
    fail "no full-window flush of the baseline's main window was seen: the trace no longer reads as expected"
fi

measure program "$1" "Setup" "$HELP_TITLE"
icon_line=$(awk '$2 == "icon" { print $1; exit }' <<<"$FLUSHES")
[ -n "$icon_line" ] || fail "the program's main window got no icon by its Help window + ${START_WINDOW_S} s"
first_frames=$(awk -v icon="$icon_line" '$1 < icon && $2 == "full"' <<<"$FLUSHES" | wc -l)
late_full=$(awk -v icon="$icon_line" '$1 > icon && $2 == "full" { printf "%s ", $3 }' <<<"$FLUSHES")
regions=$(awk -v icon="$icon_line" '$1 > icon && $2 == "part" { printf "%s ", $3 }' <<<"$FLUSHES")
note "program: $first_frames full-window flush(es) of the main window before its first idle moment; after it: ${regions:-none}"
[ "$first_frames" -eq 1 ] ||
  check_failed "the program flushed its whole main window $first_frames times before its first idle moment, not once"
[ -z "$late_full" ] || check_failed "the program flushed its whole main window again after its first idle moment ($late_full)"
[ "$START_TRIPS" -le "$MAX_START_REQUESTS" ] ||
  check_failed "the program made $START_TRIPS QueryPointer/XIQueryPointer/TranslateCoordinates requests from its start to its Help window + ${START_WINDOW_S} s, more than $MAX_START_REQUESTS"
[ "$IDLE_TRIPS" -eq 0 ] ||
  check_failed "the program made $IDLE_TRIPS QueryPointer/XIQueryPointer/TranslateCoordinates requests in ${IDLE_WINDOW_S} s of idling with the pointer outside its windows"
if [ -n "$baseline_wake_ups" ]; then
  [ "$IDLE_WAKE_UPS" -le $((baseline_wake_ups + SPARE_WAKE_UPS)) ] ||
    check_failed "the program woke up $IDLE_WAKE_UPS times in ${IDLE_WINDOW_S} s of idling, the baseline $baseline_wake_ups times (allowed: $SPARE_WAKE_UPS more)"
fi
finish_checks
echo "PASS: at most $MAX_START_REQUESTS pointer/coordinate requests in start-up, none idling${baseline_wake_ups:+, no more wake-ups than the baseline}; no full-window frame after the first idle moment"
