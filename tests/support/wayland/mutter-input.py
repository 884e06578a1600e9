#!/usr/bin/python3
"""The tests' pointer and keyboard on GNOME: a remote-desktop session of the compositor,
driven one command a line on standard input:
  move X Y [W H]       to (X, Y) of the first monitor (W H, for the other desktops, are ignored)
  moveon MONITOR X Y   to (X, Y) of that monitor (its connector, "Meta-1")
  down B, up B         press, release button B (evdev: 272 left, 273 right)
  keydown K, keyup K   press, release key K (evdev: 1 Escape, 56 left Alt, 46 C)
  key K                both
It prints "ready" once the session runs and "ok NS COMMAND" after each command the
compositor took, NS the CLOCK_MONOTONIC nanoseconds when it was sent (the benchmarks' clock).
Absolute motion is relative to a stream of the session, which records each monitor for that
alone (nobody reads the streams): from the monitor's top-left, in its device pixels where
mutter scales monitors by fractions. A stream ends, or stops taking motion, when the monitors
change: the next command opens another session."""
import sys
import time

from gi.repository import Gio, GLib

REMOTE = 'org.gnome.Mutter.RemoteDesktop'
CAST = 'org.gnome.Mutter.ScreenCast'
CONFIG = 'org.gnome.Mutter.DisplayConfig'
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(name, path, interface, method, args=None, reply=None):
    return bus.call_sync(name, path, interface, method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 10000, None)


def monitors_shown():
    """The connectors of the monitors in the layout, the first monitor first."""
    state = call(CONFIG, '/org/gnome/Mutter/DisplayConfig', CONFIG, 'GetCurrentState',
                 reply='(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})').unpack()
    return sorted(monitor[0] for logical in state[2] for monitor in logical[5])


def open_session():
    """A started remote-desktop session and its streams, by connector."""
    session = call(REMOTE, '/org/gnome/Mutter/RemoteDesktop', REMOTE, 'CreateSession',
                   reply='(o)').unpack()[0]
    session_id = call(REMOTE, session, 'org.freedesktop.DBus.Properties', 'Get',
                      GLib.Variant('(ss)', (REMOTE + '.Session', 'SessionId')),
                      '(v)').unpack()[0]
    cast = call(CAST, '/org/gnome/Mutter/ScreenCast', CAST, 'CreateSession',
                GLib.Variant('(a{sv})', ({'remote-desktop-session-id':
                                          GLib.Variant('s', session_id)},)),
                '(o)').unpack()[0]
    streams, added = {}, []
    for connector in monitors_shown():
        stream = call(CAST, cast, CAST + '.Session', 'RecordMonitor',
                      GLib.Variant('(sa{sv})', (connector, {})), '(o)').unpack()[0]
        bus.signal_subscribe(CAST, CAST + '.Stream', 'PipeWireStreamAdded', stream, None,
                             Gio.DBusSignalFlags.NONE, lambda *signal: added.append(True))
        streams[connector] = stream
    call(REMOTE, session, REMOTE + '.Session', 'Start')
    # Motion to a stream that has not started yet is refused.
    context = GLib.MainContext.default()
    deadline = GLib.get_monotonic_time() + 5 * 1000000
    while len(added) < len(streams) and GLib.get_monotonic_time() < deadline:
        context.iteration(True)
    # The first key of a new session's keyboard is lost: a tap of left Shift is that one.
    for down in (True, False):
        call(REMOTE, session, REMOTE + '.Session', 'NotifyKeyboardKeycode',
             GLib.Variant('(ub)', (42, down)))
    return {'session': session, 'streams': streams, 'ready': len(added) == len(streams)}


def close_session(current):
    try:
        call(REMOTE, current['session'], REMOTE + '.Session', 'Stop')
    except GLib.Error:
        pass  # mutter has ended it already


def main():
    current = open_session()
    print('ready' if current['ready'] else 'ready (no stream)', flush=True)
    changed = []
    bus.signal_subscribe(CONFIG, CONFIG, 'MonitorsChanged', '/org/gnome/Mutter/DisplayConfig',
                         None, Gio.DBusSignalFlags.NONE, lambda *signal: changed.append(True))
    context = GLib.MainContext.default()

    def send(method, fmt, *args, monitor=None):
        """With a monitor, the first argument is the stream that records it."""
        while context.iteration(False):
            pass
        if changed:
            changed.clear()
            close_session(current)
            current.update(open_session())
        for attempt in (1, 2):
            values = args
            if monitor is not None:
                values = (current['streams'][monitor],) + args
            try:
                call(REMOTE, current['session'], REMOTE + '.Session', method,
                     GLib.Variant(fmt, values))
                return
            except GLib.Error as error:
                if attempt == 2 or 'UnknownMethod' not in str(error):
                    raise
                current.update(open_session())

    for line in sys.stdin:
        words = line.split()
        sent = time.monotonic_ns()
        try:
            if words[:1] == ['move']:
                first = min(current['streams'])
                send('NotifyPointerMotionAbsolute', '(sdd)', float(words[1]), float(words[2]),
                     monitor=first)
            elif words[:1] == ['moveon']:
                send('NotifyPointerMotionAbsolute', '(sdd)', float(words[2]), float(words[3]),
                     monitor=words[1])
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
        except (GLib.Error, IndexError, KeyError, ValueError) as error:
            print('mutter-input:', line.strip(), ':', error, file=sys.stderr, flush=True)
            continue
        print('ok', sent, line.strip(), flush=True)


main()
