#!/usr/bin/env python3
"""Checks the translation catalogues (.ts): every text is translated, and each translation keeps
what the program fills in or reads out of its text: the %1 ... %9 values, the RTF markup of the
Help document's pieces (groups and control words) and the one "&" that marks a mnemonic.

  check-catalogues.py [--refresh LUPDATE SOURCES OPTIONS] [--lrelease LRELEASE] TS...

--refresh first runs lupdate with the build's sources (a project file, or @ and a list file) and
options on a copy of each
catalogue, so that a text marked in the sources but missing from the catalogue counts as
untranslated, and a catalogue that lupdate would change is reported as out of date.
--lrelease also compiles each one and requires lrelease to count no unfinished text.
Prints one line per fault and ends with status 1 when there is any."""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

PLACEHOLDER = re.compile(r"%[1-9]")
RTF_WORD = re.compile(r"\\[a-z]+-?\d*")


def markup(text):
    return Counter(RTF_WORD.findall(text)) + Counter(c for c in text if c in "{}")


def mnemonics(text):
    return text.replace("&&", "").count("&")


def message_faults(name, context, source, translation):
    where = f"{name}: {context}: {source!r}"
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete") or not translation.text:
        return [f"{where}: not translated"]
    text = translation.text
    faults = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
        faults.append(f"{where}: the values %1 ... differ in {text!r}")
    if markup(source) != markup(text):
        faults.append(f"{where}: the RTF markup differs in {text!r}")
    if mnemonics(source) != mnemonics(text):
        faults.append(f"{where}: the mnemonic \"&\" differs in {text!r}")
    return faults


def catalogue_faults(path, name):
    faults = []
    for context in ET.parse(path).getroot().iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            faults += message_faults(name, context_name, message.findtext("source"), message.find("translation"))
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--refresh", nargs=3, metavar=("LUPDATE", "SOURCES", "OPTIONS"))
    parser.add_argument("--lrelease")
    parser.add_argument("catalogues", nargs="+", type=Path)
    args = parser.parse_args()
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for catalogue in args.catalogues:
            checked = Path(work) / catalogue.name
            shutil.copyfile(catalogue, checked)
            if args.refresh:
                lupdate, sources, options = args.refresh
                sources = [sources] if sources.startswith("@") else ["-project", sources]
                subprocess.run([lupdate, *sources, *options.split(), "-ts", str(checked)],
                               check=True, capture_output=True)
                if checked.read_bytes() != catalogue.read_bytes():
                    faults.append(f"{catalogue.name}: out of date with the sources (run ninja update_translations)")
            faults += catalogue_faults(checked, catalogue.name)
            if args.lrelease:
                result = subprocess.run([args.lrelease, str(checked), "-qm", str(checked.with_suffix(".qm"))],
                                        check=True, capture_output=True, text=True)
                if not re.search(r"\b0 unfinished\b", result.stdout) or "untranslated" in result.stdout:
                    faults.append(f"{catalogue.name}: lrelease: {result.stdout.strip()}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
