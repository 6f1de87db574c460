#!/usr/bin/env python3
"""The details panel on a 1920 x 1080 screen at desktop scales 1, 1.5 and 2: under openbox (which
centres a new window), without a window manager, and on weston (its X11 backend inside the
test's Xvfb, so that xdotool reaches its seat and the root window shows its output).

For each, the real binary is started, F3 opens Options / "Color details", and what the screen
and a screen reader see is checked:
- the window with the panel lies inside the screen;
- the panel stands inside the window right of the window's own content, which stays where it was;
- Tab reaches every focusable control of the panel, and each, once reached, lies inside the
  panel and the screen;
- F3 again gives the window back its size (and, under X11, its place).

Control rectangles come from AT-SPI on a private D-Bus session (the script runs itself again
inside `dbus-run-session`); under Wayland, where a program does not know where its window is,
they are relative to the window, which is found on the screen by its pixels. The control that
has the focus is the one the last focus event named, as a screen reader follows it: the line a
list stands on says "focused" in its state even while the focus is elsewhere, so the states of
the tree cannot tell where the focus is.

Usage: panel_e2e.py <path to the velmora binary>
Exit codes: 0 all checks passed, 1 a check failed, 77 no X server or no D-Bus session could be
started, or openbox or weston is missing (skipped, with the reason printed).
"""

import contextlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test as common  # noqa: E402  (Xvfb, processes, screenshots)
import wayland_e2e as wayland  # noqa: E402  (weston and the window found by its pixels)

INSIDE = "--inside-bus"
WAIT = 15.0  # seconds: the screen reader and the window manager can be slow on a busy machine
SETTLE = 3.0  # seconds for a control that scrolls into view to say where it went
ALL_RUNS = 540  # seconds for the nine runs; about two minutes on a machine under load
SCREEN = (1920, 1080)
SCALES = tuple(os.environ.get("PANEL_E2E_SCALES", "1 1.5 2").split())
PANEL = "Color details"


def accessible_app(pyatspi):
    return next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "Velmora"), None)


def descendants(node):
    found = []

    def walk(n):
        found.append(n)
        for i in range(n.childCount):
            if child := n.getChildAtIndex(i):
                walk(child)

    walk(node)
    return found


class FocusEvents:
    """Every control that took the focus, in order, from the focus events of the bus. The events
    arrive through GLib's main context, which is run whenever the list is read."""

    def __init__(self, pyatspi):
        from gi.repository import GLib  # beside pyatspi, on the private bus only

        self.context = GLib.MainContext.default()
        self.taken = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")

    def heard(self, event):
        if event.detail1:  # gained, not lost
            self.taken.append(event.source)

    def since(self, count):
        while self.context.iteration(False):
            pass
        return self.taken[count:]


def extents(pyatspi, node):
    return tuple(node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))


def control_key(node):
    """A control as the screen reader names it, without the color that a color box's name ends
    with ("Tint 5, #F3F5F8")."""
    return node.getRoleName(), node.name.split(", #")[0]


def steady(read, timeout=WAIT, holds=lambda value: True):
    """What read() gives once two reads in a row agree and holds() it, or the last read."""
    last = [None]

    def same(value):
        done, last[0] = value is not None and value == last[0] and holds(value), value
        return done

    return common.poll(read, same, timeout)


def inside(rect, room):
    x, y, w, h = rect
    rx, ry, rw, rh = room
    return rx <= x and ry <= y and x + w <= rx + rw and y + h <= ry + rh


def environment(home, scale, extra):
    env = dict(os.environ, QT_SCALE_FACTOR=scale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), LC_ALL="C.UTF-8")
    env.update(extra)
    for name in ("QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR"):
        env.pop(name, None)
    return env


class Run:
    """One start of the binary: where its window is and what the screen reader sees of it."""

    def __init__(self, pyatspi, focus, binary, workdir, scale, where, env):
        self.pyatspi = pyatspi
        self.focus = focus
        self.where = where
        home = tempfile.mkdtemp(dir=workdir)
        self.proc = common.start([binary], env=environment(home, scale, env),
                                 stdout=subprocess.DEVNULL,
                                 stderr=open(os.path.join(home, "velmora.log"), "w"))
        self.app = common.poll(lambda: accessible_app(pyatspi), bool, common.START_TIMEOUT)
        if not self.app:
            raise common.StartFailure(f"{where}: Velmora never showed on the accessibility bus")
        self.frame = common.poll(lambda: next((n for n in descendants(self.app)
                                               if n.getRole() == pyatspi.ROLE_FRAME), None),
                                 bool, common.START_TIMEOUT)
        if not self.frame:
            raise common.StartFailure(f"{where}: the window never showed on the bus")

    def panel(self):
        return next((n for n in descendants(self.app) if n.name == PANEL
                     and n.getRole() != self.pyatspi.ROLE_MENU_ITEM
                     and n.getState().contains(self.pyatspi.STATE_SHOWING)), None)

    def named(self, name):
        return next((n for n in descendants(self.app) if n.name == name), None)

    def focus_after(self, count):
        """The last control to take the focus after the first count of them, and the new count;
        None if none took it within WAIT."""
        taken = common.poll(lambda: self.focus.since(count), bool, WAIT)
        return (taken[-1], count + len(taken)) if taken else (None, count)

    def quit(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


def check_panel(run, window_rect, screen_rect, relative):
    """The checks of one configuration. window_rect() gives the window's rectangle on the
    screen; relative says whether AT-SPI gives rectangles relative to the window."""
    pyatspi = run.pyatspi
    shown = lambda rect: (rect[0] + (window_rect()[0] if relative else 0),  # noqa: E731
                          rect[1] + (window_rect()[1] if relative else 0), rect[2], rect[3])
    before = window_rect()
    red_before = (extents(pyatspi, run.named("Red"))[0] - extents(pyatspi, run.frame)[0],
                  extents(pyatspi, run.named("Red"))[1] - extents(pyatspi, run.frame)[1])
    common.run("xdotool", "key", "F3")
    panel = common.poll(run.panel, bool, WAIT)
    if not panel:
        raise AssertionError("F3 opened no panel named Color details")
    grown = steady(window_rect, holds=lambda rect: rect[2] > before[2])  # and moved where it goes
    if not inside(grown, screen_rect):
        raise AssertionError(f"the window with the panel {grown} leaves the screen {screen_rect}")

    dock = shown(extents(pyatspi, panel))
    if not inside(dock, grown):
        raise AssertionError(f"the panel {dock} is not inside the window {grown}")

    def red_in_window():  # both from the screen reader, which may lag behind the screen
        x, y, _, _ = extents(pyatspi, run.named("Red"))
        fx, fy, _, _ = extents(pyatspi, run.frame)
        return x - fx, y - fy

    red = red_in_window()
    if red != red_before:
        raise AssertionError(f"the window's content moved: the red field from {red_before} to "
                             f"{red} in the window")
    red_right = shown(extents(pyatspi, run.named("Red")))
    if red_right[0] + red_right[2] > dock[0]:
        raise AssertionError(f"the panel {dock} covers the red field {red_right}")

    controls = [n for n in descendants(panel)
                if n.getState().contains(pyatspi.STATE_FOCUSABLE)
                and n.getState().contains(pyatspi.STATE_SHOWING)
                # The color's name is selectable with the mouse, and read without the focus; the
                # lines of a list are reached with the arrow keys once Tab reaches the list.
                and n.getRole() not in (pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_LABEL,
                                        pyatspi.ROLE_LIST_ITEM)]
    names = {control_key(n) for n in controls}
    if len(names) < 20:
        raise AssertionError(f"only {len(names)} focusable controls in the panel: {names}")
    # The focus on the first spin box, as a screen reader puts it there, then Tab through the rest.
    first = next(n for n in controls if n.name == "HSV hue")
    heard = len(run.focus.since(0))
    first.queryComponent().grabFocus()
    # Past any focus event from the window that was still on its way.
    taken = common.poll(lambda: run.focus.since(heard),
                        lambda t: t and control_key(t[-1]) == control_key(first), WAIT)
    if not taken or control_key(taken[-1]) != control_key(first):
        raise AssertionError("the first spin box of the panel never took the focus")
    node, heard = taken[-1], heard + len(taken)
    reached = set()
    problems = []
    for _ in range(3 * len(names)):
        key = control_key(node)
        if os.environ.get("PANEL_E2E_TRACE"):
            print("focus", key, flush=True)
        if key in names and key not in reached:
            # A control that scrolls into view as it takes the focus may tell of its new place
            # a moment later.
            rect = common.poll(lambda: shown(extents(pyatspi, node)),
                               lambda r: inside(r, dock) and inside(r, screen_rect), SETTLE)
            if not inside(rect, dock) or not inside(rect, screen_rect):
                problems.append(f"{key} at {rect} (panel {dock})")
            reached.add(key)
        if reached == names:
            break
        common.run("xdotool", "key", "Tab")
        # The screen reader hears of the new focus a moment after the key.
        node, heard = run.focus_after(heard)
        if node is None:
            raise AssertionError(f"Tab moved the focus nowhere from {key}")
    if problems:
        raise AssertionError("out of the panel or off the screen once reached: "
                             + "; ".join(problems))
    if reached != names:
        raise AssertionError(f"never reached with Tab: {sorted(names - reached)}")

    common.run("xdotool", "key", "F3")
    back = common.poll(window_rect, lambda r: r[2:] == before[2:] and (relative or r == before),
                       WAIT)
    if back[2:] != before[2:] or (not relative and back != before):
        raise AssertionError(f"closed, the window is {back}, before {before}")


def x11_runs(pyatspi, focus, binary, display, workdir, check):
    screen_rect = (0, 0, *SCREEN)
    for wm in ("openbox", None):
        manager = None
        if wm:
            manager = common.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL,
                                   env=dict(os.environ, DISPLAY=display))
            # Up once it has taken the root window's window-manager selection.
            common.poll(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in common.run(
                "xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout, bool)
        for scale in SCALES:
            where = f"X11, {wm or 'no window manager'}, scale {scale}"
            run = Run(pyatspi, focus, binary, workdir, scale, where,
                      {"DISPLAY": display, "QT_QPA_PLATFORM": "xcb"})
            window = common.poll(
                lambda: common.run("xdotool", "search", "--onlyvisible", "--name",
                                   "^Velmora$").stdout.split(), bool)[0]
            common.run("xdotool", "windowactivate", "--sync", window)

            def frame_rect(window=window):
                # The frame's corners as the window manager drew them (xwininfo -frame).
                out = common.run("xwininfo", "-frame", "-id", window).stdout
                v = dict(line.strip().split(":", 1) for line in out.splitlines()
                         if ":" in line and line.startswith("  "))
                return (int(v["Absolute upper-left X"]), int(v["Absolute upper-left Y"]),
                        int(v["Width"]), int(v["Height"]))

            steady(frame_rect)  # placed
            # A click makes the window active, which without a window manager nothing else does.
            # Its top edge: openbox's title bar, or the menu bar's empty end.
            x, y, w, h = frame_rect()
            common.run("xdotool", "mousemove", str(x + w - 10), str(y + 5), "click", "1")
            check(where + ": the panel opens inside the screen, every control reached",
                  lambda: check_panel(run, frame_rect, screen_rect, relative=False))
            run.quit()
        if manager:
            manager.terminate()
            manager.wait(timeout=10)


def weston_runs(pyatspi, focus, binary, display, workdir, check):
    class Compositor(wayland.Session):
        def start_bus(self):  # the session bus that this script runs in, with AT-SPI on it
            pass

    wayland.SCREEN = SCREEN
    session = Compositor(tempfile.mkdtemp(dir=workdir), display)
    screen_rect = (0, 0, *SCREEN)
    for scale in SCALES:
        where = f"weston, scale {scale}"
        common.run("xdotool", "mousemove", "0", "0")
        run = Run(pyatspi, focus, binary, workdir, scale, where,
                  {"WAYLAND_DISPLAY": session.env["WAYLAND_DISPLAY"],
                   "XDG_RUNTIME_DIR": session.runtime, "QT_QPA_PLATFORM": "wayland"})

        def settled_box():
            return steady(lambda: wayland.non_background_box(common.Screenshot(), (0, 0)),
                          common.START_TIMEOUT)

        def window_rect(run=run):
            # The window's content inside the decoration's even side and bottom borders.
            x0, y0, x1, y1 = settled_box()
            fx, fy, fw, fh = extents(pyatspi, run.frame)
            border = (x1 - x0 + 1 - fw) // 2
            return (x0 + border, y1 - border - fh + 1, fw, fh)

        settled_box()
        check(where + ": the panel opens inside the screen, every control reached",
              lambda: check_panel(run, window_rect, screen_rect, relative=True))
        run.quit()


def inside_bus(binary):
    import pyatspi  # on the private bus only

    workdir = tempfile.mkdtemp(prefix="velmora-panel-")
    os.chmod(workdir, 0o700)
    results = []

    def check(name, body):
        common.run_check(results, name, body)

    try:
        display, why = common.start_xvfb(workdir, "%dx%dx24" % SCREEN)
        if display is None:
            print(f"SKIPPED: {why}")
            return common.SKIP
        os.environ["DISPLAY"] = display
        missing = [t for t in ("xdotool", "xwininfo", "xprop", "import", "openbox", "weston")
                   if not shutil.which(t)]
        if missing:
            print(f"SKIPPED: not installed: {', '.join(missing)} (./dev test installs them)")
            return common.SKIP
        try:
            # Listening before the first start, so that each start learns of the listener.
            focus = FocusEvents(pyatspi)
            x11_runs(pyatspi, focus, binary, display, workdir, check)
            weston_runs(pyatspi, focus, binary, display, workdir, check)
        except common.StartFailure as failure:
            print(f"FAIL: {failure}")
            return 1
        failed = [name for name, failure in results if failure]
        print(f"{len(results) - len(failed)} passed, {len(failed)} failed")
        return 1 if failed else 0
    finally:
        common.end_all()
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == INSIDE:
        return inside_bus(os.path.abspath(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not shutil.which("dbus-run-session"):
        print("SKIPPED: dbus-run-session is not installed, so no D-Bus session bus can start")
        return common.SKIP
    env = {k: v for k, v in os.environ.items()
           if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY")}
    # The accessibility bus keeps its socket and settings under these, never the user's own;
    # the runs' folders go there too, so that runs ended for taking too long leave nothing.
    home = tempfile.mkdtemp(prefix="velmora-panel-")
    env.update(HOME=home, TMPDIR=home, XDG_RUNTIME_DIR=home,
               XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"))
    late = False
    try:
        # Unbuffered, and a process group of its own, so that runs that take too long can be
        # ended with all they started and still say how far they came.
        proc = common.start(["dbus-run-session", "--", sys.executable, "-u",
                             os.path.abspath(__file__), INSIDE, sys.argv[1]], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            start_new_session=True)

        def end_runs(signum, frame):
            with contextlib.suppress(ProcessLookupError):
                os.killpg(proc.pid, signal.SIGKILL)
            common.on_signal(signum, frame)

        for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(signum, end_runs)
        try:
            output = proc.communicate(timeout=ALL_RUNS)[0]
        except subprocess.TimeoutExpired:
            late = True
            os.killpg(proc.pid, signal.SIGKILL)
            output = proc.communicate()[0]
    finally:
        common.end_all()
        shutil.rmtree(home, ignore_errors=True)
    print("".join(line for line in output.splitlines(keepends=True)
                  if not line.startswith("dbus-daemon[")), end="")
    if late:
        print(f"FAIL: the runs took longer than {ALL_RUNS} s")
        return 1
    return proc.returncode


if __name__ == "__main__":
    sys.exit(main())
