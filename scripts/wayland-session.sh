#!/usr/bin/env bash
# Runs a command in a fresh headless Wayland session, as a GNOME Wayland desktop offers it:
#   wayland-session.sh <command> [args...]
#   wayland-session.sh --weston <command> [args...]
# By default mutter is the compositor and starts Xwayland: the command gets WAYLAND_DISPLAY and
# also DISPLAY and XAUTHORITY for X clients, with mutter managing their windows, and mutter's
# D-Bus session bus. With --weston, weston is the compositor and no X server runs at all; its
# screenshooter is enabled, so that weston-screenshooter can show what is on the screen. Either
# way the command runs with XDG_SESSION_TYPE=wayland and a private XDG_RUNTIME_DIR, and its
# status is the script's. The session (compositor, Xwayland, D-Bus) ends with the command, and
# whatever the script makes goes with it, also when something fails or a signal ends the run.
# mutter shows one monitor of 1280x1024; WAYLAND_SESSION_MONITORS=2 gives it a second one of the
# same size, for a test that moves windows between monitors.
set -euo pipefail
source "$(dirname "$0")/display-checks.sh"
compositor=mutter
if [ "${1:-}" = --weston ]; then
  compositor=weston
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: wayland-session.sh [--weston] <command> [args...]" >&2
  exit 2
fi
monitors=()
case ${WAYLAND_SESSION_MONITORS:-1} in
  1) monitors=(--virtual-monitor 1280x1024) ;;
  2) monitors=(--virtual-monitor 1280x1024 --virtual-monitor 1280x1024) ;;
  *)
    echo "wayland-session: WAYLAND_SESSION_MONITORS must be 1 or 2, not \"$WAYLAND_SESSION_MONITORS\"" >&2
    exit 2
    ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/wayland-session.XXXXXX")
session="" command_pid=""
# The session's processes that have not ended; it runs in a session of its own.
session_left() { ps --sid "$session" -o stat= 2>/dev/null | grep -qv '^Z'; }
signal_session() {
  local pids
  pids=$(ps --sid "$session" -o pid= 2>/dev/null || true)
  if [ -n "$pids" ]; then kill "-$1" $pids 2>/dev/null || true; fi
}
cleanup() {
  if [ -n "$command_pid" ]; then kill "$command_pid" 2>/dev/null || true; fi
  if [ -n "$session" ]; then
    # Closing the hold pipe ends mutter's command and so mutter, which stops Xwayland in order;
    # weston is told to end at once.
    exec 4>&-
    [ "$compositor" = mutter ] || signal_session TERM
    local deadline=$(($(date +%s) + 5))
    while session_left && [ "$(date +%s)" -lt "$deadline" ]; do sleep 0.05; done
    if session_left; then
      signal_session KILL
      echo "wayland-session: the $compositor session did not end within 5 s; killed" >&2
    fi
  fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A signal left to its default action would end the script without running the EXIT trap.
for signal in HUP INT TERM; do
  trap "exit $((128 + $(kill -l "$signal")))" "$signal"
done

fail_start() {
  if process_running "$session"; then
    echo "wayland-session: $compositor did not get ready within 15 s: $1; its log:" >&2
  else
    echo "wayland-session: $compositor ended: $1; its log:" >&2
  fi
  cat "$work/compositor.log" >&2
  exit 1
}

mkdir -m 700 "$work/runtime" "$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_SESSION_TYPE=wayland
socket="wayland-session-$$"

# The compositor runs with its default settings and no saved monitor layout, whatever the user
# running the tests has configured: its settings stay in memory, its configuration folder is new.
compositor_env=(env GSETTINGS_BACKEND=memory XDG_CONFIG_HOME="$work/config")

if [ "$compositor" = mutter ]; then
  # mutter runs a command of its own once Xwayland is up and ends when it ends. That command
  # writes the session's addresses for this script and then waits on a pipe that this script
  # holds open, so that the session ends even when the script is killed outright.
  mkfifo "$work/hold"
  exec 4<>"$work/hold"
  probe='printf "%s\n" "$DISPLAY" "$XAUTHORITY" "$WAYLAND_DISPLAY" "$DBUS_SESSION_BUS_ADDRESS" >"$1.part" &&
    mv "$1.part" "$1" && exec cat "$2" >/dev/null'
  setsid "${compositor_env[@]}" dbus-run-session -- \
    mutter --wayland --headless "${monitors[@]}" --wayland-display="$socket" --sm-disable \
    -- sh -c "$probe" probe "$work/addresses" "$work/hold" >"$work/compositor.log" 2>&1 4>&- &
  session=$!
  addresses_known() { [ -s "$work/addresses" ]; }
  await "$session" 15 addresses_known || fail_start "no X display came up"
  {
    read -r DISPLAY
    read -r XAUTHORITY
    read -r WAYLAND_DISPLAY
    read -r DBUS_SESSION_BUS_ADDRESS
  } <"$work/addresses"
  export DISPLAY XAUTHORITY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
  await "$session" 15 window_manager_ready || fail_start "mutter never announced itself on $DISPLAY"
else
  setsid "${compositor_env[@]}" weston --backend=headless-backend.so --use-pixman --socket="$socket" \
    --width=1280 --height=1024 --debug >"$work/compositor.log" 2>&1 &
  session=$!
  export WAYLAND_DISPLAY=$socket
  # Nothing of an outer session: no X server, and not its D-Bus bus.
  unset DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS
  # A screenshot succeeds once the output is up and the shell has drawn it.
  mkdir "$work/shot"
  screen_shown() { (cd "$work/shot" && weston-screenshooter >/dev/null 2>&1) && rm -f "$work"/shot/*; }
  await "$session" 15 screen_shown || fail_start "weston-screenshooter never succeeded"
fi

# In the background, so that a signal is handled at once and not only after the command ends. The
# hold pipe stays with this script alone.
"$@" 4>&- &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
exit "$status"
