#!/usr/bin/env python3
"""Claims a free X display for an X server that its parent starts, as X servers claim one
themselves: the lock file /tmp/.X<n>-lock (made exclusively, so two claims never meet), the
listening sockets (the abstract one and /tmp/.X11-unix/X<n>) and an authority file with a fresh
cookie. Runs the command with the display and the sockets' descriptors added to its arguments,
in kwin_wayland's terms (--xwayland-display, --xwayland-fd, --xwayland-xauthority), and removes
the lock and the socket file when the command has ended.

  x-display-claim.py <authority file> <report file> <command> [args...]

The display's name (":<n>") goes to the report file as soon as it is claimed. The status is
the command's. TERM, INT and HUP are left to the command, which is in the same process session
and gets them too: this process waits for it to end and then cleans up.
"""
import errno
import os
import secrets
import signal
import socket
import struct
import subprocess
import sys

SOCKET_DIR = "/tmp/.X11-unix"
FIRST_DISPLAY, LAST_DISPLAY = 1, 99  # :0 is left to a machine's own X server
FAMILY_WILD = 0xFFFF  # an authority entry for any address: the display number alone decides


def lock_path(display):
    return f"/tmp/.X{display}-lock"


def socket_path(display):
    return f"{SOCKET_DIR}/X{display}"


def listening_socket(address):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        s.bind(address)
        s.listen(128)
    except OSError:
        s.close()
        raise
    return s


def claim_display(display):
    """The display's listening sockets, or None when another server has (or had) it."""
    try:
        fd = os.open(lock_path(display), os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
    except FileExistsError:
        return None
    # The X servers' format: the owner's process number in ten columns; a server finding the
    # lock sees it is taken while this process lives.
    os.write(fd, f"{os.getpid():10d}\n".encode())
    os.close(fd)
    sockets = []
    try:
        sockets.append(listening_socket("\0" + socket_path(display)))
        # A socket file left by a server that ended without removing it is not ours to remove.
        sockets.append(listening_socket(socket_path(display)))
        return sockets
    except OSError as error:
        for s in sockets:
            s.close()
        os.unlink(lock_path(display))
        if error.errno in (errno.EADDRINUSE, errno.EEXIST):
            return None
        raise


def write_authority(path, display):
    """One MIT-MAGIC-COOKIE-1 entry in the Xauthority format: family, address, display
    number, protocol name and cookie, each length-prefixed (big-endian)."""

    def counted(data):
        return struct.pack(">H", len(data)) + data

    entry = (struct.pack(">H", FAMILY_WILD) + counted(b"") + counted(str(display).encode()) +
             counted(b"MIT-MAGIC-COOKIE-1") + counted(secrets.token_bytes(16)))
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
    with os.fdopen(fd, "wb") as f:
        f.write(entry)


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: x-display-claim.py <authority file> <report file> <command> [args...]")
    authority, report, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    # Caught rather than ignored, so that the command gets their default handling back.
    for signal_number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signal_number, lambda *_: None)
    if not os.path.isdir(SOCKET_DIR):
        sys.exit(f"x-display-claim: {SOCKET_DIR} does not exist")
    for display in range(FIRST_DISPLAY, LAST_DISPLAY + 1):
        sockets = claim_display(display)
        if sockets:
            break
    else:
        sys.exit(f"x-display-claim: no free X display from :{FIRST_DISPLAY} to :{LAST_DISPLAY}")
    try:
        with open(report + ".part", "w") as f:
            f.write(f":{display}\n")
        os.rename(report + ".part", report)
        write_authority(authority, display)
        fds = [s.fileno() for s in sockets]
        arguments = [f"--xwayland-display=:{display}", f"--xwayland-xauthority={authority}"]
        arguments += [f"--xwayland-fd={fd}" for fd in fds]
        child = subprocess.Popen(command + arguments, pass_fds=fds)
        for s in sockets:
            s.close()
        status = child.wait()
    finally:
        os.unlink(socket_path(display))
        os.unlink(lock_path(display))
    sys.exit(status if status >= 0 else 128 - status)


if __name__ == "__main__":
    main()
