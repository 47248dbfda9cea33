#!/usr/bin/env bash
# scripts/wayland-session.sh gives the command a Wayland session as GNOME has it and takes the
# whole session down with its run, removing every file it made, however the run ends:
#   command-ends  the command's status comes back; it saw XDG_SESSION_TYPE=wayland, a private
#                 runtime folder holding the Wayland socket, and an X display managed by mutter
#                 that refuses a client without the session's cookie
#   kwin          the same with --kwin: kwin_wayland with its Xwayland managing the X display
#   weston        the same with --weston, without any X display, and the screen can be shot
#   terminated    TERM during the command ends the command and the session too
#   kwin-terminated  the same with --kwin
# Every session must end on its own, without being killed after the grace time; afterwards no
# process of it runs, its X display is gone and its lock file and socket with it.
#   wayland-session.sh <case>
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../../.." && pwd)
script="$source_dir/scripts/wayland-session.sh"
source "$source_dir/scripts/shell-helpers.sh"
source "$source_dir/scripts/display-checks.sh"

# Everything the script makes goes under its TMPDIR, so an empty one afterwards shows nothing leaked.
scratch=$(mktemp -d)
# The run's standard error is kept for the check that the session ended on its own, and shown.
trap 'cat "$scratch/run.err" >&2 2>/dev/null; rm -rf "$scratch"' EXIT
export TMPDIR="$scratch/tmp"
mkdir "$TMPDIR"
seen="$scratch/seen"
unset XDG_RUNTIME_DIR XDG_SESSION_TYPE WAYLAND_DISPLAY DISPLAY XAUTHORITY

# Writes what the command saw, one line each: the session type, the runtime folder and its mode,
# whether the Wayland socket is in it, the X display and whether a window manager runs on it,
# whether a client without the cookie is refused on it, whether a screenshot could be taken, the
# process session of the compositor (found by its socket's name, which is on its command line)
# and the programs running in it.
record_session='
  socket=no; [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && socket=yes
  wm=no; [ -n "${DISPLAY:-}" ] && window_manager_ready && wm=yes
  guarded=no; [ -n "${DISPLAY:-}" ] && ! XAUTHORITY=/dev/null xprop -root >/dev/null 2>&1 && guarded=yes
  shot=no; [ -z "${DISPLAY:-}" ] && (cd "$(mktemp -d)" && weston-screenshooter && ls *.png && rm -rf "$PWD") >/dev/null 2>&1 && shot=yes
  sid=$(ps -eo sid=,args= | awk -v s="$WAYLAND_DISPLAY" "index(\$0, s) && !/awk/ {print \$1; exit}")
  printf "%s\n" "$XDG_SESSION_TYPE" "$XDG_RUNTIME_DIR" "$(stat -c %a "$XDG_RUNTIME_DIR")" "$socket" "${DISPLAY:-}" "$wm" "$guarded" "$shot" "$sid" \
    "$(ps --sid "$sid" -o comm= | sort -u | paste -sd " ")" >"$0.part" &&
    mv "$0.part" "$0"'
run_in_session="source $source_dir/scripts/display-checks.sh; $record_session"

read_seen() {
  { read -r type; read -r runtime; read -r mode; read -r socket; read -r display; read -r wm; read -r guarded; read -r shot; read -r sid; read -r programs; } <"$seen"
  [ "$type" = wayland ] || fail "the command saw XDG_SESSION_TYPE \"$type\""
  [[ $runtime == "$TMPDIR"/* ]] || fail "the command's runtime folder $runtime is not the script's own"
  [ "$mode" = 700 ] || fail "the runtime folder has mode $mode, expected 700"
  [ "$socket" = yes ] || fail "no Wayland socket in the runtime folder"
  [ -n "$sid" ] || fail "the compositor's process was not found"
  [[ " $programs " == *" $1 "* ]] || fail "no $1 in the session's processes: $programs"
}

check_nothing_left() {
  ! grep -q "did not end" "$scratch/run.err" || fail "the session did not end on its own"
  local left
  left=$(ls -A "$TMPDIR")
  [ -z "$left" ] || fail "left behind in TMPDIR: $left"
  left=$(ps --sid "$sid" -o stat=,args= 2>/dev/null | grep -v '^Z' || true)
  [ -z "$left" ] || fail "the session's processes still run: $left"
  if [ -n "$display" ]; then
    ! xprop -display "$display" -root >/dev/null 2>&1 || fail "the X display $display still runs"
    check_display_released "${display#:}"
  fi
}

# An X server that took the display's number since owns its lock: it runs, outside the session.
check_display_released() {
  local lock="/tmp/.X$1-lock" owner
  if owner=$(tr -d ' \n' 2>/dev/null <"$lock"); then
    process_running "$owner" && [ "$(ps -o sid= -p "$owner" | tr -d ' ')" != "$sid" ] ||
      fail "the lock $lock of the session's X display is left behind"
  else
    [ ! -e "/tmp/.X11-unix/X$1" ] || fail "the socket /tmp/.X11-unix/X$1 of the session's X display is left behind"
  fi
}

# The command had an X display with a window manager, guarded by a cookie, and Xwayland ran in
# the session.
check_x_display() {
  [[ " $programs " == *" Xwayland "* ]] || fail "no Xwayland in the session's processes: $programs"
  [[ $display == :* ]] || fail "the command saw DISPLAY \"$display\""
  [ "$wm" = yes ] || fail "no window manager runs on the X display $display"
  [ "$guarded" = yes ] || fail "the X display $display lets in a client without the session's cookie"
}

# The option and the compositor's process name of a case.
case $1 in
  kwin | kwin-terminated) option=(--kwin) compositor=kwin_wayland ;;
  weston) option=(--weston) compositor=weston ;;
  *) option=() compositor=mutter ;;
esac

case $1 in
  command-ends | kwin | weston)
    status=0
    "$script" "${option[@]}" bash -c "$run_in_session; exit 7" "$seen" 2>"$scratch/run.err" || status=$?
    [ "$status" -eq 7 ] || fail "the run ended with $status, expected the command's 7"
    read_seen "$compositor"
    if [ "$1" = weston ]; then
      [ -z "$display" ] || fail "the command saw DISPLAY \"$display\" in a session without X"
      [ "$shot" = yes ] || fail "weston-screenshooter took no screenshot"
    else
      check_x_display
    fi
    ;;
  terminated | kwin-terminated)
    "$script" "${option[@]}" bash -c "$run_in_session; echo \$\$ >$scratch/command.pid; exec sleep 60" "$seen" 2>"$scratch/run.err" &
    run=$!
    started() { [ -s "$seen" ] && [ -s "$scratch/command.pid" ]; }
    wait_until 30 started || fail "the command did not start"
    command_pid=$(cat "$scratch/command.pid")
    read_seen "$compositor"
    kill -TERM "$run"
    status=0
    wait "$run" || status=$?
    [ "$status" -eq 143 ] || fail "the terminated run ended with $status, expected 143"
    wait_until 5 eval '! process_running "$command_pid"' || fail "the command outlived the run"
    ;;
  *)
    fail "unknown case $1"
    ;;
esac
check_nothing_left
echo "PASS: $1"
