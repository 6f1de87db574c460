#!/usr/bin/env python3
"""The command-line modes that need no display, through the real binary: --convert over a table
of color texts and forms (as arguments, from standard input, good and bad lines mixed, under a
locale whose numbers take a decimal comma), --contrast rows, --palette round trips and refusals,
and misused command lines.

Every run has no DISPLAY and no WAYLAND_DISPLAY, so a mode that wanted one would fail.

Usage: text_modes_test.py <path to the velmora binary>
"""

import os
import subprocess
import sys
import tempfile
import unittest

BINARY = None

# One color in every form Velmora reads, and what each form writes for it.
READ_AS_1A2B3C = ["#1A2B3C", "1a2b3c", "0x1A2B3C", "rgb(26, 43, 60)", "rgb(26 43 60 / 50%)",
                  "hsl(210, 39.5%, 16.9%)", "oklch(28.26% 0.03883 249.34)", "(26,43,60)",
                  "26 43 60", "color: #1a2b3c;", "  #1A2B3C\t",
                  "color(srgb 0.10196 0.16863 0.23529)"]
WRITTEN_1A2B3C = {"hex": "#1A2B3C", "rgb": "rgb(26, 43, 60)", "hsl": "hsl(210, 39.5%, 16.9%)",
                  "oklch": "oklch(28.26% 0.03883 249.34)", "triple": "(26,43,60)"}
WRITTEN_NAVY = {"hex": "#000080", "rgb": "rgb(0, 0, 128)", "hsl": "hsl(240, 100%, 25.1%)",
                "oklch": "oklch(27.11% 0.18789 264.05)", "triple": "(0,0,128)"}

CONTRAST_ROWS = [
    # colors, ratio, AA normal, AA large, AAA normal, AAA large
    (("black", "white"), "21.00:1", "pass", "pass", "pass", "pass"),
    (("#FFFFFF", "#FFFFFF"), "1.00:1", "fail", "fail", "fail", "fail"),
    # 4.4997: cut, never rounded up to a figure that would pass
    (("#EF0000", "white"), "4.49:1", "fail", "pass", "fail", "fail"),
    (("white", "#767676"), "4.54:1", "pass", "pass", "fail", "pass"),
    (("rgb(0, 0, 128)", "#FFFF00"), "14.90:1", "pass", "pass", "pass", "pass"),
]


def environment(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_NUMERIC")}
    env["QT_QPA_PLATFORM"] = "xcb"  # would fail at once, were a display opened
    env["LANG"] = "C.UTF-8"
    env.update(extra)
    return env


def velmora(*args, stdin=None, env=None):
    return subprocess.run([BINARY, *args], input=stdin, capture_output=True, text=True,
                          timeout=20, env=env or environment(), check=False)


class Convert(unittest.TestCase):
    def test_every_text_in_every_form(self):
        for form, expected in WRITTEN_1A2B3C.items():
            with self.subTest(form=form):
                run = velmora("--convert", "--to", form, *READ_AS_1A2B3C, "navy")
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(run.stdout.splitlines(),
                                 [expected] * len(READ_AS_1A2B3C) + [WRITTEN_NAVY[form]])
                self.assertEqual(run.stderr, "")

    def test_hex_unless_a_form_is_given(self):
        run = velmora("--convert", "RebeccaPurple", "#abc")
        self.assertEqual((run.returncode, run.stdout), (0, "#663399\n#AABBCC\n"))

    def test_lines_of_standard_input(self):
        lines = "navy\r\n\n#1A2B3C\nhsl(240, 100%, 25.1%)"  # CRLF, a blank line, no final break
        for args in (["--convert", "--to", "triple"], ["--convert", "--to", "triple", "-"]):
            with self.subTest(args=args):
                run = velmora(*args, stdin=lines)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(run.stdout, "(0,0,128)\n(26,43,60)\n(0,0,128)\n")

    def test_arguments_around_standard_input_keep_their_order(self):
        run = velmora("--convert", "white", "-", "black", stdin="navy\n")
        self.assertEqual((run.returncode, run.stdout), (0, "#FFFFFF\n#000080\n#000000\n"))

    def test_a_bad_line_is_named_and_the_others_still_print(self):
        run = velmora("--convert", "--to", "rgb", stdin="navy\nbluish\n#1A2B3C\nrgb(300, 0, 0)\n")
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout, "rgb(0, 0, 128)\nrgb(26, 43, 60)\n")
        self.assertEqual(run.stderr.splitlines(), [
            'Line 2 of the standard input, "bluish", is no color text that Velmora reads.',
            'Line 4 of the standard input, "rgb(300, 0, 0)", is no color text that Velmora '
            'reads.'])

    def test_a_bad_argument_is_named(self):
        # A fully transparent color shows no color, so the window takes none from it either.
        run = velmora("--convert", "navy", "#12345", "white", "transparent")
        self.assertEqual((run.returncode, run.stdout), (1, "#000080\n#FFFFFF\n"))
        self.assertEqual(run.stderr, '"#12345" is no color text that Velmora reads.\n'
                                     '"transparent" is no color text that Velmora reads.\n')

    def test_a_bad_line_cannot_drive_the_terminal(self):
        run = velmora("--convert", stdin="\x1b]2;owned\x07red\n")
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr, 'Line 1 of the standard input, "\ufffd]2;owned\ufffdred", is no '
                                     'color text that Velmora reads.\n')

    def test_an_endless_line_is_refused_and_the_next_still_prints(self):
        run = velmora("--convert", stdin="#" * 5_000_000 + "\nnavy\n")
        self.assertEqual((run.returncode, run.stdout), (1, "#000080\n"))
        self.assertIn("Line 1 of the standard input", run.stderr)

    def test_numbers_stay_as_written_under_a_decimal_comma_locale(self):
        with tempfile.TemporaryDirectory() as locales:
            subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                            os.path.join(locales, "de_DE.UTF-8")], check=True,
                           capture_output=True)
            german = environment(LOCPATH=locales, LC_ALL="de_DE.UTF-8")
            # The locale really writes a decimal comma.
            probe = subprocess.run(["printf", "%.1f", "2.5"], capture_output=True, text=True,
                                   env=german, check=True)
            self.assertEqual(probe.stdout, "2,5")
            for form in ("hsl", "oklch"):
                with self.subTest(form=form):
                    run = velmora("--convert", "--to", form, "#1A2B3C", "navy", env=german)
                    self.assertEqual(run.stdout.splitlines(),
                                     [WRITTEN_1A2B3C[form], WRITTEN_NAVY[form]])
            run = velmora("--contrast", "#EF0000", "white", env=german)
            self.assertEqual(run.stdout.splitlines()[0], "4.49:1")

    def test_an_output_that_cannot_be_written_fails(self):
        with open("/dev/full", "w") as full:
            run = subprocess.run([BINARY, "--convert", "navy"], stdout=full, stderr=subprocess.PIPE,
                                 text=True, timeout=20, env=environment(), check=False)
        self.assertEqual(run.returncode, 2)
        self.assertEqual(run.stderr, "Could not write to standard output.\n")


class Contrast(unittest.TestCase):
    def test_rows(self):
        for colors, ratio, *verdicts in CONTRAST_ROWS:
            with self.subTest(colors=colors):
                run = velmora("--contrast", *colors)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(run.stdout.splitlines(), [
                    ratio, f"AA normal text: {verdicts[0]}", f"AA large text: {verdicts[1]}",
                    f"AAA normal text: {verdicts[2]}", f"AAA large text: {verdicts[3]}"])

    def test_either_order(self):
        self.assertEqual(velmora("--contrast", "navy", "#FFFF00").stdout,
                         velmora("--contrast", "#FFFF00", "navy").stdout)

    def test_a_color_it_cannot_read(self):
        run = velmora("--contrast", "navy", "nope")
        self.assertEqual((run.returncode, run.stdout), (1, ""))
        self.assertEqual(run.stderr, '"nope" is no color text that Velmora reads.\n')


# Written by hand from the format's description: comments, a blank line, CRLF, padded
# channels, a name with blanks, one without a name and one named by its own hex digits.
HAND_MADE = ("GIMP Palette\r\nName: Sea\r\nColumns: 4\r\n# a comment\r\n\r\n"
             "  0   0 128\tdeep water\r\n26 43 60\r\n255 255 255 FFFFFF\r\n")
WRITTEN = ("GIMP Palette\nName: {title}\nColumns: 8\n"
           "0 0 128\tdeep water\n26 43 60\t1A2B3C\n255 255 255\tFFFFFF\n")


class Palette(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def write(self, name, text):
        with open(self.path(name), "w", encoding="utf-8", newline="") as f:
            f.write(text)
        return self.path(name)

    def read(self, name):
        with open(self.path(name), encoding="utf-8", newline="") as f:
            return f.read()

    def test_round_trip(self):
        source = self.write("sea.gpl", HAND_MADE)
        run = velmora("--palette", source, self.path("copy.gpl"))
        self.assertEqual((run.returncode, run.stdout, run.stderr), (0, "", ""))
        self.assertEqual(self.read("copy.gpl"), WRITTEN.format(title="copy"))
        run = velmora("--palette", self.path("copy.gpl"), self.path("again.gpl"))
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.read("again.gpl"), WRITTEN.format(title="again"))

    def test_through_every_format_and_back(self):
        source = self.write("sea.gpl", HAND_MADE)
        # There and back to a GIMP palette: every color in its place; the binary and XML formats
        # keep every name as it was (style sheets and tokens write names as their syntax has
        # them, and name the colors that had none).
        for extension in ("ase", "aco", "soc", "css", "json"):
            with self.subTest(extension=extension):
                there = self.path(f"copy.{extension}")
                run = velmora("--palette", source, there)
                self.assertEqual((run.returncode, run.stderr), (0, ""))
                run = velmora("--palette", there, self.path("copy.gpl"))
                self.assertEqual((run.returncode, run.stderr), (0, ""))
                back = self.read("copy.gpl")
                self.assertEqual([line.split("\t")[0] for line in back.splitlines()[3:]],
                                 ["0 0 128", "26 43 60", "255 255 255"])
                if extension in ("ase", "aco", "soc"):
                    self.assertEqual(back, WRITTEN.format(title="copy"))
        # Formats without names: the colors, and the window's note that the names stayed behind.
        for extension, kind in (("hex", "Hex list"), ("txt", "Paint.NET palette")):
            with self.subTest(extension=extension):
                run = velmora("--palette", source, self.path(f"colors.{extension}"))
                self.assertEqual(run.returncode, 0)
                self.assertEqual(run.stderr, f'The colors were saved in "colors.{extension}", but '
                                             f'not their names: {kind} files hold none.\n')
                run = velmora("--palette", self.path(f"colors.{extension}"), self.path("back.gpl"))
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(self.read("back.gpl").splitlines()[3:],
                                 ["0 0 128\t000080", "26 43 60\t1A2B3C", "255 255 255\tFFFFFF"])

    def test_a_file_of_another_format_is_refused_by_its_reader(self):
        run = velmora("--palette", self.write("fake.ase", "GIMP Palette\n"), self.path("o.gpl"))
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr, 'Could not read the palette "fake.ase": it is not a file of '
                                     'the kind "Adobe Swatch Exchange".\n')

    def test_every_color_is_kept_and_long_names_are_cut_as_the_window_cuts_them(self):
        colors = [f"{i} {i} {i}\tgrey {i}" for i in range(40)] + ["1 2 3\t" + "ä" * 300]
        source = self.write("big.gpl", "GIMP Palette\n" + "\n".join(colors) + "\n")
        run = velmora("--palette", source, self.path("out.gpl"))
        self.assertEqual(run.returncode, 0, run.stderr)
        lines = self.read("out.gpl").splitlines()[3:]
        self.assertEqual(lines[:40], colors[:40])
        self.assertEqual(lines[40], "1 2 3\t" + "ä" * 255)

    def test_refusals_name_what_is_wrong_and_write_nothing(self):
        folder = self.path("a folder")
        os.mkdir(folder)
        cases = [
            ("GIMP Palette\n1 2 3\n4 300 6\n", 'Could not read the palette "bad.gpl": line 3 '
             'has a channel outside 0 to 255.'),
            ("JASC-PAL\n", 'Could not read the palette "bad.gpl": line 1 is not "GIMP Palette", '
             'so this is not a GIMP palette.'),
            ("GIMP Palette\nColumns: x\n", 'Could not read the palette "bad.gpl": line 2 gives '
             'no column count from 0 to 256.'),
        ]
        for text, sentence in cases:
            with self.subTest(sentence=sentence):
                run = velmora("--palette", self.write("bad.gpl", text), self.path("out.gpl"))
                self.assertEqual((run.returncode, run.stderr), (1, sentence + "\n"))
                self.assertFalse(os.path.exists(self.path("out.gpl")))
        run = velmora("--palette", folder, self.path("out.gpl"))
        self.assertEqual((run.returncode, run.stderr),
                         (1, 'Could not read the palette "a folder": it is not a file.\n'))
        run = velmora("--palette", self.write("good.gpl", HAND_MADE), folder)
        self.assertEqual(run.returncode, 2)
        self.assertEqual(run.stderr, f'Could not save "a folder" in the folder '
                                     f'"{self.folder.name}": it is not a file.\n')


class Misuse(unittest.TestCase):
    def test_each_is_refused_in_one_sentence(self):
        cases = [
            (["--contrast", "navy"], "--contrast takes two colors."),
            (["--palette", "a.gpl"], "--palette takes two file names, IN and OUT."),
            (["--convert", "--to", "cmyk", "navy"],
             '"cmyk" is no form Velmora writes: give one of hex, rgb, hsl, oklch, triple.'),
            (["--convert", "--format", "hex", "navy"], "--format and --copy go with --pick."),
            (["--contrast", "--to", "hex", "a", "b"], "--to goes with --convert."),
            (["--convert", "--contrast", "a", "b"],
             "Give one of --pick, --convert, --contrast and --palette."),
            (["--convert", "--nonsense"], "Unknown option 'nonsense'."),
        ]
        for args, sentence in cases:
            with self.subTest(args=args):
                run = velmora(*args)
                self.assertEqual((run.returncode, run.stdout, run.stderr),
                                 (2, "", sentence + "\n"))


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
