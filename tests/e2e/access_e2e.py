#!/usr/bin/env python3
"""The real Velmora binary as a screen reader and the desktop meet it.

- The command line: --help and --version print without a display, a window without one says
  what is missing; two pictures are refused.
- `velmora PICTURE` on its own Xvfb display shows the picture in the image selector, with
  "Load image:" selected and the path in its field.
- The window's WM_CLASS is the StartupWMClass of the desktop entry.
- Through AT-SPI, on a private D-Bus session: every control has its accessible name, the ones
  without a caption of their own the names of their labels, and the picture and strips a
  description.
- Real X key presses: an access key and a shortcut copy the color without typing into a field.
- A paste from the X clipboard that holds no color leaves the red field as it was, and a note
  read as a notification says what could not be read, then goes by itself.
- Options / "Color details" opened from the menu, then "color: navy;" pasted into the hex field
  from the X clipboard: the panel beside the window reads "navy" and its OKLCH figures, and shows
  navy on the screen; its lightest tint dragged onto a slot is stored there.
- Started with LANG=de_DE.UTF-8 (as a German desktop starts it, in the locale the build makes
  for the tests, named by LOCPATH), the window reads German: "Datei" in the menu bar.

It runs itself again inside `dbus-run-session`, so that nothing reaches the user's session bus
or screen reader, and uses the display, process and screenshot helpers of e2e_test.py.

Usage: access_e2e.py <path to the velmora binary>
Exit codes: 0 all checks passed, 1 a check failed, 77 no X server or no D-Bus session bus could be
started (skipped, with the reason printed).
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test as harness  # noqa: E402  (found beside this file)

INSIDE = "--inside-bus"
BUS_UP = "the private bus is up"
DESKTOP_ENTRY = os.path.join(harness.SOURCE_DIR, "data", "org.velmora.Velmora.desktop")
PICTURE_COLOR = (30, 140, 210)

# Names that come from labels, or say what a symbol means, with the role each is read as.
NAMED = {
    "Red": "text", "Green": "text", "Blue": "text", "Hexadecimal value": "text",
    "Red slider": "slider", "Green slider": "slider", "Blue slider": "slider",
    "Image file path": "text", "Cell size": "combo box",
    "Widen the window": "push button", "Narrow the window": "push button",
}
DESCRIBED = ["Image selector picture", "Red gradient", "Green gradient", "Blue gradient"]
# The 32 stored-color slots and the two boxes of the two-color ramp are named with their colors
# where the colors are kept; until then they are read by their frame's title.
COLOR_BOXES = 34


def run_with(env, *args):
    return subprocess.run(args, capture_output=True, text=True, timeout=20, env=env, check=False)


class Checks:
    def __init__(self):
        self.results = []

    def __call__(self, name, body):
        harness.run_check(self.results, name, body)

    def failed(self):
        return [name for name, failure in self.results if failure]


def expect(describe, read, timeout=harness.TIMEOUT):
    value = harness.poll(read, bool, timeout)
    if not value:
        raise AssertionError(describe)
    return value


def check_command_line(binary, check):
    no_display = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    no_display["QT_QPA_PLATFORM"] = "xcb"  # would fail at once, were a window attempted

    def help_text():
        # Qt's own options before it, as a desktop launcher may give them, change nothing.
        for args in (["--help"], ["-platform", "xcb", "--help"]):
            out = run_with(no_display, binary, *args)
            if (out.returncode != 0 or "[PICTURE]" not in out.stdout
                    or "--version" not in out.stdout):
                raise AssertionError(f"{args}: exit {out.returncode}: {out.stdout!r} {out.stderr!r}")

    def version():
        out = run_with(no_display, binary, "--version")
        if out.returncode != 0 or not out.stdout.startswith("Velmora 0."):
            raise AssertionError(f"exit {out.returncode}: {out.stdout!r} {out.stderr!r}")

    def window_without_display():
        bare = {k: v for k, v in no_display.items() if k != "QT_QPA_PLATFORM"}
        # In English under the C locale, in German under LANG=de_DE.UTF-8.
        for env, expected in ((dict(bare, LC_ALL="C.UTF-8"), "needs a display"),
                              (dict(bare, LC_ALL="", LANGUAGE="", LC_MESSAGES="",
                                    LANG="de_DE.UTF-8"), "braucht einen Bildschirm")):
            out = run_with(env, binary)
            if out.returncode != 1 or expected not in out.stderr:
                raise AssertionError(f"exit {out.returncode}: {out.stderr!r}")

    check("--help without a display: usage with [PICTURE]", help_text)
    check("--version without a display: Velmora and its version", version)
    check("a window without a display: one sentence says what is missing", window_without_display)


def accessible_tree(pyatspi, app_name):
    """Every accessible object of the running application, or an empty list."""
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name == app_name), None)
    found = []

    def walk(node):
        found.append(node)
        for i in range(node.childCount):
            if child := node.getChildAtIndex(i):
                walk(child)

    if app:
        walk(app)
    return found


def check_window(binary, display, workdir, check):
    import pyatspi  # on the private bus only

    picture = os.path.join(workdir, "a picture.png")
    harness.write_png(picture, 40, 30, lambda x, y: PICTURE_COLOR)
    a11y = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def two_pictures():
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", **a11y)
        out = run_with(dict(env, LC_ALL="C.UTF-8"), binary, picture, picture)
        if out.returncode == 0 or "at most one picture" not in out.stderr:
            raise AssertionError(f"exit {out.returncode}: {out.stderr!r}")

    check("two pictures on the command line: refused with a message", two_pictures)

    app = harness.App(binary, display, workdir, args=[picture], env=a11y)

    def wm_class():
        entry = dict(line.split("=", 1) for line in open(DESKTOP_ENTRY).read().splitlines()
                     if "=" in line)
        out = harness.run("xprop", "-id", app.window, "WM_CLASS").stdout
        classes = [part.strip().strip('"') for part in out.split("=", 1)[1].split(",")]
        if entry.get("StartupWMClass") not in classes:
            raise AssertionError(f"StartupWMClass {entry.get('StartupWMClass')!r}, "
                                 f"WM_CLASS {classes}")

    check("the window's WM_CLASS is the desktop entry's StartupWMClass", wm_class)

    nodes = expect("Velmora never showed on the accessibility bus",
                   lambda: accessible_tree(pyatspi, "Velmora"), harness.START_TIMEOUT)
    by_name = {}
    for node in nodes:
        by_name.setdefault(node.name, []).append(node)

    def named_controls():
        wrong = []
        for name, role in NAMED.items():
            roles = [n.getRoleName() for n in by_name.get(name, [])]
            if role not in roles:
                wrong.append(f"{name!r} as {role} (found {roles})")
        if wrong:
            raise AssertionError("missing: " + "; ".join(wrong))

    check("fields, sliders, the path, the cell size and >> << carry their names", named_controls)

    def descriptions():
        bare = [name for name in DESCRIBED
                if not any(len(n.description) > 20 for n in by_name.get(name, []))]
        if bare:
            raise AssertionError(f"no description: {bare}")

    check("the picture and the three strips say what they show", descriptions)

    def focusable_names():
        # Menu items and the drop-down list's own list are read with their entry and list.
        focusable = [n for n in nodes if n.getState().contains(pyatspi.STATE_FOCUSABLE)
                     and n.getRole() != pyatspi.ROLE_MENU_ITEM
                     and n.parent.getRole() != pyatspi.ROLE_COMBO_BOX]
        if len(focusable) < 50:
            raise AssertionError(f"only {len(focusable)} focusable controls on the bus")
        unnamed = [n for n in focusable if not n.name or (
            n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == n.parent.name)]
        if any(n.getRole() != pyatspi.ROLE_PUSH_BUTTON for n in unnamed) or \
                len(unnamed) > COLOR_BOXES:
            raise AssertionError(f"unnamed: {[(n.getRoleName(), n.name) for n in unnamed]}")
        names = [n.name for n in focusable if n not in unnamed]
        twice = sorted({name for name in names if names.count(name) > 1})
        if twice:
            raise AssertionError(f"named alike: {twice}")

    check("every focusable control but the color boxes has a name of its own", focusable_names)

    def menus():
        bar = next(n for n in nodes if n.getRole() == pyatspi.ROLE_MENU_BAR)
        titles = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        if titles != ["File", "Edit", "Options", "Help"]:
            raise AssertionError(f"the menu bar reads {titles}")

    check("the menu bar reads File, Edit, Options, Help, without the access-key marks", menus)

    def picture_opened():
        text = by_name["Image file path"][0].queryText().getText(0, -1)
        if text != picture:
            raise AssertionError(f"the path field holds {text!r}")
        if not by_name["Load image:"][0].getState().contains(pyatspi.STATE_CHECKED):
            raise AssertionError('"Load image:" is not selected')
        area = by_name["Image selector picture"][0].queryComponent()
        x, y, w, h = area.getExtents(pyatspi.DESKTOP_COORDS)
        expect(f"the picture's color {PICTURE_COLOR} does not show in the middle of the area",
               lambda: harness.Screenshot().at(x + w // 2, y + h // 2) == PICTURE_COLOR)

    check('velmora PICTURE: "Load image:" selected, the path written, the picture shown',
          picture_opened)

    def keys_from_the_red_field():
        red = by_name["Red"][0]
        x, y, w, h = red.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        app.click_at(x + w // 2, y + h // 2)
        harness.run("xdotool", "key", "ctrl+a")
        clipboard = harness.Clipboard()
        for keys, expected in (("alt+o h", "#FFFFFF"), ("ctrl+shift+r", "(255,255,255)")):
            copied = clipboard.copied_by(lambda: harness.run("xdotool", "key", "--delay", "200",
                                                             *keys.split()))
            if copied != expected:
                raise AssertionError(f"{keys} copied {copied!r}, expected {expected!r}")
            text = red.queryText().getText(0, -1)
            if text != "255":
                raise AssertionError(f"{keys} typed into the red field: {text!r}")

    check("from the red field, Alt+O H and Ctrl+Shift+R copy the color and type nothing",
          keys_from_the_red_field)

    def refused_paste():
        text = "bg-[#1a2b3c]"
        owner = harness.start(["xclip", "-i", "-quiet", "-selection", "clipboard"],
                              stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        harness.wait_for("the text on the clipboard", text, harness.Clipboard().read)
        red = by_name["Red"][0]
        x, y, w, h = red.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        app.click_at(x + w // 2, y + h // 2)
        harness.run("xdotool", "key", "ctrl+a", "ctrl+v")
        sentence = f"Could not read \u201c{text}\u201d as a color."
        note = expect(f"no note {sentence!r} showing on the accessibility bus", lambda: next(
            (n for n in accessible_tree(pyatspi, "Velmora") if n.name == sentence
             and n.getState().contains(pyatspi.STATE_SHOWING)), None))
        if note.getRole() != pyatspi.ROLE_NOTIFICATION:
            raise AssertionError(f"the note is read as {note.getRoleName()}")
        field = red.queryText().getText(0, -1)
        if field != "255":
            raise AssertionError(f"the red field holds {field!r}")
        expect("the note stayed", lambda: not any(
            n.name == sentence and n.getState().contains(pyatspi.STATE_SHOWING)
            for n in accessible_tree(pyatspi, "Velmora")), 15)

    check('"bg-[#1a2b3c]" pasted into the red field: the field keeps 255 and a notification '
          "says what could not be read, then goes", refused_paste)

    def still_running():
        if not app.alive():
            raise AssertionError(f"velmora ended with code {app.proc.returncode}")

    check("velmora still runs", still_running)
    if app.log():
        print("velmora's own output:\n" + app.log())
    app.proc.terminate()
    app.proc.wait(timeout=10)


def check_details_panel(binary, display, workdir, check):
    import pyatspi  # on the private bus only

    home = os.path.join(workdir, "details")
    os.mkdir(home, 0o700)  # also its XDG_RUNTIME_DIR, which Qt wants private
    app = harness.App(binary, display, home, env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})

    def named(nodes, name):
        return next((n for n in nodes if n.name == name), None)

    def navy_pasted():
        app.menu("Options", "Color details")
        # The menu item has the same name.
        panel = expect("no panel named Color details on the accessibility bus", lambda: next(
            (n for n in accessible_tree(pyatspi, "Velmora") if n.name == "Color details"
             and n.getRole() != pyatspi.ROLE_MENU_ITEM), None))
        x, _, _, _ = panel.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if x < app.x + app.width:
            raise AssertionError(f"the panel starts at x {x}, inside the window")
        # xclip keeps serving the text until another program takes the clipboard.
        owner = harness.start(["xclip", "-i", "-quiet", "-selection", "clipboard"],
                              stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        owner.stdin.write(b"color: navy;")
        owner.stdin.close()
        harness.wait_for("the declaration on the clipboard", "color: navy;",
                         harness.Clipboard().read)
        app.click("hexvalue")
        harness.run("xdotool", "key", "ctrl+a", "ctrl+v")

        def texts():
            nodes = accessible_tree(pyatspi, "Velmora")
            found = {name: named(nodes, name).queryText().getText(0, -1)
                     for name in ("CSS oklch()", "OKLCH lightness") if named(nodes, name)}
            # The name label is read as its text, with what it is as its description.
            found.update({"Color name": n.name for n in nodes if n.description == "Color name"})
            return found

        wanted = {"Color name": "navy", "CSS oklch()": "oklch(27.11% 0.18789 264.05)",
                  "OKLCH lightness": "27.11%"}
        harness.wait_for("the panel's name and OKLCH figures", wanted, texts)
        box = expect("no current-color box in the tints and shades", lambda: named(
            accessible_tree(pyatspi, "Velmora"), "Current color, #000080"))
        bx, by, bw, bh = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        harness.wait_for("the panel's current-color box on the screen", (0, 0, 128),
                         lambda: harness.Screenshot().at(bx + bw // 2, by + bh // 2))

    check('Options / "Color details", "color: navy;" pasted: the panel reads navy and oklch()',
          navy_pasted)

    def tint_dragged():
        tint = expect("no first tint in the panel", lambda: next(
            (n for n in accessible_tree(pyatspi, "Velmora") if n.name.startswith("Tint 5, #")),
            None))
        rgb = tuple(int(tint.name[-6:][i:i + 2], 16) for i in (0, 2, 4))
        tx, ty, tw, th = tint.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        (x0, y0), (x1, y1) = (tx + tw // 2, ty + th // 2), app.center("storage_5")
        # Pressed, moved in steps and let go over the slot, as a hand drags.
        harness.run("xdotool", "mousemove", str(x0), str(y0), "mousedown", "1")
        for step in range(1, 11):
            x, y = x0 + (x1 - x0) * step // 10, y0 + (y1 - y0) * step // 10
            harness.run("xdotool", "mousemove", str(x), str(y), "sleep", "0.05")
        harness.run("xdotool", "mousemove", str(x1), str(y1), "sleep", "0.2", "mouseup", "1")
        harness.wait_pixels("slot 5 after the drop", [((x1, y1), rgb)])

    check("the lightest tint dragged from the panel onto slot 5 stores its color there",
          tint_dragged)
    app.proc.terminate()
    app.proc.wait(timeout=10)


def check_german_window(binary, display, workdir, check):
    import pyatspi  # on the private bus only

    german = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "LANG": "de_DE.UTF-8",
              "LC_ALL": "", "LC_MESSAGES": "", "LANGUAGE": ""}
    home = os.path.join(workdir, "german")
    os.mkdir(home, 0o700)  # also its XDG_RUNTIME_DIR, which Qt wants private
    app = harness.App(binary, display, home, env=german)
    nodes = expect("the German Velmora never showed on the accessibility bus",
                   lambda: accessible_tree(pyatspi, "Velmora"), harness.START_TIMEOUT)

    def menus():
        bar = next(n for n in nodes if n.getRole() == pyatspi.ROLE_MENU_BAR)
        titles = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        if titles != ["Datei", "Bearbeiten", "Optionen", "Hilfe"]:
            raise AssertionError(f"the menu bar reads {titles}")
        if not any(n.name == "Durchsuchen..." for n in nodes):
            raise AssertionError('no "Durchsuchen..." button')

    check("LANG=de_DE.UTF-8: the menu bar reads Datei, Bearbeiten, Optionen, Hilfe", menus)
    if app.log():
        print("the German velmora's own output:\n" + app.log())
    app.proc.terminate()
    app.proc.wait(timeout=10)


def inside_bus(binary):
    """Runs in the private D-Bus session that dbus-run-session started."""
    print(BUS_UP, flush=True)
    workdir = tempfile.mkdtemp(prefix="velmora-access-")
    os.chmod(workdir, 0o700)
    check = Checks()
    try:
        check_command_line(binary, check)
        # Wide enough for the details panel beside the window.
        display, why = harness.start_xvfb(workdir, "1600x900x24")
        if display is None:
            print(f"SKIPPED: {why}")
            return harness.SKIP
        missing = [t for t in ("xdotool", "xprop", "xclip", "import") if not shutil.which(t)]
        if missing:
            print(f"FAIL: missing tools: {', '.join(missing)} (./dev test installs them)")
            return 1
        try:
            check_window(binary, display, workdir, check)
            check_details_panel(binary, display, workdir, check)
            check_german_window(binary, display, workdir, check)
        except harness.StartFailure as failure:
            print(f"FAIL: {failure}")
            return 1
        failed = check.failed()
        print(f"{len(check.results) - len(failed)} passed, {len(failed)} failed")
        return 1 if failed else 0
    finally:
        harness.end_all()
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == INSIDE:
        return inside_bus(os.path.abspath(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, harness.on_signal)
    try:
        import pyatspi  # noqa: F401  (used inside the bus)
    except ImportError:
        print(f"FAIL: {sys.executable} has no pyatspi (./dev test installs python3-pyatspi)")
        return 1
    if not shutil.which("dbus-run-session"):
        print("SKIPPED: dbus-run-session is not installed, so no D-Bus session bus can start")
        return harness.SKIP
    env = {k: v for k, v in os.environ.items()
           if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
    try:
        proc = harness.start(["dbus-run-session", "--", sys.executable,
                              os.path.abspath(__file__), INSIDE, sys.argv[1]], env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        output = proc.communicate(timeout=240)[0]
    finally:
        harness.end_all()
    # The bus daemons' own notes (fd limits, activations) are not the test's output.
    print("".join(line for line in output.splitlines(keepends=True)
                  if not line.startswith("dbus-daemon[")), end="")
    if BUS_UP not in output:
        print("SKIPPED: the D-Bus session bus could not start")
        return harness.SKIP
    return proc.returncode


if __name__ == "__main__":
    sys.exit(main())
