#!/usr/bin/env bash
# In a GNOME or KDE Plasma Wayland session, where an X server (Xwayland) is at hand, the
# program, given no platform, runs as an X client, so that its windows go where it puts them:
# the main window comes up maximised, the Help window greets the user, Enter opens the tour's
# first popup beside its circle, and a click on the main window leaves that popup open above it.
# The popups belong to the main window (WM_TRANSIENT_FOR); "Next" and "Done" walk and end the
# tour with the real pointer, and File > Exit ends the program with status 0.
# Runs inside scripts/wayland-session.sh, with mutter or (--kwin) kwin_wayland and Xwayland:
#   xwayland.sh <program>
set -euo pipefail
source "$(dirname "$0")/../tour/tour-lib.sh"

[ "${XDG_SESSION_TYPE:-}" = wayland ] && [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ] ||
  fail "not in a Wayland session with Xwayland (XDG_SESSION_TYPE=${XDG_SESSION_TYPE:-}, WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-}, DISPLAY=${DISPLAY:-}); run under scripts/wayland-session.sh"
# The platform is the program's own choice here, as for a user who set none.
unset QT_QPA_PLATFORM

# The Qt platform plugin that the program loaded, for a report.
platform_plugin() {
  grep -o 'platforms/libq[a-z-]*\.so' "/proc/$PROGRAM_PID/maps" 2>/dev/null | sort -u | sed 's|platforms/||' | paste -sd ' '
}

start_program "$1"
if ! wait_until 15 find_main_window; then
  if program_running; then
    fail "no X window captioned \"Setup\" appeared within 15 s, yet the program runs, with the platform plugin $(platform_plugin): it does not use the X server at hand"
  fi
  fail "no X window captioned \"Setup\" appeared; the program ended"
fi
wait_for_maximised_frame
wait_for_help_window
note "main window maximised, Help window up, platform plugin $(platform_plugin)"
check_transient_for_main "$HELP_WINDOW" "the Help window"

wait_until 5 help_focused || fail "the Help window did not get the keyboard focus: $(focus_report)"
xdotool key Return
wait_until 5 no_window_named "$HELP_TITLE" || fail "Enter did not hide the Help window"
wait_for_popup Termination
termination=$POPUP
popup_place_beside_photograph "${TERM_POPUP_AT[@]}"
read_frame_geometry "$termination" || fail "the popup's frame could not be read"
note "popup frame ${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}, its place ($PLACE_X,$PLACE_Y)"
check_popup_place "the \"Termination\" popup" "$PLACE_X" "$PLACE_Y"
check_transient_for_main "$termination" "the \"Termination\" popup"

# A click on an empty part of the main window's client area, left of the photograph near the
# bottom, makes the main window active; the pinned popup stays, above it.
read_inner_geometry "$MAIN_WINDOW"
xdotool mousemove $((INNER_X + 40)) $((INNER_Y + INNER_H - 40)) click 1
main_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$MAIN_WINDOW" ]; }
wait_until 5 main_active || fail "the click did not make the main window active: $(focus_report)"
# The popup must not go away a moment later either.
for _ in $(seq 20); do
  find_popup Termination && [ "$POPUP" = "$termination" ] || fail "the pinned popup closed when the main window was clicked"
  sleep 0.05
done
# The window manager's stacking order, bottom to top.
stacking=()
for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr ',' ' '); do stacking+=($((w))); done
stacked_at() {
  local i
  for i in "${!stacking[@]}"; do [ "${stacking[$i]}" != "$1" ] || echo "$i"; done
}
main_at=$(stacked_at "$MAIN_WINDOW") popup_at=$(stacked_at "$termination")
[ -n "$main_at" ] && [ -n "$popup_at" ] && [ "$popup_at" -gt "$main_at" ] ||
  check_failed "the popup is not stacked above the main window after the click: _NET_CLIENT_LIST_STACKING (bottom to top) $(printf '0x%x ' "${stacking[@]}"), main window $(printf 0x%x "$MAIN_WINDOW"), popup $(printf 0x%x "$termination")"
note "after a click on the main window the popup stays above it"

read_inner_geometry "$termination"
click_in_popup 104 166 # "Next"
wait_for_popup_gone Termination
wait_for_popup Protocol
protocol=$POPUP
read_frame_geometry "$protocol" || fail "the \"Protocol\" popup's frame could not be read"
check_popup_place "the \"Protocol\" popup" $((PLACE_X - TERM_POPUP_AT[0] + PROTOCOL_POPUP_AT[0])) $((PLACE_Y - TERM_POPUP_AT[1] + PROTOCOL_POPUP_AT[1]))
check_transient_for_main "$protocol" "the \"Protocol\" popup"
read_inner_geometry "$protocol"
click_in_popup 174 118 # "Done"
wait_for_popup_gone Protocol
popup_hidden Termination || fail "the \"Termination\" popup came back after \"Done\""
note "\"Next\" opened the \"Protocol\" popup, \"Done\" closed it"

# File > Exit from the keyboard.
wait_for_focus
xdotool key alt+f
wait_until 5 find_open_menu || fail "Alt+F opened no menu; $(focus_report)"
xdotool key e
wait_for_exit 5
[ "$EXIT_STATUS" -eq 0 ] || fail "File > Exit ended the program with status $EXIT_STATUS, expected 0"

finish_checks
echo "PASS: in a Wayland session the program ran on Xwayland, its popups beside their circles and above the main window, and exited with status 0"
