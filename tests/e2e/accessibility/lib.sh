# What the accessibility tests' scripts share (sourced): the processes they start, added to
# pids, end with the script, also when a signal ends it.
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
for signal in HUP INT TERM; do
  trap "exit $((128 + $(kill -l "$signal")))" "$signal"
done
