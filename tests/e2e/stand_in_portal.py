#!/usr/bin/python3
"""A stand-in for the desktop portal's Screenshot.PickColor, for the answers the real front end
never gives: none at all, one on another request object than the predicted one, a malformed
color, an answer that comes late, a portal that exits while its picker is open (the real one
can be stopped, but not told when its call has arrived).

Owns org.freedesktop.portal.Desktop on the session bus it is given (DBUS_SESSION_BUS_ADDRESS).
Commands come one a line on standard input and its log goes to standard output, flushed:
  mode never|elsewhere|malformed|hold|vanish   how the next PickColor is answered (vanish:
                                              the stand-in exits once it has returned the
                                              request, and its name goes with it)
  answer R G B                                answers the last held request with that color
A line "ready" says that the name is owned; every call is logged as
"call <parent_window> <request path>", every Request.Close as "close <request path>".

Usage: stand_in_portal.py (run by wayland_e2e.py)
"""

import sys
import threading

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
DESKTOP = "/org/freedesktop/portal/desktop"


def log(line):
    print(line, flush=True)


class Request(dbus.service.Object):
    def __init__(self, bus, path):
        super().__init__(bus, path)
        self.path = path

    @dbus.service.method("org.freedesktop.portal.Request", in_signature="", out_signature="")
    def Close(self):
        log(f"close {self.path}")

    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Screenshot(dbus.service.Object):
    def __init__(self, bus, loop):
        super().__init__(bus, DESKTOP)
        self.bus = bus
        self.loop = loop
        self.mode = "hold"
        self.calls = 0
        self.held = None

    @dbus.service.method("org.freedesktop.portal.Screenshot", in_signature="sa{sv}",
                         out_signature="o", sender_keyword="sender")
    def PickColor(self, parent_window, options, sender):
        self.calls += 1
        if self.mode == "elsewhere":
            path = f"{DESKTOP}/request/elsewhere/{self.calls}"
        else:
            caller = sender[1:].replace(".", "_")
            path = f"{DESKTOP}/request/{caller}/{options['handle_token']}"
        request = Request(self.bus, path)
        log(f"call {parent_window or '-'} {path}")
        if self.mode == "malformed":
            # A color of the wrong type, after the call has returned.
            GLib.timeout_add(200, lambda: request.Response(
                dbus.UInt32(0), {"color": dbus.String("#123456", variant_level=1)}) and False)
        elif self.mode == "elsewhere":
            GLib.timeout_add(200, lambda: request.Response(
                dbus.UInt32(0), {"color": dbus.Struct((0.2, 0.4, 0.6), signature="ddd",
                                                      variant_level=1)}) and False)
        elif self.mode == "vanish":
            # Once the reply has gone out, as a portal that crashes with its picker open.
            GLib.idle_add(self.loop.quit)
        else:  # never and hold: no answer unless told
            self.held = request
        return dbus.ObjectPath(path)

    def answer(self, red, green, blue):
        if self.held:
            self.held.Response(dbus.UInt32(0),
                               {"color": dbus.Struct((red, green, blue), signature="ddd",
                                                     variant_level=1)})
            log(f"answered {self.held.path}")


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    loop = GLib.MainLoop()
    screenshot = Screenshot(bus, loop)
    name = dbus.service.BusName(PORTAL, bus)

    def command(line):
        words = line.split()
        if words[:1] == ["mode"]:
            screenshot.mode = words[1]
            log(f"mode {words[1]}")
        elif words[:1] == ["answer"]:
            screenshot.answer(*map(float, words[1:4]))
        return False

    def read_commands():
        for line in sys.stdin:
            GLib.idle_add(command, line)
        GLib.idle_add(loop.quit)

    threading.Thread(target=read_commands, daemon=True).start()
    log("ready")
    loop.run()
    del name


if __name__ == "__main__":
    sys.exit(main())
