#!/usr/bin/env bash
# Runs a command on a fresh virtual X display with a window manager:
#   virtual-display.sh <command> [args...]
# DISPLAY is set for the command; the display and the window manager end with it.
set -euo pipefail

read_fd=$(mktemp)
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$read_fd" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$read_fd" ] && break
  sleep 0.05
done
display=$(head -n1 "$read_fd")
rm -f "$read_fd"
if [ -z "$display" ]; then
  echo "virtual-display: Xvfb did not start" >&2
  kill "$xvfb" 2>/dev/null || true
  exit 1
fi
export DISPLAY=":$display"
# Qt wants a private runtime folder; a fresh one per display keeps runs apart.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
fi
wm_log=$(mktemp)
openbox >"$wm_log" 2>&1 &
wm=$!
cleanup() {
  kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$wm_log"
}
trap cleanup EXIT
# The window manager is ready once it announces itself on the root window.
wm_ready=""
for _ in $(seq 300); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    wm_ready=yes
    break
  fi
  sleep 0.05
done
if [ -z "$wm_ready" ]; then
  echo "virtual-display: the window manager did not start:" >&2
  cat "$wm_log" >&2
  exit 1
fi
status=0
"$@" || status=$?
exit $status
