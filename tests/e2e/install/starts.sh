#!/usr/bin/env bash
# An installed program starts: the command opens the "Setup" window (or the window captioned
# $MAIN_TITLE, in another language), and the process runs the program file it was installed as,
# whatever link the command went through.
#   starts.sh <command> <installed program file>
set -euo pipefail
source "$(dirname "$0")/../main-window/lib.sh"

start_program "$1"
wait_for_main_window
running=$(readlink "/proc/$PROGRAM_PID/exe")
[ "$running" = "$2" ] || fail "\"$1\" runs $running, expected the installed program $2"
echo "PASS: \"$1\" opened the \"$MAIN_TITLE\" window, running $running"
