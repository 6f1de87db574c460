#!/usr/bin/env python3
"""The image selector and the screen pick of the real Velmora binary at several desktop scales.

For each QT_SCALE_FACTOR (1, 1.25, 1.5, 1.75, 2) Velmora runs on its own Xvfb display (started
with -displayfd) with a temporary HOME, and only user input goes in (xdotool). Checked against
what the screen shows (pixels read from the X root window):
- a picture whose every pixel differs fills every device pixel that X11 reports inside the
  picture area's border, each showing the picture pixel a pick there reads, and the strips fill
  theirs;
- 40 picks (press, drag, release) each make current the color shown under the pointer;
- "Pick a color from the screen", started from the Options menu, previews the root window's
  color under the pointer in the swatch, its magnifier shows the root's pixels around it, a
  click outside Velmora makes it current (the hex copy says so), and Esc and a right click
  cancel with the color unchanged.

Usage: selector_e2e.py <path to the velmora binary>
Exit codes: 0 all checks passed, 1 a check failed, 77 no X server could be started (skipped).
"""

import ctypes
import math
import os
import random
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test as common  # noqa: E402  (layout, Xvfb, processes, PNG writing)

SKIP = 77
SCALES = [1, 1.25, 1.5, 1.75, 2]
SCREEN = (2600, 1800)
CLIENT_HEIGHT = common.twips_to_pixels(common.CLIENT_HEIGHT_TWIPS)
BORDER = common.PICTURE_AREA_BORDER
TIMEOUT = 5.0


# --- the screen, read straight from the X server -------------------------------------------


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """Rectangles of the root window as the user sees them (depth 24, 32 bits per pixel)."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display}")
        self.root = self.x11.XDefaultRootWindow(self.dpy)

    def grab(self, x, y, w, h):
        """{(px, py): (r, g, b)} for the rectangle, in root coordinates."""
        image = self.x11.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            raise RuntimeError("XGetImage failed")
        im = image.contents
        if im.bits_per_pixel != 32 or im.byte_order != 0:
            raise RuntimeError("unexpected X image layout")
        raw = ctypes.string_at(im.data, im.bytes_per_line * h)
        stride = im.bytes_per_line
        self.x11.XFree(im.data)
        self.x11.XFree(image)
        return {(x + i, y + j): (raw[j * stride + 4 * i + 2], raw[j * stride + 4 * i + 1],
                                 raw[j * stride + 4 * i])
                for j in range(h) for i in range(w)}

    def at(self, x, y):
        return self.grab(x, y, 1, 1)[(x, y)]


def wait_for(describe, expected, read):
    deadline = time.monotonic() + TIMEOUT
    seen = read()
    while seen != expected and time.monotonic() < deadline:
        time.sleep(0.05)
        seen = read()
    if seen != expected:
        raise AssertionError(f"{describe}: expected {expected}, saw {seen}")


def xdotool(*args):
    common.run("xdotool", *map(str, args))


# --- Velmora at one scale ------------------------------------------------------------------


def reported(i, scale):
    """The whole logical pixel X11 reports a pointer on device pixel i at (halves up)."""
    return math.floor(i / scale + 0.5 + 1e-9)


class App:
    def __init__(self, binary, display, home, scale):
        self.scale = scale
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   QT_SCALE_FACTOR=str(scale), HOME=home, XDG_RUNTIME_DIR=home,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"), LC_ALL="C.UTF-8")
        env.pop("QT_SCREEN_SCALE_FACTORS", None)
        env.pop("QT_ENABLE_HIGHDPI_SCALING", None)
        self.proc = common.start([binary], env=env, stdout=subprocess.DEVNULL,
                                 stderr=open(os.path.join(home, f"velmora-{scale}.log"), "w"))
        self.window = None
        deadline = time.monotonic() + 20
        while self.window is None and time.monotonic() < deadline:
            if self.proc.poll() is not None:
                raise RuntimeError(f"velmora exited with code {self.proc.returncode}")
            found = common.run("xdotool", "search", "--onlyvisible", "--name",
                               "^Velmora$").stdout.split()
            self.window = found[0] if found else None
            time.sleep(0.1)
        if self.window is None:
            raise RuntimeError("the window did not show")
        time.sleep(0.5)
        out = common.run("xdotool", "getwindowgeometry", "--shell", self.window).stdout
        v = dict(line.split("=", 1) for line in out.split())
        self.x, self.y = int(v["X"]), int(v["Y"])
        self.width, self.height = int(v["WIDTH"]), int(v["HEIGHT"])
        # Logical heights: the client area below a menu bar of the toolkit's own height.
        self.menubar = round(self.height / scale) - CLIENT_HEIGHT
        xdotool("windowfocus", self.window)

    def end(self):
        self.proc.terminate()
        self.proc.wait(timeout=5)

    def logical(self, name):
        x, y, w, h = common.client_rect(name)
        return x, y + self.menubar, w, h

    def device(self, lx, ly):
        return self.x + int(math.floor(lx * self.scale)), self.y + int(math.floor(ly * self.scale))

    def center(self, name):
        x, y, w, h = self.logical(name)
        return self.device(x + w / 2, y + h / 2)

    def inner_rect(self, name, width, height):
        """Device pixels that show a drawing surface: (left, top, right, bottom), right and bottom
        exclusive, in root coordinates. Those inside the border, wholly or in part, and any of the
        border that X11 reports inside (halves go up)."""
        x, y, _, _ = self.logical(name)

        def reported_from(logical):  # the first device pixel reported at logical or beyond
            i = math.floor(logical * self.scale) - 2
            while reported(i, self.scale) < logical:
                i += 1
            return i

        def first(origin, logical):
            return origin + min(math.floor(logical * self.scale + 1e-9), reported_from(logical))

        def end(origin, logical):
            return origin + max(math.ceil(logical * self.scale - 1e-9), reported_from(logical))

        return (first(self.x, x + BORDER), first(self.y, y + BORDER),
                end(self.x, x + BORDER + width), end(self.y, y + BORDER + height))

    def click(self, x, y, button=1):
        xdotool("mousemove", x, y, "click", button)
        time.sleep(0.05)

    def swatch(self, screen):
        return screen.at(*self.center("selcolor"))

    def hex_copy(self):
        """The hex text "Copy to clipboard" puts on the X clipboard."""
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input="marker", text=True,
                       timeout=10, check=True)
        self.click(*self.center("copyhex_btn"))
        deadline = time.monotonic() + TIMEOUT
        text = "marker"
        while text == "marker" and time.monotonic() < deadline:
            time.sleep(0.05)
            text = common.run("xclip", "-o", "-selection", "clipboard").stdout
        return text

    def open_options_menu(self, screen):
        """Clicks "Options" in the menu bar, found as the third word of its text."""
        top = self.y + int(2 * self.scale)
        height = max(1, int((self.menubar - 4) * self.scale))
        pixels = screen.grab(self.x, top, self.width, height)
        dark = [any(sum(pixels[(self.x + i, top + j)]) < 300 for j in range(height))
                for i in range(self.width)]
        words = common.runs(dark, int(8 * self.scale))
        if len(words) != 4:
            raise AssertionError(f"menu bar shows {len(words)} words, expected 4")
        a, b = words[2]
        self.click(self.x + (a + b) // 2, top + height // 2)


# --- checks --------------------------------------------------------------------------------


def unique_color(x, y):
    return (x & 0xFF, y, x >> 8)


def decode(rgb):
    r, g, b = rgb
    return r + 256 * b, g


def check_area_painted(app, screen, name, width, height, color_of):
    """Every device pixel that shows the surface shows color_of(sx, sy) of the surface pixel a
    pick there reads, and the ring just outside shows none of the surface's colors."""
    left, top, right, bottom = app.inner_rect(name, width, height)
    pixels = screen.grab(left - 1, top - 1, right - left + 2, bottom - top + 2)
    colors = {color_of(sx, sy) for sx in range(width) for sy in range(height)}
    lx, ly, _, _ = app.logical(name)
    for (i, j), rgb in pixels.items():
        inside = left <= i < right and top <= j < bottom
        if inside:
            # The edge's own pixel where the edge falls inside a device pixel.
            sx = min(max(reported(i - app.x, app.scale) - (lx + BORDER), 0), width - 1)
            sy = min(max(reported(j - app.y, app.scale) - (ly + BORDER), 0), height - 1)
            if rgb != color_of(sx, sy):
                raise AssertionError(f"{name}: device ({i}, {j}) shows {rgb}, "
                                     f"expected surface ({sx}, {sy}) {color_of(sx, sy)}")
        elif rgb in colors:
            raise AssertionError(f"{name}: the border at device ({i}, {j}) shows {rgb}")


def check_scale(app, screen, picture_path, rng):
    # The picture, typed into the path field and loaded with "Load image:".
    app.click(*app.center("image_address"))
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "10", picture_path)
    x, y, _, h = app.logical("load_image")
    app.click(*app.device(x + 6, y + h / 2))
    left, top, right, bottom = app.inner_rect("picture_sel", 300, 255)
    wait_for("picture shown", unique_color(299, 254), lambda: screen.at(right - 1, bottom - 1))

    check_area_painted(app, screen, "picture_sel", 300, 255, unique_color)
    white = (255, 255, 255)  # the current color at start: the strips vary one channel of it
    check_area_painted(app, screen, "red_gradient", 255, 13, lambda sx, sy: (sx, 255, 255))
    check_area_painted(app, screen, "green_gradient", 252, 13, lambda sx, sy: (255, sx, 255))
    check_area_painted(app, screen, "blue_gradient", 255, 13, lambda sx, sy: (255, 255, sx))
    if app.swatch(screen) != white:
        raise AssertionError("the swatch changed before any pick")

    # 40 picks: press at one device pixel, drag to a second, release at a third; after each the
    # swatch shows the color that the screen shows at the pointer.
    corners = [(left, top), (right - 1, bottom - 1), (right - 1, top), (left, bottom - 1)]
    for k in range(40):
        points = [corners[k] if k < 4 else (rng.randrange(left, right), rng.randrange(top, bottom))]
        points += [(rng.randrange(left, right), rng.randrange(top, bottom)) for _ in range(2)]
        for step, (px, py) in zip(("press", "drag", "release"), points):
            shown = screen.at(px, py)
            if step == "press":
                xdotool("mousemove", px, py, "mousedown", 1)
            elif step == "drag":
                xdotool("mousemove", px, py)
            else:
                xdotool("mousemove", px, py, "mouseup", 1)
            wait_for(f"{step} {k} at device ({px}, {py})", shown, lambda: app.swatch(screen))


ROOT_TILE = 512  # the root window repeats its background picture


def root_color(x, y):
    x, y = x % ROOT_TILE, y % ROOT_TILE
    return (x & 0xFF, y & 0xFF, 2 * (x >> 8) + (y >> 8))


MAGNIFIER_PIXELS, MAGNIFIER_ZOOM = 15, 8  # the magnifier's pixels a side, and their size


def magnifier_misses(app, screen, px, py):
    """How many of the magnifier's cells do not show the root window's pixel they stand for,
    around the pointer at device (px, py). The magnifier stands below right of the pointer: found
    as the box of the pixels there that are not the root's own."""
    side = int((MAGNIFIER_PIXELS * MAGNIFIER_ZOOM + 2 + 24) * app.scale) + 8
    pixels = screen.grab(px + 1, py + 1, side, side)
    shown = [p for p, rgb in pixels.items() if rgb != root_color(*p)]
    if not shown:
        return MAGNIFIER_PIXELS ** 2
    mx, my = min(x for x, _ in shown), min(y for _, y in shown)
    misses = 0
    for j in range(MAGNIFIER_PIXELS):
        for i in range(MAGNIFIER_PIXELS):
            middle = (1 + i * MAGNIFIER_ZOOM + MAGNIFIER_ZOOM // 2) * app.scale
            cell = (mx + int(middle), my + int((1 + j * MAGNIFIER_ZOOM + MAGNIFIER_ZOOM // 2)
                                                * app.scale))
            half = MAGNIFIER_PIXELS // 2
            misses += pixels.get(cell) != root_color(px + i - half, py + j - half)
    return misses


def check_screen_pick(app, screen):
    # A point of the root window right of Velmora, and two more for the cancels.
    outside = [(app.x + app.width + 40 + 37 * k, 300 + 113 * k) for k in range(3)]
    # Off the picture area, so that its loupe goes.
    xdotool("mousemove", *outside[2])
    time.sleep(0.3)
    for px, py in outside:
        if screen.at(px, py) != root_color(px, py):
            raise AssertionError(f"the root window does not show its picture at ({px}, {py})")

    def start_from_menu():
        app.open_options_menu(screen)
        time.sleep(0.3)
        xdotool("key", "Up", "Up", "Return")  # the item before "Simulate color vision", last
        time.sleep(0.3)

    start_from_menu()
    px, py = outside[0]
    xdotool("mousemove", px, py)
    wait_for("the swatch previews the root window's color", root_color(px, py),
             lambda: app.swatch(screen))
    wait_for("magnifier cells unlike the root window's pixels around the pointer", 0,
             lambda: magnifier_misses(app, screen, px, py))
    xdotool("click", 1)
    expected = "#%02X%02X%02X" % root_color(px, py)
    wait_for("the picked color is current", root_color(px, py), lambda: app.swatch(screen))
    hex_text = app.hex_copy()
    if hex_text.upper() != expected:
        raise AssertionError(f"after the pick the hex copy gives {hex_text!r}, expected {expected}")

    for cancel, (qx, qy) in (("Escape", outside[1]), ("right click", outside[2])):
        start_from_menu()
        xdotool("mousemove", qx, qy)
        wait_for(f"preview before {cancel}", root_color(qx, qy), lambda: app.swatch(screen))
        if cancel == "Escape":
            xdotool("key", "Escape")
        else:
            xdotool("click", 3)
        wait_for(f"the swatch after {cancel}", root_color(px, py), lambda: app.swatch(screen))
        hex_text = app.hex_copy()
        if hex_text.upper() != expected:
            raise AssertionError(f"after {cancel} the hex copy gives {hex_text!r}")


def main():
    def body(binary, display, workdir):
        os.environ["DISPLAY"] = display
        screen = Screen(display)

        picture = os.path.join(workdir, "every pixel its own.png")
        common.write_png(picture, 300, 255, unique_color)
        root = os.path.join(workdir, "root.png")
        common.write_png(root, ROOT_TILE, ROOT_TILE, root_color)
        # ImageMagick sets the picture as the root window's tiled background and exits (with
        # status 1 even then: what counts is that the root shows it, checked before the picks).
        subprocess.run(["display", "-window", "root", root], timeout=60, check=False,
                       env=dict(os.environ, HOME=workdir), stdout=subprocess.DEVNULL)

        rng = random.Random(2024)
        results = []
        for scale in SCALES:
            home = os.path.join(workdir, f"home-{scale}")
            os.makedirs(home)
            app = App(binary, display, home, scale)
            for name, check in ((f"scale {scale}: every device pixel painted, 40 picks exact",
                                 lambda: check_scale(app, screen, picture, rng)),
                                (f"scale {scale}: screen pick from the menu, Esc, right click",
                                 lambda: check_screen_pick(app, screen))):
                try:
                    if app.proc.poll() is not None:
                        raise AssertionError("the program is no longer running")
                    check()
                    results.append((name, None))
                    print(f"PASS  {name}", flush=True)
                except Exception as failure:  # report, then go on with the next check
                    results.append((name, failure))
                    print(f"FAIL  {name}\n      {type(failure).__name__}: {failure}", flush=True)
            app.end()
        failed = [n for n, f in results if f]
        print(f"{len(results) - len(failed)} of {len(results)} checks passed")
        return 1 if failed else 0

    return common.run_on_own_display(__doc__, "velmora-selector-e2e-",
                                     ("xdotool", "xclip", "display"), body, "%dx%dx24" % SCREEN)


if __name__ == "__main__":
    sys.exit(main())
