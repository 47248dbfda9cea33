#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with Clang in build-fuzz and runs each for the given number
# of seconds (default 60) on a scratch copy of its seed corpus, so the tree stays clean. Prints each
# target's runs, speed, coverage and corpus size; fails when a target finds a fault, and then
# leaves the input that shows it in build-fuzz/findings/<target>/.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(content picture rtf_reader)

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing (scripts/setup.sh --test installs it)" >&2; exit 1; }

CXX=clang++ scripts/configure.sh build-fuzz -DLUMET_FUZZ=ON -DLUMET_WERROR=ON -DLUMET_TESTS=OFF -DLUMET_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=()
for target in "${targets[@]}"; do
  corpus=$scratch/$target
  findings=build-fuzz/findings/$target
  log=build-fuzz/fuzz-$target.log
  cp -r "fuzz/corpus/$target" "$corpus"
  rm -rf "$findings" && mkdir -p "$findings"
  echo "== Fuzzing $target for $seconds s"
  status=0
  build-fuzz/fuzz/fuzz_"$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
  # The last status line carries the coverage; the final statistics carry runs and speed.
  coverage=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 || true)
  runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  speed=$(awk '/stat::average_exec_per_sec/ {print $2}' "$log")
  rss=$(awk '/stat::peak_rss_mb/ {print $2}' "$log")
  files=$(find "$corpus" -type f | wc -l)
  bytes=$(du -sb "$corpus" | cut -f1)
  echo "$target: ${runs:-?} runs, ${speed:-?} exec/s, ${coverage:-no coverage reported}, corpus $files files" \
    "($bytes bytes), peak RSS ${rss:-?} MB"
  if [ "$status" -ne 0 ]; then
    echo "$target: FINDING (exit $status); log $log, input in $findings/" >&2
    tail -n 40 "$log" >&2
    failed+=("$target")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "Fuzzing found faults in: ${failed[*]}" >&2; exit 1; }
echo "Fuzzing found no fault."
