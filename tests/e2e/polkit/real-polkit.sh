#!/usr/bin/env bash
# "Change Protocols" through the real polkit: in a mount namespace of its own, a private system
# bus at the default address and polkitd read the policy this project installs; the program,
# installed into a folder only root can change, runs as a non-root administrator (group sudo)
# with a known password, and pkttyagent answers for it. The right password starts the installed
# utility as root; a wrong one starts nothing and the program says so in a message box. The
# agent shows the policy's message in its own language (English, then German).
#   real-polkit.sh <build folder>
# Needs root (for the namespace and the test user); skipped otherwise (status 77).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: needs root for a mount namespace and a test user"
  exit 77
fi
if [ "${2:-}" != --inside ]; then
  exec unshare --mount --propagation private "$0" "$1" --inside
fi
build=$(cd "$1" && pwd)
source "$here/../tour/tour-lib.sh"

action=org.lumet-s4-setup.change-protocols
user=lumet-pk-$$
password="right-$RANDOM-$RANDOM"
prefix=$(mktemp -d /run/lumet-s4-setup-polkit.XXXXXX)
agent_pid=""

# Everything this test made outside the namespace goes with it: the user and the prefix. The
# mounts (bus, policy) end with the namespace.
remove_test_world() {
  [ -n "$agent_pid" ] && kill "$agent_pid" 2>/dev/null || true
  cleanup_program
  [ -n "${polkitd_pid:-}" ] && kill "$polkitd_pid" 2>/dev/null || true
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null || true
  if getent passwd "$user" >/dev/null; then userdel "$user" 2>/dev/null || true; fi
  rm -rf "$prefix"
  umount /usr/share/polkit-1/actions /run/dbus 2>/dev/null || true
}
trap remove_test_world EXIT

# The installed tree, as `cmake --install` writes it, and a utility at the installed path that
# records who it runs as. pkexec empties the environment, so the record's path is written in.
chmod 0755 "$prefix"
cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" || fail "cmake --install failed: $(cat "$WORK/install.log")"
utility=$prefix/libexec/lumet-s4-setup/Protocol64.ex_
record=$prefix/utility.record
printf '#!/bin/sh\nid -u >"%s"\n' "$record" >"$utility"
chmod 0755 "$utility"
policy=$prefix/share/polkit-1/actions/$action.policy
grep -q "<annotate key=\"org.freedesktop.policykit.exec.path\">$utility</annotate>" "$policy" ||
  fail "the installed policy does not name the installed utility $utility"

# Only the shipped policy is known to this polkitd.
mount -t tmpfs -o mode=0755 lumet-polkit-actions /usr/share/polkit-1/actions
cp "$policy" /usr/share/polkit-1/actions/
mount -t tmpfs -o mode=0755 lumet-polkit-bus /run/dbus
dbus-daemon --system --nofork --nopidfile &
bus_pid=$!
bus_up() { [ -S /run/dbus/system_bus_socket ]; }
wait_until 10 bus_up || fail "the private system bus did not start"
/usr/lib/polkit-1/polkitd --no-debug >"$WORK/polkitd.log" 2>&1 &
polkitd_pid=$!
# Asked before polkitd holds its name, the bus would start one more of its own.
polkitd_up() {
  dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.PolicyKit1 2>/dev/null | grep -q 'boolean true'
}
wait_until 15 polkitd_up || fail "polkitd did not take its name on the bus; its log: $(cat "$WORK/polkitd.log")"
pkaction --action-id "$action" --verbose >"$WORK/action" 2>&1 || fail "polkitd does not know $action: $(cat "$WORK/action")"
grep -q "implicit active: *auth_admin$" "$WORK/action" || fail "$action does not ask for an administrator: $(cat "$WORK/action")"

useradd --no-create-home --home-dir / --shell /bin/sh --groups sudo "$user"
echo "$user:$password" | chpasswd
runtime=$prefix/runtime
install -d -m 0700 -o "$user" -g "$user" "$runtime"

# The program as the test user, with the environment a desktop would give it.
cat >"$WORK/as-user" <<SCRIPT
#!/bin/sh
exec setpriv --reuid=$user --regid=$user --init-groups env -i DISPLAY=$DISPLAY HOME=/ XDG_RUNTIME_DIR=$runtime LANG=C.UTF-8 PATH=/usr/bin:/bin "$prefix/bin/lumet-s4-setup"
SCRIPT
chmod 0755 "$WORK/as-user"
start_program "$WORK/as-user"
wait_for_main_window
dismiss_help_window
[ "$(stat -c %U "/proc/$PROGRAM_PID")" = "$user" ] || fail "the program does not run as $user"

# run_agent <locale> <password>: an agent for the program, registered before the click.
run_agent() {
  rm -f "$WORK/agent.ready"
  : >"$WORK/agent.log"
  "$here/text-agent.py" "$user" "$PROGRAM_PID" "$1" "$WORK/agent.ready" "$WORK/agent.log" "$2" &
  agent_pid=$!
  agent_ready() { [ -e "$WORK/agent.ready" ]; }
  wait_until 20 agent_ready || fail "pkttyagent did not register: $(cat "$WORK/agent.log")"
}
stop_agent() {
  kill "$agent_pid" 2>/dev/null || true
  wait "$agent_pid" 2>/dev/null || true
  agent_pid=""
}
agent_said() { grep -qF "$1" "$WORK/agent.log"; }
expect_agent_asked() {
  wait_until 15 agent_said "AUTHENTICATING FOR $action" ||
    fail "the agent was not asked for $action: $(cat "$WORK/agent.log")"
  agent_said "$1" || fail "the agent did not show \"$1\": $(cat "$WORK/agent.log")"
  note "agent: $(grep -m1 -F "AUTHENTICATING FOR" "$WORK/agent.log" | tr -d '\r') / $1"
}
press_change_protocols() {
  open_from_settings_menu p Protocol
  xdotool key Return
}
box_shown() { xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '^Change Protocols$' >/dev/null 2>&1; }

# The right password: the installed utility runs, as root. This agent speaks English.
run_agent C.UTF-8 "$password"
press_change_protocols
expect_agent_asked "Authentication is required to change the protocols of the Lumet-S4 ports"
recorded() { [ -s "$record" ]; }
wait_until 15 recorded || fail "the utility did not run after the right password: $(cat "$WORK/agent.log")"
[ "$(cat "$record")" = 0 ] || fail "the utility ran as uid $(cat "$record"), not as root"
note "right password: the agent showed the action's message and the utility ran as uid 0"
stop_agent
box_shown && fail "a message box came up although the utility ran"
xdotool key Escape

# A wrong password: pkexec ends 127 without starting the utility, and the program says so. This
# agent speaks German, and polkitd gives it the policy's German message.
rm -f "$record"
run_agent de_DE.UTF-8 "wrong-$password"
press_change_protocols
expect_agent_asked "Um die Protokolle der Anschlüsse der Lumet-S4 zu ändern, ist eine Legitimierung erforderlich"
wait_until 20 box_shown || fail "no \"Change Protocols\" message box after the wrong password: $(cat "$WORK/agent.log")"
agent_said "AUTHENTICATION FAILED" || fail "the agent did not report the failed authentication: $(cat "$WORK/agent.log")"
[ ! -e "$record" ] || fail "the utility ran after a wrong password"
note "wrong password: the utility did not run and the program showed its message box"
echo "PASS: \"Change Protocols\" through polkitd and pkexec with the shipped policy"
