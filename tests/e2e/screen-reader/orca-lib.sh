# The real screen reader for the end-to-end tests: Orca on its own accessibility bus, speaking
# through speech-dispatcher into a file instead of a sound card. Sourced by scripts that run on a
# virtual display inside their own D-Bus session (scripts/virtual-display.sh dbus-run-session),
# on top of the tour's helpers (tests/e2e/tour/tour-lib.sh).
#
# What a user would hear is the speech file, one line per utterance (SPOKEN); Orca's debug file
# (ORCA_DEBUG) says what it was given to speak ("SPEECH OUTPUT") and why it dropped an event.
source "$(dirname "${BASH_SOURCE[0]}")/../tour/tour-lib.sh"

SPOKEN="$WORK/spoken.txt"
ORCA_DEBUG="$WORK/orca-debug.txt"
SCREEN_READER_PIDS=()
SCREEN_READER_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# end_process <pid>: asks the process to end, and kills it if it has not within 5 s.
end_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  wait_until 5 eval '! process_running '"$1" || kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Everything in the reverse order of its start: the program first, so that it never waits on Orca
# or on a bus that has gone, then Orca, then what it speaks through and listens on.
# SCREEN_READER_RECORD=<folder> keeps the speech file, Orca's debug file and the program's
# error output there, for finding out why a line was not heard.
stop_screen_reader() {
  local i
  if [ -n "${SCREEN_READER_RECORD:-}" ]; then
    mkdir -p "$SCREEN_READER_RECORD"
    cp "$WORK"/*.txt "$WORK"/*.err "$SCREEN_READER_RECORD/" 2>/dev/null || true
  fi
  cleanup_program
  for ((i = ${#SCREEN_READER_PIDS[@]} - 1; i >= 0; i--)); do
    # Orca itself first, while the unshare process that started it is there to collect it; it is
    # killed: its handler of a polite signal is Python's, which runs only when Orca's main loop
    # next hands over, and while nothing happens on the bus that is never.
    if [ "${SCREEN_READER_PIDS[$i]}" = "${ORCA_NAMESPACE_PID:-}" ]; then kill -KILL "$(orca_pid)" 2>/dev/null || true; fi
    end_process "${SCREEN_READER_PIDS[$i]}"
  done
  SCREEN_READER_PIDS=()
}
trap stop_screen_reader EXIT

# A private home: Orca's settings and speech-dispatcher's configuration live there, so nothing of
# the user's own (or of another test) is read or changed.
make_private_home() {
  export HOME="$WORK/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$HOME/orca"
  # No sound card: whatever opens ALSA's default device writes into nothing.
  printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
  # Orca's defaults, but without key echo: the lines compared are what the program says, not
  # the names of the keys the test presses (Orca speaks those itself, whatever the program does).
  cat >"$HOME/orca/user-settings.conf" <<'EOF'
{
  "general": {"enableKeyEcho": false},
  "profiles": {"default": {"profile": ["Default", "default"], "enableKeyEcho": false}},
  "pronunciations": {},
  "keybindings": {}
}
EOF
}

# speech-dispatcher's only output module appends each utterance to SPOKEN as one line. The
# generic module hands the text to a shell in single quotes, escaping quotes in it (a line with
# quotes, $ and backquotes comes out as spoken); it chops no sentences (its only
# delimiter a character our texts never hold, chunks longer than any utterance), so one
# utterance stays one line.
write_speech_configuration() {
  local conf="$XDG_CONFIG_HOME/speech-dispatcher"
  cat >"$conf/speechd.conf" <<EOF
LogLevel 3
LogDir "$WORK/speechd-log"
AddModule "to-file" "sd_generic" "to-file.conf"
DefaultModule to-file
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "default"
EOF
  cat >"$conf/modules/to-file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >>'$SPOKEN'"
GenericMaxChunkLength 100000
GenericDelimiters "~"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
EOF
  mkdir -p "$WORK/speechd-log"
}

# Orca's process id, as this side of its PID namespace sees it: the unshare process's child.
orca_pid() { pgrep -P "$ORCA_NAMESPACE_PID" || true; }

speech_socket_ready() { [ -S "$WORK/speechd.sock" ]; }
spoken_lines() { [ -f "$SPOKEN" ] && wc -l <"$SPOKEN" || echo 0; }
orca_greeted() { [ "$(spoken_lines)" -gt 0 ]; }

# start_accessibility_bus: the accessibility bus as a desktop runs it, its status still off (no
# screen reader yet). start_screen_reader starts it when no test did before.
start_accessibility_bus() {
  make_private_home
  write_speech_configuration
  : >"$SPOKEN"
  # Settings in memory: no dconf service on the session bus, nothing written anywhere. What
  # programs read to decide on accessibility is the bus's status, set as a desktop sets it.
  export GSETTINGS_BACKEND=memory
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  ACCESSIBILITY_BUS_PID=$!
  SCREEN_READER_PIDS+=("$ACCESSIBILITY_BUS_PID")
  wait_until 10 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null || fail "the accessibility bus did not come up"
}

# start_screen_reader [--no-debug-file]: the accessibility bus's status switched on as a desktop
# switches it on for a screen reader, speech-dispatcher, then Orca; returns once Orca has spoken
# its greeting. Without its debug file Orca runs as a user runs it (a measurement wants that:
# Orca writes every event it gets into the file).
start_screen_reader() {
  local debug=(--debug-file "$ORCA_DEBUG") started property
  started=$(date +%s%N)
  [ "${1:-}" != --no-debug-file ] || debug=()
  [ -n "${ACCESSIBILITY_BUS_PID:-}" ] || start_accessibility_bus
  for property in IsEnabled ScreenReaderEnabled; do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" '<true>' >/dev/null ||
      fail "the accessibility bus's $property could not be set"
  done
  export SPEECHD_ADDRESS="unix_socket:$WORK/speechd.sock"
  speech-dispatcher --run-single --timeout 0 --communication-method unix_socket --socket-path "$WORK/speechd.sock" >"$WORK/speechd.out" 2>&1 &
  SCREEN_READER_PIDS+=($!)
  wait_until 10 speech_socket_ready || fail "speech-dispatcher opened no socket; $(cat "$WORK/speechd.out")"
  # Orca will not start while any other process of this user is named "orca", anywhere on the
  # machine, and its --replace kills them all: another test's, another user session's. In a PID
  # namespace of its own it sees only itself. Ending the namespace's first process, Orca, ends
  # the namespace; --kill-child does that when the unshare process is ended.
  unshare --pid --fork --mount-proc --kill-child \
    orca --user-prefs "$HOME/orca" "${debug[@]}" >"$WORK/orca.out" 2>&1 &
  ORCA_NAMESPACE_PID=$!
  SCREEN_READER_PIDS+=("$ORCA_NAMESPACE_PID")
  wait_until 30 orca_greeted || fail "Orca said nothing within 30 s; its output: $(tail -n 20 "$WORK/orca.out")"
  note "the screen reader spoke $((($(date +%s%N) - started) / 1000000)) ms after it was switched on"
}

# A step: the keys a user presses and what they must hear before the next step.
#   press_keys <key>...   then   hear <what the step is> <pattern>...
# (patterns as heard.py takes them). hear waits until every expected line has been spoken and
# speech has then been quiet for 0.6 s, so that a line spoken twice, or late, counts in its own
# step and not in the next one.
STEP_START=0
begin_step() { STEP_START=$(spoken_lines); }

press_keys() {
  begin_step
  xdotool key --clearmodifiers "$@"
}

# press_alt_with <key>: Alt held, then the key, as a person presses them, with Alt down a moment
# first. Qt's bridge hands each key on to the program only once the screen reader has answered for
# it, or after 100 ms without an answer, but Alt with a menu's key opens the menu at once: an Alt
# press handed on after that closes the menu again. A chord typed at machine speed loses that race
# whenever Orca answers late; a person's does not.
press_alt_with() {
  xdotool keydown alt
  sleep 0.3
  xdotool key "$1"
  xdotool keyup alt
}

# press_menu_keys <menu key> <entry key>: once the main window has the keyboard, Alt with the
# menu's key, then the entry's key once the menu is open. A window that has just closed hands the
# focus back through the window manager, and a key sent before that arrives goes nowhere; sent at
# once, the entry's key can reach the window before the menu has taken the keyboard, and is lost.
press_menu_keys() {
  main_window_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$MAIN_WINDOW" ]; }
  wait_until 5 main_window_focused || fail "the main window did not get the keyboard back: $(focus_report)"
  begin_step
  press_alt_with "$1"
  wait_until 5 menu_open || fail "Alt+$1 opened no menu"
  xdotool key --clearmodifiers "$2"
}

heard() { /usr/bin/python3 "$SCREEN_READER_DIR/heard.py" "$SPOKEN" "$STEP_START" "$@"; }

speech_quiet() {
  local now count
  now=$(date +%s%N)
  count=$(spoken_lines)
  if [ "$count" != "$QUIET_COUNT" ]; then
    QUIET_COUNT=$count QUIET_SINCE=$now
    return 1
  fi
  [ $((now - QUIET_SINCE)) -ge 600000000 ]
}

# SCREEN_READER_KEEP_GOING=1 goes on after a step heard wrong (to see every such step in one
# run); the test still fails, at heard_all.
STEPS_WRONG=0
step_wrong() {
  [ -n "${SCREEN_READER_KEEP_GOING:-}" ] || fail "$1"
  echo "WRONG: $1" >&2
  STEPS_WRONG=$((STEPS_WRONG + 1))
}

hear() {
  local what=$1
  shift
  if ! wait_until 10 heard present "$@"; then
    heard exactly "$@" || true
    step_wrong "$what: not heard within 10 s"
    return 0
  fi
  QUIET_COUNT=-1
  wait_until 10 speech_quiet || fail "$what: the screen reader kept speaking for 10 s"
  if heard exactly "$@"; then note "$what: heard"; else step_wrong "$what: not heard as the user must hear it"; fi
}

heard_all() { [ "$STEPS_WRONG" -eq 0 ] || fail "$STEPS_WRONG steps were not heard as the user must hear them"; }
