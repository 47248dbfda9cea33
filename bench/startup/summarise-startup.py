#!/usr/bin/env python3
"""Summarises the start-up runs read from standard input, one per line:
  program|baseline <photo ms> <photo CPU ms> <Help ms> <Help CPU ms> <VmHWM kB> <RssAnon kB> <load>
For each measure: minimum, median and maximum of the program and of the baseline, and the ratio
of the medians (program / baseline)."""
import statistics
import sys

MEASURES = ["start to photograph (ms)", "CPU to photograph (ms)", "start to Help window (ms)", "CPU to Help window (ms)",
            "peak RSS, VmHWM (kB)", "anonymous RSS, RssAnon (kB)", "1-min load average"]

runs = {"program": [], "baseline": []}
for line in sys.stdin:
    kind, *values = line.split()
    runs[kind].append([float(v) for v in values])
if not runs["program"] or not runs["baseline"]:
    sys.exit("summarise-startup: runs of both the program and the baseline are needed")

print("%-28s %26s %26s %8s" % ("", "program min/median/max", "baseline min/median/max", "ratio"))
for column, name in enumerate(MEASURES):
    spread = {}
    for kind, rows in runs.items():
        values = [row[column] for row in rows]
        spread[kind] = (min(values), statistics.median(values), max(values))
    ratio = spread["program"][1] / spread["baseline"][1] if spread["baseline"][1] else float("nan")
    print("%-28s %26s %26s %7.2fx" % (name, "%g / %g / %g" % spread["program"], "%g / %g / %g" % spread["baseline"], ratio))
