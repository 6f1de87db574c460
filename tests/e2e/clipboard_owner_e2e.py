#!/usr/bin/env python3
"""A clipboard owner that never answers costs one request per user action, not a dozen.

The real binary runs on its own Xvfb display with a temporary home (the helpers of e2e_test.py).
A second X client takes the CLIPBOARD selection and then never answers a request, as a hung
program does; it only writes down what it is asked. "Show image from clipboard" must ask it for
its formats (TARGETS) once and nothing more, then the window must take the next action at once:
"Refresh" and a paste into the hex field and into the path field each ask once again. The
first two then say in a box that the clipboard holds no picture. Before,
"Show image from clipboard" and "Refresh" asked 13 times, 5 s each, and a paste 3 times.

Usage: clipboard_owner_e2e.py <path to the velmora binary>
Exit codes: 0 passed, 1 failed, 77 no X server could be started (skipped).
"""

import ctypes
import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test as e2e  # noqa: E402

QT_TIMEOUT = 5.0  # Qt's xcb clipboard waits this long for an answer


class XSelectionRequestEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", ctypes.c_ulong),
                ("requestor", ctypes.c_ulong), ("selection", ctypes.c_ulong),
                ("target", ctypes.c_ulong), ("property", ctypes.c_ulong),
                ("time", ctypes.c_ulong)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xselectionrequest", XSelectionRequestEvent),
                ("pad", ctypes.c_long * 24)]


def silent_owner(display):
    """Owns CLIPBOARD on the display and never answers; prints the time and target of each
    request. Runs in a process of its own: Xlib ends its process when the server goes away."""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_ulong]
    x.XGetSelectionOwner.restype = ctypes.c_ulong
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XGetAtomName.restype = ctypes.c_void_p
    x.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    dpy = x.XOpenDisplay(display.encode())
    if not dpy:
        return 1
    window = x.XCreateSimpleWindow(dpy, x.XDefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0)
    clipboard = x.XInternAtom(dpy, b"CLIPBOARD", 0)
    x.XSetSelectionOwner(dpy, clipboard, window, 0)
    x.XFlush(dpy)
    if x.XGetSelectionOwner(dpy, clipboard) != window:
        return 1
    print("ready", flush=True)
    event = XEvent()
    while True:
        x.XNextEvent(dpy, ctypes.byref(event))
        if event.type == 30:  # SelectionRequest: written down, never answered
            target = ctypes.string_at(x.XGetAtomName(dpy, event.xselectionrequest.target))
            print(f"{time.monotonic()} {target.decode()}", flush=True)


class Owner:
    """The silent owner's process and what it was asked."""

    def __init__(self, display):
        self.proc = e2e.start([sys.executable, os.path.abspath(__file__), "--owner", display],
                              stdout=subprocess.PIPE, text=True)
        if self.proc.stdout.readline().strip() != "ready":
            raise RuntimeError("the silent owner could not take the clipboard")
        self.requests = []
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.proc.stdout:
            when, target = line.split()
            with self.lock:
                self.requests.append((float(when), target))

    def asked_since(self, begun):
        with self.lock:
            return [(when, target) for when, target in self.requests if when >= begun]


def check(app, owner):
    failures = []

    def close_message(name):
        """An owner that never answers offers no picture: the window says so in a box."""
        if app.find_popup() is None:
            failures.append(f"{name}: no message says that the clipboard holds no picture")
            return
        e2e.run("xdotool", "key", "Return")
        try:
            e2e.wait_for(f"{name}: message closed", [app.window],
                         lambda: e2e.run("xdotool", "search", "--onlyvisible", "--pid",
                                         str(app.proc.pid)).stdout.split())
        except AssertionError as error:
            failures.append(str(error))

    def action(name, control, keys=None):
        begun = time.monotonic()
        app.click(control)
        if keys:
            e2e.run("xdotool", "key", keys)
        # Two of Qt's timeouts and more: a second request would have come by then.
        time.sleep(2 * QT_TIMEOUT + 2)
        requests = owner.asked_since(begun)
        asked = [target for _, target in requests]
        first = requests[0][0] - begun if requests else None
        print(f"{name}: the owner was asked {asked}"
              + (f" (first {first:.2f} s after the click)" if requests else ""))
        if asked != ["TARGETS"]:
            failures.append(f"{name}: asked {asked}, expected TARGETS once")
        elif first > 1.5:
            failures.append(f"{name}: the window took {first:.1f} s to take the action")

    action("Show image from clipboard", "Option1")
    close_message("Show image from clipboard")
    action("Refresh", "picrefresh")
    close_message("Refresh")
    action("Paste into the hex field", "hexvalue", "ctrl+v")
    action("Paste into the path field", "image_address", "ctrl+v")
    return failures


def main():
    def body(binary, display, workdir):
        owner = Owner(display)
        app = e2e.App(binary, display, workdir)
        failures = check(app, owner)
        if not app.alive():
            failures.append(f"velmora ended with code {app.proc.returncode}")
        for failure in failures:
            print(f"FAIL: {failure}")
        return 1 if failures else 0

    return e2e.run_on_own_display(__doc__, "velmora-clipboard-e2e-", ("xdotool", "import"), body)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--owner":
        sys.exit(silent_owner(sys.argv[2]))
    sys.exit(main())
