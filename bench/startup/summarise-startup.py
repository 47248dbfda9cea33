#!/usr/bin/env python3
"""Summarises the start-up runs read from standard input, one per line:
  <round> program|baseline <photo ms> <photo CPU ms> <Help ms> <Help CPU ms> <VmHWM kB>
  <RssAnon kB> <Help painted ms> <settled CPU ms> <settled VmHWM kB> <settled RssAnon kB>
  <settled context switches> <load>
For each measure: minimum, median and maximum of the program and of the baseline, and the median
of the per-round ratios (program / baseline), each round's two runs having followed each other.
A value of "-" is one not measured."""
import statistics
import sys

MEASURES = ["start to photograph (ms)", "CPU to photograph (ms)", "start to Help window (ms)", "CPU to Help window (ms)",
            "peak RSS at Help, VmHWM (kB)", "anon RSS at Help (kB)", "start to Help painted (ms)",
            "CPU, settled (ms)", "peak RSS, settled (kB)", "anon RSS, settled (kB)", "context switches, settled",
            "1-min load average"]

runs = {"program": {}, "baseline": {}}
for line in sys.stdin:
    number, kind, *values = line.split()
    if len(values) != len(MEASURES):
        sys.exit("summarise-startup: %d values in \"%s\", not %d" % (len(values), line.strip(), len(MEASURES)))
    runs[kind][number] = [None if v == "-" else float(v) for v in values]
rounds = sorted(runs["program"].keys() & runs["baseline"].keys(), key=int)
if not rounds:
    sys.exit("summarise-startup: rounds with runs of both the program and the baseline are needed")

print("%d rounds; settled: 2 s after the Help window is painted" % len(rounds))
print("%-28s %26s %26s %12s" % ("", "program min/median/max", "baseline min/median/max", "paired ratio"))
for column, name in enumerate(MEASURES):
    measured = [r for r in rounds if runs["program"][r][column] is not None and runs["baseline"][r][column] is not None]
    if not measured:
        print("%-28s %26s" % (name, "not measured"))
        continue
    spread = {}
    for kind in runs:
        values = [runs[kind][r][column] for r in measured]
        spread[kind] = "%g / %g / %g" % (min(values), statistics.median(values), max(values))
    ratios = [runs["program"][r][column] / runs["baseline"][r][column] for r in measured if runs["baseline"][r][column]]
    ratio = "%11.2fx" % statistics.median(ratios) if ratios else "%12s" % "-"
    print("%-28s %26s %26s %s" % (name, spread["program"], spread["baseline"], ratio))
