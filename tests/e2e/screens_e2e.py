#!/usr/bin/env python3
"""Velmora on a laptop's screen: 1920 x 1080 at a desktop scale of 2, too small for the window.

The real binary runs on its own Xvfb display (started with -displayfd) with a temporary HOME,
opening a lossless WebP given on the command line; only user input goes in (xdotool). Checked
against what the screen shows (pixels read from the X root window):
- the window takes the largest size that fits the screen, so nothing lies beyond its edges;
- the WebP shows in the picture area pixel for pixel (every pixel of it has its own color);
- the wheel over the window scrolls its content down to "<<", which lay below the screen's edge,
  and a click on it narrows the window.

Usage: screens_e2e.py <path to the velmora binary>
Exit codes: 0 all checks passed, 1 a check failed, 77 no X server could be started (skipped).
"""

import os
import random
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test as common  # noqa: E402  (layout, Xvfb, processes, PNG writing)
from selector_e2e import Screen, decode, reported, unique_color, xdotool  # noqa: E402

SCREEN = (1920, 1080)
SCALE = 2
CLIENT_HEIGHT = common.twips_to_pixels(common.CLIENT_HEIGHT_TWIPS)
BORDER = common.PICTURE_AREA_BORDER


def geometry(window):
    out = common.run("xdotool", "getwindowgeometry", "--shell", window).stdout
    v = dict(line.split("=", 1) for line in out.split())
    return int(v["X"]), int(v["Y"]), int(v["WIDTH"]), int(v["HEIGHT"])


def start(binary, display, home, picture):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(SCALE),
               HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), LC_ALL="C.UTF-8")
    env.pop("QT_SCREEN_SCALE_FACTORS", None)
    env.pop("QT_ENABLE_HIGHDPI_SCALING", None)
    proc = common.start([binary, picture], env=env, stdout=subprocess.DEVNULL,
                        stderr=open(os.path.join(home, "velmora.log"), "w"))
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        if proc.poll() is not None:
            raise common.StartFailure(f"velmora exited with code {proc.returncode}")
        found = common.run("xdotool", "search", "--onlyvisible", "--name", "^Velmora$").stdout
        if found.split():
            time.sleep(0.5)  # mapped; let it paint
            return proc, found.split()[0]
        time.sleep(0.1)
    raise common.StartFailure("the window did not show")


def main():
    def body(binary, display, workdir):
        os.environ["DISPLAY"] = display
        screen = Screen(display)
        png = os.path.join(workdir, "every pixel its own.png")
        common.write_png(png, 300, 255, unique_color)
        webp = os.path.join(workdir, "every pixel its own.webp")
        subprocess.run(["convert", png, "-define", "webp:lossless=true", webp], check=True,
                       timeout=60, env=dict(os.environ, HOME=workdir))
        home = os.path.join(workdir, "home")
        os.makedirs(home)
        proc, window = start(binary, display, home, webp)
        x, y, width, height = geometry(window)
        results = []

        def fits():
            if x < 0 or y < 0 or x + width > SCREEN[0] or y + height > SCREEN[1]:
                raise AssertionError(f"the window at {x},{y} {width} x {height} leaves the screen")
            if height != SCREEN[1] - y:
                raise AssertionError(f"the window is {height} high: not the largest that fits")

        def webp_shown():
            # Each device pixel shows the picture pixel of the logical pixel X11 reports it at.
            # The menu bar's height is the toolkit's: found from the pixel shown in the middle of
            # the picture, which tells its own place.
            px, py, _, _ = common.client_rect("picture_sel")
            probe = (x + (px + BORDER + 150) * SCALE, y + (py + BORDER + 150) * SCALE)
            su, sv = decode(screen.at(*probe))
            if su != 150:
                raise AssertionError(f"no picture at {probe}: it shows {screen.at(*probe)}")
            top = reported(probe[1] - y, SCALE) - sv  # the picture's first logical row
            left = px + BORDER
            rng = random.Random(19)
            for _ in range(600):
                i = x + rng.randrange(left * SCALE, (left + 300) * SCALE)
                j = y + rng.randrange(top * SCALE, (top + 255) * SCALE)
                u, v = reported(i - x, SCALE) - left, reported(j - y, SCALE) - top
                if 0 <= u < 300 and 0 <= v < 255 and screen.at(i, j) != unique_color(u, v):
                    raise AssertionError(f"device ({i}, {j}) shows {screen.at(i, j)}, expected "
                                         f"picture pixel ({u}, {v}): {unique_color(u, v)}")

        def collapse_by_scrolling():
            cx, cy, cw, ch = common.client_rect("collapse")
            if height >= (CLIENT_HEIGHT + 10) * SCALE:
                raise AssertionError("the window holds its whole client: nothing to scroll")
            # Over the frame's own margin, where no slider or field takes the wheel itself.
            fx, _, _, _ = common.client_rect("Frame1")
            xdotool("mousemove", x + (fx + 3) * SCALE, y + height // 2)
            xdotool("click", "--repeat", 20, "--delay", 30, 5)  # the wheel, downwards
            time.sleep(0.5)
            # Scrolled to the end, the client's bottom stands at the window's.
            bottom = y + height
            target = (x + (cx + cw // 2) * SCALE, bottom - (CLIENT_HEIGHT - cy - ch // 2) * SCALE)
            xdotool("mousemove", *target)
            xdotool("click", 1)
            narrow = common.poll(lambda: geometry(window)[2], lambda w: w < width)
            if narrow >= width:
                raise AssertionError(f"a click on \"<<\" at {target} left the window {narrow} wide")
            expected = common.twips_to_pixels(common.NARROW_OUTER_TWIPS) * SCALE
            if not expected <= narrow < expected + 40 * SCALE:
                raise AssertionError(f"the narrow window is {narrow} wide, expected {expected} and "
                                     "a scroll bar")

        for name, check in (("the window fits the 1920 x 1080 screen at scale 2", fits),
                            ("a lossless WebP from the command line shows pixel for pixel",
                             webp_shown),
                            ("the wheel scrolls down to \"<<\", and it narrows the window",
                             collapse_by_scrolling)):
            common.run_check(results, name, check)
        proc.terminate()
        proc.wait(timeout=5)
        failed = [n for n, f in results if f]
        print(f"{len(results) - len(failed)} of {len(results)} checks passed")
        return 1 if failed else 0

    return common.run_on_own_display(__doc__, "velmora-screens-e2e-",
                                     ("xdotool", "convert"), body, "%dx%dx24" % SCREEN)


if __name__ == "__main__":
    sys.exit(main())
