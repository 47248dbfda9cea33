#!/usr/bin/env bash
# Runs a command on a fresh virtual X display with a window manager:
#   virtual-display.sh <command> [args...]
# DISPLAY is set for the command; the display and the window manager end with it. Whatever the
# script makes goes with them, also when something fails or a signal ends the run.
# VIRTUAL_DISPLAY_SIZE=<width>x<height> chooses the screen's size (1280x1024 when unset), e.g.
# twice as wide for a test that splits the screen into two monitors.
set -euo pipefail
source "$(dirname "$0")/shell-helpers.sh"
source "$(dirname "$0")/display-checks.sh"
if [ $# -eq 0 ]; then
  echo "usage: virtual-display.sh <command> [args...]" >&2
  exit 2
fi
size=${VIRTUAL_DISPLAY_SIZE:-1280x1024}
if ! [[ $size =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]]; then
  echo "virtual-display: VIRTUAL_DISPLAY_SIZE must be <width>x<height>, not \"$size\"" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/virtual-display.XXXXXX")
xvfb="" wm="" command_pid=""
cleanup() {
  local pid
  for pid in "$command_pid" "$wm" "$xvfb"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
exit_on_signals

# -noreset: otherwise the server resets whenever its last client disconnects, and refuses a
# client that connects meanwhile; the readiness checks below connect and disconnect while the
# window manager is connecting.
Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
display_known() { [ -s "$work/display" ]; }
if ! await "$xvfb" 15 display_known; then
  echo "virtual-display: Xvfb did not start; its log:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

# Qt wants a private runtime folder; a fresh one per display keeps runs apart.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
fi

openbox >"$work/openbox.log" 2>&1 &
wm=$!
if ! await "$wm" 15 window_manager_ready; then
  if process_running "$wm"; then
    echo "virtual-display: the window manager did not announce itself within 15 s; its log:" >&2
  else
    echo "virtual-display: the window manager ended; its log:" >&2
  fi
  cat "$work/openbox.log" >&2
  exit 1
fi

# In the background, so that a signal is handled at once and not only after the command ends.
"$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
exit "$status"
