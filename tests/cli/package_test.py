#!/usr/bin/env python3
"""The Debian package as a user gets it: built by CPack from the build tree, checked by lintian
(no error), unpacked into a temporary root with dpkg-deb -x, and run from there.

Usage: package_test.py <build folder>
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

BUILD = None
EXPECTED_FILES = [
    "usr/bin/velmora",
    "usr/share/applications/org.velmora.Velmora.desktop",
    "usr/share/metainfo/org.velmora.Velmora.metainfo.xml",
    "usr/share/icons/hicolor/16x16/apps/org.velmora.Velmora.png",
    "usr/share/icons/hicolor/32x32/apps/org.velmora.Velmora.png",
    "usr/share/icons/hicolor/48x48/apps/org.velmora.Velmora.png",
    "usr/share/icons/hicolor/scalable/apps/org.velmora.Velmora.svg",
    "usr/share/man/man1/velmora.1.gz",
    "usr/share/bash-completion/completions/velmora",
    "usr/share/zsh/vendor-completions/_velmora",
    "usr/share/fish/vendor_completions.d/velmora.fish",
    "usr/share/doc/velmora/copyright",
    "usr/share/doc/velmora/changelog.gz",
]


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, timeout=300, check=False,
                          **kwargs)


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        built = run("cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
                    "-B", cls.folder.name)
        if built.returncode != 0:
            raise AssertionError("cpack failed:\n" + built.stdout + built.stderr)
        debs = [f for f in os.listdir(cls.folder.name) if f.endswith(".deb")]
        if len(debs) != 1:
            raise AssertionError(f"cpack wrote {debs}")
        cls.deb = os.path.join(cls.folder.name, debs[0])
        cls.root = os.path.join(cls.folder.name, "root")
        unpacked = run("dpkg-deb", "-x", cls.deb, cls.root)
        if unpacked.returncode != 0:
            raise AssertionError("dpkg-deb -x failed: " + unpacked.stderr)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_lintian_reports_no_error(self):
        checked = run("lintian", "--fail-on", "error", self.deb)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        self.assertNotRegex(checked.stdout, r"(?m)^E: ")

    def test_dependencies_come_from_the_shared_libraries(self):
        depends = run("dpkg-deb", "-f", self.deb, "Depends").stdout
        for library in ("libqt6widgets6", "libqt6dbus6", "libimagequant0", "libpng16-16",
                        "libc6"):
            self.assertRegex(depends, rf"\b{library} \(>= ", depends)

    def test_it_holds_every_file(self):
        missing = [f for f in EXPECTED_FILES if not os.path.isfile(os.path.join(self.root, f))]
        self.assertEqual(missing, [])

    def test_the_unpacked_binary_runs(self):
        binary = os.path.join(self.root, "usr", "bin", "velmora")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        version = run(binary, "--version", env=env)
        self.assertEqual((version.returncode, version.stdout), (0, "Velmora 0.1.0\n"))
        converted = run(binary, "--convert", "--to", "rgb", "navy", env=env)
        self.assertEqual((converted.returncode, converted.stdout), (0, "rgb(0, 0, 128)\n"))
        # The translations are part of the program itself.
        german = {k: v for k, v in env.items() if not k.startswith("LC_") and k != "LANGUAGE"}
        german["LANG"] = "de_DE.UTF-8"
        helped = run(binary, "--help", env=german)
        self.assertIn("Farbwerkzeug", helped.stdout)

    def test_the_desktop_entry_validates(self):
        entry = os.path.join(self.root, "usr/share/applications/org.velmora.Velmora.desktop")
        checked = run("desktop-file-validate", entry)
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))
        with open(entry, encoding="utf-8") as f:
            exec_line = re.search(r"(?m)^Exec=(\S+)", f.read())
        self.assertTrue(os.path.isfile(os.path.join(self.root, "usr/bin", exec_line.group(1))))


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
