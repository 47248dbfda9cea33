#!/usr/bin/env bash
# Checks the Debian package on this machine: it builds, lintian finds no error in it, it installs
# with dpkg -i, the command of its desktop entry opens the program's window on a virtual
# display, and dpkg -r takes away every file and folder it brought.
#   check-deb.sh [build folder]      (default: build-deb, as scripts/build-deb.sh)
# Installing needs root; sudo is used when not root. Refuses to run when the package is
# installed already, so that the machine is left as it was found.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
package=lumet-s4-setup
program=/usr/libexec/lumet-s4-setup/lumet-s4-setup
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

FAIL_PREFIX="check-deb: "
source "$source_dir/scripts/shell-helpers.sh"

installed() { dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; }
installed && fail "$package is installed on this machine already; remove it first (dpkg -r $package)"

deb=$("$source_dir/scripts/build-deb.sh" "${1:-build-deb}")
echo "check-deb: $deb, $(stat -c %s "$deb") bytes"

echo "check-deb: lintian --pedantic"
status=0
report=$(lintian --fail-on error,warning,pedantic --pedantic --display-info "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian reports an error, a warning or a pedantic tag"
dpkg-deb -f "$deb" Recommends | grep -qw pkexec || fail "the package does not recommend pkexec"

# What the package brings, and which of its folders are there before it.
contents=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^/\?$')
existing_folders=()
while read -r path; do
  [ -d "$path" ] && existing_folders+=("$path")
done <<<"$contents"

# An exit trap's own status becomes the script's, so the trap must not fail when all is well.
remove() { if installed; then $sudo dpkg -r "$package" >/dev/null; fi; }
trap remove EXIT
$sudo dpkg -i "$deb" >/dev/null || fail "dpkg -i $deb failed"

desktop=/usr/share/applications/$package.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the installed $desktop"
appstreamcli validate --pedantic --no-net /usr/share/metainfo/org.lumet_s4_setup.lumet_s4_setup.metainfo.xml >/dev/null ||
  fail "appstreamcli rejects the installed metadata"
policy=/usr/share/polkit-1/actions/org.lumet-s4-setup.change-protocols.policy
xmllint --noout --dtdvalid /usr/share/polkit-1/policyconfig-1.dtd "$policy" || fail "$policy is not a valid polkit policy"
grep -qF '<annotate key="org.freedesktop.policykit.exec.path">/usr/libexec/lumet-s4-setup/Protocol64.ex_</annotate>' "$policy" ||
  fail "$policy does not name the packaged utility path /usr/libexec/lumet-s4-setup/Protocol64.ex_"
command=$(sed -n 's/^Exec=//p' "$desktop")
echo "check-deb: starting \"$command\", the desktop entry's command"
"$source_dir/scripts/virtual-display.sh" "$source_dir/tests/e2e/install/starts.sh" "$command" "$program" ||
  fail "the installed program did not start from its desktop entry"
for language in de fr; do
  grep -qx "/usr/share/$package/translations/${package}_${language}.qm" <<<"$contents" ||
    fail "the package carries no $language catalogue"
done
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 MAIN_TITLE=Einrichtung \
  "$source_dir/scripts/virtual-display.sh" "$source_dir/tests/e2e/install/starts.sh" "$command" "$program" ||
  fail "the installed program did not start in German"

$sudo dpkg -r "$package" >/dev/null || fail "dpkg -r $package failed"
left=()
while read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    [[ " ${existing_folders[*]} " == *" $path "* ]] || left+=("$path")
  elif [ -e "$path" ] || [ -L "$path" ]; then
    left+=("$path")
  fi
done <<<"$contents"
[ ${#left[@]} -eq 0 ] || fail "dpkg -r left behind: ${left[*]}"
echo "check-deb: PASS: installed, started and removed without a trace"
