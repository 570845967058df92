#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
"""A whole exercise by ear: the program runs under the Orca screen reader and is worked by
the keyboard alone, as a learner who cannot see the screen works it. Each step presses keys
and waits until Orca has said what the learner must hear, read from Orca's debug log:

- Begin's refusal of an empty name, then the setup window filled in;
- the problem when the drill window opens, after every answer and after Play Again, which
  the test answers by what it heard;
- "Please enter a number." for a word, the verdict on a wrong answer with the entered problem
  and the correct answer, and "Correct";
- the congratulation with the name and the score at the finish;
- the counters and the clock, with their values, in flat review;
- every line of the About window when it opens.

    tst_orca.py PROGRAM LANGUAGE

Run it through orca-check, which starts Orca with an X server, the buses and speech. What
Orca says of a control's kind ("push button") differs between its versions and is never
looked for: only the program's own words are.
"""
import os
import re
import subprocess
import sys
import time

LOG = os.environ["DRILLMATE_ORCA_LOG"]
# Orca is slow to speak on a busy machine; each step waits this long for it.
PATIENCE = float(os.environ.get("DRILLMATE_ORCA_PATIENCE", "45"))

# What the learner must hear, in each language the test runs in: the program's texts.
WORDS = {
    "en": {
        "name box": "Enter Name:",
        "refusal": "Please Enter Name",
        "addition": "Addition",
        "count box": "Enter number of problems:",
        "problem": r"(-?\d+) plus (-?\d+)",
        "not a number": "Please enter a number.",
        "wrong": "Wrong. You entered {a} plus {b} = {typed}. The correct answer is {answer}.",
        "right": "Correct",
        "congratulation": "Congratulations ANN. You have {right} right out of {total} problems.",
        "counters": ["Right {right}", "Wrong {wrong}", "Attempted {tried}", "Remaining {left}"],
        "time": r"Time \d+hrs:\d+min:\d+sec",
        "play again": "Play Again",
        "about": ["Drillmate", "By the Drillmate developers", "Version 1.0.1",
                  "Windows Compatible"],
        "word": "seven",
    },
    "de": {
        "name box": "Dein Name:",
        "refusal": "Bitte gib deinen Namen ein.",
        "addition": "Addition",
        "count box": "Anzahl der Aufgaben:",
        "problem": r"(-?\d+) plus (-?\d+)",
        "not a number": "Bitte gib eine Zahl ein.",
        "wrong": "Leider falsch. Bei dir steht: {a} plus {b} = {typed}. Richtig wäre {answer}.",
        "right": "Richtig!",
        "congratulation": "Glückwunsch, ANN! Du hast {right} von {total} Aufgaben richtig.",
        "counters": ["Richtig {right}", "Falsch {wrong}", "Gerechnet {tried}", "Übrig {left}"],
        "time": r"Zeit \d+\sh\s\d+\smin\s\d+\ss",
        "play again": "Nochmal",
        "about": ["Drillmate", "Von den Drillmate-Entwicklern", "Version 1.0.1",
                  "Windows-kompatibel"],
        "word": "sieben",
    },
}


class Speech:
    """What Orca has said so far, in order, read from its debug log. Waiting goes forward
    only: each wait looks after the place where the last one matched."""

    def __init__(self):
        self.line = 0
        self.offset = 0

    @staticmethod
    def lines():
        try:
            with open(LOG, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        # Orca writes SPEECH OUTPUT: 'text' and then, on the same line, the voice.
        return re.findall(r"SPEECH OUTPUT: '(.*?)'\s?(?:[\[{].*)?$", text, re.MULTILINE)

    def wait(self, what, pattern):
        end = time.time() + PATIENCE
        while True:
            lines = self.lines()
            for index in range(self.line, len(lines)):
                start = self.offset if index == self.line else 0
                match = re.compile(pattern).search(lines[index], start)
                if match:
                    self.line, self.offset = index, match.end()
                    return match
            if time.time() > end:
                raise AssertionError("Orca did not say %s (%r); after the last step it said %r"
                                     % (what, pattern, lines[self.line:]))
            time.sleep(0.2)

    def say(self, what, text):
        """Waits for `text` exactly as the program words it."""
        return self.wait(what, re.escape(text))

    def say_each(self, *heard):
        """Waits for each (what, text) of `heard` in any order, and goes on after the last."""
        start = (self.line, self.offset)
        ends = []
        for what, text in heard:
            self.line, self.offset = start
            self.say(what, text)
            ends.append((self.line, self.offset))
        self.line, self.offset = max(ends)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def review_key(name):
    """Presses a flat review key as a hand does, released only after Orca has acted on it.
    Orca 51 keeps its review of the window from one review key to the next only where the key
    before was the last one pressed; it acts on a key after the events waiting before it, and
    a release sent at once by xdotool key comes first and starts a new review at the focus."""
    subprocess.run(["xdotool", "keydown", "--clearmodifiers", name], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "keyup", name], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "120", text], check=True)
    # The last key's echo, so that the next key does not overtake the typing.
    time.sleep(0.5)


def type_heard(speech, text):
    """Types `text` a key at a time, each after Orca has echoed the one before: on a busy
    machine Orca falls behind the keys, and Enter would overtake what it has not yet heard."""
    for character in text:
        subprocess.run(["xdotool", "type", character], check=True)
        speech.wait("the echo of " + character, r"^%s\s*$" % re.escape(character))


def flat_review(speech, words, values):
    """Reads the drill window line by line in flat review (Orca's desktop keys: KP_Home the
    previous line, KP_Page_Up the next), from the top to below the clock."""
    review_key("KP_Up")
    for _ in range(10):
        review_key("KP_Home")
        time.sleep(0.1)
    wanted = [text.format(**values) for text in words["counters"]]
    for _ in range(14):
        review_key("KP_Page_Up")
        time.sleep(0.1)
    for text in wanted:
        speech.say("the counter " + text, text)
    speech.wait("the clock", words["time"])


def exercise(program, language):
    words = WORDS[language]
    speech = Speech()
    speech.wait("that it is running", r".")
    process = subprocess.Popen([program], env=dict(os.environ, LANGUAGE=language))
    try:
        speech.say("the name box", words["name box"])

        # Begin with nothing filled in: the refusal, read out whole, and back to the name.
        key("Return")
        speech.say("the refusal", words["refusal"])
        key("Return")
        speech.say("the name box again", words["name box"])
        type_text("ann")
        key("Tab")
        speech.say("the first operation", words["addition"])
        key("space")
        time.sleep(1)
        key("Tab")
        speech.say("the number of problems", words["count box"])
        type_text("2")
        # Orca 43 names a text box reached by Tab from another only now and then: Qt moves
        # the caret before it moves the focus, and Orca takes the caret for the focus. The
        # echo of each key shows where the typing went.
        for value in ("1", "9", "1", "9"):
            key("Tab")
            speech.say("Tab", "tab")
            type_text(value)
            speech.say("the echo of " + value, value)
        key("Return")

        a, b = map(int, speech.wait("the first problem", words["problem"]).groups())
        type_heard(speech, words["word"])
        key("Return")
        speech.say("the refusal of a word", words["not a number"])

        typed = str(a + b + 1)
        type_heard(speech, typed)
        key("Return")
        speech.say("the wrong answer's verdict",
                   words["wrong"].format(a=a, b=b, typed=typed, answer=a + b))
        a, b = map(int, speech.wait("the second problem", words["problem"]).groups())
        flat_review(speech, words, {"right": 0, "wrong": 1, "tried": 1, "left": 1})

        # The last answer: the focus goes to Play Again, the verdict is said, then the
        # congratulation. Orca 51 says the verdict before the focus, Orca 43 and 48 after it.
        type_heard(speech, str(a + b))
        key("Return")
        speech.say_each(("the focus on Play Again", words["play again"]),
                        ("the right answer's verdict", words["right"]))
        speech.say("the congratulation", words["congratulation"].format(right=1, total=2))
        flat_review(speech, words, {"right": 1, "wrong": 1, "tried": 2, "left": 0})

        # Enter presses Play Again, which has the focus.
        key("Return")
        speech.wait("the problem of the new run", words["problem"])

        # Every line of the About window, the short ones too, in the window's order.
        # F1 by its key code (the evdev code Xvfb's keymap gives F1): asked for the key F1,
        # xdotool sends Alt with it on Debian testing's keymap, and Alt+F1 is no F1.
        key("67")
        speech.say("the About window's lines", ". ".join(words["about"]) + ".")
        key("Return")
    finally:
        process.terminate()
        process.wait(10)


def main():
    program, language = sys.argv[1], sys.argv[2]
    try:
        exercise(program, language)
    except AssertionError as failure:
        print("FAIL: %s" % failure)
        if os.environ.get("DRILLMATE_ORCA_KEEP_LOG"):
            subprocess.run(["cp", LOG, os.environ["DRILLMATE_ORCA_KEEP_LOG"]])
        print("0 passed, 1 failed")
        return 1
    if os.environ.get("DRILLMATE_ORCA_KEEP_LOG"):
        subprocess.run(["cp", LOG, os.environ["DRILLMATE_ORCA_KEEP_LOG"]])
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
