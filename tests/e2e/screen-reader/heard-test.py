"""The comparison of spoken lines (heard.py) must reject each way a step can be heard wrong:
a line missing, reordered, spoken twice, heard only before the step, or one that must not be
heard; and must not reject a step for what Orca adds to a line (case, spaces, end punctuation).
Each case writes a speech file, runs heard.py on it as the end-to-end test does and compares its
verdict."""
import os
import subprocess
import sys
import tempfile

HEARD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "heard.py")
EARLIER = ["Start push button.", "not checked"]  # lines of the step before

# (what the case shows, the step's lines, mode, patterns, heard right?)
CASES = [
    ("as the user must hear it", ["not checked", "Termination switches: 1 on, 2 on."], "exactly",
     ["^not checked$", "^termination switches: 1 on, 2 on$"], True),
    ("case, runs of spaces and end punctuation do not count", ["  NOT   checked .  "], "exactly",
     ["^not checked$"], True),
    ("a line missing", ["not checked"], "exactly", ["^not checked$", "^termination switches"], False),
    ("two lines in the wrong order", ["Termination switches: 1 on", "not checked"], "exactly",
     ["^not checked$", "^termination switches"], False),
    ("a line spoken twice", ["not checked", "Termination switches: 1 on", "Termination switches: 1 on"],
     "exactly", ["^not checked$", "^termination switches"], False),
    ("a line heard in the step before only", ["Termination switches: 1 on"], "exactly",
     ["^not checked$", "^termination switches"], False),
    ("a line that must not be heard", ["On Port A check box checked", "Setup frame"], "exactly",
     ["^on port a check box checked$", "!setup frame"], False),
    ("two expected parts of one line", ["Termination dialog A transmission line ... receive side"],
     "exactly", ["^termination dialog( |$)", "a transmission line", "receive side$"], True),
    ("present: still speaking, the second line to come", ["not checked"], "present",
     ["^not checked$", "^termination switches"], False),
    ("present: a repeat is for exactly to judge", ["not checked", "not checked"], "present",
     ["^not checked$"], True),
    ("present: a forbidden line is for exactly to judge", ["Setup frame", "not checked"], "present",
     ["^not checked$", "!setup frame"], True),
]


def verdict(lines, mode, patterns):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as speech:
        speech.write("\n".join(EARLIER + lines) + "\n")
    try:
        run = subprocess.run([sys.executable, HEARD, speech.name, str(len(EARLIER)), mode] + patterns,
                             capture_output=True, text=True)
    finally:
        os.unlink(speech.name)
    return run.returncode == 0, run.stderr


def main():
    wrong = 0
    for what, lines, mode, patterns, right in CASES:
        passed, why = verdict(lines, mode, patterns)
        if passed != right:
            wrong += 1
            print("FAIL: %s: heard.py said %s, expected %s\n%s" % (what, passed, right, why))
        else:
            print("ok: " + what)
    sys.exit(1 if wrong else 0)


if __name__ == "__main__":
    main()
