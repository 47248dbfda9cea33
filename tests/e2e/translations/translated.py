"""An AT-SPI client that reads the program in the user's language as a screen reader would: the
main window, its header line and menu bar, the Help window that comes up at start with its
heading, button and text, a circle and the popup that pressing it opens (its group, boxes, DIP
switch and buttons), then the Technical Support window opened from the keyboard through the
Help menu's mnemonics (real key presses). Every step waits for its condition with a deadline.
  translated.py <program's process> German|French|English"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))

import pyatspi  # noqa: E402

from atspi_lib import fail, find, has_state, press, set_program, showing, wait_for, walk, window  # noqa: E402

LANGUAGES = {
    "German": {
        "frame": "Einrichtung",
        "header": "Einstellungsprogramm für die Lumet-S4-Serie",
        "menu bar": ["Datei", "Einstellungen", "Hilfe"],
        "help": "Anleitung zum Einstellungsprogramm",
        "heading": "So verwenden Sie dieses Programm",
        "start": "Starten",
        "help words": ["Gelbe Kreise", "erklären", "Blaue Kreise"],
        "circle": "Terminierung",
        "circle description": "Eine Übertragungsleitung sollte am empfangenden Ende",
        "group": "Terminierung einschalten",
        "box": "An Port A",
        "switches": "Schalter für Terminierung: 1 ein, 2 ein, 3 ein, 4 ein",
        "popup buttons": ["Zurück", "Weiter", "Fertig"],
        "help menu key": "alt+h",
        "support key": "t",
        "support": "Technischer Support",
        "support words": ["technischer Unterstützung", "pazifischer Zeit"],
        "close": "Schließen",
    },
    "French": {
        "frame": "Configuration",
        "header": "Programme de configuration de la série Lumet-S4",
        "menu bar": ["Fichier", "Paramètres", "Aide"],
        "help": "Instructions du programme de configuration",
        "heading": "Utilisation de ce programme",
        "start": "Commencer",
        "help words": ["Les cercles jaunes", "réglages", "Les cercles bleus"],
        "circle": "Terminaison",
        "circle description": "Une ligne de transmission doit être terminée",
        "group": "Activer la terminaison",
        "box": "Sur le port A",
        "switches": "Interrupteurs (Terminaison)\u00a0: 1 activé, 2 activé, 3 activé, 4 activé",
        "popup buttons": ["Précédent", "Suivant", "Terminé"],
        "help menu key": "alt+a",
        "support key": "a",
        "support": "Assistance technique",
        "support words": ["assistance technique", "heure du Pacifique"],
        "close": "Fermer",
    },
    "English": {
        "frame": "Setup",
        "header": "Lumet-S4 Series Settings Program",
        "menu bar": ["File", "Settings", "Help"],
        "help": "Instructions for Settings utility",
        "heading": "How to use this program",
        "start": "Start",
        "help words": ["Yellow circles", "jumpers", "Blue circles"],
        "circle": "Termination",
        "circle description": "A transmission line should be terminated at the receiving end",
        "group": "Enable Termination",
        "box": "On Port A",
        "switches": "Termination switches: 1 on, 2 on, 3 on, 4 on",
        "popup buttons": ["Previous", "Next", "Done"],
        "help menu key": "alt+h",
        "support key": "t",
        "support": "Technical Support",
        "support words": ["technical support", "Pacific Time"],
        "close": "Close",
    },
}

set_program(int(sys.argv[1]))
want = LANGUAGES[sys.argv[2]]


def text_of(root):
    view = wait_for("a text in %r" % root.name, lambda: next((n for n in walk(root) if n.getRoleName() == "text"), None))
    text = view.queryText()
    return text.getText(0, text.characterCount)


def expect_words(where, content, words):
    missing = [w for w in words if w not in content]
    if missing:
        fail("%s lacks %s: %r" % (where, missing, content[:300]))


def activate(title):
    subprocess.run(["xdotool", "search", "--sync", "--name", "^%s$" % title, "windowactivate", "--sync"], check=True,
                   timeout=20)


main = wait_for("the frame %r" % want["frame"], lambda: window("frame", want["frame"]))
heading = wait_for("the header line", lambda: next((n for n in walk(main) if n.getRoleName() == "heading"), None))
if heading.name != want["header"]:
    fail("the header line reads %r" % heading.name)
bar = wait_for("the menu bar", lambda: next((n for n in walk(main) if n.getRoleName() == "menu bar"), None))
entries = [entry.name.replace("&", "") for entry in bar]
if entries != want["menu bar"]:
    fail("the menu bar reads %r" % entries)

# The Help window comes up by itself at start, with the focus on its button.
help_window = wait_for("the Help window %r" % want["help"], lambda: (w := window("dialog", want["help"]))
                       and has_state(w, pyatspi.STATE_ACTIVE) and w)
wait_for("the focus on %r" % want["start"], lambda: (b := find(help_window, "push button", want["start"]))
         and has_state(b, pyatspi.STATE_FOCUSED))
wait_for("the Help window's heading %r" % want["heading"], lambda: find(help_window, "heading", want["heading"]))
expect_words("the Help text", text_of(help_window), want["help words"])

circle = wait_for("the circle %r" % want["circle"], lambda: next(
    (n for n in walk(main) if n.name == want["circle"] and n.getRoleName() in ("check box", "toggle button")), None))
if not circle.description.startswith(want["circle description"]):
    fail("the circle's description is %r" % circle.description)
press(circle, "press")
popup = wait_for("the popup %r" % want["circle"], lambda: (w := window("dialog", want["circle"])) and showing(w) and w)
wait_for("the box %r" % want["box"], lambda: find(popup, "check box", want["box"]))
if not find(popup, "panel", want["group"]) and not find(popup, "grouping", want["group"]):
    fail("no group %r in the popup" % want["group"])
switches = wait_for("the DIP switch", lambda: next((n for n in walk(popup) if n.getRoleName() == "image"), None))
if switches.name != want["switches"]:
    fail("the DIP switch reads %r" % switches.name)
buttons = [n.name for n in walk(popup) if n.getRoleName() == "push button"]
if buttons != want["popup buttons"]:
    fail("the popup's buttons read %r" % buttons)
print("popup %r: %r, buttons %r" % (popup.name, switches.name, buttons))

# The Technical Support window from the keyboard: the Help menu and its entry by their mnemonics.
activate(want["help"])
subprocess.run(["xdotool", "key", "alt+F4"], check=True)
wait_for("the Help window to close", lambda: not showing(help_window))
activate(want["frame"])
wait_for("the main window to be active", lambda: has_state(main, pyatspi.STATE_ACTIVE))
subprocess.run(["xdotool", "key", want["help menu key"]], check=True)
wait_for("the Help menu to open", lambda: next(
    (n for n in walk(main) if n.getRoleName() == "menu item" and n.name.replace("&", "") == want["support"]
     and showing(n)), None))
subprocess.run(["xdotool", "key", want["support key"]], check=True)
support = wait_for("the window %r" % want["support"], lambda: (w := window("dialog", want["support"])) and showing(w)
                   and w)
expect_words("the Technical Support text", text_of(support), want["support words"])
if not find(support, "push button", want["close"]):
    fail("the Technical Support window has no button %r" % want["close"])
print("PASS: %s" % sys.argv[2])
