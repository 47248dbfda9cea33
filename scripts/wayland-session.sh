#!/usr/bin/env bash
# Runs a command in a fresh headless Wayland session, as a GNOME or KDE Plasma desktop offers it:
#   wayland-session.sh <command> [args...]
#   wayland-session.sh --kwin <command> [args...]
#   wayland-session.sh --weston <command> [args...]
# By default mutter is the compositor and starts Xwayland: the command gets WAYLAND_DISPLAY and
# also DISPLAY and XAUTHORITY for X clients, with mutter managing their windows, and mutter's
# D-Bus session bus. With --kwin, kwin_wayland does the same, as in a KDE Plasma Wayland session,
# on a 1280x1024 virtual output; its Xwayland gets the X display that x-display-claim.py claims.
# With --weston, weston is the compositor and no X server runs at all; its screenshooter is
# enabled, so that weston-screenshooter can show what is on the screen. Every way the command
# runs with XDG_SESSION_TYPE=wayland and a private XDG_RUNTIME_DIR, and its status is the
# script's. The session (compositor, Xwayland, D-Bus) ends with the command, and whatever the
# script makes goes with it, also when something fails or a signal ends the run.
# mutter shows one monitor of 1280x1024; WAYLAND_SESSION_MONITORS=2 gives it a second one of the
# same size, for a test that moves windows between monitors.
set -euo pipefail
source "$(dirname "$0")/shell-helpers.sh"
source "$(dirname "$0")/display-checks.sh"
compositor=mutter
case ${1:-} in
  --kwin | --weston)
    compositor=${1#--}
    shift
    ;;
esac
if [ $# -eq 0 ]; then
  echo "usage: wayland-session.sh [--kwin | --weston] <command> [args...]" >&2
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
session="" command_pid="" x_client=""
# The session's processes that have not ended; it runs in a session of its own.
session_left() { ps --sid "$session" -o stat= 2>/dev/null | grep -qv '^Z'; }
session_ended() { ! session_left; }
signal_session() {
  local pids
  pids=$(ps --sid "$session" -o pid= 2>/dev/null || true)
  if [ -n "$pids" ]; then kill "-$1" $pids 2>/dev/null || true; fi
}
cleanup() {
  if [ -n "$command_pid" ]; then kill "$command_pid" 2>/dev/null || true; fi
  if [ -n "$session" ]; then
    # Closing the hold pipe ends mutter's or kwin's session command and so the compositor,
    # which stops Xwayland in order; weston is told to end at once.
    exec 4>&-
    [ "$compositor" != weston ] || signal_session TERM
    if ! wait_until 5 session_ended; then
      signal_session KILL
      echo "wayland-session: the $compositor session did not end within 5 s; killed" >&2
      wait_until 2 session_ended || true
    fi
    [ "$compositor" != kwin ] || release_stale_display
  fi
  if [ -n "$x_client" ]; then kill "$x_client" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
exit_on_signals

# x-display-claim.py releases the X display it claimed for kwin's Xwayland when kwin ends; when
# it was killed, its lock names a process that no longer runs.
release_stale_display() {
  [ -s "$work/x-display" ] || return 0
  local number owner
  number=$(sed 's/^://' "$work/x-display")
  owner=$(tr -d ' \n' 2>/dev/null <"/tmp/.X$number-lock") || return 0
  if ! process_running "$owner"; then
    rm -f "/tmp/.X11-unix/X$number" "/tmp/.X$number-lock"
  fi
}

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

if [ "$compositor" != weston ]; then
  # X servers make the folder of their sockets when it is missing, world-writable and sticky;
  # mutter and Xwayland refuse one that is not, lest another user take over the sockets in it.
  [ -e /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix || [ -d /tmp/.X11-unix ]
  mode=$(stat -c %a /tmp/.X11-unix)
  if [ "$mode" != 1777 ]; then
    echo "wayland-session: /tmp/.X11-unix has mode $mode, Xwayland needs 1777 (as root: chmod 1777 /tmp/.X11-unix)" >&2
    exit 1
  fi
  # mutter and kwin run a session command of their own once Xwayland is up and end when it ends.
  # It writes the session's addresses for this script and then waits on a pipe that this script
  # holds open, so that the session ends even when the script is killed outright.
  mkfifo "$work/hold"
  exec 4<>"$work/hold"
  session_command="$work/session-command"
  cat >"$session_command" <<'EOF'
#!/bin/sh
here=$(dirname "$0")
printf "%s\n" "$DISPLAY" "$XAUTHORITY" "$WAYLAND_DISPLAY" "$DBUS_SESSION_BUS_ADDRESS" >"$here/addresses.part" &&
  mv "$here/addresses.part" "$here/addresses" && exec cat "$here/hold" >/dev/null
EOF
  chmod 755 "$session_command"
  if [ "$compositor" = mutter ]; then
    setsid "${compositor_env[@]}" dbus-run-session -- \
      mutter --wayland --headless "${monitors[@]}" --wayland-display="$socket" --sm-disable \
      -- "$session_command" >"$work/compositor.log" 2>&1 4>&- &
  else
    # A plain copy: the installed program carries a file capability, which a container may refuse
    # to execute. kwin's own Qt platform plugin loads only in a program named kwin_wayland.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    # kwin splits its session command as a shell would.
    quoted_command="'${session_command//\'/\'\\\'\'}'"
    setsid "${compositor_env[@]}" dbus-run-session -- \
      "$(dirname "$0")/x-display-claim.py" "$XDG_RUNTIME_DIR/xauthority" "$work/x-display" \
      "$work/kwin_wayland" --virtual --width 1280 --height 1024 --xwayland --socket "$socket" \
      --exit-with-session "$quoted_command" >"$work/compositor.log" 2>&1 4>&- &
  fi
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
  await "$session" 15 window_manager_ready || fail_start "$compositor never announced itself on $DISPLAY"
  if [ "$compositor" = kwin ]; then
    # kwin starts Xwayland without -noreset. When kwin's own X connection closes as it ends and
    # no other client is left, Xwayland resets instead of ending and waits in the reset on kwin,
    # which is waiting for Xwayland to end: 5 s lost, then both killed, in one end of three when
    # a client's connection closed just before. A client that stays connected until the server
    # goes keeps it from resetting.
    xprop -root -spy _WAYLAND_SESSION_KEEPS_X_SERVER >/dev/null 2>&1 4>&- &
    x_client=$!
  fi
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
