#!/usr/bin/env bash
# The program's command line: --help (-h) and --version answer on standard output with status 0
# and start nothing, and fail with a message when they cannot write it; an option the program
# does not know, an option without its value and an argument that is none are refused on
# standard error with status 2, before any display is needed; Qt's own options pass; a window system that cannot
# start is reported in one line of our own on standard error with status 1 ("no display" only
# when there is none to reach, else Qt's reason); Qt's own options still reach Qt. Run on a
# display (DISPLAY set), the failures with a working display are tried too.
#   command-line.sh <program> <version>
set -euo pipefail
program=$1 version=$2
real_display=${DISPLAY:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A runtime folder of its own: no Wayland display of the caller's session is in it.
mkdir -m 700 "$work/runtime"
source "$(dirname "$0")/../../scripts/shell-helpers.sh"

# run_in <env-assignment...> -- <args...>: runs the program without any display but the one the
# assignments give, with standard output going to OUTPUT (a file of its own by default), stopped
# after LIMIT seconds (status 124); sets STATUS, OUT and ERR.
LIMIT=10
run_in() {
  local assignments=()
  while [ "$1" != -- ]; do
    assignments+=("$1")
    shift
  done
  shift
  STATUS=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" "${assignments[@]}" \
    timeout "$LIMIT" "$program" "$@" >"${OUTPUT:-$work/out}" 2>"$work/err" || STATUS=$?
  OUT=$(cat "$work/out" 2>/dev/null || true) ERR=$(cat "$work/err")
  rm -f "$work/out"
}
run() { run_in -- "$@"; }

# Each informational option, alone or among others, ends at once: no display is needed.
while IFS='|' read -r args first_line; do
  read -ra argv <<<"$args"
  run "${argv[@]}"
  [ "$STATUS" -eq 0 ] || fail "'$args' ended with status $STATUS (stderr: $ERR)"
  [ -z "$ERR" ] || fail "'$args' wrote to standard error: $ERR"
  [ "$(head -n1 <<<"$OUT")" = "$first_line" ] || fail "'$args' printed \"$(head -n1 <<<"$OUT")\", expected \"$first_line\""
done <<EOF_CASES
--help|Usage: lumet-s4-setup [OPTION]
-h|Usage: lumet-s4-setup [OPTION]
--version|lumet-s4-setup $version
--version --help|lumet-s4-setup $version
--help --bogus|Usage: lumet-s4-setup [OPTION]
-platform offscreen --help|Usage: lumet-s4-setup [OPTION]
--platform offscreen -reverse -style fusion -style=fusion --version|lumet-s4-setup $version
-display :0 -qwindowtitle a -widgetcount -h|Usage: lumet-s4-setup [OPTION]
EOF_CASES
run --help
grep -q -- '--version' <<<"$OUT" || fail "--help does not name --version"
# GNU's form: the name and version, then a copyright line and the terms.
run --version
[ "$(wc -l <<<"$OUT")" -eq 3 ] || fail "--version printed $(wc -l <<<"$OUT") lines, expected 3: $OUT"
[[ $(sed -n 2p <<<"$OUT") == "Copyright "[0-9]*" "?* ]] || fail "--version's second line is no copyright line: $OUT"
[ -n "$(sed -n 3p <<<"$OUT")" ] || fail "--version names no licence: $OUT"

# Refused arguments: the first error line names the argument, the second points to --help;
# nothing goes to standard output and no window system is started (none is reachable here).
hint="Try 'lumet-s4-setup --help' for more information."
while IFS='|' read -r args expected; do
  read -ra argv <<<"$args"
  run "${argv[@]}"
  [ "$STATUS" -eq 2 ] || fail "'$args' ended with status $STATUS, expected 2 (stderr: $ERR)"
  [ -z "$OUT" ] || fail "'$args' wrote to standard output: $OUT"
  [ "$ERR" = "$expected"$'\n'"$hint" ] || fail "'$args' said \"$ERR\", expected \"$expected\" and the hint"
done <<EOF_CASES
--bogus|lumet-s4-setup: unrecognized option '--bogus'
-x|lumet-s4-setup: unrecognized option '-x'
--helpme|lumet-s4-setup: unrecognized option '--helpme'
-reverse=yes|lumet-s4-setup: unrecognized option '-reverse=yes'
-platform=offscreen|lumet-s4-setup: unrecognized option '-platform=offscreen'
--bogus --help|lumet-s4-setup: unrecognized option '--bogus'
-platform offscreen --bogus|lumet-s4-setup: unrecognized option '--bogus'
-platform|lumet-s4-setup: option '-platform' requires an argument
-reverse -style|lumet-s4-setup: option '-style' requires an argument
card.txt|lumet-s4-setup: unexpected argument 'card.txt'
-|lumet-s4-setup: unexpected argument '-'
EOF_CASES

# A full standard output: the answer is lost, which is an error like any command's failed write.
for option in --version --help; do
  OUTPUT=/dev/full run "$option"
  [ "$STATUS" -eq 1 ] || fail "'$option' to a full device ended with status $STATUS, expected 1"
  [[ $ERR == "lumet-s4-setup: cannot write to standard output: "* ]] ||
    fail "'$option' to a full device said \"$ERR\" on standard error"
done

# A window system that cannot start: one line of our own, no abort. The display is none, one
# that does not answer, or a working one; the variable is set for the run, "-" for none.
no_display="lumet-s4-setup: no display to open a window on (run it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY)"
nosuch='lumet-s4-setup: cannot start the "nosuch" window system: *nosuch*'
while IFS='|' read -r display variable args expected; do
  case $display in
    none) assignments=() ;;
    silent) assignments=(DISPLAY=:65000) ;;
    working)
      if [ -z "$real_display" ]; then
        echo "  (no display given: skipped '$variable $args' on a working display)"
        continue
      fi
      assignments=(DISPLAY="$real_display")
      ;;
  esac
  [ "$variable" = - ] || assignments+=("$variable")
  read -ra argv <<<"$args"
  run_in "${assignments[@]}" -- "${argv[@]}"
  what="'$variable $args' with $display display"
  [ "$STATUS" -eq 1 ] || fail "$what ended with status $STATUS, expected 1 (stderr: $ERR)"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what wrote $(wc -l <"$work/err") lines to standard error: $ERR"
  # shellcheck disable=SC2053 # the expected line is a pattern
  [[ $ERR == $expected ]] || fail "$what said \"$ERR\", expected \"$expected\""
  [ -z "$OUT" ] || fail "$what wrote to standard output: $OUT"
done <<EOF_CASES
none|-||$no_display
silent|-||$no_display
none|-|-platform xcb|$no_display
none|QT_QPA_PLATFORM=nosuch||$nosuch
none|-|-platform nosuch|$nosuch
working|QT_QPA_PLATFORM=nosuch||$nosuch
working|-|-platform nosuch|$nosuch
working|QT_QPA_PLATFORM=xcb|-platform nosuch|$nosuch
EOF_CASES
# After "--" nothing is an option of ours.
run -- --version
[ "$STATUS" -eq 1 ] || fail "'-- --version' was taken as an option (status $STATUS)"

# Qt's own options reach Qt: offscreen needs no display, so the program keeps running; with a
# working display named only by -display (DISPLAY unset) it runs, which it could not without
# Qt taking the option; -reverse and the style options are taken there as well.
LIMIT=3
run -platform offscreen
[ "$STATUS" -eq 124 ] || fail "with -platform offscreen the program ended with status $STATUS instead of running (stderr: $ERR)"
if [ -n "$real_display" ]; then
  for args in "-display $real_display" "-display $real_display -reverse -style fusion" "--display $real_display -style=fusion"; do
    read -ra argv <<<"$args"
    run "${argv[@]}"
    [ "$STATUS" -eq 124 ] || fail "with '$args' the program ended with status $STATUS instead of running (stderr: $ERR)"
  done
else
  echo "  (no display given: skipped -display, -reverse and -style on a working display)"
fi
echo "PASS: --help, -h, --version, refused arguments, a full output, window systems that cannot start and Qt's options behave"
