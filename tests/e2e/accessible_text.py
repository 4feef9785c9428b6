#!/usr/bin/python3
# Prints what a screen reader reads of a control of a running program, through the
# accessibility bus (AT-SPI), as it appears: its text, or with --description its
# description. The control is found by the name of its window and its own name; this waits
# up to ten seconds for it. Needs Debian's python3-pyatspi, hence Debian's python3.
# Usage: accessible_text.py [--description] PROGRAM WINDOW CONTROL
import sys
import time

import pyatspi


def find(node, window, control, in_window=False):
    if node is None:
        return None
    if node.name == window and node.getRoleName() in ("frame", "dialog", "filler", "window"):
        in_window = True
    elif in_window and node.name == control:
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), window, control, in_window)
        if found is not None:
            return found
    return None


def main():
    arguments = sys.argv[1:]
    description = arguments[:1] == ["--description"]
    program, window, control = arguments[1:] if description else arguments
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            application = desktop.getChildAtIndex(i)
            if application is None or application.name != program:
                continue
            found = find(application, window, control)
            if found is not None:
                if description:
                    print(found.description)
                else:
                    print(found.queryText().getText(0, -1))
                return 0
        time.sleep(0.1)
    print(f"no control {control} in a window {window} of {program}", file=sys.stderr)
    return 1


sys.exit(main())
