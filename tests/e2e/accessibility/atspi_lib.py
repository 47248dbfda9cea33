"""What the AT-SPI clients of the end-to-end tests share: waiting with a deadline, and finding,
reading and pressing the program's accessible objects."""
import sys
import time

import pyatspi

# The program's process, which the client names: set_program() before the first look.
PROGRAM_PID = None


def set_program(pid):
    global PROGRAM_PID
    PROGRAM_PID = pid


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


def program(pid=None):
    """The program's application object on the accessibility bus (the one set_program() named,
    or pid's), none while it is not there."""
    pid = PROGRAM_PID if pid is None else pid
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


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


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
