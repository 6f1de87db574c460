#!/usr/bin/env python3
"""The real Velmora binary under de_DE.UTF-8, fr_FR.UTF-8 and ru_RU.UTF-8, locales whose decimal
sign is a comma, built with the tests and named by LOCPATH: every color copy from the Options
menu, the "Copy to clipboard" button and a slot's menu is read with xclip, must be the text
written with full stops, and pasted back from xclip alone (as another program hands text over)
gives the color copied.

Uses the helpers of e2e_test.py (Xvfb -displayfd, a temporary home, xdotool input, screenshot
pixels, xclip).

Usage: locale_e2e.py <path to the velmora binary>   (with LOCPATH naming the test locales)
Exit codes: 0 all checks passed, 1 a check failed, 77 no X server could be started (skipped).
"""

import locale
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import colors_e2e  # noqa: E402
import e2e_test as e2e  # noqa: E402

LOCALES = ["de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"]
NAVY = (26, 43, 60)
WHITE = (255, 255, 255)
HEX = "#1A2B3C"
RGB = "rgb(26, 43, 60)"
HSL = "hsl(210, 39.5%, 16.9%)"
OKLCH = "oklch(28.26% 0.03883 249.34)"


def options_item(item):
    return lambda app: app.menu("Options", item)


def slot_item(item):
    def copy(app):
        x, y = app.center("storage_1")
        e2e.run("xdotool", "mousemove", str(x), str(y), "click", "3")
        app.choose_in_popup(colors_e2e.SLOT_MENU, item)
    return copy


COPIES = [
    ("Options / Copy hexadecimal value", options_item("Copy hexadecimal value to clipboard"), HEX),
    ("Copy to clipboard", lambda app: app.click("copyhex_btn"), HEX),
    ("Options / Copy RGB values as (R,G,B)",
     options_item("Copy RGB values to clipboard as (R,G,B)"), "(26,43,60)"),
    ("Options / Copy as CSS rgb()", options_item("Copy as CSS rgb(R, G, B) to clipboard"), RGB),
    ("Options / Copy as CSS hsl()", options_item("Copy as CSS hsl(H, S%, L%) to clipboard"), HSL),
    ("Options / Copy as CSS oklch()", options_item("Copy as CSS oklch() to clipboard"), OKLCH),
    ("slot menu / Copy as #RRGGBB", slot_item("Copy as #RRGGBB"), HEX),
    ("slot menu / Copy as rgb()", slot_item("Copy as rgb()"), RGB),
    ("slot menu / Copy as hsl()", slot_item("Copy as hsl()"), HSL),
]


def installed(name):
    """Whether the C library takes the locale from LOCPATH, with a comma as its decimal sign."""
    try:
        locale.setlocale(locale.LC_NUMERIC, name)
        return locale.localeconv()["decimal_point"] == ","
    except locale.Error:
        return False
    finally:
        locale.setlocale(locale.LC_NUMERIC, "C")


def run_checks(binary, display, workdir):
    results = []
    clip = e2e.Clipboard()
    app = None
    for name in LOCALES:
        if not installed(name):
            results.append((name, f"the C library has no {name}: LOCPATH must name the "
                                  "locales built with the tests"))
            print(f"FAIL  {name} is not installed under LOCPATH={os.environ.get('LOCPATH')}")
            continue
        if app is not None:
            colors_e2e.quit_app(app)
        home = os.path.join(workdir, name)  # a fresh home: the first store goes to slot 0
        os.makedirs(home)
        app = e2e.App(binary, display, home, env={"LANG": name, "LC_ALL": name})

        # In slots 0 and 1: the menu of slot 1 has every item enabled, so that each shows as a
        # line of text that the popup's items are counted by.
        def store_navy():
            e2e.set_color(app, NAVY)
            app.click("Command1")
            app.click("Command1")
            e2e.wait_pixels("slots 0 and 1", [(app.center("storage_0"), NAVY),
                                              (app.center("storage_1"), NAVY)])
        e2e.run_check(results, f"{name}: store {HEX} in slots 0 and 1", store_navy)

        for describe, copy, expected in COPIES:
            def copy_and_paste_back():
                e2e.set_color(app, NAVY)
                text = clip.copied_by(lambda: copy(app))
                e2e.set_color(app, WHITE)
                colors_e2e.paste_into(app, "hexvalue", text)
                problems = [] if text == expected else [
                    f"{describe}: clipboard holds {text!r}, expected {expected!r}"]
                try:
                    e2e.expect_color(app, f"{text!r} pasted back", NAVY)
                except AssertionError as failure:
                    problems.append(str(failure))
                if problems:
                    raise AssertionError("; ".join(problems))
            e2e.run_check(results, f"{name}: {describe} copies {expected}, which pastes back",
                          copy_and_paste_back)
    return results, app


def main():
    def body(binary, display, workdir):
        results, app = run_checks(binary, display, workdir)
        if app is None:
            print("locale e2e: no locale to run in")
            return 1
        return e2e.report("locale e2e", results, app)

    return e2e.run_on_own_display(__doc__, "velmora-locale-e2e-", ("xdotool", "xclip", "import"),
                                  body)


if __name__ == "__main__":
    sys.exit(main())
