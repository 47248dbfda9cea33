#!/usr/bin/env bash
# Configures a build tree: configure.sh <dir> [extra cmake arguments]
set -euo pipefail
dir=$1
shift
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$(dirname "$0")/.." -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
