#!/usr/bin/env bash
# Starts the calibration demonstration with the fake driver library beside it. The program loads
# the library by name through the system's standard search, which does not look in the program's
# folder, so the folder goes on LD_LIBRARY_PATH.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
# The dynamic linker splits LD_LIBRARY_PATH at ":" and ";" and expands "$" tokens such as $ORIGIN
# in it: a folder named with any of them would add other folders, even relative ones searched
# from the current folder, to the search.
case "$here" in
  *[:\;\$]*)
    echo "run-calibration-demo.sh: cannot start from \"$here\": the folder's path holds \":\", \";\" or \"\$\"," \
      "which the library search would not take as written; move the demonstration to another folder" >&2
    exit 1
    ;;
esac
export LD_LIBRARY_PATH="$here${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
exec "$here/calibration-demo" "$@"
