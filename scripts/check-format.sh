#!/usr/bin/env bash
# Fails when a C++ source or header differs from what .clang-format makes of it; prints the
# files and the first differences. Run scripts/check-format.sh --fix to rewrite them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find src tests bench examples -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
clang-format --dry-run --Werror "${files[@]}"
