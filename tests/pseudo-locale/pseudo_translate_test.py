"""The pseudo-locale's texts: longer by 40% or more, accented, bracketed, and what the program
or Qt reads in a text kept as written."""
import importlib.util
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

SCRIPT = Path(sys.argv.pop(1))
spec = importlib.util.spec_from_file_location("pseudo_translate", SCRIPT)
pseudo_translate = importlib.util.module_from_spec(spec)
spec.loader.exec_module(pseudo_translate)
pseudo = pseudo_translate.pseudo

ASCII_LETTERS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")


class PseudoText(unittest.TestCase):
    CASES = [
        # text, parts that must appear unchanged in the pseudo text
        ("Done", []),
        ("On Port A", []),
        ("&Termination", ["&T"]),
        ("H&ow to use this program", ["&o"]),
        ("Fish && Chips", ["&&"]),
        ("Display %1 Cards Installed", ["%1"]),
        ("%L1 of %2", ["%L1", "%2"]),
        ("Card {name} found", ["{name}"]),
        ("First line\nSecond line", ["\n"]),
    ]

    def test_every_text_grows_by_at_least_forty_percent_in_brackets(self):
        for text, _ in self.CASES:
            with self.subTest(text=text):
                result = pseudo(text)
                self.assertGreaterEqual(len(result), 1.4 * len(text))
                self.assertTrue(result.startswith("[") and result.endswith("]"), result)

    def test_letters_are_accented_but_what_is_read_stays(self):
        for text, kept in self.CASES:
            with self.subTest(text=text):
                result = pseudo(text)
                for part in kept:
                    self.assertIn(part, result)
                plain = result
                for part in kept:
                    plain = plain.replace(part, "")
                self.assertFalse(ASCII_LETTERS & set(plain), result)

    def test_padding_spaces_stay_outside_the_brackets(self):
        self.assertTrue(pseudo(" Enable Termination ").startswith(" ["))
        self.assertTrue(pseudo(" Enable Termination ").endswith("] "))

    def test_empty_and_blank_texts_stay_as_they_are(self):
        for text in ["", " ", "\n"]:
            self.assertEqual(pseudo(text), text)


class PseudoCatalogue(unittest.TestCase):
    def test_takes_every_message_of_every_catalogue_once(self):
        with tempfile.TemporaryDirectory() as folder:
            first, second, output = (Path(folder) / n for n in ("a.ts", "b.ts", "out.ts"))
            first.write_text('<TS version="2.1" language="de"><context><name>TForm</name>'
                             '<message><source>Close</source><translation>Schlie&#223;en</translation></message>'
                             '</context></TS>', encoding="utf-8")
            second.write_text('<TS version="2.1" language="fr"><context><name>TForm</name>'
                              '<message><source>Close</source><translation>Fermer</translation></message>'
                              '<message><source>Start</source><translation type="unfinished"/></message>'
                              '</context></TS>', encoding="utf-8")
            subprocess.run([sys.executable, str(SCRIPT), str(output), "en_XA", str(first), str(second)], check=True)
            root = ET.parse(output).getroot()
            self.assertEqual(root.get("language"), "en_XA")
            messages = [(m.findtext("source"), m.findtext("translation"), m.find("translation").get("type"))
                        for m in root.iter("message")]
            self.assertEqual(messages, [("Close", pseudo("Close"), None), ("Start", pseudo("Start"), None)])


if __name__ == "__main__":
    unittest.main()
