#!/usr/bin/python3
"""The tests' pointer and keyboard on GNOME: a remote-desktop session of the compositor,
driven one command a line on standard input:
  move X Y [W H]     to (X, Y) of the monitor (W H, for the other desktops, are ignored)
  down B, up B       press, release button B (evdev: 272 left, 273 right)
  keydown K, keyup K press, release key K (evdev: 1 Escape, 56 left Alt, 46 C)
  key K              both
It prints "ready" once the session runs and "ok NS COMMAND" after each command the
compositor took, NS the CLOCK_MONOTONIC nanoseconds when it was sent (the benchmarks' clock).
Absolute motion is relative to a stream of the session: it records the monitor for that
alone, and nobody reads the stream."""
import sys
import time

from gi.repository import Gio, GLib

REMOTE = 'org.gnome.Mutter.RemoteDesktop'
CAST = 'org.gnome.Mutter.ScreenCast'
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(name, path, interface, method, args=None, reply=None):
    return bus.call_sync(name, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 10000, None)


def main():
    session = call(REMOTE, '/org/gnome/Mutter/RemoteDesktop', REMOTE, 'CreateSession',
                   reply='(o)').unpack()[0]
    session_id = call(REMOTE, session, 'org.freedesktop.DBus.Properties', 'Get',
                      GLib.Variant('(ss)', (REMOTE + '.Session', 'SessionId')),
                      '(v)').unpack()[0]
    cast = call(CAST, '/org/gnome/Mutter/ScreenCast', CAST, 'CreateSession',
                GLib.Variant('(a{sv})', ({'remote-desktop-session-id':
                                          GLib.Variant('s', session_id)},)),
                '(o)').unpack()[0]
    connector = sys.argv[1] if len(sys.argv) > 1 else 'Meta-0'
    stream = call(CAST, cast, CAST + '.Session', 'RecordMonitor',
                  GLib.Variant('(sa{sv})', (connector, {})), '(o)').unpack()[0]
    added = []
    bus.signal_subscribe(CAST, CAST + '.Stream', 'PipeWireStreamAdded', stream, None,
                         Gio.DBusSignalFlags.NONE, lambda *signal: added.append(True))
    call(REMOTE, session, REMOTE + '.Session', 'Start')
    # Motion to a stream that has not started yet is refused.
    context = GLib.MainContext.default()
    deadline = GLib.get_monotonic_time() + 5 * 1000000
    while not added and GLib.get_monotonic_time() < deadline:
        context.iteration(True)
    print('ready' if added else 'ready (no stream)', flush=True)

    def send(method, fmt, *args):
        call(REMOTE, session, REMOTE + '.Session', method, GLib.Variant(fmt, args))

    for line in sys.stdin:
        words = line.split()
        sent = time.monotonic_ns()
        try:
            if words[:1] == ['move']:
                send('NotifyPointerMotionAbsolute', '(sdd)', stream, float(words[1]),
                     float(words[2]))
            elif words[:1] in (['down'], ['up']):
                send('NotifyPointerButton', '(ib)', int(words[1]), words[0] == 'down')
            elif words[:1] in (['keydown'], ['keyup']):
                send('NotifyKeyboardKeycode', '(ub)', int(words[1]), words[0] == 'keydown')
            elif words[:1] == ['key']:
                send('NotifyKeyboardKeycode', '(ub)', int(words[1]), True)
                send('NotifyKeyboardKeycode', '(ub)', int(words[1]), False)
            else:
                print('mutter-input: not understood:', line.strip(), file=sys.stderr)
                continue
        except (GLib.Error, IndexError, ValueError) as error:
            print('mutter-input:', line.strip(), ':', error, file=sys.stderr, flush=True)
            continue
        print('ok', sent, line.strip(), flush=True)


main()
