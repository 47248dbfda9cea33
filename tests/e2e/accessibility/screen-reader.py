"""An AT-SPI client that reads and drives the program as a screen reader would: finds the
Termination circle as a button of the main frame, presses it through its action, toggles a box
of the popup through its Toggle action and then with a real key press and reads the DIP switch's
positions after each, then opens the Help window and reads its heading and text, reads the
shortcuts of the menu items F1 and Ctrl+Q pick, and opens Help > About and reads it. Every step
waits for its condition with a deadline."""
import subprocess
import sys

import pyatspi

from atspi_lib import fail, find, has_state, press, set_program, showing, wait_for, walk, window

set_program(int(sys.argv[1]))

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


def menu_item_named(caption):
    return wait_for('the menu item "%s"' % caption, lambda: next(
        (n for n in walk(main) if n.getRoleName() == "menu item" and n.name.replace("&", "") == caption), None))


# A screen reader announces a menu item's shortcut with it.
for caption, shortcut in (("How to use this program", "F1"), ("Exit", "Ctrl+Q")):
    item = menu_item_named(caption)
    bindings = [item.queryAction().getKeyBinding(i) for i in range(item.queryAction().nActions)]
    if not any(shortcut in binding for binding in bindings):
        fail("the menu item %r offers the key bindings %r, not %s" % (caption, bindings, shortcut))
    print("%s: key bindings %r" % (caption, bindings))

# Help > About through the item's action. The box is modal: the program answers the action's
# call once the box closes, so the call waits in a process of its own while this one reads.
menu_item_named("About")
activation = subprocess.Popen([sys.executable, "-c", """
import sys, pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == int(sys.argv[1]):
        for node in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "menu item" and n.name.replace("&", "") == "About"):
            node.queryAction().doAction(0)
""", sys.argv[1]])
about = wait_for("the About box", lambda: (w := window("alert", "About Lumet-S4 Setup") or
                                                window("dialog", "About Lumet-S4 Setup")) and showing(w) and w)
about_text = wait_for("the About box's text", lambda: " ".join(
    n.name for n in walk(about) if n.getRoleName() == "label" and "Lumet-S4 Setup " in n.name))
for expected in ("Quorlan Lumet-S4 Series Settings Program", "Copyright ", "No licence has been granted"):
    if expected not in about_text:
        fail("the About box reads %r, without %r" % (about_text, expected))
ok = find(about, "push button", "OK")
if not ok:
    fail("the About box has no button \"OK\"")
print("About box: %r" % about_text)
press(ok, "press")
wait_for("the About box to close", lambda: not showing(about))
if activation.wait(timeout=20) != 0:
    fail("the About item's action failed")
print("PASS")
