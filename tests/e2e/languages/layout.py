"""An AT-SPI client that reads the layout of the running program as a user meets it: the Help
window it opens at start, then every circle's popup, pressed through the circle's action, and the
main window; for each window every showing control with its role, name and place on the screen.

  layout.py <program pid> fit <text-fit-probe>   every text's width fits its control
  layout.py <program pid> rects <file>           writes the controls' and windows' rectangles
  layout.py - compare <left-to-right> <right-to-left>   the second run overlaps nothing the first
                                                        does not, and its circles have not moved

The widths are the toolkit's own measures (text-fit-probe, run on this display, so with the
program's style and fonts) of each accessible name in a control of the size AT-SPI reports.
Every step waits for its condition with a deadline."""
import json
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from atspi_lib import fail, has_state, program, set_program, wait_for, walk_paths  # noqa: E402

set_program(int(sys.argv[1]) if sys.argv[1] != "-" else None)
# Controls whose text is drawn inside their own rectangle; a circle is a painted button with no
# text, the menus are sized by Qt for their items.
TEXT_ROLES = {"check box", "push button", "label", "heading", "grouping", "panel", "status bar"}
# The headings set fonts of their own: the main window's header line and the Help window's.
# A circle toggles its popup's pin: Qt's bridge has no toggle button and shows it as a check box.
CIRCLE_ROLES = {"check box", "toggle button"}
HEADING_FONTS = {"frame": "Tahoma,18,bold", "dialog": "Verdana,12,bold"}


def windows(role):
    app = program()
    return [w for w in app if w is not None and w.getRoleName() == role and has_state(w, pyatspi.STATE_SHOWING)]


def rect(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [e.x, e.y, e.width, e.height]


def circles(main):
    """The circles: the main window's toggle buttons (a check box to Qt's bridge) that describe a
    setting (painted, no text)."""
    return [n for n, _ in walk_paths(main) if n.getRoleName() in CIRCLE_ROLES and n.description]


def open_everything():
    main = wait_for("the main window", lambda: next(iter(windows("frame")), None))
    help_window = wait_for("the Help window at start", lambda: next(
        (w for w in windows("dialog") if any(n.getRoleName() == "heading" for n, _ in walk_paths(w))), None))
    wait_for("the Help window's controls", lambda: any(n.getRoleName() == "push button" for n, _ in walk_paths(help_window)))
    found = wait_for("the circles", lambda: circles(main))
    for circle in found:
        action = circle.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        action.doAction(names.index("press"))
    wait_for("a popup for each circle", lambda: len(windows("dialog")) >= 1 + len(found))
    for popup in windows("dialog"):
        wait_for("the popup's buttons", lambda: sum(n.getRoleName() == "push button" for n, _ in walk_paths(popup)) >= 1)
    return main, found


def controls():
    """Every showing node of every window: (window role, window index, path, role, name, rect)."""
    out = []
    for role in ("frame", "dialog"):
        for index, top in enumerate(windows(role)):
            for node, path in walk_paths(top):
                if not has_state(node, pyatspi.STATE_SHOWING):
                    continue
                out.append({"window": "%s %d" % (role, index), "path": list(path), "role": node.getRoleName(),
                            "name": node.name, "rect": rect(node), "description": bool(node.description)})
    return out


def check_fit(probe_path):
    open_everything()
    measured = [c for c in controls() if c["role"] in TEXT_ROLES and c["name"] and c["path"]
                and not (c["window"].startswith("frame") and c["role"] in CIRCLE_ROLES)]
    if not measured:
        fail("no texts found to measure")
    lines = []
    for c in measured:
        font = HEADING_FONTS[c["window"].split()[0]] if c["role"] == "heading" else ""
        lines.append("\t".join([c["role"], str(c["rect"][2]), str(c["rect"][3]), font, c["name"].replace("\n", " ")]))
    answer = subprocess.run([probe_path], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True,
                            timeout=60)
    shortfalls = [int(v) for v in answer.stdout.split()]
    cut = ["%s %r in %s lacks %d px (%d px wide)" % (c["role"], c["name"], c["window"], s, c["rect"][2])
           for c, s in zip(measured, shortfalls) if s > 0]
    untranslated = [c["name"] for c in measured if "[" not in c["name"]]
    for c, s in zip(measured, shortfalls):
        print("  %-12s %4d px  %s" % (c["role"], c["rect"][2], c["name"]))
    if untranslated:
        fail("texts not in the pseudo-locale (escaped translation): %r" % untranslated)
    if cut:
        fail("cut texts:\n  " + "\n  ".join(cut))
    print("PASS: %d texts measured, none cut" % len(measured))


def write_rects(path):
    main, found = open_everything()
    record = {"controls": controls(), "circles": [rect(c) for c in found]}
    with open(path, "w") as out:
        json.dump(record, out)
    print("wrote %d rectangles" % len(record["controls"]))


def intersect(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def overlaps(record):
    """Pairs that share pixels: siblings in a window's tree, and windows with the circles."""
    found = set()
    by_parent = {}
    for c in record["controls"]:
        if c["path"] and c["rect"][2] > 0 and c["rect"][3] > 0:
            by_parent.setdefault((c["window"], tuple(c["path"][:-1])), []).append(c)
    for (window, parent), siblings in by_parent.items():
        for i, a in enumerate(siblings):
            for b in siblings[i + 1:]:
                if intersect(a["rect"], b["rect"]):
                    found.add("%s %s: %s %r / %s %r" % (window, list(parent), a["role"], a["name"], b["role"],
                                                         b["name"]))
    for c in record["controls"]:
        if not c["path"] and c["window"].startswith("dialog"):
            for index, circle in enumerate(record["circles"]):
                if intersect(c["rect"], circle):
                    found.add("window %r over circle %d" % (c["name"], index))
    return found


def compare(first_path, second_path):
    with open(first_path) as first, open(second_path) as second:
        designed, mirrored = json.load(first), json.load(second)
    if mirrored["circles"] != designed["circles"]:
        fail("the circles moved (the photograph is mirrored?): %s, not %s" % (mirrored["circles"],
                                                                             designed["circles"]))
    if len(mirrored["controls"]) != len(designed["controls"]):
        fail("%d showing objects right to left, %d left to right" % (len(mirrored["controls"]),
                                                                     len(designed["controls"])))
    new = sorted(overlaps(mirrored) - overlaps(designed))
    if new:
        fail("overlaps only right to left:\n  " + "\n  ".join(new))
    print("PASS: %d objects, no overlap beyond the %d of the left-to-right layout" % (
        len(mirrored["controls"]), len(overlaps(designed))))


if sys.argv[2] == "fit":
    check_fit(sys.argv[3])
elif sys.argv[2] == "rects":
    write_rects(sys.argv[3])
elif sys.argv[2] == "compare":
    compare(sys.argv[3], sys.argv[4])
else:
    fail("unknown mode %r" % sys.argv[2])
