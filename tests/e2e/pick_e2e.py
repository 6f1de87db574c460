#!/usr/bin/env python3
"""velmora --pick, the one-shot screen pick without the window, through the real binary.

Under X11 (its own Xvfb, the root window showing a picture whose every pixel differs): a click
on a known pixel prints it in each form, hex with or without the "#" mark as the kept settings
say; Escape and a right click end it with status 1 and nothing printed; with --copy the text
and application/x-color stay on the X clipboard for another client (xclip), and the program
ends once xclip takes the clipboard over; without a display it fails in one sentence.

With --wayland: on weston with the real xdg-desktop-portal front end and Debian's test backend
(set up as wayland_e2e.py sets them up): #123456 printed, under XWayland too, a cancel (1,
nothing printed), the portal's refusal and no portal at all (2, one sentence), and --copy read
with wl-paste until wl-copy takes the clipboard over.

Usage: pick_e2e.py [--wayland] <path to the velmora binary>
Exit codes: 0 all checks passed, 1 a check failed, 77 no X server could be started or (with
--wayland) a package it needs is missing (skipped, with the reason printed).
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test as e2e  # noqa: E402

ROOT_TILE = 256
PICK_FORMS = [
    # the form, what it prints for (x, y, 0x3C)
    ("hex", lambda r, g, b: "#%02X%02X%02X" % (r, g, b)),
    ("rgb", lambda r, g, b: f"rgb({r}, {g}, {b})"),
    ("triple", lambda r, g, b: f"({r},{g},{b})"),
]
# The pixel #1A2B3C in the two forms whose figures take working out, as the README gives them.
PIXEL_1A2B3C = {"hsl": "hsl(210, 39.5%, 16.9%)", "oklch": "oklch(28.26% 0.03883 249.34)"}
NAVY = (0x12, 0x34, 0x56)


def root_color(x, y):
    return (x % ROOT_TILE, y % ROOT_TILE, 0x3C)


class Picker:
    """One velmora --pick run."""

    def __init__(self, binary, env, *args):
        self.proc = e2e.start([binary, "--pick", *args], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)

    def end(self, timeout=e2e.TIMEOUT * 4):
        try:
            out, err = self.proc.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            out, err = self.proc.communicate()
            raise AssertionError(f"velmora --pick did not end; printed {out!r}, {err!r}")
        return self.proc.returncode, out, err


def home_env(workdir, name, **extra):
    home = os.path.join(workdir, name)
    dirs = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache")}
    for path in dirs.values():
        os.makedirs(path, exist_ok=True)
    return dict(os.environ, **dirs, LC_ALL="C.UTF-8", QT_SCALE_FACTOR="1", **extra)


def magnifier_shown():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "velmora"],
                           capture_output=True, text=True, check=False, timeout=10)
    return found.stdout.strip() != ""


def wait_for_grab(picker):
    """The grab holds the pointer once the magnifier shows."""
    if not e2e.poll(magnifier_shown, bool, e2e.START_TIMEOUT):
        raise AssertionError("no magnifier showed: " + repr(picker.end(1)))


def pick_at(binary, env, x, y, *args):
    e2e.run("xdotool", "mousemove", str(x), str(y))
    picker = Picker(binary, env, *args)
    wait_for_grab(picker)
    e2e.run("xdotool", "click", "1")
    return picker


def expect(describe, seen, expected):
    if seen != expected:
        raise AssertionError(f"{describe}: expected {expected!r}, saw {seen!r}")


def xclip_out(target):
    return subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target],
                          capture_output=True, timeout=10, check=False).stdout


def x11_checks(binary, workdir):
    results = []

    def check(name):
        return lambda body: e2e.run_check(results, name, body)

    env = home_env(workdir, "home", QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=workdir)
    points = [(40 + 61 * k, 30 + 47 * k) for k in range(len(PICK_FORMS) + 3)]

    @check("a click on a known pixel prints it in each form, a line each, then ends with 0")
    def _():
        for (form, written), (x, y) in zip(PICK_FORMS, points):
            status, out, err = pick_at(binary, env, x, y, "--format", form).end()
            expect(f"--format {form} at ({x}, {y})", (status, out, err),
                   (0, written(*root_color(x, y)) + "\n", ""))
        for form, text in PIXEL_1A2B3C.items():
            status, out, _ = pick_at(binary, env, 0x1A, 0x2B, "--format", form).end()
            expect(f"--format {form} at #1A2B3C", (status, out), (0, text + "\n"))

    @check("hex follows the kept '#' mark: without it, six digits alone")
    def _():
        plain = home_env(workdir, "home without the mark", QT_QPA_PLATFORM="xcb",
                         XDG_RUNTIME_DIR=workdir)
        config = os.path.join(plain["XDG_CONFIG_HOME"], "Velmora")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "settings.conf"), "w", encoding="utf-8") as f:
            f.write("copying/includeHash=false\n")
        x, y = points[3]
        status, out, _ = pick_at(binary, plain, x, y).end()
        expect("hex without the mark", (status, out), (0, "%02X%02X%02X\n" % root_color(x, y)))

    @check("Escape and a right click cancel: status 1, nothing printed")
    def _():
        for cancel in (["key", "Escape"], ["click", "3"]):
            e2e.run("xdotool", "mousemove", *map(str, points[4]))
            picker = Picker(binary, env)
            wait_for_grab(picker)
            e2e.run("xdotool", *cancel)
            expect(" ".join(cancel), picker.end(), (1, "", ""))

    @check("--copy: the text and application/x-color stay for xclip until it takes the "
           "clipboard over")
    def _():
        x, y = points[5]
        r, g, b = root_color(x, y)
        picker = pick_at(binary, env, x, y, "--copy", "--format", "rgb")
        line = picker.proc.stdout.readline()
        expect("printed", line, f"rgb({r}, {g}, {b})\n")
        if picker.proc.poll() is not None:
            raise AssertionError("velmora ended before the clipboard was taken over")
        targets = e2e.poll(lambda: xclip_out("TARGETS").decode().split(),
                           lambda t: "application/x-color" in t)
        if "application/x-color" not in targets:
            raise AssertionError(f"the clipboard offers {targets}")
        expect("the text", xclip_out("UTF8_STRING").decode(), f"rgb({r}, {g}, {b})")
        # Four 16-bit channels in the machine's order, alpha opaque.
        expect("application/x-color", xclip_out("application/x-color"),
               b"".join((v * 257).to_bytes(2, sys.byteorder) for v in (r, g, b, 255)))
        # In the foreground, so that it ends with this script.
        taker = e2e.start(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                          stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
        taker.stdin.write(b"taken over")
        taker.stdin.close()
        status, rest, err = picker.end()
        expect("after the take-over", (status, rest, err), (0, "", ""))

    @check("without a display, or with one it cannot reach: status 2 and one sentence")
    def _():
        bare = {k: v for k, v in env.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        cases = [({}, "Velmora needs a display to pick a color from, and neither DISPLAY nor "
                      "WAYLAND_DISPLAY is set."),
                 ({"DISPLAY": ":4711"}, 'Velmora cannot reach the display ":4711" to pick a '
                                        'color from.'),
                 ({"DISPLAY": ":4711", "QT_QPA_PLATFORM": "xcb"},
                  'Velmora cannot reach the display ":4711" to pick a color from.')]
        for extra, sentence in cases:
            run = subprocess.run([binary, "--pick"], env=dict(bare, **extra),
                                 capture_output=True, text=True, timeout=20, check=False)
            expect(f"no display {extra}", (run.returncode, run.stdout, run.stderr),
                   (2, "", sentence + "\n"))

    @check("the window refuses a mode's option without its mode, before it shows")
    def _():
        run = subprocess.run([binary, "--to", "hex"], env=env, capture_output=True, text=True,
                             timeout=20, check=False)
        expect("--to alone", (run.returncode, run.stderr), (1, "--to goes with --convert.\n"))

    return results


def wayland_checks(binary, display, workdir):
    import wayland_e2e  # noqa: E402  (beside this file: the session it sets up)

    results = []

    def check(name):
        return lambda body: e2e.run_check(results, name, body)

    session = wayland_e2e.Session(workdir, display)
    session.start_real_portal()
    env = home_env(workdir, "home", QT_QPA_PLATFORM="wayland")
    for key in ("XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY"):
        env[key] = session.env[key]

    def pick(*args):
        return Picker(binary, env, *args)

    @check("through the real portal, on Wayland and under XWayland: #123456 printed, status 0")
    def _():
        session.answer_with(0, NAVY)
        expect("picked", pick().end(), (0, "#123456\n", ""))
        session.answer_with(0, NAVY)
        expect("picked as rgb", pick("--format", "rgb").end(), (0, "rgb(18, 52, 86)\n", ""))
        # Under XWayland an X11 grab would read black: the portal picks there too.
        session.answer_with(0, NAVY)
        xwayland = dict(env, QT_QPA_PLATFORM="xcb", DISPLAY=session.xwayland)
        expect("picked under XWayland", Picker(binary, xwayland).end(), (0, "#123456\n", ""))

    @check("cancelled in the portal: status 1, nothing printed; refused: status 2, one sentence")
    def _():
        session.answer_with(1)
        expect("cancelled", pick().end(), (1, "", ""))
        session.answer_with(2)
        expect("refused", pick().end(),
               (2, "", "The desktop could not pick a color from the screen.\n"))

    @check("--copy: wl-paste reads the text and application/x-color until wl-copy takes over")
    def _():
        session.answer_with(0, NAVY)
        picker = pick("--copy")
        expect("printed", picker.proc.stdout.readline(), "#123456\n")

        def paste(*args):
            return subprocess.run(["wl-paste", "-n", *args], env=session.env,
                                  capture_output=True, timeout=10, check=False).stdout

        types = e2e.poll(lambda: paste("-l").decode().split(),
                         lambda t: "application/x-color" in t)
        if "application/x-color" not in types:
            raise AssertionError(f"the clipboard offers {types}")
        expect("the text", paste().decode(), "#123456")
        if picker.proc.poll() is not None:
            raise AssertionError("velmora ended before the clipboard was taken over")
        wayland_e2e.wl_copy(session, "taken over")
        expect("after the take-over", picker.end(), (0, "", ""))

    session.stop_real_portal()

    @check("no portal on the session bus: status 2, one sentence")
    def _():
        status, out, err = pick().end()
        expect("no portal", (status, out, err),
               (2, "", "This desktop does not let Velmora read colors from the screen.\n"))

    return results


def main():
    wayland = "--wayland" in sys.argv
    if wayland:
        sys.argv.remove("--wayland")
        import wayland_e2e  # noqa: E402

        missing = wayland_e2e.missing_packages()
        if missing:
            print(f"SKIPPED: not installed: {', '.join(missing)} (./dev test installs them)")
            return e2e.SKIP

    def body(binary, display, workdir):
        os.environ["DISPLAY"] = display
        if wayland:
            results = wayland_checks(binary, display, workdir)
        else:
            root = os.path.join(workdir, "root.png")
            e2e.write_png(root, ROOT_TILE, ROOT_TILE, root_color)
            # ImageMagick sets the picture as the root window's tiled background and exits.
            subprocess.run(["display", "-window", "root", root], timeout=60, check=False,
                           env=dict(os.environ, HOME=workdir), stdout=subprocess.DEVNULL)
            results = x11_checks(binary, workdir)
        failed = [name for name, failure in results if failure]
        print(f"pick e2e: {len(results) - len(failed)} of {len(results)} checks passed")
        return 1 if failed else 0

    tools = ("xdotool", "import") + (() if wayland else ("xclip", "display"))
    return e2e.run_on_own_display(__doc__, "velmora-pick-e2e-", tools, body,
                                  screen="1024x768x24")


if __name__ == "__main__":
    sys.exit(main())
