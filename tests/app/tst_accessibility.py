#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
"""A whole exercise through AT-SPI alone, as a learner with a screen reader does it: fill in
the setup window, choose an operation, press Begin, read each problem, type the answer, and
read the counters and the congratulation. On the way: an operation chosen by the toggle action
arranges the frames as a click does, and neither the finished run nor the hidden setup window
takes anything.

    tst_accessibility.py PROGRAM

With DRILLMATE_DESKTOP_LANGUAGE set (de or fr), it checks instead that the program follows the
desktop's language: the setup window's controls and Begin's first refusal in that language.

Run it through accessibility-check, which gives it an X server and an accessibility bus.
"""
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspilookup import (application, find, press, read, released, showing, text_of, toggle,  # noqa: E402
                         try_actions, type_into, wait_for)

failures = []


def expect(what, actual, wanted):
    if actual != wanted:
        failures.append("%s: read %r, expected %r" % (what, actual, wanted))


# What the setup window and Begin's first refusal say in a language of the desktop.
LANGUAGES = {
    "de": {"name box": "Dein Name:", "option": "Subtraktion", "button": "Los geht\u2019s",
           "refusal": "Bitte gib deinen Namen ein.", "ok": "OK"},
    "fr": {"name box": "Ton prénom\u00a0:", "option": "Soustraction", "button": "Commencer",
           "refusal": "Écris ton prénom, s\u2019il\u00a0te\u00a0plaît.", "ok": "OK"},
}


def language_main(program, language):
    texts = LANGUAGES[language]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE=language)
    wait_for("the accessibility registry",
             lambda: True if pyatspi.Registry.getDesktop(0) is not None else None)
    process = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the Drillmate application", application)
        setup = find(app, "Drillmate", pyatspi.ROLE_FRAME)
        find(setup, texts["name box"], pyatspi.ROLE_TEXT)
        find(setup, texts["option"], pyatspi.ROLE_RADIO_BUTTON)
        press(find(setup, texts["button"], pyatspi.ROLE_PUSH_BUTTON))
        find(app, texts["refusal"], pyatspi.ROLE_LABEL)
        press(find(app, texts["ok"], pyatspi.ROLE_PUSH_BUTTON))
    finally:
        process.terminate()
        process.wait(10)
    print("1 passed, 0 failed")
    return 0


def main():
    program = sys.argv[1]
    if os.environ.get("DRILLMATE_DESKTOP_LANGUAGE"):
        return language_main(program, os.environ["DRILLMATE_DESKTOP_LANGUAGE"])
    # The names looked for are the English ones, whatever language the caller's desktop has.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE="en")
    # The registry must be up before the program starts, or the program's announcement of
    # itself goes nowhere; asking for the desktop starts it.
    wait_for("the accessibility registry",
             lambda: True if pyatspi.Registry.getDesktop(0) is not None else None)
    process = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the Drillmate application", application)
        setup = find(app, "Drillmate", pyatspi.ROLE_FRAME)
        type_into(setup, "Enter Name:", "ann")
        type_into(setup, "Top Number, Lowest Value", "500")
        toggle(find(setup, "Division", pyatspi.ROLE_RADIO_BUTTON))
        lowest = find(setup, "Top Number, Lowest Value", pyatspi.ROLE_TEXT)
        wait_for("Division's frames", lambda: True if not showing(lowest) else None, 5)
        expect("Division's lowest value", text_of(setup, "Top Number, Lowest Value"), "1")
        expect("Division's bottom boxes shown",
               showing(find(setup, "Bottom Number, Highest Value", pyatspi.ROLE_TEXT)), False)
        expect("Division's highest value shown",
               showing(find(setup, "Top Number, Highest Value", pyatspi.ROLE_TEXT)), True)
        press(find(setup, "Addition", pyatspi.ROLE_RADIO_BUTTON))
        type_into(setup, "Enter number of problems:", "2")
        type_into(setup, "Top Number, Lowest Value", "1")
        type_into(setup, "Top Number, Highest Value", "9")
        type_into(setup, "Bottom Number, Lowest Value", "1")
        type_into(setup, "Bottom Number, Highest Value", "9")
        press(find(setup, "Begin", pyatspi.ROLE_PUSH_BUTTON))

        drill = find(app, "Addition", pyatspi.ROLE_FRAME)
        for attempt in (1, 2):
            top = int(read(drill, "Top number"))
            bottom = int(read(drill, "Bottom number"))
            expect("sign", read(drill, "plus"), "+")
            type_into(drill, "Answer", str(top + bottom))
            press(find(drill, "Check the answer", pyatspi.ROLE_PUSH_BUTTON))
            wait_for("attempt %d counted" % attempt,
                     lambda: True if read(drill, "Attempted") == str(attempt) else None, 5)
            expect("comment", read(drill, "Comment"), "Correct")
            expect("right", read(drill, "Right"), str(attempt))
            expect("wrong", read(drill, "Wrong"), "0")
            expect("remaining", read(drill, "Remaining"), str(2 - attempt))

        expect("congratulation", read(drill, "Congratulations"),
               "Congratulations ANN\r\nYou have 2 right out of 2 problems")
        find(drill, "Smiling face: right", pyatspi.ROLE_IMAGE)

        # The finished run takes no answer, typed or checked.
        type_into(drill, "Answer", "7")
        check = find(drill, "Check the answer", pyatspi.ROLE_PUSH_BUTTON)
        press(check)
        released(check)
        expect("answer box after the finish", text_of(drill, "Answer"), "")
        expect("attempted after the finish", read(drill, "Attempted"), "2")
        expect("remaining after the finish", read(drill, "Remaining"), "0")

        # The hidden setup window takes nothing while the drill window is open.
        type_into(setup, "Enter Name:", "bob")
        type_into(setup, "Top Number, Highest Value", "90")
        try_actions(find(setup, "Subtraction", pyatspi.ROLE_RADIO_BUTTON))
        begin = find(setup, "Begin", pyatspi.ROLE_PUSH_BUTTON)
        try_actions(begin)
        released(begin)
        expect("hidden name", text_of(setup, "Enter Name:"), "ann")
        expect("hidden highest value", text_of(setup, "Top Number, Highest Value"), "9")
        expect("hidden choice",
               find(setup, "Subtraction", pyatspi.ROLE_RADIO_BUTTON).getState().contains(
                   pyatspi.STATE_CHECKED), False)
        expect("the run after the hidden Begin", read(drill, "Attempted"), "2")
    finally:
        process.terminate()
        process.wait(10)

    for failure in failures:
        print("FAIL: " + failure)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
