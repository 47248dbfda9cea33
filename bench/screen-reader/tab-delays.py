"""Presses Tab a number of times and measures, for each, the time from the key press to the
first new line in the speech file: what the user hears in answer to the key.

    tab-delays.py <speech file> <label> <presses>

Before each press the speech must have been quiet for 0.5 s, so that every delay is that of its
own key. Prints one line per press (delay in ms and what was heard), then the median and the
worst, and the last line in a form the summary reads: "<label> median <ms> worst <ms> missed <n>".
A press answered by nothing within 15 s counts as missed.
"""
import os
import statistics
import subprocess
import sys
import time

QUIET_S = 0.5
ANSWER_S = 15.0


def lines_in(path):
    with open(path, encoding="utf-8", errors="replace") as speech:
        return speech.read().splitlines()


def wait_for_quiet(path):
    deadline = time.monotonic() + 30
    size, since = os.path.getsize(path), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.01)
        now = os.path.getsize(path)
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= QUIET_S:
            return
    sys.exit("tab-delays: the screen reader never fell quiet for %.1f s" % QUIET_S)


def one_press(path):
    """The delay in seconds, and the line heard; None when nothing answered."""
    before = len(lines_in(path))
    size = os.path.getsize(path)
    start = time.monotonic()
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    while time.monotonic() - start < ANSWER_S:
        if os.path.getsize(path) != size:
            lines = lines_in(path)
            if len(lines) > before:
                return time.monotonic() - start, lines[before]
            size = os.path.getsize(path)  # a line still being written
        time.sleep(0.002)
    return None, None


def main():
    path, label, presses = sys.argv[1], sys.argv[2], int(sys.argv[3])
    delays, missed = [], 0
    for i in range(presses):
        wait_for_quiet(path)
        delay, line = one_press(path)
        if delay is None:
            missed += 1
            print("%s tab %2d: nothing heard within %.0f s" % (label, i + 1, ANSWER_S))
            continue
        delays.append(delay * 1000)
        print("%s tab %2d: %6.1f ms  \"%s\"" % (label, i + 1, delay * 1000, line))
    if not delays:
        sys.exit("tab-delays: no Tab was answered")
    print("%s median %.1f worst %.1f missed %d" % (label, statistics.median(delays), max(delays), missed))


if __name__ == "__main__":
    main()
