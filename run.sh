#!/usr/bin/env bash
# Installs what is missing for building and running (scripts/setup.sh), builds, and runs the
# settings program. Without a display it runs the program on a virtual one, saves a screenshot
# to build/screenshot.png and ends the program. The tests are built only where GoogleTest is
# installed (./test.sh installs it); this builds the program alone.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/configure.sh build
cmake --build build --target lumet-s4-setup -j"$(nproc)"

if [ -n "${DISPLAY:-}" ]; then
  exec build/lumet-s4-setup
fi
exec scripts/virtual-display.sh scripts/screenshot.sh build/lumet-s4-setup build/screenshot.png
