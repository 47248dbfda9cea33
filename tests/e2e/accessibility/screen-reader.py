"""An AT-SPI client that reads and drives the program as a screen reader would: finds the
Termination circle as a button of the main frame, presses it through its action, toggles a box
of the popup through its Toggle action and then with a real key press and reads the DIP switch's
positions after each, then opens the Help window and reads its heading and text. Every step waits for its condition with a deadline."""
import subprocess
import sys

import pyatspi

from atspi_lib import fail, find, program_of, wait_for, walk

PROGRAM_PID = int(sys.argv[1])


def program():
    return program_of(PROGRAM_PID)


def window(role, name):
    app = program()
    if app is None:
        return None
    for top in app:
        if top is not None and top.getRoleName() == role and top.name == name:
            return top
    return None


def has_state(node, state):
    """The state as the program has it now: the client's cache follows the program's events, and
    a state that changed before this client first saw the object would be stale there."""
    node.clearCache()
    return node.getState().contains(state)


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def press(node, action_name):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if action_name not in names:
        fail("%s offers the actions %s, not %s" % (node.name, names, action_name))
    action.doAction(names.index(action_name))


main = wait_for('the frame "Setup"', lambda: window("frame", "Setup"))
# The program's start ends with the Help window, shown by a timer tick a moment after the main
# window and given the focus; a user acts once it is there. Acting sooner, the popup would be
# opened and brought forward first and the Help window would then take the focus from it.
start_help = wait_for("the Help window at start", lambda: (w := window("dialog", "Instructions for Settings utility"))
                      and has_state(w, pyatspi.STATE_ACTIVE) and w)
wait_for('the focus on "Start"', lambda: (b := find(start_help, "push button", "Start"))
         and has_state(b, pyatspi.STATE_FOCUSED))
heading = wait_for("the header line", lambda: next((n for n in walk(main) if n.getRoleName() == "heading"), None))
print("header line: %r" % heading.name)
# A toggle button, which Qt's bridge shows as a check box: its state is spoken as the menu item's.
circle = wait_for('the button "Termination"', lambda: next(
    (n for n in walk(main) if n.name == "Termination" and n.getRoleName() == "check box"), None))
if "terminated at the receiving end" not in circle.description:
    fail("the circle's description is %r" % circle.description)
extents = circle.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
if extents.width <= 0 or extents.height <= 0:
    fail("the circle has no place on the screen: %s" % (extents,))
press(circle, "press")

popup = wait_for('the dialog "Termination"', lambda: (w := window("dialog", "Termination")) and showing(w) and w)
wait_for("the circle to be pressed", lambda: has_state(circle, pyatspi.STATE_PRESSED)
         and has_state(circle, pyatspi.STATE_CHECKED))
switches = wait_for("the DIP switch", lambda: next(
    (n for n in walk(popup) if n.getRoleName() == "image" and n.name.startswith("Termination switches")), None))
if switches.name != "Termination switches: 1 on, 2 on, 3 on, 4 on":
    fail("the DIP switch reads %r before the change" % switches.name)
find_box = lambda: find(popup, "check box", "On Port A")
box = wait_for('the box "On Port A"', find_box)
# The screen reader's Toggle, then a real key press: the switch picture follows either way.
press(box, "toggle")
wait_for("the box to be cleared", lambda: not has_state(box, pyatspi.STATE_CHECKED))
wait_for("the DIP switch to follow the Toggle action",
         lambda: switches.name == "Termination switches: 1 off, 2 on, 3 on, 4 on")
print("DIP switch after the Toggle action: %r" % switches.name)
# The Help window that came up at start may hold the focus: the window manager does not hand it
# to a window that an action, not a click or key, opened. The user brings the popup forward.
subprocess.run(["xdotool", "search", "--sync", "--name", "^Termination$", "windowactivate", "--sync"], check=True,
               timeout=20)
wait_for('the focus on "On Port A"', lambda: has_state(box, pyatspi.STATE_FOCUSED))
subprocess.run(["xdotool", "key", "space"], check=True)
wait_for("the box to be checked again", lambda: has_state(box, pyatspi.STATE_CHECKED))
wait_for("the DIP switch to follow the key press",
         lambda: switches.name == "Termination switches: 1 on, 2 on, 3 on, 4 on")
print("DIP switch after the key press: %r" % switches.name)
for label in ("TERM",):
    if not find(popup, "label", label):
        fail("no label %r in the popup" % label)
if not find(popup, "panel", "Enable Termination") and not find(popup, "grouping", "Enable Termination"):
    fail("no grouping named \"Enable Termination\" in the popup")

# The Help window, through the main window's menu. The one from the start is closed first, as a
# user would close it (Alt+F4 through the window manager), so that only the menu can bring it up.
start_help = wait_for("the Help window from the start", lambda: window("dialog", "Instructions for Settings utility"))
subprocess.run(["xdotool", "search", "--sync", "--name", "^Instructions for Settings utility$", "windowactivate",
                "--sync", "key", "alt+F4"], check=True, timeout=20)
wait_for("the Help window to close", lambda: not showing(start_help))
menu_item = wait_for('the menu item "How to use this program"', lambda: next(
    (n for n in walk(main) if n.getRoleName() == "menu item" and n.name.replace("&", "") == "How to use this program"),
    None))
press(menu_item, menu_item.queryAction().getName(0).lower())
help_window = wait_for("the Help window", lambda: (w := window("dialog", "Instructions for Settings utility"))
                       and showing(w) and w)
wait_for("the Help window's heading", lambda: find(help_window, "heading", "How to use this program"))
text_view = wait_for("the Help text", lambda: next((n for n in walk(help_window) if n.getRoleName() == "text"), None))
text = text_view.queryText()
content = text.getText(0, text.characterCount)
if "circle" not in content.lower():
    fail("the Help text reads %r" % content[:200])
print("Help text: %d characters" % len(content))
print("PASS")
