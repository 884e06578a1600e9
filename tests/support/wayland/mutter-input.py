#!/usr/bin/python3
"""The tests' pointer and keyboard on GNOME: a remote-desktop session of the compositor,
driven one command a line on standard input:
  move X Y [W H]     to (X, Y) of the monitor (W H, for the other desktops, are ignored)
  down B, up B       press, release button B (evdev: 272 left, 273 right)
  keydown K, keyup K press, release key K (evdev: 1 Escape, 56 left Alt, 46 C)
  key K              both
It prints "ready" once the session runs and "ok" after each command the compositor took.
Absolute motion is relative to a stream of the session: it records the monitor for that
alone, and nobody reads the stream. mutter ends the session when the monitors change: the
next command opens another."""
import sys

from gi.repository import Gio, GLib

REMOTE = 'org.gnome.Mutter.RemoteDesktop'
CAST = 'org.gnome.Mutter.ScreenCast'
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(name, path, interface, method, args=None, reply=None):
    return bus.call_sync(name, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 10000, None)


def open_session(connector):
    """A started remote-desktop session and the stream its motion is relative to."""
    session = call(REMOTE, '/org/gnome/Mutter/RemoteDesktop', REMOTE, 'CreateSession',
                   reply='(o)').unpack()[0]
    session_id = call(REMOTE, session, 'org.freedesktop.DBus.Properties', 'Get',
                      GLib.Variant('(ss)', (REMOTE + '.Session', 'SessionId')),
                      '(v)').unpack()[0]
    cast = call(CAST, '/org/gnome/Mutter/ScreenCast', CAST, 'CreateSession',
                GLib.Variant('(a{sv})', ({'remote-desktop-session-id':
                                          GLib.Variant('s', session_id)},)),
                '(o)').unpack()[0]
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
    # The first key of a new session's keyboard is lost: a tap of left Shift is that one.
    for down in (True, False):
        call(REMOTE, session, REMOTE + '.Session', 'NotifyKeyboardKeycode',
             GLib.Variant('(ub)', (42, down)))
    return session, stream, bool(added)


def main():
    connector = sys.argv[1] if len(sys.argv) > 1 else 'Meta-0'
    current = list(open_session(connector))
    print('ready' if current[2] else 'ready (no stream)', flush=True)

    def send(method, fmt, *args):
        """A first argument of None stands for the stream, which a new session replaces."""
        for attempt in (1, 2):
            session, stream = current[0], current[1]
            values = (stream,) + args[1:] if args and args[0] is None else args
            try:
                call(REMOTE, session, REMOTE + '.Session', method, GLib.Variant(fmt, values))
                return
            except GLib.Error as error:
                if attempt == 2 or 'UnknownMethod' not in str(error):
                    raise
                current[:] = open_session(connector)

    for line in sys.stdin:
        words = line.split()
        try:
            if words[:1] == ['move']:
                send('NotifyPointerMotionAbsolute', '(sdd)', None, float(words[1]),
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
        print('ok', flush=True)


main()
