#!/usr/bin/python3
"""What an assistive tool sees of a running program, over the AT-SPI bus, as JSON on standard
output; the end-to-end tests drive it. Debian's python3-pyatspi, so run with /usr/bin/python3.

Usage:
  atspi-client.py tree APP
      every object of the application whose name contains APP, depth first: its path of
      child indexes, role, name, description, states, extents (x, y, width, height on the
      screen), value, and for a table its rows and columns
  atspi-client.py events APP SECONDS [--until TEXT] TYPE...
      prints "ready" once it listens, then each event of the types (e.g.
      object:property-change:accessible-name) from APP for SECONDS, or until one whose
      source's name or description is TEXT: its type, source role, name and description
"""
import json
import sys
import time

import pyatspi
from gi.repository import GLib


# The same role under the name older AT-SPI gave it: Debian 13's calls a push button "button".
RENAMED_ROLES = {'button': 'push button'}


def role_name(node):
    name = node.getRoleName()
    return RENAMED_ROLES.get(name, name)


STATES = {'showing': pyatspi.STATE_SHOWING, 'visible': pyatspi.STATE_VISIBLE,
          'focusable': pyatspi.STATE_FOCUSABLE, 'focused': pyatspi.STATE_FOCUSED}
# A table's cells are not walked past this many: the palettes' are read through the table.
MAX_CHILDREN = 300


def find_application(name, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and name in (app.name or ''):
                return app
        time.sleep(0.2)
    sys.exit(f'no application named {name!r} on the accessibility bus')


def describe(node, path):
    states = node.getState()
    entry = {'path': path, 'role': role_name(node), 'name': node.name or '',
             'description': node.description or '',
             'states': [key for key, state in STATES.items() if states.contains(state)],
             'children': node.childCount}
    try:
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        entry['extents'] = [extents.x, extents.y, extents.width, extents.height]
    except NotImplementedError:
        pass
    try:
        entry['value'] = node.queryValue().currentValue
    except NotImplementedError:
        pass
    try:
        table = node.queryTable()
        entry['table'] = [table.nRows, table.nColumns]
    except NotImplementedError:
        pass
    return entry


def walk(node, path, out):
    out.append(describe(node, path))
    if node.childCount > MAX_CHILDREN:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, path + [i], out)


def tree(app_name):
    out = []
    walk(find_application(app_name), [], out)
    json.dump(out, sys.stdout, ensure_ascii=False)


def events(app_name, seconds, until, types):
    find_application(app_name)

    def heard(event):
        try:
            if app_name not in (event.host_application.name or ''):
                return
            source = event.source
            heard = {'type': event.type, 'role': role_name(source), 'name': source.name or '',
                     'description': source.description or '',
                     'detail': event.any_data if isinstance(event.any_data, str) else ''}
            print(json.dumps(heard, ensure_ascii=False), flush=True)
            if until is not None and until in (heard['name'], heard['description']):
                pyatspi.Registry.stop()
        except Exception as error:  # an object gone by the time it is read
            print(json.dumps({'type': 'error', 'error': str(error)}), flush=True)

    for kind in types:
        pyatspi.Registry.registerEventListener(heard, kind)
    # The program learns of the listeners from the registry; a moment for it to ask.
    GLib.timeout_add(1000, lambda: print('ready', flush=True) and False)
    GLib.timeout_add(int((1 + seconds) * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()


def main():
    command, app_name, *rest = sys.argv[1:]
    if command == 'tree':
        tree(app_name)
    elif command == 'events':
        seconds, *types = rest
        until = None
        if types[:1] == ['--until']:
            until, types = types[1], types[2:]
        events(app_name, float(seconds), until, types)
    else:
        sys.exit(f'unknown command {command!r}')


if __name__ == '__main__':
    main()
