#!/usr/bin/env bash
# The demonstration's launcher puts its own folder on LD_LIBRARY_PATH. The dynamic linker splits
# that variable at ":" and ";" and expands "$" tokens in it, so a folder whose name holds one of
# them would hand it other folders (relative ones, searched from the current folder). Such a
# folder must be refused before the program starts; any other folder goes on as it is, ahead of
# what the variable held, trailing newlines of its name included.
#   launcher-folder.sh <launcher>
set -euo pipefail
launcher=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../../../scripts/shell-helpers.sh"
# Every case is tried: each that fails is reported (check_failed) and fails the test at its end.

# A stand-in for the program beside the launcher: it records the library path it was given.
install_launcher() {
  mkdir -p "$1"
  cp "$launcher" "$1/run-calibration-demo.sh"
  printf '#!/bin/sh\nprintf %%s "$LD_LIBRARY_PATH" > "%s/started"\n' "$work" > "$1/calibration-demo"
  chmod +x "$1/calibration-demo"
}

# run <launcher path>: runs it from the work folder, as the user would from anywhere.
run() {
  rm -f "$work/started" "$work/stderr"
  status=0
  (cd "$work" && LD_LIBRARY_PATH=/opt/earlier "$1" > /dev/null 2> "$work/stderr") || status=$?
}

expect_started() {  # <case> <folder given first>
  if [ "$status" -ne 0 ] || [ ! -e "$work/started" ]; then
    check_failed "$1: the program did not start (exit $status)"
  elif [ "$(cat "$work/started")" != "$2:/opt/earlier" ]; then
    check_failed "$1: LD_LIBRARY_PATH was '$(cat "$work/started")'"
  fi
}

expect_refused() {  # <case> <folder>
  [ "$status" -ne 0 ] || check_failed "$1: the launcher ended well"
  [ ! -e "$work/started" ] || check_failed "$1: the program started with LD_LIBRARY_PATH '$(cat "$work/started")'"
  grep -qF "$2" "$work/stderr" || check_failed "$1: the message does not name the folder: '$(cat "$work/stderr")'"
}

# A program in the folder named without the name's trailing newlines, which someone else could
# have put in a shared folder: it must never be the one started.
install_decoy() {
  mkdir -p "$1"
  printf '#!/bin/sh\ntouch "%s/decoy started"\n' "$work" > "$1/calibration-demo"
  chmod +x "$1/calibration-demo"
}

# Folder names taken as they are; the library search takes a newline as written too.
for name in plain 'with space' 'dash-and.dot' $'demo\n' $'ends\n\n' $'two\nlines'; do
  install_launcher "$work/$name"
  stripped=$(printf %s "$name")
  [ "$stripped" = "$name" ] || install_decoy "$work/$stripped"
  rm -f "$work/decoy started"
  run "$work/$name/run-calibration-demo.sh"
  expect_started "$(printf %q "$name")" "$work/$name"
  [ ! -e "$work/decoy started" ] || check_failed "$(printf %q "$name"): the program of $(printf %q "$work/$stripped") started"
done

# Folder names the dynamic linker would not take as they are.
for name in 'a:b' 'a;b' 'a$ORIGIN' 'a$LIB' 'x:y/below'; do
  install_launcher "$work/$name"
  run "$work/$name/run-calibration-demo.sh"
  expect_refused "$name" "$work/$name"
done

# Only the folder the launcher really lies in counts, not the name of a link to it.
mkdir -p "$work/link:folder"
ln -s "$work/plain/run-calibration-demo.sh" "$work/link:folder/run-calibration-demo.sh"
run "$work/link:folder/run-calibration-demo.sh"
expect_started "link in 'link:folder'" "$work/plain"

finish_checks
