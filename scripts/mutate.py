#!/usr/bin/env python3
"""Mutation sampling: plants each mutant of a list in the work tree, one at a time, rebuilds the
test programs it names, runs their offscreen tests and puts the file back. Prints CAUGHT,
SURVIVED or UNBUILT per mutant, then the score over the mutants not marked equivalent.

  scripts/mutate.py [--build DIR] [--list FILE] [ID ...]

The list (tests/mutants.txt) holds one section per mutant:

  [posix.trusted-path.group-writable]
  file = src/toolkit/posix/TrustedPath.cpp
  find = (info.st_mode & S_IWGRP)
  replace = (false)
  build = toolkit_posix_tests
  tests = ^TrustedPath\\.
  equivalent = why no test can tell it apart (optional; the mutant is then not run)

`find` must occur exactly once in the file; "\\n" in `find` or `replace` stands for a line
break. `build` names the test programs to rebuild (the build folder must be configured, as
./test.sh leaves it; empty for a fault in a script, which nothing builds), `tests` is the ctest name pattern of the tests to run. Given ids run only
those mutants. The exit status is 0 when no mutant survived.
"""
import argparse
import configparser
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent


def read_mutants(path):
    parser = configparser.RawConfigParser(delimiters=("=",), comment_prefixes=("#",), strict=True)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    mutants = []
    for name in parser.sections():
        section = parser[name]
        missing = [key for key in ("file", "find", "replace", "build", "tests") if key not in section]
        if missing and "equivalent" not in section:
            sys.exit(f"mutate: [{name}] lacks {', '.join(missing)}")
        mutants.append({"id": name, **{key: section[key] for key in section}})
    return mutants


def run(command, log):
    return subprocess.run(command, cwd=ROOT, stdout=log, stderr=subprocess.STDOUT).returncode == 0


def try_mutant(mutant, build, log):
    path = ROOT / mutant["file"]
    source = path.read_text(encoding="utf-8")
    find = mutant["find"].replace("\\n", "\n")
    replace = mutant["replace"].replace("\\n", "\n")
    if source.count(find) != 1:
        sys.exit(f"mutate: [{mutant['id']}] the text occurs {source.count(find)} times in {path}, not once: {find!r}")
    backup = pathlib.Path(tempfile.mkstemp()[1])
    shutil.copy2(path, backup)
    try:
        path.write_text(source.replace(find, replace), encoding="utf-8")
        targets = mutant["build"].split()
        if targets and not run(["cmake", "--build", str(build), "--target", *targets], log):
            return "UNBUILT"
        # A fault can hang a test (an error shown in a modal box that no test answers): a test that
        # has not ended after a minute has failed, where ctest's own limit would wait 25 minutes.
        tests = ["ctest", "--test-dir", str(build), "-LE", "e2e", "-R", mutant["tests"], "-j2", "--stop-on-failure",
                 "--timeout", "60"]
        passed = run(tests, log)
        log.seek(0)
        if "No tests were found" in log.read().decode(errors="replace"):
            sys.exit(f"mutate: [{mutant['id']}] no test matches {mutant['tests']}")
        return "SURVIVED" if passed else "CAUGHT"
    finally:
        # Back as it was, with a new time stamp so that the next build compiles it again.
        shutil.copy2(backup, path)
        path.touch()
        backup.unlink()


def main():
    arguments = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--build", default="build", type=pathlib.Path)
    arguments.add_argument("--list", default=ROOT / "tests" / "mutants.txt", type=pathlib.Path)
    arguments.add_argument("ids", nargs="*")
    options = arguments.parse_args()
    build = options.build if options.build.is_absolute() else ROOT / options.build
    if not (build / "CMakeCache.txt").exists():
        sys.exit(f"mutate: {build} is not a configured build folder")
    mutants = read_mutants(options.list)
    if options.ids:
        unknown = set(options.ids) - {m["id"] for m in mutants}
        if unknown:
            sys.exit(f"mutate: no such mutant: {', '.join(sorted(unknown))}")
        mutants = [m for m in mutants if m["id"] in options.ids]

    counts = {"CAUGHT": 0, "SURVIVED": 0, "UNBUILT": 0, "EQUIVALENT": 0}
    survivors = []
    started = time.monotonic()
    width = max(len(m["id"]) for m in mutants)
    for mutant in mutants:
        if "equivalent" in mutant:
            result = "EQUIVALENT"
            print(f"{mutant['id']:<{width}}  {result}  ({mutant['equivalent']})", flush=True)
        else:
            with tempfile.TemporaryFile() as log:
                result = try_mutant(mutant, build, log)
            print(f"{mutant['id']:<{width}}  {result}", flush=True)
        counts[result] += 1
        if result == "SURVIVED":
            survivors.append(mutant["id"])
    # The tree is as it was; bring the build back in step with it.
    with tempfile.TemporaryFile() as log:
        if not run(["cmake", "--build", str(build)], log):
            print(f"mutate: the build after restoring failed; run cmake --build {build}", file=sys.stderr)

    scored = counts["CAUGHT"] + counts["SURVIVED"]
    minutes = (time.monotonic() - started) / 60
    print(f"\nmutants {len(mutants)}: caught {counts['CAUGHT']}, survived {counts['SURVIVED']}, "
          f"equivalent {counts['EQUIVALENT']}, did not build {counts['UNBUILT']} ({minutes:.1f} min)")
    if scored:
        print(f"score: {100 * counts['CAUGHT'] / scored:.0f}% of the non-equivalent mutants that built")
    if survivors:
        print("survived: " + " ".join(survivors))
    return 1 if survivors else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except KeyboardInterrupt:
        # The mutant's file was put back on the way out.
        print("\nmutate: interrupted; the work tree is as it was", file=sys.stderr)
        sys.exit(130)
