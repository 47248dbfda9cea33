#!/usr/bin/env bash
# Starts the calibration demonstration with the fake driver library beside it. The program loads
# the library by name through the system's standard search, which does not look in the program's
# folder, so the folder goes on LD_LIBRARY_PATH.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
export LD_LIBRARY_PATH="$here${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
exec "$here/calibration-demo" "$@"
