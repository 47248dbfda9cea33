"""What the end-to-end AT-SPI clients share: waiting with a deadline, finding the program and
its objects on the accessibility bus."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    """Polls probe (which may raise while the tree changes) until it answers something."""
    deadline = time.monotonic() + seconds
    last_error = None
    while time.monotonic() < deadline:
        try:
            answer = probe()
            if answer:
                return answer
        except Exception as error:  # objects come and go while windows open
            last_error = error
        time.sleep(0.05)
    fail("timed out waiting for %s (last error: %s)" % (what, last_error))


def program_of(pid):
    """The program's application object on the accessibility bus, none while it is not there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None
