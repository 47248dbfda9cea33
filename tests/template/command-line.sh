#!/usr/bin/env bash
# The program's command line, run without a display: --help and --version answer on standard
# output with status 0 and start nothing; without a display the program says so in one line on
# standard error and ends with status 1; Qt's own options still reach Qt.
#   command-line.sh <program> <version>
set -euo pipefail
program=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run <args...>: runs the program without any display, stopped after LIMIT seconds (status 124);
# sets STATUS, OUT and ERR.
LIMIT=10
run() {
  STATUS=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout "$LIMIT" "$program" "$@" >"$work/out" 2>"$work/err" ||
    STATUS=$?
  OUT=$(cat "$work/out") ERR=$(cat "$work/err")
}

# Each informational option, alone or among others, ends at once: no display is needed.
while IFS='|' read -r args first_line; do
  read -ra argv <<<"$args"
  run "${argv[@]}"
  [ "$STATUS" -eq 0 ] || fail "'$args' ended with status $STATUS (stderr: $ERR)"
  [ -z "$ERR" ] || fail "'$args' wrote to standard error: $ERR"
  [ "$(head -n1 <<<"$OUT")" = "$first_line" ] || fail "'$args' printed \"$(head -n1 <<<"$OUT")\", expected \"$first_line\""
done <<EOF_CASES
--help|Usage: lumet-s4-setup [OPTION]
--version|lumet-s4-setup $version
--version --help|lumet-s4-setup $version
-platform offscreen --help|Usage: lumet-s4-setup [OPTION]
EOF_CASES
run --help
grep -q -- '--version' <<<"$OUT" || fail "--help does not name --version"

# Without a display: one line of our own, no abort.
run
[ "$STATUS" -eq 1 ] || fail "without a display the program ended with status $STATUS, expected 1 (stderr: $ERR)"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "without a display the program wrote $(wc -l <"$work/err") lines to standard error: $ERR"
[[ $ERR == lumet-s4-setup:*display* ]] || fail "without a display the message was: $ERR"
[ -z "$OUT" ] || fail "without a display the program wrote to standard output: $OUT"
# After "--" nothing is an option of ours.
run -- --version
[ "$STATUS" -eq 1 ] || fail "'-- --version' was taken as an option (status $STATUS)"

# Qt's own option chooses the platform: offscreen needs no display, so the program keeps running.
LIMIT=3
run -platform offscreen
[ "$STATUS" -eq 124 ] || fail "with -platform offscreen the program ended with status $STATUS instead of running (stderr: $ERR)"
echo "PASS: --help, --version, no display and -platform behave"
