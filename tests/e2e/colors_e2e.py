#!/usr/bin/env python3
"""Colors in and out of the real Velmora binary on its own Xvfb display, and stored colors that
survive a restart: a color another program put on the X clipboard pasted into the hex field, a
number with its line break pasted into a channel field, the color offered beside the copied text,
a slot dragged onto another, the slots, the background color and the "#" mark back after the
program was quit and started again on the same home, then Undo: a loaded palette, a typed hex
value and a slot cleared from its menu taken back with Ctrl+Z, Ctrl+C copying the color, and a
picture whose name is not UTF-8 named on the command line, and a named palette built from a
picture's main colors and saved as an Adobe swatch exchange file.

Uses the helpers of e2e_test.py (Xvfb -displayfd, a temporary home, xdotool input, screenshot
pixels, xclip).

Usage: colors_e2e.py <path to the velmora binary>
Exit codes: 0 all checks passed, 1 a check failed, 77 no X server could be started (skipped).
"""

import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test as e2e  # noqa: E402

NAVY = (26, 43, 60)
BAND = (250, 240, 230)
# A slot's menu, separators left out.
SLOT_MENU = ["Copy as #RRGGBB", "Copy as rgb()", "Copy as hsl()", "Set as background color",
             "Store current color here", "Rename...", "Clear", "Move to the previous slot",
             "Move to the next slot"]


def offer_text(text, selection="clipboard"):
    """Puts text on the clipboard (or the primary selection) the way another program does, and
    waits until it is there."""
    server = e2e.start(["xclip", "-i", "-quiet", "-selection", selection],
                       stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
    server.stdin.write(text.encode())
    server.stdin.close()
    e2e.wait_for(f"text on the {selection}", text,
                 lambda: e2e.run("xclip", "-o", "-selection", selection).stdout)


def paste_into(app, name, text):
    offer_text(text)
    app.click(name)
    e2e.run("xdotool", "key", "ctrl+a", "ctrl+v")


def clipboard_color():
    """application/x-color as X11 programs exchange it: red, green, blue, alpha, 16 bits each."""
    data = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "application/x-color"],
                          capture_output=True, timeout=10, check=False).stdout
    if len(data) != 8:
        return None
    return tuple(v >> 8 for v in struct.unpack("=4H", data))[:3]


def drag(app, source, target):
    """Presses on one control, moves in steps and lets go over another, as a hand does."""
    (x0, y0), (x1, y1) = app.center(source), app.center(target)
    e2e.run("xdotool", "mousemove", str(x0), str(y0), "mousedown", "1")
    for step in range(1, 11):
        x, y = x0 + (x1 - x0) * step // 10, y0 + (y1 - y0) * step // 10
        e2e.run("xdotool", "mousemove", str(x), str(y), "sleep", "0.05")
    e2e.run("xdotool", "mousemove", str(x1), str(y1), "sleep", "0.2", "mouseup", "1")


def quit_app(app):
    app.menu("File", "Exit")
    try:
        app.proc.wait(timeout=e2e.TIMEOUT)
    except subprocess.TimeoutExpired:
        raise AssertionError("the window did not close on Exit")
    if app.proc.returncode != 0:
        raise AssertionError(f"velmora ended with code {app.proc.returncode}")


def run_checks(binary, display, workdir):
    results = []
    state = {"app": e2e.App(binary, display, workdir)}
    clip = e2e.Clipboard()

    def check(name):
        def wrap(body):
            e2e.run_check(results, name, lambda: body(state["app"]))
        return wrap

    @check("paste #1A2B3C from xclip into the hex field: the color (26,43,60) is set")
    def _(app):
        paste_into(app, "hexvalue", "#1A2B3C")
        e2e.expect_color(app, "pasted #1A2B3C", NAVY)
        e2e.expect_clipboard(clip, "Copy to clipboard", "#1A2B3C",
                             lambda: app.click("copyhex_btn"))

    @check("paste rgb(12, 34, 56) with a line break, then 200 with a line break into red")
    def _(app):
        paste_into(app, "hexvalue", "rgb(12, 34, 56)\n")
        e2e.expect_color(app, "pasted rgb()", (12, 34, 56))
        paste_into(app, "txtRed", "200\n")
        e2e.expect_color(app, "pasted 200 into red", (200, 34, 56))

    @check("a middle click pastes the selected text another program holds: rgb(1, 2, 3)")
    def _(app):
        e2e.set_color(app, NAVY)
        offer_text("rgb(1, 2, 3)", "primary")
        x, y = app.center("hexvalue")
        e2e.run("xdotool", "mousemove", str(x), str(y), "click", "2")
        e2e.expect_color(app, "middle-click paste", (1, 2, 3))

    @check("a paste that holds no color changes nothing")
    def _(app):
        e2e.set_color(app, NAVY)
        paste_into(app, "hexvalue", "#1A2B3")
        e2e.expect_color(app, "unchanged", NAVY)
        e2e.expect_clipboard(clip, "Copy to clipboard", "#1A2B3C",
                             lambda: app.click("copyhex_btn"))

    @check("a hex copy offers application/x-color (26,43,60) beside the text")
    def _(app):
        e2e.set_color(app, NAVY)
        e2e.expect_clipboard(clip, "Copy to clipboard", "#1A2B3C",
                             lambda: app.click("copyhex_btn"), compare=str.upper)
        e2e.wait_for("x-color on the clipboard", NAVY, clipboard_color)

    @check("a slot dragged onto another: slot 5 takes slot 0's color")
    def _(app):
        e2e.set_color(app, NAVY)
        app.click("Command1")  # the first store of the run: slot 0
        e2e.wait_pixels("slot 0", [(app.center("storage_0"), NAVY)])
        drag(app, "storage_0", "storage_5")
        e2e.wait_pixels("slot 5", [(app.center("storage_5"), NAVY),
                                   (app.center("storage_4"), (255, 255, 255))])

    @check("quit and start again: slots, background color and the '#' mark are back")
    def _(app):
        e2e.set_color(app, BAND)
        app.menu("Options", "Set current as background color")
        e2e.wait_pixels("band", [(e2e.band_point(app), BAND)])
        app.menu("Options", "Include # when copying the hexadecimal value")  # now cleared
        quit_app(app)
        home = os.path.join(workdir, "home")
        for saved in (".local/share/Velmora/stored colors.gpl", ".config/Velmora/settings.conf"):
            if not os.path.isfile(os.path.join(home, saved)):
                raise AssertionError(f"no {saved} in the home after the run")

        app = state["app"] = e2e.App(binary, display, workdir)
        e2e.wait_pixels("after the restart", [
            (app.center("storage_0"), NAVY), (app.center("storage_5"), NAVY),
            (app.center("storage_1"), (255, 255, 255)), (e2e.band_point(app), BAND),
            (e2e.swatch_point(app), (255, 255, 255))])
        app.click("storage_5")
        e2e.expect_color(app, "slot 5 clicked", NAVY)
        e2e.expect_clipboard(clip, "Copy to clipboard", "1A2B3C",
                             lambda: app.click("copyhex_btn"))
        app.menu("Options", "Include # when copying the hexadecimal value")  # set again

    @check("the next store after the restart goes to slot 1, where the cursor was")
    def _(app):
        e2e.set_color(app, (1, 2, 3))
        app.click("Command1")
        e2e.wait_pixels("slot 1", [(app.center("storage_1"), (1, 2, 3)),
                                   (app.center("storage_0"), NAVY)])

    @check("three stores, a two-color palette loaded from the File menu, Ctrl+Z: the three are back")
    def _(app):
        stored = [(200, 10, 10), (10, 200, 10), (10, 10, 200)]
        for color in stored:  # into slots 2, 3 and 4, after the restart's store in slot 1
            e2e.set_color(app, color)
            app.click("Command1")
        slots = {"storage_0": NAVY, "storage_1": (1, 2, 3), "storage_2": stored[0],
                 "storage_3": stored[1], "storage_4": stored[2], "storage_5": NAVY}
        e2e.wait_pixels("three stored", [(app.center(n), c) for n, c in slots.items()])
        palette = os.path.join(workdir, "two.gpl")
        with open(palette, "w", encoding="utf-8") as f:
            f.write("GIMP Palette\nName: two\n#\n250 128 114 Salmon\n  0 128 128 Teal\n")
        app.menu("File", "Load Stored Colors...")
        app.popup()  # the file dialog, its name field focused
        e2e.run("xdotool", "type", "--delay", "10", palette)
        e2e.run("xdotool", "key", "Return")
        e2e.wait_pixels("the palette loaded", [
            (app.center("storage_0"), (250, 128, 114)), (app.center("storage_1"), (0, 128, 128)),
            (app.center("storage_2"), (255, 255, 255)), (app.center("storage_5"), (255, 255, 255))])
        app.click("hexvalue")  # the window has the keyboard again once the dialog is gone
        e2e.run("xdotool", "key", "ctrl+z")
        e2e.wait_pixels("after Ctrl+Z", [(app.center(n), c) for n, c in slots.items()])

    @check("a hex value typed, then Ctrl+Z: the color before it is back")
    def _(app):
        e2e.set_color(app, NAVY)
        app.type_into("hexvalue", "C0FFEE")
        e2e.expect_color(app, "typed C0FFEE", (0xC0, 0xFF, 0xEE))
        e2e.run("xdotool", "key", "ctrl+z")
        e2e.expect_color(app, "after Ctrl+Z", NAVY)
        e2e.run("xdotool", "key", "ctrl+shift+z")
        e2e.expect_color(app, "after Ctrl+Shift+Z", (0xC0, 0xFF, 0xEE))

    @check("a slot cleared from its menu, then Ctrl+Z: the slot has its color again")
    def _(app):
        x, y = app.center("storage_3")
        e2e.run("xdotool", "mousemove", str(x), str(y), "click", "3")
        app.choose_in_popup(SLOT_MENU, "Clear")
        e2e.wait_pixels("cleared", [((x, y), (255, 255, 255))])
        e2e.run("xdotool", "key", "ctrl+z")
        e2e.wait_pixels("after Ctrl+Z", [((x, y), (10, 200, 10))])
        # The right click left the focus on the slot: the Menu key opens the same menu.
        e2e.run("xdotool", "key", "Menu")
        app.popup()
        e2e.run("xdotool", "key", "Escape")

    @check("Ctrl+C after typing a hex value copies the color")
    def _(app):
        app.type_into("hexvalue", "0A0B0C")
        e2e.expect_color(app, "typed 0A0B0C", (10, 11, 12))
        e2e.expect_clipboard(clip, "Ctrl+C", "#0A0B0C", lambda: e2e.run("xdotool", "key", "ctrl+c"))
        e2e.wait_for("x-color on the clipboard", (10, 11, 12), clipboard_color)

    @check("a picture whose name is not UTF-8, named on the command line, shows")
    def _(app):
        quit_app(app)
        name = os.path.join(os.fsencode(workdir), b"\xff\xfe.png")
        e2e.write_png(name, 20, 10, lambda x, y: (30, 160, 90))
        app = state["app"] = e2e.App(binary, display, workdir, args=[name])
        e2e.wait_pixels("the picture", [(app.center("picture_sel"), (30, 160, 90))])

    @check("a named palette from a picture: its main colors stored, then saved as .ase")
    def _(app):
        # Two bands, teal over three quarters, gold below.
        picture = os.path.join(workdir, "bands.png")
        e2e.write_png(picture, 400, 200, lambda x, y: (0, 128, 128) if y < 150 else (255, 215, 0))
        app.type_into("image_address", picture)
        e2e.run("xdotool", "key", "Return")
        e2e.wait_pixels("the picture", [(app.center("picture_sel"), (0, 128, 128))])
        app.menu("File", "Store the picture's main colors...")
        app.popup()  # how many: 8, the first answer, is enough for two
        e2e.run("xdotool", "key", "Return")
        # From the store cursor, wherever the checks before left it: teal, then gold.
        centers = [app.center(f"storage_{slot}") for slot in range(32)]

        def teal_then_gold():
            colors = e2e.snapshot([(center, None) for center in centers])
            return any(colors[i] == (0, 128, 128) and colors[(i + 1) % 32] == (255, 215, 0)
                       for i in range(32))

        e2e.wait_for("teal, then gold, stored", True, teal_then_gold)
        palette = os.path.join(workdir, "bands.ase")
        app.menu("File", "Save stored colors to file...")
        app.popup()
        e2e.run("xdotool", "key", "ctrl+a")
        e2e.run("xdotool", "type", "--delay", "10", palette)
        e2e.run("xdotool", "key", "Return")
        e2e.wait_for("the saved swatch file", True, lambda: os.path.isfile(palette))
        with open(palette, "rb") as f:
            data = f.read()
        if not data.startswith(b"ASEF"):
            raise AssertionError(f"{palette} is no swatch exchange file: {data[:8]!r}")
        for name in ("teal", "gold"):
            if name.encode("utf-16-be") not in data:
                raise AssertionError(f"no color named {name} in {palette}")
        app.click("hexvalue")

    return results, state["app"]


def main():
    def body(binary, display, workdir):
        results, app = run_checks(binary, display, workdir)
        return e2e.report("colors e2e", results, app)

    return e2e.run_on_own_display(__doc__, "velmora-colors-e2e-", ("xdotool", "xclip", "import"),
                                  body)


if __name__ == "__main__":
    sys.exit(main())
