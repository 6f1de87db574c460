#!/usr/bin/env python3
"""The real Velmora binary as a screen reader and the desktop meet it.

- The command line: --help and --version print without a display; two pictures are refused.
- `velmora PICTURE` on its own Xvfb display shows the picture in the image selector, with
  "Load image:" selected and the path in its field.
- The window's WM_CLASS is the StartupWMClass of the desktop entry.
- Real X key presses: an access key and a shortcut copy the color without typing into a field.
- Through AT-SPI, on a private D-Bus session: every control has its accessible name, the ones
  named from labels by those labels, and the picture and strips a description.

Usage: access_e2e.py <path to the velmora binary>
Exit codes: 0 all checks passed, 1 a check failed, 77 no X server or no D-Bus session bus could be
started (skipped, with the reason printed).
"""

import ctypes
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIP = 77
INSIDE = "--inside-bus"
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DESKTOP_ENTRY = os.path.join(SOURCE_DIR, "data", "org.velmora.Velmora.desktop")
TIMEOUT = 20.0
PICTURE_COLOR = (30, 140, 210)

# Accessible names that come from labels or say what a symbol means, and the role of each.
NAMED = {
    "Red": "text", "Green": "text", "Blue": "text", "Hexadecimal value": "text",
    "Red slider": "slider", "Green slider": "slider", "Blue slider": "slider",
    "Image file path": "text", "Cell size": "combo box",
    "Widen the window": "push button", "Narrow the window": "push button",
}
DESCRIBED = ["Image selector picture", "Red gradient", "Green gradient", "Blue gradient"]
# The 32 stored-color slots and the two boxes of the two-color ramp are named with their colors
# where the colors are kept; until then they may be read by their frame's title.
COLOR_BOXES = 34

started = []  # every process this script starts, ended by pid on exit


def die_with_this_script():
    # PR_SET_PDEATHSIG: if this script is killed outright, the kernel ends the child too.
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)


def start(args, **kwargs):
    proc = subprocess.Popen(args, preexec_fn=die_with_this_script, **kwargs)
    started.append(proc)
    return proc


def end_all():
    for proc in reversed(started):
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(timeout=3)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()


def run(*args, env=None, timeout=20):
    return subprocess.run(args, capture_output=True, text=True, timeout=timeout, env=env,
                          check=False)


def start_xvfb():
    """Xvfb on a display it picks itself; returns the display name or None and why."""
    if not shutil.which("Xvfb"):
        return None, "Xvfb is not installed"
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    return (f":{number}", None) if number else (None, "Xvfb did not start")


def write_png(path, width, height, rgb):
    raw = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw)))
        f.write(chunk(b"IEND", b""))


def screen_pixel(x, y):
    """The color at (x, y) of the root window, as the user sees it."""
    ppm = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8",
                          "ppm:-"], capture_output=True, timeout=20, check=True).stdout
    return tuple(ppm[-3:])


def wait_for(describe, read, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    value = read()
    while not value and time.monotonic() < deadline:
        time.sleep(0.2)
        value = read()
    if not value:
        raise AssertionError(describe)
    return value


# --- checks that need no display -------------------------------------------------------------


def check_command_line(binary, results):
    no_display = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    no_display["QT_QPA_PLATFORM"] = "xcb"  # would fail at once, were a window attempted

    def check(name, body):
        try:
            body()
            results.append((name, None))
        except Exception as failure:
            results.append((name, f"{type(failure).__name__}: {failure}"))

    def help_text():
        out = run(binary, "--help", env=no_display)
        if out.returncode != 0 or "[PICTURE]" not in out.stdout or "--version" not in out.stdout:
            raise AssertionError(f"exit {out.returncode}: {out.stdout!r} {out.stderr!r}")

    def version():
        out = run(binary, "--version", env=no_display)
        if out.returncode != 0 or not out.stdout.startswith("Velmora 0."):
            raise AssertionError(f"exit {out.returncode}: {out.stdout!r} {out.stderr!r}")

    check("--help without a display: usage with [PICTURE]", help_text)
    check("--version without a display: Velmora and its version", version)


# --- checks on the running window ------------------------------------------------------------


def find_application(pyatspi, name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def walk(node, found):
    found.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, found)
    return found


def run_window_checks(binary, display, workdir, results):
    import pyatspi  # only inside the private bus

    def check(name, body):
        try:
            body()
            results.append((name, None))
        except Exception as failure:
            results.append((name, f"{type(failure).__name__}: {failure}"))
        status = "PASS" if results[-1][1] is None else "FAIL"
        print(f"{status}  {name}" + ("" if status == "PASS" else f"\n      {results[-1][1]}"),
              flush=True)

    picture = os.path.join(workdir, "a picture.png")
    write_png(picture, 40, 30, PICTURE_COLOR)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    os.environ["DISPLAY"] = display
    log = open(os.path.join(workdir, "velmora.log"), "w")

    def two_pictures():
        out = run(binary, picture, picture, env=env)
        if out.returncode == 0 or "at most one picture" not in out.stderr:
            raise AssertionError(f"exit {out.returncode}: {out.stderr!r}")

    check("two pictures on the command line: refused with a message", two_pictures)

    app_proc = start([binary, picture], env=env, stdout=subprocess.DEVNULL, stderr=log)
    window = wait_for("the window \"Velmora\" did not show", lambda: run(
        "xdotool", "search", "--onlyvisible", "--name", "^Velmora$").stdout.split())[0]

    def wm_class():
        entry = dict(line.split("=", 1) for line in open(DESKTOP_ENTRY).read().splitlines()
                     if "=" in line)
        out = run("xprop", "-id", window, "WM_CLASS").stdout
        classes = [part.strip().strip('"') for part in out.split("=", 1)[1].split(",")]
        if entry.get("StartupWMClass") not in classes:
            raise AssertionError(f"StartupWMClass {entry.get('StartupWMClass')!r}, "
                                 f"WM_CLASS {classes}")

    check("the window's WM_CLASS is the desktop entry's StartupWMClass", wm_class)

    app = wait_for("Velmora never showed on the accessibility bus",
                   lambda: find_application(pyatspi, "Velmora"))
    nodes = walk(app, [])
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
        # A color box without a name of its own is read by the title of its frame.
        unnamed = [n for n in focusable if not n.name or (
            n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == n.parent.name)]
        if any(n.getRoleName() != "push button" for n in unnamed) or len(unnamed) > COLOR_BOXES:
            raise AssertionError(f"unnamed: {[(n.getRoleName(), n.name) for n in unnamed]}")
        names = [n.name for n in focusable if n not in unnamed]
        twice = sorted({name for name in names if names.count(name) > 1})
        if twice:
            raise AssertionError(f"named alike: {twice}")
        if len(focusable) < 50:
            raise AssertionError(f"only {len(focusable)} focusable controls on the bus")

    check("every focusable control but the color boxes has a name of its own", focusable_names)

    def menus():
        bar = [n for n in nodes if n.getRoleName() == "menu bar"][0]
        titles = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        if titles != ["File", "Options", "Help"]:
            raise AssertionError(f"menu bar reads {titles}")

    check("the menu bar reads File, Options, Help, without the access-key marks", menus)

    def picture_opened():
        path = [n for n in by_name.get("Image file path", [])][0]
        text = path.queryText().getText(0, -1)
        if text != picture:
            raise AssertionError(f"the path field holds {text!r}")
        option = by_name["Load image:"][0]
        if not option.getState().contains(pyatspi.STATE_CHECKED):
            raise AssertionError("\"Load image:\" is not selected")
        area = by_name["Image selector picture"][0].queryComponent()
        x, y, w, h = area.getExtents(pyatspi.DESKTOP_COORDS)
        wait_for(f"the picture's color {PICTURE_COLOR} does not show at the middle of the area",
                 lambda: screen_pixel(x + w // 2, y + h // 2) == PICTURE_COLOR, timeout=5)

    check("velmora PICTURE: \"Load image:\" selected, the path written, the picture shown",
          picture_opened)

    def clipboard():
        return run("xclip", "-o", "-selection", "clipboard").stdout

    def keys_from_the_red_field():
        red = by_name["Red"][0]
        x, y, w, h = red.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        run("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        run("xdotool", "key", "ctrl+a")
        for keys, expected in ((["alt+o", "h"], "#FFFFFF"), (["ctrl+shift+r"], "(255,255,255)")):
            for key in keys:
                run("xdotool", "key", key)
                time.sleep(0.2)
            wait_for(f"{' then '.join(keys)} did not copy {expected}; the clipboard holds "
                     f"{clipboard()!r}", lambda: clipboard() == expected, timeout=5)
            text = red.queryText().getText(0, -1)
            if text != "255":
                raise AssertionError(f"{' then '.join(keys)} typed into the red field: {text!r}")

    check("from the red field, Alt+O H and Ctrl+Shift+R copy the color and type nothing",
          keys_from_the_red_field)

    if app_proc.poll() is not None:
        results.append(("alive", f"velmora ended with code {app_proc.returncode}"))
    log.close()
    output = open(os.path.join(workdir, "velmora.log")).read().strip()
    if output:
        print("velmora's own output:\n" + output)


def inside_bus(binary):
    """Runs in the private D-Bus session that dbus-run-session started."""
    print("BUS UP", flush=True)
    workdir = tempfile.mkdtemp(prefix="velmora-access-")
    os.chmod(workdir, 0o700)
    for variable, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"),
                             ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"),
                             ("XDG_RUNTIME_DIR", "runtime")):
        os.environ[variable] = os.path.join(workdir, folder)
        os.makedirs(os.environ[variable], mode=0o700)
    results = []
    try:
        check_command_line(binary, results)
        for name, failure in results:
            print(("PASS  " if failure is None else "FAIL  ") + name +
                  ("" if failure is None else f"\n      {failure}"), flush=True)
        display, why = start_xvfb()
        if display is None:
            print(f"SKIPPED: {why}")
            return SKIP
        missing = [t for t in ("xdotool", "xprop", "xclip", "import") if not shutil.which(t)]
        if missing:
            print(f"FAIL: missing tools: {', '.join(missing)} (./dev test installs them)")
            return 1
        run_window_checks(binary, display, workdir, results)
        failed = [name for name, failure in results if failure]
        print(f"{len(results) - len(failed)} passed, {len(failed)} failed")
        return 1 if failed else 0
    finally:
        end_all()
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == INSIDE:
        return inside_bus(os.path.abspath(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, lambda s, _f: (end_all(), sys.exit(128 + s)))
    try:
        import pyatspi  # noqa: F401  (imported again inside the bus, where it is used)
    except ImportError:
        print("FAIL: python3-pyatspi is not installed (./dev test installs it)")
        return 1
    if not shutil.which("dbus-run-session"):
        print("SKIPPED: dbus-run-session is not installed, so no D-Bus session bus can start")
        return SKIP
    # A bus of our own, so that nothing reaches the user's session or screen reader.
    env = {k: v for k, v in os.environ.items()
           if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
    try:
        proc = start(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                      INSIDE, sys.argv[1]], env=env, stdout=subprocess.PIPE,
                     stderr=subprocess.STDOUT, text=True)
        output = proc.communicate(timeout=240)[0]
    finally:
        end_all()
    print(output, end="")
    if "BUS UP" not in output:
        print("SKIPPED: the D-Bus session bus could not start")
        return SKIP
    return proc.returncode


if __name__ == "__main__":
    sys.exit(main())
