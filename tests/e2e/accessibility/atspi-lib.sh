# Shared by the tests that read the program through AT-SPI (their clients share
# atspi_client.py): the accessibility bus and the program started with accessibility on, both
# ended with the script. Sourced inside a D-Bus session of the test's own (dbus-run-session).
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/shell-helpers.sh"
atspi_pids=()
atspi_cleanup() {
  local pid
  for pid in "${atspi_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap atspi_cleanup EXIT
exit_on_signals

# The launcher starts the accessibility bus at once; the registry is started on that bus when
# the first client asks for it.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  atspi_pids+=($!)
}

# start_accessible_program <program> [args...]: sets PROGRAM_PID.
start_accessible_program() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" &
  PROGRAM_PID=$!
  atspi_pids+=("$PROGRAM_PID")
}
