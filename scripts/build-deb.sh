#!/usr/bin/env bash
# Builds the Debian package and prints its path:
#   build-deb.sh [build folder]      (default: build-deb)
# A new build folder is configured the way Debian builds its packages: with the compiler and
# linker flags of dpkg-buildflags (hardening included) and without tests or benchmarks. An
# existing one is used as it is configured. Dependencies are computed by dpkg-shlibdeps.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build-deb}

if [ ! -f "$dir/CMakeCache.txt" ]; then
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    "$source_dir/scripts/configure.sh" "$dir" -DLUMET_TESTS=OFF -DLUMET_BENCH=OFF
fi
cmake --build "$dir" --target lumet-s4-setup -j"$(nproc)" >&2
dir=$(cd "$dir" && pwd)
rm -f "$dir"/lumet-s4-setup_*.deb
(cd "$dir" && cpack -G DEB >&2)
ls "$dir"/lumet-s4-setup_*.deb
