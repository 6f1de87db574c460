#!/usr/bin/env python3
"""A clipboard owner that never answers costs one request per user action, not a dozen.

The real binary runs on its own Xvfb display (from Xvfb -displayfd) with a temporary home. A
second X client takes the CLIPBOARD selection and then never answers a request, as a hung
program does; it only writes down what it is asked. "Show image from clipboard" must ask it for
its formats (TARGETS) once and nothing more, then the window must take the next action at once:
"Refresh" and a paste into the hex field and into the path field each ask once again. Before,
"Show image from clipboard" and "Refresh" asked 13 times, 5 s each, and a paste 3 times.

Usage: clipboard_owner_e2e.py <path to the velmora binary>
Exit codes: 0 passed, 1 failed, 77 no X server could be started (skipped).
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
QT_TIMEOUT = 5.0  # Qt's xcb clipboard waits this long for an answer
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LAYOUT_CPP = os.path.join(SOURCE_DIR, "src", "window", "layout.cpp")
CLIENT_HEIGHT_TWIPS = 9855

started = []


def die_with_this_script():
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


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


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, timeout=10, check=False)


def pixels(twips):
    return (twips + 7) // 15


def screen_center(window, name):
    """Center of a control on the screen, from the window's own layout table (twips)."""
    text = open(LAYOUT_CPP, encoding="utf-8").read()
    row = re.compile(r'\{"(\w+)",\s*K::\w+,\s*"(\w*)",\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),')
    table = {m[1]: (m[2], int(m[3]), int(m[4]), int(m[5]), int(m[6])) for m in row.finditer(text)}
    container, left, top, width, height = table[name]
    x, y = pixels(left), pixels(top)
    while container:
        container, cleft, ctop, _, _ = table[container]
        x += pixels(cleft)
        y += pixels(ctop)
    out = run("xdotool", "getwindowgeometry", "--shell", window).stdout
    geometry = dict(line.split("=", 1) for line in out.split())
    menubar = int(geometry["HEIGHT"]) - pixels(CLIENT_HEIGHT_TWIPS)
    return (int(geometry["X"]) + x + pixels(width) // 2,
            int(geometry["Y"]) + menubar + y + pixels(height) // 2)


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
        self.proc = start([sys.executable, os.path.abspath(__file__), "--owner", display],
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


def start_xvfb():
    if not shutil.which("Xvfb"):
        return None, "Xvfb is not installed"
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    return (f":{number}", None) if number else (None, "Xvfb did not report a display")


def check(app_window, owner):
    failures = []

    def action(name, control, keys=None):
        begun = time.monotonic()
        x, y = screen_center(app_window, control)
        run("xdotool", "mousemove", str(x), str(y), "click", "1")
        if keys:
            run("xdotool", "key", keys)
        # Two of Qt's timeouts and more: a second request would have come by then.
        time.sleep(2 * QT_TIMEOUT + 2)
        requests = owner.asked_since(begun)
        asked = [target for _, target in requests]
        first = requests[0][0] if requests else None
        delay = f"{first - begun:.2f} s after the click" if first else "never"
        print(f"{name}: the owner was asked {asked} (first {delay})")
        if asked != ["TARGETS"]:
            failures.append(f"{name}: asked {asked}, expected TARGETS once")
        elif first - begun > 1.5:
            failures.append(f"{name}: the window took {first - begun:.1f} s to take the click")

    action("Show image from clipboard", "Option1")
    action("Refresh", "picrefresh")
    action("Paste into the hex field", "hexvalue", "ctrl+v")
    action("Paste into the path field", "image_address", "ctrl+v")
    return failures


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(sys.argv[1])
    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, lambda s, _f: (end_all(), sys.exit(128 + s)))
    home = tempfile.mkdtemp(prefix="velmora-clipboard-e2e-")
    os.chmod(home, 0o700)
    try:
        display, why = start_xvfb()
        if display is None:
            print(f"SKIPPED: {why}")
            return SKIP
        if not shutil.which("xdotool"):
            print("FAIL: xdotool is missing (./dev test installs it)")
            return 1
        os.environ["DISPLAY"] = display
        owner = Owner(display)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=home,
                   XDG_DATA_HOME=home, XDG_CACHE_HOME=home, QT_QPA_PLATFORM="xcb",
                   QT_SCALE_FACTOR="1", LC_ALL="C.UTF-8")
        app = start([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = None
        deadline = time.monotonic() + 20
        while window is None and time.monotonic() < deadline and app.poll() is None:
            found = run("xdotool", "search", "--onlyvisible", "--name", "^Velmora$").stdout
            window = found.split()[0] if found.split() else None
            time.sleep(0.1)
        if window is None:
            print("FAIL: the window \"Velmora\" did not show")
            return 1
        time.sleep(0.5)
        failures = check(window, owner)
        if app.poll() is not None:
            failures.append(f"velmora ended with code {app.returncode}")
        for failure in failures:
            print(f"FAIL: {failure}")
        return 1 if failures else 0
    finally:
        end_all()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--owner":
        sys.exit(silent_owner(sys.argv[2]))
    sys.exit(main())
