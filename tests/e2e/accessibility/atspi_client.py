"""What the AT-SPI clients of the end-to-end tests share: finding the program among the desktop's
applications, walking its tree, reading a state as the program has it now, and waiting for a
condition with a deadline."""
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


def program(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk_paths(node, path=()):
    """Every node under node with its path of child indexes from it."""
    yield node, path
    for index, child in enumerate(node):
        if child is not None:
            yield from walk_paths(child, path + (index,))


def walk(node):
    for found, _ in walk_paths(node):
        yield found


def has_state(node, state):
    """The state as the program has it now: the client's cache follows the program's events, and
    a state that changed before this client first saw the object would be stale there."""
    node.clearCache()
    return node.getState().contains(state)
