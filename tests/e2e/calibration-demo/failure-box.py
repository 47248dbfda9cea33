"""An AT-SPI client that reads the calibration demonstration in the user's language: the window,
the installed-cards window's list, and the "Total A/D failure" message box, whose buttons are
Qt's own and so come from Qt's catalogue. It ticks "Every channel fails", presses Start (which
then reads Stop), reads the box and answers Cancel, after which the button reads Start again. Every step waits for its
condition with a deadline.
  failure-box.py <program's process> German|French"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))

import pyatspi  # noqa: E402

from atspi_lib import fail, find, has_state, press, program, set_program, showing, wait_for, walk, window  # noqa: E402

LANGUAGES = {
    "German": {
        "frame": "Kalibrierungsdemo",
        "cards": "Installierte Lumet-S4-Karten",
        "card line": "Lumet-S4-Karte 0 an E/A-Basisadresse 0x300",
        "fails": "Alle Kanäle fallen aus",
        "start": "Starten",
        "stop": "Anhalten",
        "box": "Totalausfall des A/D-Wandlers",
        "box text": "Die Karte ist möglicherweise nicht eingebaut",
        "box buttons": ["Wiederholen", "Abbrechen"],
    },
    "French": {
        "frame": "Démonstration d’étalonnage",
        "cards": "Cartes Lumet-S4 installées",
        "card line": "Carte Lumet-S4 0 à l’adresse de base d’E/S 0x300",
        "fails": "Tous les canaux sont en panne",
        "start": "Démarrer",
        "stop": "Arrêter",
        "box": "Panne totale du convertisseur A/N",
        "box text": "La carte n’est peut-être pas installée",
        "box buttons": ["Réessayer", "Annuler"],
    },
}

set_program(int(sys.argv[1]))
want = LANGUAGES[sys.argv[2]]


def top_level(name):
    """A shown top-level window of the program with that name, whatever its role."""
    app = program()
    return app and next((w for w in app if w is not None and w.name == name and showing(w)), None)


main = wait_for("the frame %r" % want["frame"], lambda: window("frame", want["frame"]))
cards = wait_for("the window %r" % want["cards"], lambda: top_level(want["cards"]))
lines = wait_for("the installed cards", lambda: next(
    (t.getText(0, t.characterCount) for n in walk(cards) if n.getRoleName() == "text" and (t := n.queryText())
     and t.characterCount), None))
if want["card line"] not in lines:
    fail("the installed-cards window lists %r" % lines)

box = wait_for("the box %r" % want["fails"], lambda: find(main, "check box", want["fails"]))
press(box, "toggle")
wait_for("the box to be ticked", lambda: has_state(box, pyatspi.STATE_CHECKED))
start = wait_for("the button %r" % want["start"], lambda: find(main, "push button", want["start"]))
press(start, "press")

failure = wait_for("the message box %r" % want["box"], lambda: top_level(want["box"]))
texts = [n.name for n in walk(failure) if n.getRoleName() == "label"]
if not any(want["box text"] in t for t in texts):
    fail("the message box reads %r" % texts)
buttons = [n.name.replace("&", "") for n in walk(failure) if n.getRoleName() == "push button"]
if sorted(buttons) != sorted(want["box buttons"]):
    fail("the message box's buttons read %r" % buttons)
print("message box %r: buttons %r" % (failure.name, buttons))
# While the calibration runs the button reads Stop; Cancel ends it.
wait_for("the button to read %r" % want["stop"], lambda: (start.clearCache() or True) and start.name == want["stop"])
cancel = next(n for n in walk(failure)
              if n.getRoleName() == "push button" and n.name.replace("&", "") == want["box buttons"][1])
press(cancel, "press")
wait_for("the message box to close", lambda: not top_level(want["box"]))
wait_for("the button to read %r again" % want["start"], lambda: (start.clearCache() or True)
         and start.name == want["start"])
print("PASS: %s" % sys.argv[2])
