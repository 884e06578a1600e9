#!/usr/bin/python3
"""The frozen-screen pick's start on a Wayland desktop, beside what the desktop itself takes:
  bench/pick_start.py RUNS PROGRAM [REFERENCE_PROGRAM]
Run inside the desktop (tests/support/with-sway.sh or with-gnome.sh), with no copy of the
program running. Each figure is "NAME MEDIAN MAX" in ms over RUNS, on a line of its own:
  floor.portal      org.freedesktop.portal.Screenshot from the call to its Response
  floor.copy        $COLVANE_SCREENCOPY (sway only): a small client's copy of the output,
                    its own process start and connection included
  pick.*            `PROGRAM --pick` from the fork to the overlay's first frame, split by the
                    program's colvane.pick and colvane.app debug lines: process (to main),
                    qt (the platform connection), setup (to the picture's request),
                    picture (the compositor or the portal), read (its file read or its
                    copy converted), overlay (to the first frame painted), total
  pick.mapped       (sway only) from the fork to the compositor mapping the overlay
  reference.mapped  the same for REFERENCE_PROGRAM
It also prints "hotkey-portal yes", or "hotkey-portal -" where no GlobalShortcuts session starts.
Times are CLOCK_MONOTONIC: Qt's "%{time boot}" in the program's log is that clock in ms."""
import json
import os
import select
import signal
import statistics
import subprocess
import sys
import threading
import time

from gi.repository import Gio, GLib

PORTAL = 'org.freedesktop.portal.Desktop'
PORTAL_PATH = '/org/freedesktop/portal/desktop'
TIMEOUT = 10

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def ms_since(t0):
    return (time.monotonic() - t0) * 1000


def portal_screenshot(token):
    """Milliseconds from the Screenshot call to its Response; removes the picture."""
    sender = bus.get_unique_name()[1:].replace('.', '_')
    path = f'{PORTAL_PATH}/request/{sender}/{token}'
    answer = []
    subscription = bus.signal_subscribe(
        PORTAL, 'org.freedesktop.portal.Request', 'Response', path, None,
        Gio.DBusSignalFlags.NONE,
        lambda *signal: answer.append((time.monotonic(), signal[5].unpack())))
    t0 = time.monotonic()
    bus.call(PORTAL, PORTAL_PATH, 'org.freedesktop.portal.Screenshot', 'Screenshot',
             GLib.Variant('(sa{sv})', ('', {'handle_token': GLib.Variant('s', token),
                                            'interactive': GLib.Variant('b', False)})),
             None, Gio.DBusCallFlags.NONE, TIMEOUT * 1000, None, None)
    context = GLib.MainContext.default()
    while not answer and time.monotonic() - t0 < TIMEOUT:
        context.iteration(True)
    bus.signal_unsubscribe(subscription)
    if not answer or answer[0][1][0] != 0:
        return None
    uri = answer[0][1][1].get('uri', '')
    if uri.startswith('file://'):
        try:
            os.remove(GLib.filename_from_uri(uri)[0])
        except OSError:
            pass
    return (answer[0][0] - t0) * 1000


def screen_copy():
    output = json.loads(subprocess.check_output(['swaymsg', '-r', '-t', 'get_outputs']))[0]
    t0 = time.monotonic()
    subprocess.run([os.environ['COLVANE_SCREENCOPY'], output['name']],
                   stdout=subprocess.DEVNULL, check=True)
    return ms_since(t0)


class MapWatch:
    """The time sway maps the next new window, from its IPC events."""

    def __init__(self):
        self.mapped = None
        self.process = subprocess.Popen(
            ['swaymsg', '-m', '-r', '-t', 'subscribe', '["window"]'],
            stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            if self.mapped is None and '"change": "new"' in line.replace('":"', '": "'):
                self.mapped = time.monotonic()

    def stop(self):
        self.process.terminate()
        self.process.wait()


MARKS = {
    'started': 'process',
    'connected to the display': 'qt',
    'the picture asked for': 'setup',
    "the compositor's copy arrived": 'picture',
    "the portal's screenshot answered": 'picture',
    "the compositor's copy converted": 'read',
    "the portal's screenshot file read": 'read',
    "the overlay's first frame painted": 'overlay',
}
PHASES = ['process', 'qt', 'setup', 'picture', 'read', 'overlay']


def pick(program, sway):
    """The times of one `--pick`'s marks since the fork, and of sway's mapping of it."""
    env = dict(os.environ,
               QT_LOGGING_RULES='colvane.pick.debug=true;colvane.app.debug=true',
               QT_MESSAGE_PATTERN='%{time boot} %{message}')
    watch = MapWatch() if sway else None
    if watch:
        time.sleep(0.2)  # subscribed before the window comes
    t0 = time.monotonic()
    process = subprocess.Popen([program, '--pick'], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    marks = {}
    deadline = t0 + TIMEOUT
    while 'overlay' not in marks and time.monotonic() < deadline:
        if not select.select([process.stderr], [], [], 0.5)[0]:
            if watch and watch.mapped and 'process' not in marks and ms_since(t0) > 2000:
                break  # a build without the marks: only the mapping counts
            continue
        line = process.stderr.readline()
        if not line:
            break
        stamp, _, message = line.strip().partition(' ')
        phase = MARKS.get(message.strip())
        # The portal's answer after a copy the compositor refused: the later one counts.
        if phase and (phase not in marks or phase in ('picture', 'read')):
            marks[phase] = float(stamp) * 1000 - t0 * 1000
    while watch and watch.mapped is None and time.monotonic() < deadline:
        time.sleep(0.01)
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    if watch:
        watch.stop()
        if watch.mapped:
            marks['mapped'] = (watch.mapped - t0) * 1000
    time.sleep(0.3)
    return marks


def hotkey_portal():
    """Whether a GlobalShortcuts session starts: the portal lists the interface whenever
    some installed back end has it, even one of another desktop."""
    sender = bus.get_unique_name()[1:].replace('.', '_')
    path = f'{PORTAL_PATH}/request/{sender}/benchkeys'
    answer = []
    bus.signal_subscribe(PORTAL, 'org.freedesktop.portal.Request', 'Response', path, None,
                         Gio.DBusSignalFlags.NONE,
                         lambda *signal: answer.append(signal[5].unpack()[0]))
    try:
        bus.call_sync(PORTAL, PORTAL_PATH, 'org.freedesktop.portal.GlobalShortcuts',
                      'CreateSession',
                      GLib.Variant('(a{sv})', ({'handle_token': GLib.Variant('s', 'benchkeys'),
                                                'session_handle_token':
                                                    GLib.Variant('s', 'benchkeys')},)),
                      None, Gio.DBusCallFlags.NONE, 5000, None)
    except GLib.Error:
        return '-'
    t0 = time.monotonic()
    while not answer and time.monotonic() - t0 < 3:
        GLib.MainContext.default().iteration(False)
        time.sleep(0.01)
    return 'yes' if answer and answer[0] == 0 else '-'


def report(name, values):
    values = [v for v in values if v is not None]
    if values:
        print(f'{name} {statistics.median(values):.0f} {max(values):.0f}', flush=True)
    else:
        print(f'{name} - -', flush=True)


def main():
    runs = int(sys.argv[1])
    program = sys.argv[2]
    reference = sys.argv[3] if len(sys.argv) > 3 else ''
    sway = bool(os.environ.get('SWAYSOCK'))
    print('hotkey-portal', hotkey_portal(), flush=True)
    portal_screenshot('warm')  # the back end's own start belongs to no pick
    report('floor.portal', [portal_screenshot(f'bench{i}') for i in range(runs)])
    if sway and os.environ.get('COLVANE_SCREENCOPY'):
        report('floor.copy', [screen_copy() for _ in range(runs)])
    picks = [pick(program, sway) for _ in range(runs)]
    for before, phase in zip([None] + PHASES, PHASES):
        report(f'pick.{phase}', [marks[phase] - (marks[before] if before else 0)
                                 for marks in picks
                                 if phase in marks and (not before or before in marks)])
    report('pick.total', [marks.get('overlay') for marks in picks])
    if sway:
        report('pick.mapped', [marks.get('mapped') for marks in picks])
        if reference:
            report('reference.mapped', [pick(reference, sway).get('mapped')
                                        for _ in range(runs)])


main()
