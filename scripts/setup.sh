#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; does nothing when they
# are all present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache clang-format git
  clang libclang-rt-14-dev  # the fuzz targets: Clang with libFuzzer and the sanitizer runtimes
  qt6-base-dev libgl-dev libjpeg62-turbo-dev
  libgtest-dev googletest
  xvfb xauth openbox xdotool x11-utils imagemagick libjpeg-turbo-progs gawk
  xclip  # the calibration demonstration's end-to-end test reads texts that it copies
  x11-xserver-utils  # xrandr: the two-monitor end-to-end test splits the virtual screen in two
  # The Wayland end-to-end tests (scripts/wayland-session.sh): mutter with Xwayland as in a
  # GNOME Wayland session and kwin_wayland with Xwayland and its Breeze frames as in a KDE Plasma
  # one, each run on its own D-Bus session bus (dbus-run-session), and weston with its
  # screenshooter for Qt's own Wayland platform; ps finds the session's processes.
  mutter xwayland kwin-wayland kwin-style-breeze dbus-daemon weston qt6-wayland procps
  # The accessibility end-to-end test: the AT-SPI bus launcher and registry, and a client.
  at-spi2-core python3-pyatspi
  fonts-dejavu-core fonts-liberation
  python3 libx11-6  # bench/startup/measure-startup.sh reads the screen through libX11 from Python
  # (python3 also finds the photograph in a screenshot in the Wayland end-to-end test)
  # The Debian package and the installed desktop files: built by CPack with dpkg-shlibdeps (which
  # needs file), checked with lintian and the desktop-entry and AppStream validators.
  dpkg-dev file lintian desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
