"""Compares what the screen reader spoke during one step with what the user must hear.

    heard.py <speech file> <lines before the step> present|exactly <pattern>...

The step's lines are those of the speech file after the first <lines before the step>. Each
line is compared as the user hears it: case, runs of white space and the punctuation that Orca
puts at the end of an utterance do not count. A pattern is a regular expression searched in one
line; "!pattern" must not be heard at all.

"present": every expected pattern has been heard, in the given order (the step may still be
speaking). "exactly": every expected pattern heard once, no more, in order, and no "!" pattern
heard; otherwise prints what was heard and why it is wrong.
"""
import re
import sys


def normalise(line):
    line = re.sub(r"\s+", " ", line).strip().lower()
    return re.sub(r"[\s.,;:!?]+$", "", line)


def heard_lines(path, skip):
    with open(path, encoding="utf-8", errors="replace") as speech:
        lines = speech.read().splitlines()[skip:]
    return [normalise(line) for line in lines if line.strip()]


def problems(lines, expected, forbidden, exactly):
    found = []
    position = 0
    for pattern in expected:
        where = [i for i, line in enumerate(lines) if re.search(pattern, line)]
        later = [i for i in where if i >= position]
        if not later:
            if where:
                found.append('"%s" was heard only before what comes ahead of it' % pattern)
            else:
                found.append('"%s" was not heard' % pattern)
            continue
        position = later[0]
        if exactly:
            times = sum(len(re.findall(pattern, line)) for line in lines)
            if times > 1:
                found.append('"%s" was heard %d times, once is right' % (pattern, times))
    if exactly:
        for pattern in forbidden:
            for line in lines:
                if re.search(pattern, line):
                    found.append('"%s" must not be heard here, but was: "%s"' % (pattern, line))
    return found


def main():
    path, skip, mode = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    patterns = sys.argv[4:]
    expected = [p for p in patterns if not p.startswith("!")]
    forbidden = [p[1:] for p in patterns if p.startswith("!")]
    lines = heard_lines(path, skip)
    found = problems(lines, expected, forbidden, mode == "exactly")
    if found and mode == "exactly":
        print("heard in this step:", file=sys.stderr)
        for line in lines:
            print('  "%s"' % line, file=sys.stderr)
        for problem in found:
            print("  " + problem, file=sys.stderr)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
