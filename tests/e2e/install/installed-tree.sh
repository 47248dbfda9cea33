#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the layout, the desktop files and the polkit policy as
# their validators see them, the protocol utility builds beside the program, and the program
# started from bin/, in English and in German.
#   installed-tree.sh <cmake> <generator> <source folder> <build folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmake=$1 generator=$2 source=$3 build=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$here/../../../scripts/shell-helpers.sh"

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || {
  cat "$work/install.log" >&2
  fail "cmake --install failed"
}
program=$prefix/libexec/lumet-s4-setup/lumet-s4-setup

# Every file and link, and nothing else: a rule that installs elsewhere or too much shows here.
metainfo=share/metainfo/org.lumet_s4_setup.lumet_s4_setup.metainfo.xml
policy=share/polkit-1/actions/org.lumet-s4-setup.change-protocols.policy
expected=(bin/lumet-s4-setup libexec/lumet-s4-setup/lumet-s4-setup share/applications/lumet-s4-setup.desktop "$policy"
  "$metainfo" share/icons/hicolor/scalable/apps/lumet-s4-setup.svg share/man/man1/lumet-s4-setup.1.gz
  share/doc/lumet-s4-setup/changelog.gz share/doc/lumet-s4-setup/copyright
  share/lumet-s4-setup/translations/lumet-s4-setup_de.qm share/lumet-s4-setup/translations/lumet-s4-setup_fr.qm)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/lumet-s4-setup.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) >&2 ||
  fail "installed files differ from the expected layout (< expected, > installed)"

[ -x "$program" ] && file -b "$program" | grep -q '^ELF .* executable' ||
  fail "$program is not an executable program: $(file -b "$program")"
link=$(readlink "$prefix/bin/lumet-s4-setup")
[[ $link != /* ]] || fail "bin/lumet-s4-setup links to the absolute path $link"
[ "$(readlink -f "$prefix/bin/lumet-s4-setup")" = "$(readlink -f "$program")" ] ||
  fail "bin/lumet-s4-setup leads to $link, not to the program"

for size in "${sizes[@]}"; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/lumet-s4-setup.png
  [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] ||
    fail "$icon is $(identify -format '%m %wx%h' "$icon"), expected a ${size}x${size} PNG"
done
gzip -dc "$prefix/share/man/man1/lumet-s4-setup.1.gz" | grep -q '^\.TH LUMET-S4-SETUP 1 ' ||
  fail "the manual page is not a section 1 page"

desktop=$prefix/share/applications/lumet-s4-setup.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --pedantic --no-net "$prefix/$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q '^✔ Validation was successful\.$' <(appstreamcli validate --pedantic --no-net "$prefix/$metainfo") ||
  fail "appstreamcli has remarks on $metainfo"

# The tree check also ties the metadata to the desktop entry it names.
appstreamcli validate-tree --pedantic --no-net "$prefix" || fail "appstreamcli rejects the installed tree"
grep -qx 'Icon=lumet-s4-setup' "$desktop" || fail "the desktop entry does not name the icon lumet-s4-setup"

# The copyright file is machine-readable, and it, the program and the metadata state the same
# holder and terms: --version's copyright line is the file's, its licence line the text of the
# file's licence for every file, whose name the metadata gives as the project's licence.
copyright=$prefix/share/doc/lumet-s4-setup/copyright
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
  fail "$copyright does not declare the machine-readable format"
files_all=$(awk '/^Files: \*$/{found=1} found && /^$/{exit} found' "$copyright")
holder=$(sed -n 's/^Copyright: //p' <<<"$files_all")
licence_name=$(sed -n 's/^License: //p' <<<"$files_all")
licence_text=$(sed -n 's/^ //p' <<<"$files_all" | tr '\n' ' ' | sed 's/ $//')
[ -n "$holder" ] && [ -n "$licence_name" ] && [ -n "$licence_text" ] ||
  fail "the copyright file's paragraph for every file lacks a holder, a licence or its text"
version_text=$("$program" --version)
[ "$(sed -n 2p <<<"$version_text")" = "Copyright $holder" ] ||
  fail "--version says \"$(sed -n 2p <<<"$version_text")\", the copyright file \"Copyright: $holder\""
[ "$(sed -n 3p <<<"$version_text")" = "$licence_text" ] ||
  fail "--version says \"$(sed -n 3p <<<"$version_text")\", the copyright file \"$licence_text\""
grep -qx "  <project_license>$licence_name</project_license>" "$prefix/$metainfo" ||
  fail "the metadata's project_license is not the copyright file's $licence_name"

# The policy as polkit's own document type has it; pkexec picks an action by the exact path of
# the program it runs, so each build's action names the build where this prefix put it, and says
# what is about to happen in each language.
xmllint --noout --dtdvalid /usr/share/polkit-1/policyconfig-1.dtd "$prefix/$policy" || fail "$policy is not a valid polkit policy"
action_value() { xmllint --xpath "string(//action[@id='$1']/$2)" "$prefix/$policy"; }
for action in "org.lumet-s4-setup.change-protocols 64" "org.lumet-s4-setup.change-protocols-32-bit 32"; do
  read -r id bits <<<"$action"
  [ "$(action_value "$id" "annotate[@key='org.freedesktop.policykit.exec.path']")" = "$prefix/libexec/lumet-s4-setup/Protocol$bits.ex_" ] ||
    fail "$id does not name the installed Protocol$bits.ex_"
  for kind in allow_any allow_inactive allow_active; do
    [ "$(action_value "$id" "defaults/$kind")" = auth_admin ] || fail "$id does not ask for an administrator ($kind)"
  done
  for lang in de fr; do
    for text in description message; do
      [ -n "$(action_value "$id" "$text[@xml:lang='$lang']")" ] || fail "$id has no $text in $lang"
    done
  done
done

# Without a folder of utility builds the install has none beside the program (checked by the
# layout above); with one, installing its component puts them there, as they are.
mkdir "$work/utilities"
for bits in 32 64; do
  printf '#!/bin/sh\necho %s >"${PROTOCOL_UTILITY_MARKER:?}"\n' "$bits" >"$work/utilities/Protocol$bits.ex_"
done
tree=$work/tree
configure() { "$cmake" -S "$source" -B "$tree" -G "$generator" -DLUMET_TESTS=OFF -DLUMET_BENCH=OFF "$@" >"$work/configure.log" 2>&1; }
configure -DLUMET_PROTOCOL_UTILITY_DIR="$work/utilities" || {
  cat "$work/configure.log" >&2
  fail "configuring with the utility folder failed"
}
"$cmake" --install "$tree" --prefix "$prefix" --component protocol-utilities >"$work/install.log" || {
  cat "$work/install.log" >&2
  fail "installing the protocol-utilities component failed"
}
for bits in 32 64; do
  cmp "$work/utilities/Protocol$bits.ex_" "$prefix/libexec/lumet-s4-setup/Protocol$bits.ex_" ||
    fail "Protocol$bits.ex_ is not installed beside the program as it was given"
  # Installed, a build is started where it is.
  [ "$(stat -c %a "$prefix/libexec/lumet-s4-setup/Protocol$bits.ex_")" = 755 ] ||
    fail "Protocol$bits.ex_ is installed with mode $(stat -c %a "$prefix/libexec/lumet-s4-setup/Protocol$bits.ex_"), not 755"
done
[ "$(find "$prefix" ! -type d | wc -l)" -eq $((${#expected[@]} + 2)) ] ||
  fail "installing the utility builds installed more than the two of them: $(cd "$prefix" && find . ! -type d)"

# A folder without them is a mistake the configuration reports.
rm -rf "$tree"
mkdir "$work/empty"
! configure -DLUMET_PROTOCOL_UTILITY_DIR="$work/empty" || fail "a folder without utility builds was accepted"
# CMake wraps the message's lines.
tr -s ' \n' ' ' <"$work/configure.log" | grep -q 'holds neither Protocol32.ex_ nor Protocol64.ex_' ||
  fail "configuring with a folder without utility builds failed for another reason: $(cat "$work/configure.log")"

# The tree holds no absolute path to itself: moved elsewhere, it still starts from bin/.
mv "$prefix" "$work/moved"
"$here/starts.sh" "$work/moved/bin/lumet-s4-setup" "$(readlink -f "$work/moved/libexec/lumet-s4-setup/lumet-s4-setup")"
# It finds its catalogues there too: in German its window is "Einrichtung".
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 MAIN_TITLE=Einrichtung \
  "$here/starts.sh" "$work/moved/bin/lumet-s4-setup" "$(readlink -f "$work/moved/libexec/lumet-s4-setup/lumet-s4-setup")"
"$here/finds-utilities.sh" "$work/moved/bin/lumet-s4-setup" "$work/marker"
