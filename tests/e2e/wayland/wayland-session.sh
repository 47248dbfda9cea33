#!/usr/bin/env bash
# scripts/wayland-session.sh gives the command a Wayland session as GNOME has it and takes the
# whole session down with its run, removing every file it made, however the run ends:
#   command-ends  the command's status comes back; it saw XDG_SESSION_TYPE=wayland, a private
#                 runtime folder holding the Wayland socket, and an X display managed by mutter
#   weston        the same with --weston, without any X display, and the screen can be shot
#   terminated    TERM during the command ends the command and the session too
#   wayland-session.sh <case>
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../../.." && pwd)
script="$source_dir/scripts/wayland-session.sh"
source "$source_dir/scripts/display-checks.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Everything the script makes goes under its TMPDIR, so an empty one afterwards shows nothing leaked.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch/tmp"
mkdir "$TMPDIR"
seen="$scratch/seen"
unset XDG_RUNTIME_DIR XDG_SESSION_TYPE WAYLAND_DISPLAY DISPLAY XAUTHORITY

# Writes what the command saw, one line each: the session type, the runtime folder and its mode,
# whether the Wayland socket is in it, the X display and whether a window manager runs on it,
# whether a screenshot could be taken, the process session of the compositor (found by its
# socket's name, which is on its command line) and the programs running in it.
record_session='
  socket=no; [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && socket=yes
  wm=no; [ -n "${DISPLAY:-}" ] && window_manager_ready && wm=yes
  shot=no; [ -z "${DISPLAY:-}" ] && (cd "$(mktemp -d)" && weston-screenshooter && ls *.png && rm -rf "$PWD") >/dev/null 2>&1 && shot=yes
  sid=$(ps -eo sid=,args= | awk -v s="$WAYLAND_DISPLAY" "index(\$0, s) && !/awk/ {print \$1; exit}")
  printf "%s\n" "$XDG_SESSION_TYPE" "$XDG_RUNTIME_DIR" "$(stat -c %a "$XDG_RUNTIME_DIR")" "$socket" "${DISPLAY:-}" "$wm" "$shot" "$sid" \
    "$(ps --sid "$sid" -o comm= | sort -u | paste -sd " ")" >"$0.part" &&
    mv "$0.part" "$0"'
run_in_session="source $source_dir/scripts/display-checks.sh; $record_session"

read_seen() {
  { read -r type; read -r runtime; read -r mode; read -r socket; read -r display; read -r wm; read -r shot; read -r sid; read -r programs; } <"$seen"
  [ "$type" = wayland ] || fail "the command saw XDG_SESSION_TYPE \"$type\""
  [[ $runtime == "$TMPDIR"/* ]] || fail "the command's runtime folder $runtime is not the script's own"
  [ "$mode" = 700 ] || fail "the runtime folder has mode $mode, expected 700"
  [ "$socket" = yes ] || fail "no Wayland socket in the runtime folder"
  [ -n "$sid" ] || fail "the compositor's process was not found"
  [[ " $programs " == *" $1 "* ]] || fail "no $1 in the session's processes: $programs"
}

check_nothing_left() {
  local left
  left=$(ls -A "$TMPDIR")
  [ -z "$left" ] || fail "left behind in TMPDIR: $left"
  left=$(ps --sid "$sid" -o stat=,args= 2>/dev/null | grep -v '^Z' || true)
  [ -z "$left" ] || fail "the session's processes still run: $left"
  if [ -n "$display" ]; then
    ! xprop -display "$display" -root >/dev/null 2>&1 || fail "the X display $display still runs"
  fi
}

# wait_for <seconds> <condition...>
wait_for() {
  local deadline=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

case $1 in
  command-ends)
    status=0
    "$script" bash -c "$run_in_session; exit 7" "$seen" || status=$?
    [ "$status" -eq 7 ] || fail "the run ended with $status, expected the command's 7"
    read_seen mutter
    [[ " $programs " == *" Xwayland "* ]] || fail "no Xwayland in the session's processes: $programs"
    [[ $display == :* ]] || fail "the command saw DISPLAY \"$display\""
    [ "$wm" = yes ] || fail "no window manager runs on the X display $display"
    ;;
  weston)
    status=0
    "$script" --weston bash -c "$run_in_session; exit 7" "$seen" || status=$?
    [ "$status" -eq 7 ] || fail "the run ended with $status, expected the command's 7"
    read_seen weston
    [ -z "$display" ] || fail "the command saw DISPLAY \"$display\" in a session without X"
    [ "$shot" = yes ] || fail "weston-screenshooter took no screenshot"
    ;;
  terminated)
    "$script" bash -c "$run_in_session; echo \$\$ >$scratch/command.pid; exec sleep 60" "$seen" &
    run=$!
    started() { [ -s "$seen" ] && [ -s "$scratch/command.pid" ]; }
    wait_for 30 started || fail "the command did not start"
    command_pid=$(cat "$scratch/command.pid")
    read_seen mutter
    kill -TERM "$run"
    status=0
    wait "$run" || status=$?
    [ "$status" -eq 143 ] || fail "the terminated run ended with $status, expected 143"
    wait_for 5 eval '! process_running "$command_pid"' || fail "the command outlived the run"
    ;;
  *)
    fail "unknown case $1"
    ;;
esac
check_nothing_left
echo "PASS: $1"
