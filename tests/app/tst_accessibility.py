#!/usr/bin/python3
"""A whole exercise through AT-SPI alone, as a learner with a screen reader does it: fill in
the setup window, choose an operation, press Begin, read each problem, type the answer, and
read the counters and the congratulation.

    tst_accessibility.py PROGRAM

Run it through accessibility-check, which gives it an X server and an accessibility bus.
"""
import os
import subprocess
import sys
import time

import pyatspi

failures = []


def wait_for(what, find, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise AssertionError("not found through AT-SPI: " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == "Drillmate":
            return child
    return None


def find(root, name, role):
    return wait_for("%s '%s'" % (role, name), lambda: pyatspi.findDescendant(
        root, lambda node: node is not None and node.name == name and node.getRoleName() == role))


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() in ("press", "click", "toggle"):
            action.doAction(index)
            return
    raise AssertionError("no press action on " + node.name)


def type_into(root, name, text):
    find(root, name, "text").queryEditableText().setTextContents(text)


def read(root, name):
    """A label is named by what it is for; its text is its description."""
    return find(root, name, "label").description


def expect(what, actual, wanted):
    if actual != wanted:
        failures.append("%s: read %r, expected %r" % (what, actual, wanted))


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # The registry must be up before the program starts, or the program's announcement of
    # itself goes nowhere; asking for the desktop starts it.
    wait_for("the accessibility registry",
             lambda: True if pyatspi.Registry.getDesktop(0) is not None else None)
    process = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the Drillmate application", application)
        setup = find(app, "Drillmate", "frame")
        type_into(setup, "Enter Name:", "ann")
        press(find(setup, "Addition", "radio button"))
        type_into(setup, "Enter number of problems:", "2")
        type_into(setup, "Top Number, Lowest Value", "1")
        type_into(setup, "Top Number, Highest Value", "9")
        type_into(setup, "Bottom Number, Lowest Value", "1")
        type_into(setup, "Bottom Number, Highest Value", "9")
        press(find(setup, "Begin", "push button"))

        drill = find(app, "Addition", "frame")
        for attempt in (1, 2):
            top = int(read(drill, "Top number"))
            bottom = int(read(drill, "Bottom number"))
            expect("sign", read(drill, "plus"), "+")
            type_into(drill, "Answer", str(top + bottom))
            press(find(drill, "Check the answer", "push button"))
            wait_for("attempt %d counted" % attempt,
                     lambda: True if read(drill, "Attempted") == str(attempt) else None, 5)
            expect("comment", read(drill, "Comment"), "Correct")
            expect("right", read(drill, "Right"), str(attempt))
            expect("wrong", read(drill, "Wrong"), "0")
            expect("remaining", read(drill, "Remaining"), str(2 - attempt))

        expect("congratulation", read(drill, "Congratulations"),
               "Congratulations ANN\r\nYou have 2 right out of 2 problems")
        find(drill, "Smiling face: right", "image")
    finally:
        process.terminate()
        process.wait(10)

    for failure in failures:
        print("FAIL: " + failure)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
