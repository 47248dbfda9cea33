#!/usr/bin/env bash
# Starts the calibration demonstration with the fake driver library beside it. The program loads
# the library by name through the system's standard search, which does not look in the program's
# folder, so the folder goes on LD_LIBRARY_PATH.
set -euo pipefail
# Command substitution drops trailing newlines, so each result carries an "x" that is taken off
# afterwards: a folder whose name ends in a newline must not turn into its namesake without one.
# A newline elsewhere is passed on as it is; the library search takes it as written.
launcher=$(readlink -f -- "$0" && echo x)
launcher=${launcher%$'\nx'}
here=$(dirname -- "$launcher" && echo x)
here=${here%$'\nx'}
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
