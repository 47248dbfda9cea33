#!/usr/bin/env bash
# Installs the Debian packages that are missing; does nothing when they are all present:
#   setup.sh          what building and running the program need (./run.sh)
#   setup.sh --test   that and what the tests, benchmarks, fuzzing and packaging need (./test.sh)
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libgl-dev libjpeg62-turbo-dev
  libxcb1-dev # the toolkit reads the window manager's frame-extents events from X itself
  fonts-dejavu-core fonts-liberation
  # Without a display, run.sh shows the program on a virtual one (scripts/virtual-display.sh:
  # Xvfb with openbox, awaited with xprop and xwininfo) and saves a screenshot of it
  # (scripts/screenshot.sh: xdotool finds and closes the window, ImageMagick's import shoots).
  xvfb openbox x11-utils xdotool imagemagick
  # The translations: lupdate and lrelease (qt6-l10n-tools), CMake's Qt6LinguistTools
  # (qt6-tools-dev), and Qt's own catalogues for the buttons of its dialogs.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)

test_packages=(
  libgtest-dev googletest
  clang-format git # the style check: clang-format on the files git knows
  clang libclang-rt-14-dev # the fuzz targets: Clang with libFuzzer and the sanitizer runtimes
  libjpeg-turbo-progs gawk # djpeg: the photograph the end-to-end tests compare with the screen
  xclip # the calibration demonstration's end-to-end test reads texts that it copies
  x11-xserver-utils # xrandr: the two-monitor end-to-end test splits the virtual screen in two
  xtrace # counts the X requests and round trips of the program
  # The Wayland end-to-end tests (scripts/wayland-session.sh): mutter with Xwayland as in a
  # GNOME Wayland session and kwin_wayland with Xwayland and its Breeze frames as in a KDE Plasma
  # one, each run on its own D-Bus session bus (dbus-run-session), and weston with its
  # screenshooter for Qt's own Wayland platform; ps finds the session's processes, Python claims
  # the X display for kwin's Xwayland (scripts/x-display-claim.py).
  mutter xwayland kwin-wayland kwin-style-breeze dbus-daemon weston qt6-wayland procps python3
  python3-dbus # scripts/mutter-input.py: input that mutter itself must see, through its D-Bus
  # The accessibility end-to-end test: the AT-SPI bus launcher and registry, and a client.
  at-spi2-core python3-pyatspi
  # The screen reader end-to-end test and tab-delay benchmark: Orca, speaking through
  # speech-dispatcher (its ALSA plugin comes with it) into a file, so no synthesiser; gdbus sets
  # the accessibility bus's status.
  orca speech-dispatcher libglib2.0-bin
  qt6ct # the colour scheme end-to-end tests choose a dark and a high-contrast palette through it
  libx11-6 # bench/startup/measure-startup.sh reads the screen through libX11 from Python
  # (python3 also finds the photograph in a screenshot in the Wayland end-to-end test)
  # The Debian package and the installed desktop files: built by CPack with dpkg-shlibdeps (which
  # needs file), checked with lintian and the desktop-entry and AppStream validators.
  dpkg-dev file lintian desktop-file-utils appstream
  # The authentication step through the real polkit (tests/e2e/polkit): pkexec, polkitd with its
  # document type for policies (checked with xmllint), pkttyagent answering on a terminal, and a
  # private system bus (dbus-daemon, above, with its system configuration); useradd and
  # chpasswd make the test administrator.
  pkexec polkitd libxml2-utils dbus-system-bus-common passwd
)

packages=("${run_packages[@]}")
case ${1:-} in
  "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  *)
    echo "usage: setup.sh [--test]" >&2
    exit 2
    ;;
esac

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
