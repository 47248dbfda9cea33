#!/usr/bin/env python3
"""polkit's textual authentication agent, answered as a user at a terminal would answer it.

Runs pkttyagent as the given user for the given process on a terminal of its own (the agent
asks on its controlling terminal), tells when the agent is registered by creating the ready
file, answers each password prompt with the next password given, and copies everything the
agent writes to the log. Runs until it is ended (SIGTERM), and ends the agent with it.

  text-agent.py <user> <pid> <locale> <ready file> <log> <password>...
"""
import os
import pty
import re
import select
import signal
import sys
import time

REGISTER_TIMEOUT_S = 15
# The password prompt comes from PAM, in the agent's language.
PROMPT = re.compile(rb"(Password|Passwort|Mot de passe) ?:")


def start_agent(user, subject, locale):
    notify_read, notify_write = os.pipe()
    child, terminal = pty.fork()
    if child == 0:
        os.dup2(notify_write, 3)
        os.execvp("setpriv", ["setpriv", f"--reuid={user}", f"--regid={user}", "--init-groups",
                              "env", "-i", f"LANG={locale}", "PATH=/usr/bin:/bin",
                              "pkttyagent", "--process", subject, "--notify-fd", "3"])
    os.close(notify_write)
    return child, terminal, notify_read


def wait_until_registered(notify_read, terminal, log):
    """The agent closes the notify descriptor once it is registered."""
    deadline = time.monotonic() + REGISTER_TIMEOUT_S
    while time.monotonic() < deadline:
        ready, _, _ = select.select([notify_read, terminal], [], [], deadline - time.monotonic())
        if terminal in ready:
            log.write(os.read(terminal, 4096))
            log.flush()
        if notify_read in ready and os.read(notify_read, 1) == b"":
            return True
    return False


def main():
    user, subject, locale, ready_file, log_path = sys.argv[1:6]
    passwords = sys.argv[6:]
    child, terminal, notify_read = start_agent(user, subject, locale)
    signal.signal(signal.SIGTERM, lambda *_: (os.kill(child, signal.SIGTERM), sys.exit(0)))
    with open(log_path, "ab", buffering=0) as log:
        if not wait_until_registered(notify_read, terminal, log):
            log.write(b"text-agent: pkttyagent did not register within %d s\n" % REGISTER_TIMEOUT_S)
            os.kill(child, signal.SIGTERM)
            return 1
        open(ready_file, "w").close()
        seen = b""
        answered = 0
        while True:
            try:
                chunk = os.read(terminal, 4096)
            except OSError:  # the agent ended: its terminal is gone
                return 0
            if not chunk:
                return 0
            log.write(chunk)
            seen += chunk
            if len(PROMPT.findall(seen)) > answered and answered < len(passwords):
                os.write(terminal, passwords[answered].encode() + b"\n")
                answered += 1


if __name__ == "__main__":
    sys.exit(main())
