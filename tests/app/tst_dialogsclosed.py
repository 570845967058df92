#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
"""Windows closed through AT-SPI while one of their modal boxes is open. A screen reader reaches
a window's menu and buttons behind its modal box, so File > Exit (or Menu) can close the window
whose box is up: the box must end with it and the program go on, or end, normally. Each path
starts the program afresh and ends by watching its exit status: a program that crashes, or
never ends, fails.

    tst_dialogsclosed.py PROGRAM

Run it through accessibility-check (DRILLMATE_A11Y_SCRIPT=tst_dialogsclosed.py), which gives it
an X server and an accessibility bus.
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspilookup import (WINDOW_ROLES, application, count, find, find_message,  # noqa: E402
                         menu_item, press, read, type_into, wait_for)

QUESTION = "Would you like negative numbers to be produced?"
NAME_REFUSAL = "Please Enter Name"
NOT_COMPLETED = ("You have not completed the exercise. Please complete the exercise before "
                 "printing.")


PRESS_IN_CHILD = r'''
import sys, pyatspi
window, item = sys.argv[1], sys.argv[2]
desktop = pyatspi.Registry.getDesktop(0)
app = next(desktop.getChildAtIndex(i) for i in range(desktop.childCount)
           if desktop.getChildAtIndex(i).name == "Drillmate")
frame = pyatspi.findDescendant(app, lambda n: n is not None and n.name == window and
                               n.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW))
node = pyatspi.findDescendant(frame, lambda n: n is not None and n.name == item and
                              n.getRole() == pyatspi.ROLE_MENU_ITEM)
action = node.queryAction()
action.doAction(next(i for i in range(action.nActions)
                     if action.getName(i).lower() in ("press", "click", "toggle")))
'''


def press_menu_opening_a_box(window, name, pressing):
    """A menu item answers its action only once what it opened has closed: a modal box is
    opened from a process of its own, which waits for that answer while this one goes on."""
    pressing.append(subprocess.Popen([sys.executable, "-c", PRESS_IN_CHILD, window, name],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))


def fill_setup(setup, operation, problems="1"):
    type_into(setup, "Enter Name:", "ann")
    press(find(setup, operation, pyatspi.ROLE_RADIO_BUTTON))
    type_into(setup, "Enter number of problems:", problems)
    type_into(setup, "Top Number, Lowest Value", "1")
    type_into(setup, "Top Number, Highest Value", "9")
    type_into(setup, "Bottom Number, Lowest Value", "1")
    type_into(setup, "Bottom Number, Highest Value", "9")


def addition_window(app, setup, problems):
    fill_setup(setup, "Addition", problems)
    press(find(setup, "Begin", pyatspi.ROLE_PUSH_BUTTON))
    return find(app, "Addition", WINDOW_ROLES)


def finish_one(drill):
    top = int(read(drill, "Top number"))
    bottom = int(read(drill, "Bottom number"))
    type_into(drill, "Answer", str(top + bottom))
    press(find(drill, "Check the answer", pyatspi.ROLE_PUSH_BUTTON))
    wait_for("the finished run",
             lambda: True if read(drill, "Attempted") == "1" else None, 5)


# Each path: what opens the box, the box's name, and how its window is then closed.
def begin_refusal(app, setup, pressing):
    press(find(setup, "Begin", pyatspi.ROLE_PUSH_BUTTON))
    find_message(app, NAME_REFUSAL)
    press(menu_item(setup, "Exit"))


def subtraction_question(app, setup, pressing):
    fill_setup(setup, "Subtraction")
    press(find(setup, "Begin", pyatspi.ROLE_PUSH_BUTTON))
    find_message(app, QUESTION)
    press(menu_item(setup, "Exit"))


def colour_dialog(app, setup, pressing):
    press_menu_opening_a_box("Drillmate", "Change Color", pressing)
    find_message(app, "Select Color")
    press(menu_item(setup, "Exit"))


def not_completed_exit(app, setup, pressing):
    drill = addition_window(app, setup, "3")
    press_menu_opening_a_box("Addition", "Results Report", pressing)
    find_message(app, NOT_COMPLETED)
    press(menu_item(drill, "Exit"))


def not_completed_menu(app, setup, pressing):
    drill = addition_window(app, setup, "3")
    press_menu_opening_a_box("Addition", "Results Report", pressing)
    find_message(app, NOT_COMPLETED)
    press(find(drill, "Menu", pyatspi.ROLE_PUSH_BUTTON))
    # The setup window is back and works: its own File > Exit ends the program.
    wait_for("the setup window shown again",
             lambda: True if setup.getState().contains(pyatspi.STATE_SHOWING) else None, 10)
    press(menu_item(setup, "Exit"))


# As a screen reader hears it: the colon said as a pause.
PRINT_FAULT = ("The report could not be printed, the print system is not running.\n"
               "Save the report as a PDF instead?")


def print_fault(app, setup, pressing):
    drill = addition_window(app, setup, "1")
    finish_one(drill)
    # No print server answers: the learner is told so and offered the report as a PDF.
    press_menu_opening_a_box("Addition", "Results Report", pressing)
    find_message(app, PRINT_FAULT)
    press(menu_item(drill, "Exit"))


def save_dialog(app, setup, pressing):
    drill = addition_window(app, setup, "1")
    finish_one(drill)
    press_menu_opening_a_box("Addition", "Results Report", pressing)
    find_message(app, PRINT_FAULT)
    press(find(app, "Yes", pyatspi.ROLE_PUSH_BUTTON))
    find_message(app, "Save the report as PDF")
    press(menu_item(drill, "Exit"))


PATHS = [
    ("Begin's refusal, File > Exit", begin_refusal),
    ("the subtraction question, File > Exit", subtraction_question),
    ("the colour dialog, File > Exit", colour_dialog),
    ("the report's refusal, File > Exit", not_completed_exit),
    ("the report's refusal, Menu", not_completed_menu),
    ("the print fault's question, File > Exit", print_fault),
    ("the save dialog, File > Exit", save_dialog),
]


def run_path(program, env, name, steps, failures):
    errors = tempfile.TemporaryFile(mode="w+")
    process = subprocess.Popen([program], env=env, stderr=errors)
    pressing = []
    try:
        app = wait_for("the Drillmate application", application)
        setup = find(app, "Drillmate", WINDOW_ROLES)
        steps(app, setup, pressing)
        status = process.wait(20)
        if status != 0:
            errors.seek(0)
            failures.append("%s: the program ended with status %d\n%s"
                            % (name, status, errors.read()[-4000:]))
    except subprocess.TimeoutExpired:
        failures.append("%s: the program did not end after File > Exit" % name)
    except Exception as error:  # noqa: BLE001 - a failed lookup fails this path only
        failures.append("%s: %s" % (name, error))
    finally:
        if process.poll() is None:
            process.kill()
            process.wait(10)
        for child in pressing:
            child.kill()
            child.wait(10)
    # The registry drops the ended program before the next one starts.
    wait_for("the ended program gone", lambda: True if application() is None else None, 10)


def begin_inside_begin(program, env, failures):
    """Begin pressed again behind the subtraction question asks nothing more and opens one
    exercise."""
    name = "Begin behind the subtraction question"
    process = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the Drillmate application", application)
        setup = find(app, "Drillmate", WINDOW_ROLES)
        fill_setup(setup, "Subtraction")
        begin = find(setup, "Begin", pyatspi.ROLE_PUSH_BUTTON)
        press(begin)
        find_message(app, QUESTION)
        press(begin)
        time.sleep(1.0)
        if count(app, QUESTION) != 1:
            failures.append("%s: %d questions open" % (name, count(app, QUESTION)))
        press(find(app, "Yes", pyatspi.ROLE_PUSH_BUTTON))
        find(app, "Subtraction", WINDOW_ROLES)
        time.sleep(0.5)
        if count(app, QUESTION) != 0:
            failures.append("%s: a second question followed the first" % name)
        if process.poll() is not None:
            failures.append("%s: the program ended with status %d" % (name, process.returncode))
    except Exception as error:  # noqa: BLE001
        failures.append("%s: %s" % (name, error))
    finally:
        process.terminate()
        process.wait(10)
    wait_for("the ended program gone", lambda: True if application() is None else None, 10)


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        # English names; no print server, so that printing offers the PDF at once.
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE="en",
                   CUPS_SERVER=os.path.join(folder, "no-print-server.sock"))
        wait_for("the accessibility registry",
                 lambda: True if pyatspi.Registry.getDesktop(0) is not None else None)
        failures = []
        for name, steps in PATHS:
            run_path(program, env, name, steps, failures)
        begin_inside_begin(program, env, failures)

    for failure in failures:
        print("FAIL: " + failure)
    total = len(PATHS) + 1
    print("%d passed, %d failed" % (total - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
