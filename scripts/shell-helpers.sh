# What the shell tests and the display runners they start share: failing, checks that fail the
# test at its end, waiting on a condition with a deadline, and the EXIT trap run on a signal too.
# Sourced, never run.

# fail <message>: ends the script with status 1 and the message on standard error, after
# FAIL_PREFIX when the script sets one (for a script whose every line names it).
fail() {
  echo "${FAIL_PREFIX:-}FAIL: $*" >&2
  exit 1
}

# Checks whose failure leaves the rest of a test meaningful report at once and fail the test at
# its end, so that one run shows every one of them.
FAILED_CHECKS=0
check_failed() {
  echo "FAIL: $*" >&2
  FAILED_CHECKS=$((FAILED_CHECKS + 1))
}

# Ends the test as failed when a check failed; to be called before it reports success.
finish_checks() {
  [ "$FAILED_CHECKS" -eq 0 ] || fail "$FAILED_CHECKS check(s) failed, see above"
}

# wait_until <seconds> <command...>: runs the command every 50 ms until it succeeds; false on timeout.
wait_until() {
  local seconds=$1
  shift
  local deadline=$(($(date +%s%N) + seconds * 1000000000))
  while :; do
    "$@" && return 0
    [ "$(date +%s%N)" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

# exit_on_signals: HUP, INT and TERM end the script with the signal's status through its EXIT
# trap. A signal left to its default action would end the script without running the trap.
exit_on_signals() {
  local signal
  for signal in HUP INT TERM; do
    # shellcheck disable=SC2064 # the status is fixed now, for each signal
    trap "exit $((128 + $(kill -l "$signal")))" "$signal"
  done
}
