#!/usr/bin/python3
# The program as a screen reader gets it over AT-SPI: runs the built vexlar on its own Xvfb,
# inside the D-Bus session that the test's command line starts, walks both windows' trees,
# prints them as a reader would list them, and checks that the picture says what it shows,
# before and after a run, and that the speed bar's value reads in milliseconds.
# Usage: dbus-run-session -- python3 accessible_tree.py PATH-TO-VEXLAR
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

DEADLINE = 30  # seconds: bounds every wait for the program, times nothing

# The events after which a wait looks again: applications and windows that come and go, and
# names, descriptions and states that change.
WAKING_EVENTS = ('object:children-changed', 'object:property-change', 'object:state-changed', 'window')


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1280x1024x24', '-nolisten',
                               'tcp'], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as displays:
        number = displays.readline().strip()
    if not number:
        sys.exit('Xvfb did not start')
    return server, ':' + number


class EventWait:
    """Waits on what the program says over AT-SPI, as a screen reader hears it: a wait looks at
    its condition at once and again after each event, and sleeps in between. The listener is
    registered before the program starts, so the program sends its events from the start, and
    an event that comes while nobody waits queues on the bus until the next wait dispatches it."""

    def __init__(self):
        self.check = None
        self.found = None
        pyatspi.Registry.registerEventListener(self.look, *WAKING_EVENTS)

    def look(self, _event):
        if self.check is None:
            return
        found = self.check()
        if found:
            self.found, self.check = found, None
            pyatspi.Registry.stop()

    def until(self, what, check):
        found = check()
        if found:
            return found
        self.check, self.found = check, None
        expired = []

        def give_up():
            expired.append(True)
            pyatspi.Registry.stop()
            return GLib.SOURCE_REMOVE

        deadline = GLib.timeout_add_seconds(DEADLINE, give_up)
        # Without the lock's release every 10 ms, which a program with threads of its own needs.
        pyatspi.Registry.start(gil=False)
        if not expired:
            GLib.source_remove(deadline)
        self.check = None
        if self.found is None:
            sys.exit('gave up waiting for ' + what)
        return self.found


def find_program():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == 'vexlar' and application.childCount >= 2:
            return application
    return None


def value_text(node):
    try:
        return str(node.queryValue().currentValue)
    except NotImplementedError:
        return None


def relations(node):
    said = []
    for relation in node.getRelationSet():
        targets = [relation.getTarget(index).name for index in range(relation.getNTargets())]
        said.append('%s → %s' % (pyatspi.relationToString(relation.getRelationType()), ', '.join(targets)))
    return said


def walk(node, depth, lines, found):
    role = node.getRoleName()
    line = '%s%s «%s»' % ('  ' * depth, role, node.name)
    if node.description:
        line += ' — %s' % node.description
    value = value_text(node)
    if value is not None:
        line += ' [value %s]' % value
    states = node.getState()
    marks = [name for state, name in ((pyatspi.STATE_FOCUSABLE, 'focusable'), (pyatspi.STATE_MODAL, 'modal'))
             if states.contains(state)]
    if marks:
        line += ' {%s}' % ', '.join(marks)
    for relation in relations(node):
        line += ' (%s)' % relation
    lines.append(line)
    found.setdefault((role, node.name), node)
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1, lines, found)


def tree(application):
    lines, found = [], {}
    walk(application, 0, lines, found)
    return lines, found


def main():
    program = sys.argv[1]
    server, display = start_xvfb()
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1')
    waits = EventWait()
    vexlar = subprocess.Popen([program], env=environment)
    failures = []
    try:
        application = waits.until('the program on the AT-SPI bus', find_program)
        lines, found = tree(application)
        print('\n'.join(lines))

        picture = found.get(('image', 'Picture'))
        if picture is None:
            failures.append('no image named "Picture"')
        elif picture.description != 'Empty picture':
            failures.append('picture before a run: ' + picture.description)
        bar = found.get(('slider', 'Speed'))
        if bar is None or bar.description != '50 ms per frame, fastest':
            failures.append('speed bar: ' + (bar.description if bar else 'missing'))
        field = found.get(('text', 'A, y'))
        if field is None or not any(line.startswith('labelled by → A =') for line in relations(field)):
            failures.append('«A, y» is not labelled by "A ="')

        # A reader's press of Start: the description follows the run to its end.
        start = found.get(('push button', 'Start'))
        if start is None or picture is None:
            failures.append('no Start button to press')
            return finish(failures)
        press(start)
        heard = []

        def listen():
            description = picture.description
            if not heard or heard[-1] != description:
                heard.append(description)
            return description.startswith('Run ended') and description

        ended = waits.until('the end of the run', listen)
        during = [description for description in heard if description.startswith('Box at picture')]
        print('during the run: %d descriptions read, the first "%s", the last "%s"' %
              (len(during), during[0] if during else '', during[-1] if during else ''))
        print('after the run: image «Picture» — ' + ended)
        if not during:
            failures.append('the picture said nothing during the run')

        # A field that holds no number: the report is a modal alert that says why.
        field.queryEditableText().setTextContents('abc')
        press(start)
        alert = waits.until('the failure report', lambda: find_alert(application))
        lines, _ = tree(alert)
        print('\n'.join(lines))
        if 'abc' not in alert.description or not alert.getState().contains(pyatspi.STATE_MODAL):
            failures.append('the report is no modal alert that says its message')
    finally:
        vexlar.kill()
        vexlar.wait()
        server.terminate()
        server.wait()
    return finish(failures)


def finish(failures):
    for failure in failures:
        print('FAIL: ' + failure)
    return 1 if failures else 0


def press(button):
    action = button.queryAction()
    action.doAction(next(index for index in range(action.nActions) if action.getName(index) == 'Press'))


def find_alert(application):
    for index in range(application.childCount):
        window = application.getChildAtIndex(index)
        if window is not None and window.getRoleName() == 'alert':
            return window
    return None


if __name__ == '__main__':
    sys.exit(main())
