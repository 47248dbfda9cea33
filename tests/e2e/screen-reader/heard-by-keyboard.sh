#!/usr/bin/env bash
# What a blind user hears: the program run under Orca, driven by the keyboard alone, and after
# each key what Orca spoke compared with what the user must hear there: the Help window read
# line by line, the tour from Start (the termination popup's explanation, the DIP switch after
# each box toggled, Next and Done), a circle pinned and let go, Technical Support read line by
# line; then the installed-cards window of the calibration demo.
#   heard-by-keyboard.sh <program> <calibration demo launcher>
# Runs on a virtual display inside its own D-Bus session.
set -euo pipefail
source "$(dirname "$0")/orca-lib.sh"

TERM_EXPLANATION_START='a transmission line should be terminated at the receiving end in its characteristic impedance'
TERM_EXPLANATION_END='for rs-422 operation, this is specifically on the receive side$'
PROTOCOL_EXPLANATION_START='most cards in this series can change between multiple protocols'
PROTOCOL_EXPLANATION_END='click change protocols to change the protocols for its ports$'
# The circle as the main window shows it, and its pinned state in a toggle button's words or a
# check box's.
TERM_CIRCLE='^termination (push button|toggle button|check box)'
CIRCLE_PINNED="$TERM_CIRCLE (pressed|checked)\$"
CIRCLE_LET_GO="$TERM_CIRCLE (not pressed|not checked)\$"
# A popup's caption and role, which Orca may follow with the popup's description in one breath.
popup_opened() { echo "^$1 dialog( |\$)"; }
# What must never be heard while the user works in a popup: the main window taking the focus.
FOCUS_THEFT=("!setup frame" "!$TERM_CIRCLE")

prepare_program_folder "$1"
start_screen_reader

begin_step
start_program "$PROGRAM" 2>"$WORK/program.err"
hear "the Help window greets the user" '^instructions for settings utility dialog$' '^start push button$'
wait_for_help_window
wait_for_main_window

# Its text, named after the window, read a line at a time.
press_keys Tab
hear "Tab onto the Help text" '^instructions for settings utility read only text$' '^quorlan lumet-s4 series settings$'
help_lines=('^program$' '^blank$' '^this program will help you configure the option jumpers$')
for line in "${help_lines[@]}"; do
  press_keys Down
  hear "Down in the Help text" "$line"
done

press_keys shift+Tab
hear "back to Start" '^start push button$'
press_keys space
hear "Start: the tour's first popup, its explanation and its first box" \
  "$(popup_opened termination)" "$TERM_EXPLANATION_START" "$TERM_EXPLANATION_END" '^on port a check box checked$' \
  '!done push button' "${FOCUS_THEFT[@]}"

# The DIP switch's new positions right after each toggle, in the words of its name, in the same
# breath as the box's new state or on their own: every port terminated at first, so switch 1
# goes off with port A and on again.
press_keys space
hear "Space on \"On Port A\"" '^not checked( |$)' 'termination switches: 1 off, 2 on, 3 on, 4 on$' "${FOCUS_THEFT[@]}"
press_keys space
hear "Space again" '^checked( |$)' 'termination switches: 1 on, 2 on, 3 on, 4 on$' "${FOCUS_THEFT[@]}"

# One key at a time, as a user who listens: Orca skips a focus that has already moved on.
for control in 'on port b check box checked' 'on port c check box checked' 'on port d check box checked' \
  'previous push button' 'next push button'; do
  press_keys Tab
  hear "Tab through the popup" "^$control\$" '!termination switches'
done
press_keys Return
hear "Next: the protocol popup" "$(popup_opened protocol)" "$PROTOCOL_EXPLANATION_START" "$PROTOCOL_EXPLANATION_END" \
  '^change protocols push button$' '!termination dialog' "${FOCUS_THEFT[@]}"
press_keys Escape
hear "Done: back on the main window" '^setup frame$' '!dialog'

# Pinned from the menu, the popup opens at its first control whatever was used last in it, and
# the circle says it is pressed; once the popup is let go, that it is not.
press_menu_keys s t
hear "Settings > Termination" "$(popup_opened termination)" "$TERM_EXPLANATION_START" '^on port a check box checked$' \
  '!next push button'
wait_for_popup Termination
press_keys alt+Tab
hear "the main window with the popup pinned" "$CIRCLE_PINNED" "!$CIRCLE_LET_GO"
press_keys alt+Tab
hear "back in the pinned popup" "$(popup_opened termination)" '^on port a check box checked$'
press_keys Escape
hear "Done: the circle let go" "$CIRCLE_LET_GO"

press_menu_keys h t
hear "Help > Technical Support" '^technical support dialog$' '^close push button$'
press_keys Tab
hear "Tab onto the support text" '^technical support read only text$' \
  '^there are several ways to get technical support\. first and$'
tech_lines=('^fastest is to skim the relevant sections of the manual$' '^however, some questions require personal assistance,?$')
for line in "${tech_lines[@]}"; do
  press_keys Down
  hear "Down in the support text" "$line"
done
press_keys Escape
hear "Technical Support closed" '^setup frame$'

! grep -F "no ValueInterface" "$WORK/program.err" || fail "the program's accessibility warned, as above"
press_menu_keys f e # "&Exit"
wait_for_exit 10

# The calibration demo has a driver that reports two cards: its installed-cards window comes up
# once the Help window that greets the user goes.
begin_step
start_program "$2" 2>"$WORK/demo.err"
hear "the demo's Help window" '^instructions for settings utility dialog$'
press_keys Escape
hear "the installed-cards window" '^lumet-s4 cards installed dialog$' '^close push button$'
press_keys Tab
hear "Tab onto the list of cards" '^lumet-s4 cards installed read only text$' '^lumet-s4 card 0 at i/o base 0x[0-9a-f]+$'
press_keys Down
hear "Down in the list of cards" '^lumet-s4 card 1 at i/o base 0x[0-9a-f]+$'
heard_all
echo "PASS: the program heard through Orca as a user must hear it"
