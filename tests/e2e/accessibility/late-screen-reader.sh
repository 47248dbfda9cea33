#!/usr/bin/env bash
# Runs on a virtual display inside its own D-Bus session, as on a desktop where accessibility is
# off until a screen reader starts: the accessibility bus runs with its status off (and without
# the X property that hands its address to every program regardless of the status), then the
# program starts as a user starts it (no accessibility setting of its own), and once its Help
# window is up the client that turns accessibility on as a screen reader does at its start
# (late-screen-reader.py).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

env -u DISPLAY /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=0 --screen-reader=0 &
pids+=($!)
gdbus wait --session --timeout 20 org.a11y.Bus
xdotool mousemove 1279 1023
env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON "$1" &
pids+=($!)
xdotool search --sync --onlyvisible --name '^Instructions for Settings utility$' >/dev/null
/usr/bin/python3 "$here/late-screen-reader.py" "${pids[1]}"
