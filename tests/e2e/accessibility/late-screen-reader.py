"""A screen reader that starts after the program: turns accessibility on as Orca does at its
start (org.a11y.Status IsEnabled), then must find the program on the accessibility bus and hear
the focus move when Tab is pressed in its Help window."""
import subprocess
import sys
import threading

import pyatspi
from gi.repository import Gio, GLib

from atspi_lib import fail, program_of, wait_for

PROGRAM_PID = int(sys.argv[1])

status = Gio.DBusProxy.new_for_bus_sync(Gio.BusType.SESSION, Gio.DBusProxyFlags.NONE, None, "org.a11y.Bus",
                                        "/org/a11y/bus", "org.freedesktop.DBus.Properties", None)
status.call_sync("Set", GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                 Gio.DBusCallFlags.NONE, 5000, None)
app = wait_for("the program on the accessibility bus", lambda: program_of(PROGRAM_PID))
print("found: %s" % app.name)

heard = []
focused = threading.Event()


def on_focus(event):
    try:
        if event.host_application.get_process_id() == PROGRAM_PID and event.detail1:
            heard.append("%s %s" % (event.source.getRoleName(), event.source.name))
            focused.set()
    except Exception:  # an object gone while the event was on its way
        pass


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
loop = threading.Thread(target=pyatspi.Registry.start, daemon=True)
loop.start()
# The listener is known to the program once its bridge has heard of it: press Tab until the focus
# event comes, each press waiting for it with a deadline.
for attempt in range(10):
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Instructions for Settings utility$", "windowactivate",
                    "--sync", "key", "Tab"], check=True, timeout=20)
    if focused.wait(2):
        break
if not focused.is_set():
    fail("no focus event from the program after Tab")
print("heard: %s" % heard[0])
print("PASS")
