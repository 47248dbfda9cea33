#!/usr/bin/env bash
# scripts/virtual-display.sh ends the display, the window manager and the command with its run
# and removes every file it made, however the run ends:
#   command-ends   the command's status comes back; it saw a display and a private runtime folder
#   wm-dies        a window manager that ends at once fails the run at once, with its log
#   terminated     TERM during the command ends the command too
#   virtual-display.sh <case>
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../../.." && pwd)
script="$source_dir/scripts/virtual-display.sh"
source "$source_dir/scripts/shell-helpers.sh"
source "$source_dir/scripts/display-checks.sh"

# Everything the script makes goes under its TMPDIR, so an empty one afterwards shows nothing leaked.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch/tmp"
mkdir "$TMPDIR"
seen="$scratch/seen"
unset XDG_RUNTIME_DIR

# Marks the display's server as this run's, on its root window: a display of the same number that
# answers afterwards may be another run's (tests run side by side), and only the mark tells.
mark_server="xprop -root -f VIRTUAL_DISPLAY_RUN 8s -set VIRTUAL_DISPLAY_RUN $seen"
# Writes what the command saw: its display, its runtime folder and that folder's mode.
record_environment="$mark_server"' && printf "%s\n" "$DISPLAY" "$XDG_RUNTIME_DIR" "$(stat -c %a "$XDG_RUNTIME_DIR")" >"$0.part" && mv "$0.part" "$0"'

check_nothing_left() {
  local left display
  left=$(ls -A "$TMPDIR")
  [ -z "$left" ] || fail "left behind in TMPDIR: $left"
  if [ -s "$seen" ]; then
    display=$(head -n1 "$seen")
    ! xprop -display "$display" -root VIRTUAL_DISPLAY_RUN 2>/dev/null | grep -qF "$seen" ||
      fail "the display $display still runs"
  fi
}

case $1 in
  command-ends)
    status=0
    "$script" sh -c "$record_environment; exit 7" "$seen" || status=$?
    [ "$status" -eq 7 ] || fail "the run ended with $status, expected the command's 7"
    { read -r display; read -r runtime; read -r mode; } <"$seen"
    [[ $display == :* ]] || fail "the command saw DISPLAY \"$display\""
    [[ $runtime == "$TMPDIR"/* ]] || fail "the command's runtime folder $runtime is not the script's own"
    [ "$mode" = 700 ] || fail "the runtime folder has mode $mode, expected 700"
    ;;
  wm-dies)
    mkdir "$scratch/bin"
    printf '#!/bin/sh\n%s\necho "$DISPLAY" >%s\necho "cannot manage this display" >&2\nexit 1\n' "$mark_server" "$seen" >"$scratch/bin/openbox"
    chmod +x "$scratch/bin/openbox"
    start=$(date +%s)
    status=0
    PATH="$scratch/bin:$PATH" "$script" touch "$scratch/command-ran" 2>"$scratch/stderr" || status=$?
    took=$(($(date +%s) - start))
    [ "$status" -ne 0 ] || fail "the run succeeded without a window manager"
    [ ! -e "$scratch/command-ran" ] || fail "the command ran without a window manager"
    grep -q "cannot manage this display" "$scratch/stderr" || fail "the window manager's log was not shown: $(cat "$scratch/stderr")"
    # The wait for the window manager lasts 15 s; its end must cut it short.
    [ "$took" -lt 10 ] || fail "the run took $took s to notice that the window manager had ended"
    ;;
  terminated)
    "$script" sh -c "$record_environment; echo \$\$ >$scratch/command.pid; exec sleep 60" "$seen" &
    run=$!
    started() { [ -s "$seen" ] && [ -s "$scratch/command.pid" ]; }
    wait_until 30 started || fail "the command did not start"
    command_pid=$(cat "$scratch/command.pid")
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
