# Checks on a virtual display and the processes behind it. Sourced by virtual-display.sh and
# wayland-session.sh, which wait for their servers with them, and by the end-to-end tests.

# process_running <pid>: the process exists and has not ended. An ended child stays in the
# process table as a zombie until it is waited for, and kill -0 still reaches a zombie.
process_running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  [ "$(awk '{print $1}' <<<"${stat##*)}")" != Z ]
}

# await <pid> <seconds> <condition...>: polls the condition until it holds; false as soon as the
# process ends or when the time is up.
await() {
  local pid=$1 deadline=$(($(date +%s) + $2))
  shift 2
  until "$@"; do
    process_running "$pid" && [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The window the window manager announced itself with on the root window; empty when none did.
window_manager_check_window() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/{print $NF}'
}

# The window manager has announced itself and its check window still exists.
window_manager_ready() {
  local check
  check=$(window_manager_check_window)
  [ -n "$check" ] && xwininfo -id "$check" >/dev/null 2>&1
}
