#!/usr/bin/env python3
"""Drives the real Velmora binary on its own Xvfb display, only as a user would.

Input goes in through xdotool (clicks and keystrokes); what is checked is only what a user can
see or paste: pixels of a screenshot of the root window and the X clipboard read back with xclip.
Control positions come from the hand-written golden file tests/data/layout_golden.tsv, the same
one the layout test holds the window against; one check looks at a few of those rectangles on the
screen to the pixel.

The program runs on a display of its own (Xvfb -displayfd picks a free one) with a temporary HOME
and XDG folders, so nothing it keeps for the user reaches the real home.

Usage: e2e_test.py <path to the velmora binary>
Exit codes: 0 all checks passed, 1 a check failed, 77 no X server could be started (skipped).
"""

import ctypes
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIP = 77
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN = os.path.join(SOURCE_DIR, "tests", "data", "layout_golden.tsv")
WINDOW = "ZRW_main"  # the golden file's name for the client area below the menu bar
TWIPS_PER_PIXEL = 15
CLIENT_WIDTH_TWIPS = 11820
CLIENT_HEIGHT_TWIPS = 9855
WIDE_OUTER_TWIPS = 11850
NARROW_OUTER_TWIPS = 6570
PICTURE_AREA_BORDER = 2  # the sunken border of every drawing surface, in pixels
TIMEOUT = 5.0  # seconds to wait for something to show
START_TIMEOUT = 20.0  # seconds for Xvfb and the program to start

# The menus' items in order, separators left out: a separator shows no text line.
OPTIONS_MENU = [
    "Set current as background color",
    "Get average",
    "Copy hexadecimal value to clipboard",
    "Copy RGB values to clipboard as (R,G,B)",
    "Copy as CSS rgb(R, G, B) to clipboard",
    "Copy as CSS hsl(H, S%, L%) to clipboard",
    "Copy as CSS oklch() to clipboard",
    "Include # when copying the hexadecimal value",
    "Show a loupe over the picture",
    "Color details",
    "Pick a color from the screen",
    "Simulate color vision",
]
FILE_MENU = [
    "Load Stored Colors...",
    "Save stored colors to file...",
    "Copy Image Selector picture",
    "Store the picture's main colors...",
    "Exit",
]
# Its items read "Undo Pick", "Redo Pick" and so on: named here by their first word.
EDIT_MENU = ["Undo", "Redo", "Paste", "Clear"]
MENUS = {"File": FILE_MENU, "Edit": EDIT_MENU, "Options": OPTIONS_MENU}
MENU_TITLES = ["File", "Edit", "Options", "Help"]
CELL_SIZES = ["2", "3", "4", "5", "10", "15", "20"]

started = []  # every process this script starts, ended by pid on exit


def twips_to_pixels(twips):
    # The window rounds every position and size to the nearest pixel on its own.
    return (twips + TWIPS_PER_PIXEL // 2) // TWIPS_PER_PIXEL


# --- the layout ------------------------------------------------------------------------------


def read_golden():
    """Name -> (container, x, y, width, height) in pixels, from the golden file."""
    table = {}
    for line in open(GOLDEN, encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            name, container, x, y, width, height, _tab, _caption = line.rstrip("\n").split("\t")
            table[name] = (container, int(x), int(y), int(width), int(height))
    return table


LAYOUT = read_golden()


def client_rect(name):
    """(x, y, w, h) in pixels relative to the client area's top-left corner below the menu bar."""
    container, x, y, width, height = LAYOUT[name]
    while container != WINDOW:
        container, cx, cy, _, _ = LAYOUT[container]
        x += cx
        y += cy
    return x, y, width, height


# --- waiting -----------------------------------------------------------------------------------


def poll(read, done, timeout=TIMEOUT):
    """Calls read() until done(value) holds or the deadline passes; returns the last value."""
    deadline = time.monotonic() + timeout
    value = read()
    while not done(value) and time.monotonic() < deadline:
        time.sleep(0.05)
        value = read()
    return value


# --- processes -------------------------------------------------------------------------------


def die_with_this_script():
    # PR_SET_PDEATHSIG: should this script be killed outright (a ctest timeout), the kernel
    # ends the child too, so no Xvfb or velmora is left behind.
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


def on_signal(signum, _frame):
    end_all()
    sys.exit(128 + signum)


def start_xvfb(workdir, screen="1024x768x24"):
    """Starts Xvfb on a display it picks itself; returns (display name, None) or (None, why)."""
    if not shutil.which("Xvfb"):
        return None, "Xvfb is not installed"
    log_path = os.path.join(workdir, "xvfb.log")
    read_end, write_end = os.pipe()
    # -displayfd: Xvfb takes the first free display and writes its number once it accepts
    # connections, so no other X server can take the display between a probe and the start.
    # -noreset: without it the server resets when its last client leaves, and a program started
    # again at that moment (the restart checks) cannot connect.
    proc = start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-dpi",
                  "96", "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                 stderr=open(log_path, "w"))
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + START_TIMEOUT
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
        chunk = os.read(read_end, 16) if ready else b""
        if ready and not chunk:
            break  # Xvfb closed the pipe without a number: it ended
        number += chunk
    os.close(read_end)
    if number.strip().isdigit():
        return f":{number.strip().decode()}", None
    proc.kill()
    proc.wait()
    log = open(log_path, encoding="utf-8", errors="replace").read().strip()
    return None, "Xvfb did not start" + (f":\n{log}" if log else "")


def run(*args, timeout=10):
    return subprocess.run(args, capture_output=True, text=True, timeout=timeout, check=False)


# --- what the user sees ----------------------------------------------------------------------


class Screenshot:
    """The root window as the user sees it, or any picture given as PPM bytes."""

    def __init__(self, ppm=None):
        data = ppm or subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                     capture_output=True, timeout=20, check=True).stdout
        header = []
        pos = 0
        while len(header) < 4:  # magic, width, height, maxval, with comments skipped
            while data[pos : pos + 1].isspace():
                pos += 1
            if data[pos : pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end : end + 1].isspace():
                end += 1
            header.append(data[pos:end])
            pos = end
        if header[0] != b"P6" or header[3] != b"255":
            raise RuntimeError("unexpected screenshot format")
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = data[pos + 1 :]

    def at(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i : i + 3])

    def luma(self, x, y):
        r, g, b = self.at(x, y)
        return 0.299 * r + 0.587 * g + 0.114 * b

    def text_rows_and_columns(self, x, y, w, h):
        """Which rows and which columns of a rectangle hold text: pixels far from its background
        (its most common shade), dark text on a light ground or light text on a highlight."""
        shades = [[round(self.luma(px, py)) for px in range(x, x + w)] for py in range(y, y + h)]
        counts = {}
        for row in shades:
            for v in row:
                counts[v] = counts.get(v, 0) + 1
        ground = max(counts, key=counts.get)
        text = [[abs(v - ground) > 100 for v in row] for row in shades]
        return [any(row) for row in text], [any(col) for col in zip(*text)]


def runs(flags, min_gap):
    """Index ranges (first, last) of True runs, joining runs split by fewer than min_gap Falses."""
    found = []
    for i, flag in enumerate(flags):
        if not flag:
            continue
        if found and i - found[-1][1] <= min_gap:
            found[-1][1] = i
        else:
            found.append([i, i])
    return found


class StartFailure(Exception):
    """The program did not come up; the message carries what it printed."""


class App:
    def __init__(self, binary, display, workdir, args=(), env=None):
        """Starts the binary with args on the command line and env added to its environment."""
        # A home of its own: the file dialog's history and anything else Qt keeps for the user
        # lands in the temporary folder.
        home = os.path.join(workdir, "home")
        dirs = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                "XDG_CACHE_HOME": os.path.join(home, ".cache")}
        for path in dirs.values():
            os.makedirs(path, exist_ok=True)  # a restart finds them
        self.env = dict(os.environ, **dirs, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                        QT_SCALE_FACTOR="1", XDG_RUNTIME_DIR=workdir, LC_ALL="C.UTF-8")
        self.env.update(env or {})
        os.environ["DISPLAY"] = display  # for xdotool, xclip and import
        self.log_path = os.path.join(workdir, "velmora.log")
        self.proc = start([binary, *args], env=self.env, stdout=open(self.log_path, "w"),
                          stderr=subprocess.STDOUT)
        self.window = poll(self.find_window, lambda w: w is not None or not self.alive(),
                           START_TIMEOUT)
        if not self.alive():
            raise StartFailure(f"velmora exited at start with code {self.proc.returncode}"
                               + self.log_for_failure())
        if self.window is None:
            raise StartFailure('the window "Velmora" did not show' + self.log_for_failure())
        self.x, self.y, self.width, self.height = self.geometry()
        # The client area is 9855 twips high below a menu bar of the toolkit's own height.
        self.menubar = self.height - twips_to_pixels(CLIENT_HEIGHT_TWIPS)
        # The window is painted once its menu bar shows the titles.
        titles = poll(self.menu_titles, lambda t: len(t) == len(MENU_TITLES))
        if len(titles) != len(MENU_TITLES):
            raise StartFailure(f"the menu bar shows {len(titles)} titles, expected "
                               f"{len(MENU_TITLES)}" + self.log_for_failure())

    def find_window(self):
        found = run("xdotool", "search", "--onlyvisible", "--name", "^Velmora$").stdout.split()
        return found[0] if found else None

    def log(self):
        return open(self.log_path, encoding="utf-8", errors="replace").read().strip()

    def log_for_failure(self):
        log = self.log()
        return f"; its output:\n{log}" if log else "; it printed nothing"

    def geometry(self):
        out = run("xdotool", "getwindowgeometry", "--shell", self.window).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def alive(self):
        return self.proc.poll() is None

    # Positions on the screen.
    def rect(self, name):
        x, y, w, h = client_rect(name)
        return self.x + x, self.y + self.menubar + y, w, h

    def center(self, name):
        x, y, w, h = self.rect(name)
        return x + w // 2, y + h // 2

    def inner(self, name, px, py):
        """Screen point of pixel (px, py) of a drawing surface, inside its border."""
        x, y, _, _ = self.rect(name)
        return x + PICTURE_AREA_BORDER + px, y + PICTURE_AREA_BORDER + py

    # Input.
    def click_at(self, x, y):
        run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def click(self, name):
        self.click_at(*self.center(name))

    def type_into(self, name, text):
        self.click(name)
        run("xdotool", "key", "ctrl+a")
        if text:
            run("xdotool", "type", "--delay", "20", text)
        else:
            run("xdotool", "key", "BackSpace")

    def find_popup(self):
        """Geometry of a visible window of ours that is not the main window, or None."""
        ids = run("xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid)).stdout
        for wid in ids.split():
            if wid == self.window:
                continue
            out = run("xdotool", "getwindowgeometry", "--shell", wid).stdout
            v = dict(line.split("=", 1) for line in out.split())
            if int(v["WIDTH"]) > 10 and int(v["HEIGHT"]) > 10:
                return int(v["X"]), int(v["Y"]), int(v["WIDTH"]), int(v["HEIGHT"])
        return None

    def popup(self):
        found = poll(self.find_popup, lambda g: g is not None)
        if found is None:
            raise AssertionError("no popup opened")
        return found

    def text_lines(self, x, y, w, h):
        """Vertical centers of the lines of text shown in a rectangle, top to bottom."""
        margin = 3  # keep the popup's frame out
        rows, _ = Screenshot().text_rows_and_columns(x + margin, y + margin, w - 2 * margin,
                                                     h - 2 * margin)
        lines = [r for r in runs(rows, 2) if r[1] - r[0] >= 4]  # a separator is thinner
        return [y + margin + (a + b) // 2 for a, b in lines]

    def choose_in_popup(self, items, wanted):
        px, py, pw, ph = self.popup()
        # A popup can be mapped before it has painted its items.
        lines = poll(lambda: self.text_lines(px, py, pw, ph), lambda l: len(l) == len(items))
        if len(lines) != len(items):
            raise AssertionError(f"popup shows {len(lines)} lines of text, expected {len(items)}")
        self.click_at(px + pw // 2, lines[items.index(wanted)])

    def menu_titles(self):
        """Column ranges (first, last) of the titles the menu bar shows, left to right."""
        _, columns = Screenshot().text_rows_and_columns(self.x, self.y + 2, self.width,
                                                        self.menubar - 4)
        return runs(columns, 8)  # letters of a word lie closer together than the titles

    def menu(self, title, item):
        """Opens a menu of the menu bar by clicking its title, then clicks one of its items."""
        titles = self.menu_titles()
        if len(titles) != len(MENU_TITLES):
            raise AssertionError(f"menu bar shows {len(titles)} titles, expected {len(MENU_TITLES)}")
        a, b = titles[MENU_TITLES.index(title)]
        self.click_at(self.x + (a + b) // 2, self.y + self.menubar // 2)
        self.choose_in_popup(MENUS[title], item)


# --- checks ----------------------------------------------------------------------------------


def wait_for(describe, expected, read):
    """Polls read() until it returns expected; fails with what was seen last."""
    seen = poll(read, lambda value: value == expected)
    if seen != expected:
        raise AssertionError(f"{describe}: expected {expected}, saw {seen}")


def wait_pixels(describe, points):
    """points: list of ((x, y), (r, g, b)) on the screen; all must show at once."""
    wait_for(describe, [c for _, c in points], lambda: snapshot(points))


def snapshot(points):
    shot = Screenshot()
    return [shot.at(x, y) for (x, y), _ in points]


class Clipboard:
    """Fills the clipboard with a marker first, so that a copy is seen to replace it."""

    def __init__(self):
        self.count = 0

    def read(self):
        return run("xclip", "-o", "-selection", "clipboard").stdout

    def own_with_marker(self):
        self.count += 1
        marker = f"e2e marker {self.count}"
        server = start(["xclip", "-i", "-quiet", "-selection", "clipboard"],
                       stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        server.stdin.write(marker.encode())
        server.stdin.close()
        wait_for("marker on the clipboard", marker, self.read)
        return marker

    def offer_picture(self, path):
        """Puts a PNG file on the clipboard the way another program would."""
        start(["xclip", "-i", "-quiet", "-selection", "clipboard", "-t", "image/png", path],
              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("picture on the clipboard", True,
                 lambda: "image/png" in run("xclip", "-o", "-selection", "clipboard", "-t",
                                            "TARGETS").stdout)

    def picture(self):
        """The clipboard's picture, decoded by ImageMagick, or None."""
        png = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "image/png"],
                             capture_output=True, timeout=10, check=False).stdout
        if not png:
            return None
        ppm = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=png,
                             capture_output=True, timeout=10, check=False).stdout
        return Screenshot(ppm) if ppm else None

    def copied_by(self, action):
        marker = self.own_with_marker()
        action()
        return poll(self.read, lambda text: text != marker)


def expect_clipboard(clipboard, describe, expected, action, compare=lambda s: s):
    text = clipboard.copied_by(action)
    if compare(text) != compare(expected):
        raise AssertionError(f"{describe}: clipboard holds {text!r}, expected {expected!r}")


def swatch_point(app):
    return app.center("selcolor")


def band_point(app):
    # Inside back_color, halfway across the band left of the swatch.
    x, y, _, h = app.rect("back_color")
    swatch_x = app.rect("selcolor")[0]
    return (x + swatch_x) // 2, y + h // 2


def strip_points(app, rgb):
    """Columns of the three strips and the colors they must show for the current color."""
    r, g, b = rgb
    points = []
    for column in (0, 12, 128, 251):  # the green strip is 252 pixels wide
        points.append((app.inner("red_gradient", column, 6), (column, g, b)))
        points.append((app.inner("green_gradient", column, 6), (r, column, b)))
        points.append((app.inner("blue_gradient", column, 6), (r, g, column)))
    return points


def caption_state(app, name):
    """"enabled" while a button's caption shows dark, "disabled" while it is greyed out."""
    x, y, w, h = app.rect(name)
    shot = Screenshot()
    darkest = min(shot.luma(px, py) for px in range(x + 3, x + w - 3) for py in range(y + 3, y + h - 3))
    return "enabled" if darkest < 100 else "disabled"


def expect_color(app, describe, rgb):
    wait_pixels(describe, [(swatch_point(app), rgb)] + strip_points(app, rgb))


def set_color(app, rgb):
    """Makes rgb current through the hex field, for a check that starts from a known color."""
    app.type_into("hexvalue", "%02X%02X%02X" % rgb)
    expect_color(app, f"set to {rgb}", rgb)


def show_grey_ramp(app):
    app.click("grey_spec")
    wait_pixels("grey ramp", [(app.inner("picture_sel", x, y), (y, y, y))
                              for y in (0, 1, 100, 200, 254) for x in (0, 150, 299)])


def expect_drawn_to_border(app, name, color_at):
    """A picture area's drawing fills its golden rectangle inside the border, to the pixel: each
    inner corner shows the drawing and the border pixel diagonally beyond it does not (neither
    the corner's color nor the color the drawing would have there)."""
    _, _, w, h = app.rect(name)
    last_x, last_y = w - 2 * PICTURE_AREA_BORDER - 1, h - 2 * PICTURE_AREA_BORDER - 1
    corners = [(x, y) for x in (0, last_x) for y in (0, last_y)]
    wait_pixels(f"{name}'s inner corners", [(app.inner(name, x, y), color_at(x, y))
                                             for x, y in corners])
    shot = Screenshot()
    for x, y in corners:
        bx, by = x + (1 if x else -1), y + (1 if y else -1)
        seen = shot.at(*app.inner(name, bx, by))
        if seen in (color_at(x, y), color_at(bx, by)):
            raise AssertionError(f"{name}: the drawing shows at ({bx},{by}), beyond its inner "
                                 f"corner ({x},{y}): {seen}")


def write_png(path, width, height, color_at):
    raw = b"".join(b"\x00" + b"".join(bytes(color_at(x, y)) for x in range(width))
                   for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw)))
        f.write(chunk(b"IEND", b""))


# Four quadrants, each 20 x 17 pixels: stretched to 300 x 255 each covers 150 x 127.5 pixels,
# so the middle of a quadrant lies far from any blending at the seams.
QUADRANTS = {(0, 0): (200, 30, 40), (1, 0): (20, 180, 60), (0, 1): (10, 20, 220),
             (1, 1): (250, 250, 0)}


def quadrant_points(app):
    return [(app.inner("picture_sel", 75 + 150 * qx, 64 + 127 * qy), color)
            for (qx, qy), color in QUADRANTS.items()]


def quadrant_at(x, y):
    """The color the stretched four-quadrant picture shows at pixel (x, y) of the selector."""
    return QUADRANTS[(int(x >= 150), int(y >= 128))]


def show_picture(app, path):
    """Loads a picture through the typed path (a click on 'Load image:' loads it again when
    it is already selected) and waits for the four quadrants."""
    app.type_into("image_address", path)
    app.click("load_image")
    wait_pixels("picture", quadrant_points(app))


def run_checks(app, workdir):
    clip = Clipboard()
    results = []

    def check(name):
        def wrap(body):
            def alive_then_body():
                if not app.alive():
                    raise AssertionError("the program is no longer running")
                body()
            run_check(results, name, alive_then_body)
        return wrap

    # State the checks share: the "#" toggle is on throughout (the check that turns it off turns
    # it back on); the store cursor moves on with every store (see the two store checks). Every
    # other check sets up the color and picture it needs itself.

    @check("window: client area 11820 x 9855 twips at 15 twips per pixel")
    def _():
        expected = (twips_to_pixels(CLIENT_WIDTH_TWIPS), True)
        seen = (app.width, app.menubar > 0)
        if seen != expected:
            raise AssertionError(f"window {app.width} x {app.height}, menu bar {app.menubar}")

    # Runs before any input: what the window shows when it opens.
    @check("start: white swatch, background band (128,128,255), strips of white, 'Refresh' greyed")
    def _():
        wait_pixels("start", [(swatch_point(app), (255, 255, 255)),
                                   (band_point(app), (128, 128, 255))]
                    + strip_points(app, (255, 255, 255)))
        seen = [caption_state(app, name) for name in ("expand", "collapse", "picrefresh")]
        if seen != ["enabled", "enabled", "disabled"]:
            raise AssertionError(f"'>>', '<<', 'Refresh' are {seen}")

    @check("start: the three sliders show their tick marks alike, as none has the focus")
    def _():
        def tick_colors():
            shot = Screenshot()
            seen = []
            for name in ("red_slider", "green_slider", "blue_slider"):
                x, y, w, h = app.rect(name)  # the ticks lie in the lowest third, below the thumb
                seen.append(sorted({shot.at(px, py) for px in range(x, x + w)
                                    for py in range(y + h * 2 // 3, y + h)}))
            return seen
        seen = poll(tick_colors, lambda s: s[0] == s[1] == s[2])
        if not seen[0] == seen[1] == seen[2]:
            raise AssertionError(f"colors below red, green, blue: {seen}")

    @check("typing 12 into red: swatch and strips follow, hex copy gives #0CFFFF")
    def _():
        set_color(app, (255, 255, 255))
        app.type_into("txtRed", "12")
        expect_color(app, "red 12", (12, 255, 255))
        expect_clipboard(clip, "Copy to clipboard", "#0CFFFF", lambda: app.click("copyhex_btn"))

    @check("slider click beside the thumb: one large step of 5, 12 becomes 17")
    def _():
        set_color(app, (12, 255, 255))
        x, y, w, h = app.rect("red_slider")
        app.click_at(x + w * 3 // 4, y + h // 3)  # right of the thumb, on the track's row
        expect_color(app, "red slider", (17, 255, 255))
        expect_clipboard(clip, "Copy to clipboard", "#11FFFF", lambda: app.click("copyhex_btn"))

    @check("six hex digits typed (1a2b3c): channels 26,43,60, triple copy (26,43,60)")
    def _():
        app.type_into("hexvalue", "1a2b3c")
        expect_color(app, "hex 1a2b3c", (26, 43, 60))
        expect_clipboard(clip, "Copy RGB values", "(26,43,60)",
                         lambda: app.menu("Options", "Copy RGB values to clipboard as (R,G,B)"))
        # The field holds the digits as typed or as the editor rewrote them: either case.
        expect_clipboard(clip, "Copy to clipboard", "#1A2B3C", lambda: app.click("copyhex_btn"),
                         compare=str.upper)

    @check("triple copy with an emptied field: (26,,60)")
    def _():
        set_color(app, (26, 43, 60))
        app.type_into("txtgreen", "")
        expect_clipboard(clip, "Copy RGB values", "(26,,60)",
                         lambda: app.menu("Options", "Copy RGB values to clipboard as (R,G,B)"))
        app.type_into("txtgreen", "43")
        expect_color(app, "green back to 43", (26, 43, 60))

    @check("the # toggle: FFFFFF-style copy without #, then with # again; menu item alike")
    def _():
        set_color(app, (26, 43, 60))
        app.menu("Options", "Include # when copying the hexadecimal value")
        expect_clipboard(clip, "Copy to clipboard", "1A2B3C", lambda: app.click("copyhex_btn"))
        expect_clipboard(clip, "Copy hexadecimal value", "1A2B3C",
                         lambda: app.menu("Options", "Copy hexadecimal value to clipboard"))
        app.menu("Options", "Include # when copying the hexadecimal value")
        expect_clipboard(clip, "Copy to clipboard", "#1A2B3C", lambda: app.click("copyhex_btn"))

    # The first store of the run: the cursor stands at slot 0 and every slot is still white.
    @check("store and slot click: slot 0 takes (26,43,60) and gives it back")
    def _():
        set_color(app, (26, 43, 60))
        app.click("Command1")
        wait_pixels("slot 0", [(app.center("storage_0"), (26, 43, 60)),
                                    (app.center("storage_1"), (255, 255, 255))])
        app.type_into("txtRed", "200")
        expect_color(app, "red 200", (200, 43, 60))
        app.click("storage_0")
        expect_color(app, "slot 0 clicked", (26, 43, 60))
        expect_clipboard(clip, "Copy RGB values", "(26,43,60)",
                         lambda: app.menu("Options", "Copy RGB values to clipboard as (R,G,B)"))

    # Follows the store check (the cursor now at slot 1) and comes before the background changes.
    @check("Get average: slot 1 takes (77,86,158) from swatch (26,43,60) and band (128,128,255)")
    def _():
        set_color(app, (26, 43, 60))
        # 85.5 and 157.5 round to the even neighbours 86 and 158.
        app.menu("Options", "Get average")
        wait_pixels("slot 1", [(app.center("storage_1"), (77, 86, 158)),
                                    (app.center("storage_0"), (26, 43, 60))])
        expect_color(app, "current color unchanged", (26, 43, 60))

    @check("Set current as background color: the band shows (26,43,60)")
    def _():
        set_color(app, (26, 43, 60))
        app.menu("Options", "Set current as background color")
        wait_pixels("band", [(band_point(app), (26, 43, 60)),
                                  (swatch_point(app), (26, 43, 60))])

    @check("Black & White: grey ramp, row i is (i,i,i)")
    def _():
        show_grey_ramp(app)

    @check("mosaic: cell size 10 chosen, then 'Show the above image as a palette'")
    def _():
        show_grey_ramp(app)
        app.click("size")
        app.choose_in_popup(CELL_SIZES, "10")
        app.click("image2palette")
        # Over the ramp a cell of rows 10k..10k+9 averages to 10k+4 (4.5 truncated); the last
        # cell samples rows 250..253 only (row 254 is the last row): 251.
        expected = {0: 4, 9: 4, 10: 14, 125: 124, 249: 244, 250: 251, 254: 251}
        wait_pixels("mosaic", [(app.inner("picture_sel", x, y), (v, v, v))
                                    for y, v in expected.items() for x in (0, 299)])

    path = os.path.join(workdir, "fixture dir", "four quadrants.png")
    os.makedirs(os.path.dirname(path))
    write_png(path, 40, 34, lambda x, y: QUADRANTS[(x // 20, y // 17)])

    @check("picture from a typed path (with blanks): stretched over 300 x 255")
    def _():
        show_picture(app, path)

    @check("on screen where the golden file puts them: the strips and the picture area are drawn "
           "to their last pixel inside a 2-pixel border")
    def _():
        set_color(app, (26, 43, 60))
        expect_drawn_to_border(app, "red_gradient", lambda x, y: (x, 43, 60))
        expect_drawn_to_border(app, "green_gradient", lambda x, y: (26, x, 60))
        expect_drawn_to_border(app, "blue_gradient", lambda x, y: (26, 43, x))
        show_picture(app, path)
        expect_drawn_to_border(app, "picture_sel", quadrant_at)

    @check("pick from the picture: a click makes (20,180,60) current, hex copy #14B43C")
    def _():
        show_picture(app, path)
        app.click_at(*app.inner("picture_sel", 225, 64))
        expect_color(app, "picked", (20, 180, 60))
        expect_clipboard(clip, "Copy to clipboard", "#14B43C", lambda: app.click("copyhex_btn"))

    @check("a typed path that names no file: a message shows, Return closes it, the picture stays")
    def _():
        show_picture(app, path)
        app.type_into("image_address", os.path.join(workdir, "no such picture.png"))
        app.click("load_image")  # already selected: a click runs it again
        app.popup()
        run("xdotool", "key", "Return")
        wait_for("message closed", [app.window],
                 lambda: run("xdotool", "search", "--onlyvisible", "--pid",
                             str(app.proc.pid)).stdout.split())
        wait_pixels("picture kept", quadrant_points(app))

    @check("Copy Image Selector picture: the clipboard holds the 300 x 255 picture as shown")
    def _():
        show_picture(app, path)
        clip.own_with_marker()
        app.menu("File", "Copy Image Selector picture")
        picture = poll(clip.picture, lambda p: p is not None)
        if picture is None:
            raise AssertionError("no picture on the clipboard")
        if (picture.width, picture.height) != (300, 255):
            raise AssertionError(f"picture is {picture.width} x {picture.height}")
        seen = [picture.at(75 + 150 * qx, 64 + 127 * qy) for qx, qy in QUADRANTS]
        if seen != list(QUADRANTS.values()):
            raise AssertionError(f"picture shows {seen}, expected {list(QUADRANTS.values())}")

    halves = os.path.join(workdir, "halves.png")
    write_png(halves, 30, 20, lambda x, y: (0, 128, 255) if x < 15 else (255, 128, 0))
    stripes = os.path.join(workdir, "stripes.png")
    write_png(stripes, 30, 20, lambda x, y: (90, 0, 90) if y < 10 else (0, 200, 200))

    @check("Show image from clipboard: a picture another program put there shows, 'Refresh' "
           "enabled; after a new one is copied, 'Refresh' shows that")
    def _():
        clip.offer_picture(halves)
        app.click("Option1")
        wait_pixels("clipboard picture", [
            (app.inner("picture_sel", 60, 128), (0, 128, 255)),
            (app.inner("picture_sel", 240, 128), (255, 128, 0))])
        wait_for("'Refresh'", "enabled", lambda: caption_state(app, "picrefresh"))
        clip.offer_picture(stripes)
        app.click("picrefresh")
        wait_pixels("refreshed picture", [
            (app.inner("picture_sel", 150, 50), (90, 0, 90)),
            (app.inner("picture_sel", 150, 200), (0, 200, 200))])

    @check("narrow and wide: '<<' gives 6570 twips and hides the selector, '>>' 11850 brings it "
           "back and greys itself")
    def _():
        selector = [app.inner("picture_sel", x, y) for x in (10, 150, 290) for y in (10, 128, 250)]
        left = [swatch_point(app), app.center("storage_0"), app.center("storage_1")]
        before = Screenshot()
        app.click("collapse")
        wait_for("narrow width", twips_to_pixels(NARROW_OUTER_TWIPS), lambda: app.geometry()[2])
        # The root window shows beyond the narrow window's right edge, not the selector.
        if [before.at(*p) for p in selector] == snapshot([(p, None) for p in selector]):
            raise AssertionError("the image selector still shows beyond the narrow window's edge")
        wait_pixels("left column in view", [(p, before.at(*p)) for p in left])
        wait_for("'>>' when narrow", "enabled", lambda: caption_state(app, "expand"))
        app.click("expand")
        wait_for("wide width", twips_to_pixels(WIDE_OUTER_TWIPS), lambda: app.geometry()[2])
        wait_pixels("selector as before", [(p, before.at(*p)) for p in selector + left])
        wait_for("'>>' when wide", "disabled", lambda: caption_state(app, "expand"))

    return results


def run_on_own_display(doc, prefix, tools, body, screen="1024x768x24"):
    """What every end-to-end script does around its checks: takes the binary from the command
    line, starts its own Xvfb in a private work folder, checks the tools it needs, runs
    body(binary, display, workdir) and gives its exit code; skipped where no X server starts.
    Every child process ends with the script, even when it is killed."""
    if len(sys.argv) != 2:
        print(doc)
        return 2
    binary = os.path.abspath(sys.argv[1])
    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, on_signal)
    workdir = tempfile.mkdtemp(prefix=prefix)
    os.chmod(workdir, 0o700)
    try:
        display, why = start_xvfb(workdir, screen)
        if display is None:
            print(f"SKIPPED: {why}")
            return SKIP
        missing = [t for t in tools if not shutil.which(t)]
        if missing:
            print(f"FAIL: missing tools: {', '.join(missing)} (./dev test installs them)")
            return 1
        print(f"Xvfb on {display}; binary {binary}", flush=True)
        try:
            return body(binary, display, workdir)
        except StartFailure as failure:
            print(f"FAIL: {failure}")
            return 1
    finally:
        end_all()
        shutil.rmtree(workdir, ignore_errors=True)


def run_check(results, name, body):
    """Runs one check, adds (name, failure or None) to results and prints PASS or FAIL."""
    try:
        body()
        results.append((name, None))
    except Exception as failure:  # each check reports and the next one runs
        results.append((name, f"{type(failure).__name__}: {failure}"))
    failure = results[-1][1]
    print(f"PASS  {name}" if failure is None else f"FAIL  {name}\n      {failure}", flush=True)


def report(title, results, app):
    """Prints how many checks passed, and the program's end and output; the exit code."""
    failed = [name for name, failure in results if failure]
    print(f"{title}: {len(results) - len(failed)} of {len(results)} checks passed")
    if not app.alive():
        print(f"velmora ended early with code {app.proc.returncode}")
        failed.append("alive")
    if app.log():
        print("velmora's own output:\n" + app.log())
    return 1 if failed else 0


def main():
    def body(binary, display, workdir):
        app = App(binary, display, workdir)
        return report("e2e", run_checks(app, workdir), app)

    return run_on_own_display(__doc__, "velmora-e2e-", ("xdotool", "xclip", "import"), body)


if __name__ == "__main__":
    sys.exit(main())
