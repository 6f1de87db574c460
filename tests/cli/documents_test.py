#!/usr/bin/env python3
"""The manual page and the shell completions against the real binary's --help: the page renders
with `man -l` without a warning and names every option --help lists; each shell completes with
its completion, in that shell, the options and the forms.

Usage: documents_test.py <path to the velmora binary>
"""

import os
import re
import subprocess
import sys
import unittest

BINARY = None
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAN_PAGE = os.path.join(SOURCE_DIR, "data", "velmora.1")
COMPLETIONS = os.path.join(SOURCE_DIR, "data", "completions")
FORMS = ["hex", "hsl", "oklch", "rgb", "triple"]


def run(*args, env=None):
    return subprocess.run(args, capture_output=True, text=True, timeout=60, check=False,
                          env=env)


def help_options():
    listed = run(BINARY, "--help").stdout
    options = re.findall(r"(?m)^\s+(-\S.*?)(?:\s{2,}|$)", listed)
    names = [name.rstrip(",") for entry in options for name in entry.split()
             if name.startswith("-")]
    if not names:
        raise AssertionError("--help lists no options:\n" + listed)
    return names


class ManPage(unittest.TestCase):
    def render(self):
        env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8", MAN_KEEP_FORMATTING="")
        return run("man", "--warnings", "-l", MAN_PAGE, env=env)

    def test_renders_without_warnings(self):
        rendered = self.render()
        self.assertEqual((rendered.returncode, rendered.stderr), (0, ""))
        self.assertIn("SYNOPSIS", rendered.stdout)

    def test_names_every_option_of_help(self):
        # Bold and underlining taken out, and hyphens as plain minus signs.
        text = re.sub(r".\x08", "", self.render().stdout).replace("\u2010", "-")
        options = help_options()
        self.assertIn("--convert", options)
        for option in options:
            with self.subTest(option=option):
                self.assertRegex(text, rf"(?m)^\s+.*(?<![\w-]){re.escape(option)}(?![\w-])")

    def test_the_version_matches(self):
        version = run(BINARY, "--version").stdout.split()[-1]
        with open(MAN_PAGE, encoding="utf-8") as page:
            self.assertIn(f'"Velmora {version}"', page.readline())


class Help(unittest.TestCase):
    def test_help_all_adds_the_options_of_qt(self):
        plain, everything = run(BINARY, "--help"), run(BINARY, "--help-all")
        self.assertEqual((plain.returncode, everything.returncode), (0, 0))
        self.assertIn("--convert", everything.stdout)
        self.assertIn("--qmljsdebugger", everything.stdout)
        self.assertNotIn("--qmljsdebugger", plain.stdout)


class Completions(unittest.TestCase):
    def test_bash(self):
        script = f"""
            source /usr/share/bash-completion/bash_completion
            source {COMPLETIONS}/velmora.bash
            complete_line() {{
                COMP_LINE=$1; COMP_POINT=${{#COMP_LINE}}
                read -ra COMP_WORDS <<<"$COMP_LINE"
                [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')
                COMP_CWORD=$((${{#COMP_WORDS[@]}} - 1))
                COMPREPLY=()
                _velmora velmora "${{COMP_WORDS[COMP_CWORD]}}" "${{COMP_WORDS[COMP_CWORD-1]}}"
                printf '%s\\n' "${{COMPREPLY[@]}}" | sort | tr '\\n' ' '; echo
            }}
            complete_line 'velmora --pick --format '
            complete_line 'velmora --convert --to o'
            complete_line 'velmora --'
        """
        lines = run("bash", "-c", script).stdout.splitlines()
        self.assertEqual(lines[0].split(), FORMS)
        self.assertEqual(lines[1].split(), ["oklch"])
        self.assertEqual(sorted(lines[2].split()), sorted(help_options_long()))

    def test_fish(self):
        script = f"""
            source {COMPLETIONS}/velmora.fish
            complete -C 'velmora --pick --format '
            echo SPLIT
            complete -C 'velmora --'
        """
        out = run("fish", "--no-config", "-c", script).stdout
        forms, options = out.split("SPLIT\n")
        self.assertEqual(sorted(line.split("\t")[0] for line in forms.splitlines()), FORMS)
        offered = {line.split("\t")[0] for line in options.splitlines()}
        # Before a mode is chosen every mode and the plain options are offered.
        self.assertLessEqual({"--help", "--help-all", "--version", "--pick", "--convert",
                              "--contrast", "--palette"}, offered)

    def test_zsh(self):
        # zsh completes only in its line editor: an interactive zsh on a pseudo-terminal of its
        # own (zpty), a Tab typed after each line, read until the line is drawn again below the
        # list.
        script = r"""
            zmodload zsh/zpty
            zpty z 'zsh -f -i'
            zpty -w z "PS1='> '; fpath=($1 \$fpath); autoload -Uz compinit; compinit -u -D"
            zpty -w z 'setopt nobeep; LISTMAX=1000; print RE""ADY'
            zpty -r z out '*READY*'
            zpty -w -n z "$2"$'\t'
            zpty -r z out "*${2% }*${2% }*"
            print -r -- "$out"
            zpty -d z
        """

        def offered(line):
            out = run("zsh", "-f", "-c", script, "zsh", COMPLETIONS, line).stdout
            if line.rstrip() not in out:
                raise AssertionError("zsh did not complete: " + out)
            text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]|.\x08|\r", "", out)
            typed = line.rstrip()
            listed = text.split(typed, 1)[1].rsplit(typed, 1)[0]
            return sorted(re.findall(r"(?m)(?:^|\s)(--?[\w-]+|[a-z]+)(?=\s|$)", listed))

        self.assertEqual(offered("velmora --pick --format "), FORMS)
        self.assertLessEqual(set(help_options_long()), set(offered("velmora --")))


def help_options_long():
    return [o for o in help_options() if o.startswith("--")]


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
