"""An assistive technology in another process: looks at the one application on the accessibility bus.

usage: client.py dump              prints what is showing, as a JSON list
       client.py press NAME...     presses what has these names, in turn
"""

import json
import sys
import time

import pyatspi

# GTK's own objects of these roles do not tell their children's places rightly.
GTK_MISCOUNTS = (pyatspi.ROLE_APPLICATION, pyatspi.ROLE_SCROLL_PANE)


def application():
    """Waits for the application, which registers in its own time; the test's limit ends the wait."""
    while True:
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.childCount > 0:
                return candidate
        time.sleep(0.05)


def showing(node):
    for index, child in enumerate(node):
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            if node.getRole() not in GTK_MISCOUNTS:
                assert child.parent == node and child.getIndexInParent() == index, f"{child} is not at home in {node}"
            yield child
            yield from showing(child)


def describe(node):
    record = {
        "role": node.getRoleName(),
        "name": node.name,
        "states": [pyatspi.stateToString(state) for state in node.getState().getStates()],
        "rect": list(node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)),
    }
    if node.getRole() == pyatspi.ROLE_SLIDER:
        value = node.queryValue()
        record["range"] = [value.minimumValue, value.currentValue, value.maximumValue]
    return record


def can_press(node):
    return "Action" in node.get_interfaces() and node.queryAction().nActions > 0


def main(command, *names):
    nodes = list(showing(application()))
    if command == "dump":
        json.dump([describe(node) for node in nodes], sys.stdout)
    for name in names:
        next(node for node in nodes if node.name == name and can_press(node)).queryAction().doAction(0)


main(*sys.argv[1:])
