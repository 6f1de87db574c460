#!/usr/bin/python3
"""The real Velmora binary on a real Wayland compositor, and its screen pick through the real
desktop portal.

weston runs with its X11 backend inside this test's own Xvfb (so that xdotool's input reaches
weston's real seat and the root window's screenshot shows weston's output), with the pixman
renderer, no panel, a plain background, no on-screen keyboard and its own XDG_RUNTIME_DIR and
socket. Velmora runs on it with QT_QPA_PLATFORM=wayland, and under XWayland with xcb.

- The window: drawn where the golden layout puts every control, to the pixel, as under X11; no
  maximize; typing, a pick from the picture area, "Copy to clipboard" read with wl-paste, and a
  paste of rgb(1, 2, 3) offered with wl-copy.
- The screen pick through the real xdg-desktop-portal front end on a private session bus, with
  Debian's test backend answering from its keyfile: picked (#123456), cancelled, failed, a color
  counted to 255 (51, 102, 153: said, and the next pick works). The same pick under XWayland,
  which reads nothing of the screen itself, goes through the portal too.
- A stand-in portal (stand_in_portal.py) for what the real front end cannot be made to do: an
  answer that never comes (the next pick closes it and works), one on another request object, a
  malformed color, one that comes after the color was edited, a portal that exits with its
  picker open (said at once; the next pick, with a portal back, works); and parent_window under
  XWayland.

Usage: wayland_e2e.py <path to the velmora binary>
Exit codes: 0 all checks passed, 1 a check failed, 77 a package it needs is missing or no X
server could be started (skipped, with the reason printed).
"""

import glob
import os
import shutil
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test as e2e  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SESSION_BUS_CONF = os.path.join(e2e.SOURCE_DIR, "tests", "data", "session_bus.conf")
PORTAL_TESTS = "/usr/libexec/installed-tests/xdg-desktop-portal"
FRONT_END = "/usr/libexec/xdg-desktop-portal"
SYSTEM_PYTHON = "/usr/bin/python3"  # python3-dbus and python3-gi belong to Debian's own
SCREEN = (1024, 768)
BACKGROUND = (0x20, 0x40, 0x60)
CLIENT_HEIGHT = e2e.twips_to_pixels(e2e.CLIENT_HEIGHT_TWIPS)
CLIENT_WIDTH = e2e.twips_to_pixels(e2e.CLIENT_WIDTH_TWIPS)
NAVY = (0x12, 0x34, 0x56)
WESTON_INI = """\
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff204060
[input-method]
path=
"""


def missing_packages():
    """The Debian packages of what this test runs that are not installed."""
    checks = {
        "weston": shutil.which("weston"),
        "xwayland": shutil.which("Xwayland"),
        "wl-clipboard": shutil.which("wl-copy") and shutil.which("wl-paste"),
        "qt6-wayland": glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"),
        "xdg-desktop-portal": os.path.exists(FRONT_END),
        "xdg-desktop-portal-tests": os.path.exists(os.path.join(PORTAL_TESTS, "test-backends")),
        "dbus-daemon": shutil.which("dbus-daemon"),
        "python3-dbus, python3-gi": os.path.exists(SYSTEM_PYTHON) and subprocess.run(
            [SYSTEM_PYTHON, "-c", "import dbus, gi"], capture_output=True).returncode == 0,
    }
    return [name for name, found in checks.items() if not found]


class Session:
    """The private session bus, weston, and the portal's front end and test backend."""

    def __init__(self, workdir, display):
        self.workdir = workdir
        self.runtime = os.path.join(workdir, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        # No cursor theme: the compositor's output is what the screenshots read, and a pointer
        # drawn over a control would spoil its pixels.
        nocursors = os.path.join(workdir, "no cursors")
        os.makedirs(nocursors)
        self.env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=self.runtime,
                        XCURSOR_PATH=nocursors, LC_ALL="C.UTF-8")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.start_bus()
        self.start_weston()
        self.portal_data = os.path.join(workdir, "portal data")
        os.makedirs(self.portal_data)
        self.front_end = None
        self.backend = None

    def start_bus(self):
        bus = e2e.start(["dbus-daemon", "--config-file", SESSION_BUS_CONF, "--nofork",
                         "--print-address=1"], stdout=subprocess.PIPE, text=True, env=self.env)
        address = bus.stdout.readline().strip()
        if not address:
            raise e2e.StartFailure("the private session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_weston(self):
        ini = os.path.join(self.workdir, "weston.ini")
        with open(ini, "w") as f:
            f.write(WESTON_INI)
        self.weston_log = os.path.join(self.workdir, "weston.log")
        begun = time.monotonic()
        self.weston = e2e.start(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={SCREEN[0]}",
             f"--height={SCREEN[1]}", "--socket=velmora-e2e", "--xwayland", f"--config={ini}"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=open(self.weston_log, "w"))
        socket = os.path.join(self.runtime, "velmora-e2e")
        self.xwayland = e2e.poll(self.xwayland_display,
                                 lambda d: (d and os.path.exists(socket)) or self.weston.poll() is not None,
                                 e2e.START_TIMEOUT)
        if not self.xwayland or not os.path.exists(socket):
            raise e2e.StartFailure("weston did not start:\n" + self.read_log())
        # Up once its shell has painted the background (away from the pointer, which starts in
        # the middle of the screen).
        painted = e2e.poll(lambda: e2e.Screenshot().at(SCREEN[0] - 10, SCREEN[1] - 10),
                           lambda c: c == BACKGROUND, e2e.START_TIMEOUT)
        if painted != BACKGROUND:
            raise e2e.StartFailure("weston's shell painted no background:\n" + self.read_log())
        self.env["WAYLAND_DISPLAY"] = "velmora-e2e"
        print(f"weston up in {time.monotonic() - begun:.2f} s; XWayland on {self.xwayland}",
              flush=True)

    def read_log(self):
        return open(self.weston_log, encoding="utf-8", errors="replace").read()

    def xwayland_display(self):
        for line in self.read_log().splitlines():
            if "xserver listening on display" in line:
                return line.split()[-1]
        return None

    def answer_with(self, response, rgb=(0, 0, 0)):
        """What the test backend answers to the next pick: its keyfile, read at each call."""
        with open(os.path.join(self.portal_data, "screenshot"), "w") as f:
            f.write(f"[backend]\nresponse={response}\ndelay=100\n[result]\n"
                    + "".join(f"{name}={v / 255!r}\n" for name, v in zip(("red", "green", "blue"), rgb)))

    def start_real_portal(self):
        env = dict(self.env, XDG_DESKTOP_PORTAL_DIR=os.path.join(PORTAL_TESTS, "portals"),
                   XDG_CURRENT_DESKTOP="test", XDG_DATA_HOME=self.portal_data)
        log = open(os.path.join(self.workdir, "portal.log"), "a")
        self.backend = e2e.start([os.path.join(PORTAL_TESTS, "test-backends")], env=env,
                                 stdout=log, stderr=subprocess.STDOUT)
        self.front_end = e2e.start([FRONT_END, "--replace"], env=env, stdout=log,
                                   stderr=subprocess.STDOUT)
        self.wait_for_portal(True, "the real portal did not start")

    def stop_real_portal(self):
        for proc in (self.front_end, self.backend):
            proc.terminate()
            proc.wait(timeout=10)
        self.wait_for_portal(False, "the real portal did not stop")

    def portal_owned(self):
        out = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:org.freedesktop.portal.Desktop"],
            capture_output=True, text=True, env=self.env, timeout=10)
        return out.stdout.split()[-1:] == ["true"]

    def wait_for_portal(self, owned, why):
        if e2e.poll(self.portal_owned, lambda o: o == owned, e2e.START_TIMEOUT) != owned:
            raise e2e.StartFailure(why)


class StandIn:
    """The stand-in portal's process: commands in, its log read in a thread."""

    def __init__(self, session):
        self.proc = e2e.start([SYSTEM_PYTHON, os.path.join(HERE, "stand_in_portal.py")],
                              env=session.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              text=True)
        if self.proc.stdout.readline().strip() != "ready":
            raise e2e.StartFailure("the stand-in portal did not start")
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()
        session.wait_for_portal(True, "the stand-in portal took no name")

    def read(self):
        for line in self.proc.stdout:
            with self.lock:
                self.lines.append(line.split())

    def tell(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()

    def logged(self, kind):
        with self.lock:
            return [words[1:] for words in self.lines if words[0] == kind]

    def stop(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=10)


POINTER_SIZE = 24  # what weston draws of the pointer, below and right of its tip


def non_background_box(shot, pointer):
    """(x0, y0, x1, y1) of everything on the screen that is not the plain background, the
    pointer resting at pointer left out."""
    width = shot.width
    background = bytes(BACKGROUND) * width
    # The pointer's image starts a few pixels before its tip, by its hotspot.
    px, py = pointer
    left, right = max(0, px - 8), min(width, px + POINTER_SIZE)
    box = None
    for y in range(shot.height):
        row = shot.pixels[y * width * 3:(y + 1) * width * 3]
        if py - 8 <= y < py + POINTER_SIZE:
            row = row[:3 * left] + background[3 * left:3 * right] + row[3 * right:]
        if row == background:
            continue
        first = len(os.path.commonprefix([row, background])) // 3
        last = width - 1 - len(os.path.commonprefix([row[::-1], background[::-1]])) // 3
        box = (min(box[0], first), box[1], max(box[2], last), y) if box else (first, y, last, y)
    return box


class WaylandApp(e2e.App):
    """Velmora on the compositor. Placed by the compositor, the window is found on the screen:
    its client area lies inside the decoration's even side and bottom borders."""

    def __init__(self, binary, session, platform="wayland"):
        home = os.path.join(session.workdir, "home")
        dirs = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                "XDG_CACHE_HOME": os.path.join(home, ".cache")}
        for path in dirs.values():
            os.makedirs(path, exist_ok=True)
        self.env = dict(session.env, **dirs, QT_QPA_PLATFORM=platform, QT_SCALE_FACTOR="1")
        if platform == "xcb":
            self.env["DISPLAY"] = session.xwayland
        self.log_path = os.path.join(session.workdir, f"velmora-{platform}.log")
        self.pointer = (0, 0)
        e2e.run("xdotool", "mousemove", "0", "0")
        e2e.poll(lambda: self.find_box(), lambda b: b is None)  # the last window has gone
        self.proc = e2e.start([binary], env=self.env, stdout=open(self.log_path, "w"),
                              stderr=subprocess.STDOUT)
        self.box = e2e.poll(self.find_box, lambda b: b is not None or not self.alive(),
                            e2e.START_TIMEOUT)
        if not self.alive() or self.box is None:
            raise e2e.StartFailure("the window did not show" + self.log_for_failure())
        # Painted once the box stops changing.
        last = [None]

        def settled(box):
            done, last[0] = box == last[0], box
            return done

        self.box = e2e.poll(self.find_box, settled, e2e.START_TIMEOUT)
        x0, y0, x1, y1 = self.box
        border = (x1 - x0 + 1 - CLIENT_WIDTH) // 2
        self.x = x0 + border
        self.menubar = 0
        self.y = y1 - border - CLIENT_HEIGHT + 1
        self.width = CLIENT_WIDTH
        # Where the pointer rests between clicks: beside the window, where nothing draws it.
        left_room, right_room = x0, SCREEN[0] - 1 - x1
        self.rest = ((x0 // 2) if left_room > right_room else (x1 + right_room // 2 + 1),
                     SCREEN[1] // 2)

    def find_box(self):
        return non_background_box(e2e.Screenshot(), self.pointer)

    def click_at(self, x, y):
        e2e.run("xdotool", "mousemove", str(x), str(y), "click", "1", "mousemove",
                *map(str, self.rest))
        self.pointer = self.rest

    def press(self, keys):
        e2e.run("xdotool", "key", *keys.split())

    def quit(self):
        self.press("ctrl+q")
        try:
            self.proc.wait(timeout=e2e.TIMEOUT)
        except subprocess.TimeoutExpired:
            self.proc.terminate()
            raise AssertionError("the window did not close on Ctrl+Q")


def wl_paste(session):
    return subprocess.run(["wl-paste", "-n"], env=session.env, capture_output=True, text=True,
                          timeout=10, check=False).stdout


def wl_copy(session, text):
    # wl-copy leaves a process behind that serves the text: it keeps no pipe of ours open.
    subprocess.run(["wl-copy", text], env=session.env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=10, check=False)
    e2e.wait_for("wl-copy", text, lambda: wl_paste(session))


def screen_pixels_changed(before, after, box):
    x0, y0, x1, y1 = box
    return sum(before.at(x, y) != after.at(x, y) for x in range(0, SCREEN[0], 4)
               for y in range(0, SCREEN[1], 4))


def expect_message(app, before):
    """A message box shows over the screen as it was (many pixels change), and Return closes it,
    leaving the screen as it was."""
    changed = e2e.poll(lambda: screen_pixels_changed(before, e2e.Screenshot(), app.box),
                       lambda n: n > 1000)
    if changed <= 1000:
        raise AssertionError("no message showed")
    app.press("Return")
    left = e2e.poll(lambda: screen_pixels_changed(before, e2e.Screenshot(), app.box),
                    lambda n: n <= 20)
    if left > 20:
        raise AssertionError(f"the message did not close ({left} sample pixels still differ)")


def expect_unchanged(app, describe, shot_before, rgb):
    """A second and a half later the color is still rgb and no message has opened (beyond the
    text cursor's blinking, nothing of the screen has changed)."""
    time.sleep(1.5)
    e2e.expect_color(app, describe, rgb)
    changed = screen_pixels_changed(shot_before, e2e.Screenshot(), app.box)
    if changed > 20:
        raise AssertionError(f"{describe}: {changed} sample pixels changed")


def pick_colour_count(shot, rgb):
    return shot.pixels.count(bytes(rgb))


def run_checks(binary, session, workdir):
    results = []

    def check(name):
        def wrap(body):
            e2e.run_check(results, name, body)
        return wrap

    app = WaylandApp(binary, session)
    print(f"window found at {app.box}", flush=True)

    path = os.path.join(workdir, "four quadrants.png")
    e2e.write_png(path, 40, 34, lambda x, y: e2e.QUADRANTS[(x // 20, y // 17)])

    @check("window: drawn where the golden layout puts the strips and the picture area, to the "
           "pixel, with the start colors")
    def _():
        e2e.wait_pixels("start", [(e2e.swatch_point(app), (255, 255, 255)),
                                  (e2e.band_point(app), (128, 128, 255))]
                        + e2e.strip_points(app, (255, 255, 255)))
        e2e.set_color(app, (26, 43, 60))
        e2e.expect_drawn_to_border(app, "red_gradient", lambda x, y: (x, 43, 60))
        e2e.expect_drawn_to_border(app, "green_gradient", lambda x, y: (26, x, 60))
        e2e.expect_drawn_to_border(app, "blue_gradient", lambda x, y: (26, 43, x))
        e2e.show_picture(app, path)
        e2e.expect_drawn_to_border(app, "picture_sel", e2e.quadrant_at)

    @check("typing 12 into red: swatch and strips follow; 'Copy to clipboard' read with wl-paste")
    def _():
        e2e.set_color(app, (255, 255, 255))
        app.type_into("txtRed", "12")
        e2e.expect_color(app, "red 12", (12, 255, 255))
        wl_copy(session, "marker")
        app.click("copyhex_btn")
        e2e.wait_for("wl-paste", "#0CFFFF", lambda: wl_paste(session))

    @check("pick from the picture area: a click makes (20,180,60) current")
    def _():
        e2e.show_picture(app, path)
        app.click_at(*app.inner("picture_sel", 225, 64))
        e2e.expect_color(app, "picked", (20, 180, 60))

    @check("paste of rgb(1, 2, 3) offered with wl-copy into the hex field")
    def _():
        wl_copy(session, "rgb(1, 2, 3)")
        app.click("hexvalue")
        app.press("ctrl+a ctrl+v")
        e2e.expect_color(app, "pasted", (1, 2, 3))
        e2e.wait_for("wl-paste after the paste", "rgb(1, 2, 3)", lambda: wl_paste(session))

    @check("no maximize: the decoration's maximize button leaves the window at its size")
    def _():
        x0, y0, x1, _ = app.box
        # Qt's own decoration: the maximize button's middle, 39 pixels left of the right edge.
        app.click_at(x1 - 39, y0 + 15)
        time.sleep(1)
        seen = e2e.poll(app.find_box, lambda box: box == app.box)
        if seen != app.box or not app.alive():
            raise AssertionError(f"the window now covers {seen}, before {app.box}"
                                 + ("" if app.alive() else "; velmora has ended")
                                 + app.log_for_failure())
        e2e.set_color(app, (26, 43, 60))  # and takes input as before

    session.start_real_portal()

    @check("screen pick through the real portal: picked #123456, then cancelled and failed, "
           "which change nothing, the failure with a message")
    def _():
        e2e.set_color(app, (26, 43, 60))
        session.answer_with(0, NAVY)
        app.press("ctrl+shift+p")
        e2e.expect_color(app, "picked", NAVY)
        session.answer_with(1)
        before = e2e.Screenshot()
        app.press("ctrl+shift+p")
        expect_unchanged(app, "cancelled", before, NAVY)
        session.answer_with(2)
        app.press("ctrl+shift+p")
        expect_message(app, before)
        e2e.expect_color(app, "after the failure", NAVY)

    @check("real portal: a color counted to 255, (51, 102, 153), changes nothing and says so; the "
           "next pick works")
    def _():
        e2e.set_color(app, (26, 43, 60))
        session.answer_with(0, tuple(255 * c for c in (51, 102, 153)))
        before = e2e.Screenshot()
        app.press("ctrl+shift+p")
        expect_message(app, before)
        e2e.expect_color(app, "kept", (26, 43, 60))
        session.answer_with(0, NAVY)
        app.press("ctrl+shift+p")
        e2e.expect_color(app, "the next pick", NAVY)

    app.quit()

    @check("under XWayland (xcb): the pick goes through the portal and gets #123456")
    def _():
        session.answer_with(0, NAVY)
        xapp = WaylandApp(binary, session, platform="xcb")
        try:
            e2e.poll(lambda: pick_colour_count(e2e.Screenshot(), NAVY), lambda n: n == 0)
            xapp.press("ctrl+shift+p")
            # The swatch, 192 x 64 pixels.
            count = e2e.poll(lambda: pick_colour_count(e2e.Screenshot(), NAVY),
                             lambda n: n > 10000)
            if count <= 10000:
                raise AssertionError(f"#123456 shows on {count} pixels, not the swatch")
        finally:
            xapp.quit()

    session.stop_real_portal()
    stand_in = StandIn(session)

    @check("stand-in portal under XWayland: parent_window names the X11 window")
    def _():
        xapp = WaylandApp(binary, session, platform="xcb")
        try:
            stand_in.tell("mode never")
            xapp.press("ctrl+shift+p")
            calls = e2e.poll(lambda: stand_in.logged("call"), lambda c: len(c) == 1)
            ids = subprocess.run(["xdotool", "search", "--name", "^Velmora$"],
                                 env=dict(os.environ, DISPLAY=session.xwayland),
                                 capture_output=True, text=True, timeout=10).stdout.split()
            expected = [f"x11:{int(i):x}" for i in ids]
            if not calls or calls[0][0] not in expected:
                raise AssertionError(f"parent_window {calls}, the window is {expected}")
        finally:
            xapp.quit()
        e2e.poll(lambda: stand_in.logged("close"), lambda c: len(c) == 1)

    app = WaylandApp(binary, session)

    @check("stand-in: a pick never answered is closed by the next pick, which works")
    def _():
        e2e.set_color(app, (26, 43, 60))
        calls_before = len(stand_in.logged("call"))
        closes_before = len(stand_in.logged("close"))
        stand_in.tell("mode never")
        app.press("ctrl+shift+p")
        e2e.poll(lambda: stand_in.logged("call"), lambda c: len(c) == calls_before + 1)
        stand_in.tell("mode hold")
        app.press("ctrl+shift+p")
        calls = e2e.poll(lambda: stand_in.logged("call"), lambda c: len(c) == calls_before + 2)
        closes = e2e.poll(lambda: stand_in.logged("close"),
                          lambda c: len(c) == closes_before + 1)
        if closes[-1:] != [calls[calls_before][1:]]:
            raise AssertionError(f"closed {closes[closes_before:]}, expected the first request "
                                 f"{calls[calls_before][1]}")
        stand_in.tell(f"answer {NAVY[0] / 255} {NAVY[1] / 255} {NAVY[2] / 255}")
        e2e.expect_color(app, "the second pick", NAVY)

    @check("stand-in: an answer on another request object than the predicted one counts")
    def _():
        e2e.set_color(app, (26, 43, 60))
        stand_in.tell("mode elsewhere")
        app.press("ctrl+shift+p")
        e2e.expect_color(app, "picked", (51, 102, 153))

    @check("stand-in: a malformed color changes nothing and says so")
    def _():
        e2e.set_color(app, (26, 43, 60))
        before = e2e.Screenshot()
        stand_in.tell("mode malformed")
        app.press("ctrl+shift+p")
        expect_message(app, before)
        e2e.expect_color(app, "kept", (26, 43, 60))

    @check("stand-in: an edit while the pick is pending closes it; the late answer changes "
           "nothing")
    def _():
        e2e.set_color(app, (26, 43, 60))
        closes_before = len(stand_in.logged("close"))
        stand_in.tell("mode hold")
        app.press("ctrl+shift+p")
        calls = e2e.poll(lambda: stand_in.logged("call"), lambda c: c and c[-1][0] == "-")
        app.type_into("hexvalue", "0a0b0c")
        closes = e2e.poll(lambda: stand_in.logged("close"),
                          lambda c: len(c) == closes_before + 1)
        if closes[-1:] != [calls[-1][1:]]:
            raise AssertionError(f"closed {closes[closes_before:]}, expected {calls[-1][1]}")
        e2e.expect_color(app, "typed", (10, 11, 12))
        before = e2e.Screenshot()
        stand_in.tell("answer 1 1 1")
        e2e.poll(lambda: stand_in.logged("answered"), lambda a: len(a) >= 2)
        expect_unchanged(app, "late answer", before, (10, 11, 12))

    @check("stand-in: a portal that exits with its picker open is said at once; with a portal "
           "back, the next pick works")
    def _():
        nonlocal stand_in
        e2e.set_color(app, (26, 43, 60))
        before = e2e.Screenshot()
        stand_in.tell("mode vanish")
        app.press("ctrl+shift+p")
        stand_in.proc.wait(timeout=e2e.TIMEOUT)
        expect_message(app, before)
        e2e.expect_color(app, "kept", (26, 43, 60))
        session.wait_for_portal(False, "the stand-in's name stayed")
        stand_in = StandIn(session)
        stand_in.tell("mode hold")
        app.press("ctrl+shift+p")
        e2e.poll(lambda: stand_in.logged("call"), lambda c: len(c) == 1)
        stand_in.tell(f"answer {NAVY[0] / 255} {NAVY[1] / 255} {NAVY[2] / 255}")
        e2e.expect_color(app, "the next pick", NAVY)

    stand_in.stop()
    return results, app


def main():
    missing = missing_packages()
    if missing:
        print(f"SKIPPED: not installed: {', '.join(missing)} (./dev test installs them)")
        return e2e.SKIP

    def body(binary, display, workdir):
        os.environ["DISPLAY"] = display  # xdotool and import read the Xvfb screen
        begun = time.monotonic()
        session = Session(workdir, display)
        results, app = run_checks(binary, session, workdir)
        print(f"all checks took {time.monotonic() - begun:.1f} s", flush=True)
        return e2e.report("wayland e2e", results, app)

    return e2e.run_on_own_display(__doc__, "velmora-wayland-e2e-", ("xdotool", "import"), body,
                                  screen=f"{SCREEN[0]}x{SCREEN[1]}x24")


if __name__ == "__main__":
    sys.exit(main())
