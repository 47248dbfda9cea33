#!/usr/bin/env python3
"""Writes the pseudo-locale's catalogue: every source text of the given Qt Linguist catalogues,
translated into itself with accented letters, in brackets and padded with tildes to 40% more
characters, so that a cut or a text left untranslated shows at a glance and layouts meet longer
texts. What the program reads or Qt interprets stays as it is: the letter after an accelerator
"&" ("&&" is a plain "&"), %1-style arguments, {}-style fields, line breaks and the spaces that
pad a text at either end (a group box's title).

Usage: pseudo-translate.py OUTPUT.ts LANGUAGE INPUT.ts...
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
    "ÀƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽåƀçðéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýž"))
# The parts kept as written: an accelerator and its letter, an escaped "&", an argument, a field.
KEPT = re.compile(r"&&|&.|%L?\d+|%n|\{[^{}]*\}|\n", re.DOTALL)
GROWTH = 0.4


def accented(text):
    out, pos = [], 0
    for kept in KEPT.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[pos:kept.start()]))
        out.append(kept.group())
        pos = kept.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[pos:]))
    return "".join(out)


def pseudo(text):
    """The text 40% longer (at least two more characters), accented, in brackets."""
    if not text.strip():
        return text
    lead = text[:len(text) - len(text.lstrip(" "))]
    trail = text[len(text.rstrip(" ")):]
    core = text.strip(" ")
    # Beyond the two brackets: a space and tildes, or one tilde for a short text.
    padding = math.ceil(len(text) * (1 + GROWTH)) - len(text) - 2
    tail = " " + "~" * (padding - 1) if padding >= 2 else "~" * max(0, padding)
    return lead + "[" + accented(core) + tail + "]" + trail


def sources(paths):
    """(context, source) pairs of every message, in first-seen order."""
    seen = {}
    for path in paths:
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name", "")
            for message in context.iter("message"):
                seen.setdefault((name, message.findtext("source", "")), None)
    return list(seen)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    output, language, inputs = sys.argv[1], sys.argv[2], sys.argv[3:]
    root = ET.Element("TS", version="2.1", language=language, sourcelanguage="en")
    contexts = {}
    for name, source in sources(inputs):
        if name not in contexts:
            contexts[name] = ET.SubElement(root, "context")
            ET.SubElement(contexts[name], "name").text = name
        message = ET.SubElement(contexts[name], "message")
        ET.SubElement(message, "source").text = source
        ET.SubElement(message, "translation").text = pseudo(source)
    ET.ElementTree(root).write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
