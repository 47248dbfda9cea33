#!/usr/bin/env bash
# Installs what is missing for the tests (scripts/setup.sh --test), builds, and runs every test:
# unit and integration tests offscreen, end-to-end tests on a virtual display, the Debian package
# (installed on this machine, started and removed again: scripts/check-deb.sh), then the unit and
# integration tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer, and
# last each fuzz target for a minute.
# Fails on the first failing stage.
set -euo pipefail
cd "$(dirname "$0")"
# A warning fails the tests; a plain CMake build (and run.sh) leaves it a warning.
jobs=$(nproc)

scripts/setup.sh --test

echo "== Build"
scripts/configure.sh build -DLUMET_WERROR=ON -DLUMET_TESTS=ON
cmake --build build -j"$jobs"

echo "== Tests"
(cd build && ctest --output-on-failure -j"$jobs" -LE e2e)
echo "== End-to-end tests"
(cd build && ctest --output-on-failure -L e2e)
echo "== Debian package: build, lintian, install, start, remove"
scripts/check-deb.sh build

echo "== Sanitizer build"
scripts/configure.sh build-asan -DLUMET_WERROR=ON -DLUMET_TESTS=ON -DLUMET_SANITIZE=ON -DLUMET_BENCH=OFF
cmake --build build-asan -j"$jobs"
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j"$jobs" -LE e2e)

echo "== Fuzz targets"
scripts/fuzz.sh 60
echo "All tests passed."
