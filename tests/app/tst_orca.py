#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
"""A whole exercise by ear: the program runs under the Orca screen reader and is worked by
the keyboard alone, as a learner who cannot see the screen works it. Each step presses keys
and waits until Orca has said what the learner must hear, read from Orca's debug log:

- Begin's refusal of an empty name, then the setup window filled in, each box named as Tab
  reaches it;
- three rounds by Tab and three by Shift+Tab through every control of the filled window,
  each box said with its name and its whole content every time;
- the problem when the drill window opens, after every answer and after Play Again, which
  the test answers by what it heard;
- "Please enter a number." for a word, the verdict on a wrong answer with the entered problem
  and the correct answer, and "Correct", written for the ear: no colon for Orca to read out;
- the congratulation with the name and the score at the finish;
- the range frames told once as they appear;
- F10 opening the first menu, said by its name;
- the counters and the clock, with their values, in flat review, from the start, the clock
  in words, each number with its own plural ("1 second"), and no
  congratulation read before there is one;
- every line of the About window when it opens, each once.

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
        "range boxes": ["Top Number, Lowest Value", "Top Number, Highest Value",
                        "Bottom Number, Lowest Value", "Bottom Number, Highest Value"],
        "begin": "Begin",
        "frames shown": "Top Number. Bottom Number.",
        "congratulated": "Congratulations",
        "file menu": "File",
        "exit": "Exit",
        "problem": r"(-?\d+) plus (-?\d+)",
        "not a number": "Please enter a number.",
        "wrong": "Wrong. You entered {a} plus {b} equals {typed}. The correct answer is {answer}.",
        "right": "Correct",
        "congratulation": "Congratulations ANN. You have {right} right out of {total} problems.",
        "counters": ["Right {right}", "Wrong {wrong}", "Attempted {tried}", "Remaining {left}"],
        "time": r"Time (\d+) (hours?) (\d+) (minutes?) (\d+) (seconds?)(?!\w)",
        "time units": [("hour", "hours"), ("minute", "minutes"), ("second", "seconds")],
        "play again": "Play Again",
        "about": ["Drillmate", "By the Drillmate developers", "Version 1.0.1",
                  "Windows Compatible"],
        "word": "seven",
        "tab": "tab",
    },
    "de": {
        "name box": "Dein Name:",
        "refusal": "Bitte gib deinen Namen ein.",
        "addition": "Addition",
        "count box": "Anzahl der Aufgaben:",
        "range boxes": ["Obere Zahl, kleinster Wert", "Obere Zahl, größter Wert",
                        "Untere Zahl, kleinster Wert", "Untere Zahl, größter Wert"],
        "begin": "Los geht’s",
        "frames shown": "Obere Zahl. Untere Zahl.",
        "congratulated": "Glückwunsch",
        "file menu": "Datei",
        "exit": "Beenden",
        "problem": r"(-?\d+) plus (-?\d+)",
        "not a number": "Bitte gib eine Zahl ein.",
        "wrong": "Leider falsch. Bei dir steht {a} plus {b} gleich {typed}. Richtig wäre {answer}.",
        "right": "Richtig!",
        "congratulation": "Glückwunsch, ANN! Du hast {right} von {total} Aufgaben richtig.",
        "counters": ["Richtig {right}", "Falsch {wrong}", "Gerechnet {tried}", "Übrig {left}"],
        "time": r"Zeit (\d+) (Stunden?) (\d+) (Minuten?) (\d+) (Sekunden?)(?!\w)",
        "time units": [("Stunde", "Stunden"), ("Minute", "Minuten"), ("Sekunde", "Sekunden")],
        "play again": "Nochmal",
        "about": ["Drillmate", "Von den Drillmate-Entwicklern", "Version 1.0.1",
                  "Windows-kompatibel"],
        "word": "sieben",
        "tab": "Tab",
    },
}


def orca_running():
    try:
        os.kill(int(os.environ["DRILLMATE_ORCA_PID"]), 0)
    except ProcessLookupError:
        return False
    return True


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
            if not orca_running():
                raise AssertionError("Orca ended while the test waited for %s (%r); it had said %r"
                                     % (what, pattern, lines[self.line:]))
            if time.time() > end:
                raise AssertionError("Orca did not say %s (%r); after the last step it said %r"
                                     % (what, pattern, lines[self.line:]))
            time.sleep(0.2)

    def say_box(self, what, name, content):
        """Waits for a text box said with its name and then its whole content, in the same
        utterance or the next: "Enter Name: text." "ann selected." Not a character less
        ("50" is no "5", "ann" no "an")."""
        self.say(what, name)
        whole = re.compile(r"(?:^|\W)%s(?!\w)" % re.escape(content))
        end = time.time() + PATIENCE
        while True:
            lines = self.lines()
            if whole.search(lines[self.line], self.offset):
                self.offset = whole.search(lines[self.line], self.offset).end()
                return
            if self.line + 1 < len(lines):
                if not whole.match(lines[self.line + 1]):
                    raise AssertionError("Orca said %s without its whole content %r: %r"
                                         % (what, content, lines[self.line:self.line + 2]))
                self.line, self.offset = self.line + 1, whole.match(lines[self.line + 1]).end()
                return
            if time.time() > end:
                raise AssertionError("Orca said %s but not its content %r" % (what, content))
            time.sleep(0.2)

    def spoken_aloud(self, what):
        """The utterance just matched is the program's spoken form, written for the ear: no
        colon, which Orca's speech reads out as a word at its default punctuation level."""
        said = self.lines()[self.line]
        assert ":" not in said and "\uff1a" not in said, \
            "Orca was given a colon to read out in %s: %r" % (what, said)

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


def flat_review(speech, words, values, finished=False):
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
    start = speech.line
    for text in wanted:
        speech.say("the counter " + text, text)
    clock = speech.wait("the clock", words["time"])
    speech.spoken_aloud("the clock")
    # Each number with its own form: "1 second", "4 seconds".
    for count, word, (one, more) in zip(clock.groups()[0::2], clock.groups()[1::2],
                                        words["time units"]):
        assert word == (one if int(count) == 1 else more), \
            "the clock said %s %s" % (count, word)
    if not finished:
        # The congratulation that is not there yet is not read, not even its purpose.
        read = speech.lines()[start:speech.line + 1]
        assert not any(words["congratulated"] in line for line in read), \
            "flat review read a congratulation during the run: %r" % read


def range_boxes(words):
    """The boxes after the operations, in the window's order, with what the test types."""
    return list(zip([words["count box"]] + words["range boxes"], ["2", "1", "9", "1", "9"]))


def tab_rounds(speech, words):
    """Three rounds by Tab, and three by Shift+Tab, through every control of the filled
    setup window, starting in its last box: each stop is said with its name, a box with its
    whole content, every time."""
    stops = [(words["begin"], None), (words["name box"], "ann"), (words["addition"], None)]
    stops += range_boxes(words)
    for keys, order in (("Tab", stops), ("shift+Tab", list(reversed(stops[:-1])) + [stops[-1]])):
        for round_number in (1, 2, 3):
            for name, content in order:
                key(keys)
                what = "%s (%s, round %d)" % (name, keys, round_number)
                if content is None:
                    speech.say(what, name)
                else:
                    speech.say_box(what, name, content)


def menus_by_keyboard(speech, words):
    """F10 opens the first menu, said with its name, and Down goes to its first item; Escape
    twice leaves the menu and the menu bar, back in the box it came from."""
    last_box = words["range boxes"][-1]
    # By its key code, as F1 below: on Debian testing's keymap xdotool sends Alt with F10.
    key("76")
    speech.say("the first menu's name", words["file menu"])
    key("Down")
    speech.say("the first menu's first item", words["exit"])
    key("Escape")
    key("Escape")
    # Back in the box. Orca says the box by itself only now and then once a menu has closed
    # (a loaded machine missed it), so the way back is heard through Shift+Tab and Tab.
    key("shift+Tab")
    speech.say_box("the box before it after the menu", words["range boxes"][-2], "1")
    key("Tab")
    speech.say_box("the box again after the menu", last_box, "9")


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
        # The range frames that appear are told, once.
        speech.say("the range frames that appeared", words["frames shown"])
        time.sleep(1)
        # Each box reached by Tab is named before anything is typed into it: a box Orca
        # passes over in silence fails the test.
        for name, value in range_boxes(words):
            key("Tab")
            speech.say("the box " + name, name)
            type_text(value)
            speech.say("the echo of " + value, value)
        tab_rounds(speech, words)
        told = [line for line in speech.lines() if words["frames shown"] in line]
        assert len(told) == 1, "the range frames were told %d times" % len(told)
        menus_by_keyboard(speech, words)
        key("Return")

        a, b = map(int, speech.wait("the first problem", words["problem"]).groups())
        # The counters are read with their value from the start.
        flat_review(speech, words, {"right": 0, "wrong": 0, "tried": 0, "left": 2})
        type_heard(speech, words["word"])
        key("Return")
        speech.say("the refusal of a word", words["not a number"])
        speech.spoken_aloud("the refusal of a word")

        typed = str(a + b + 1)
        type_heard(speech, typed)
        key("Return")
        speech.say("the wrong answer's verdict",
                   words["wrong"].format(a=a, b=b, typed=typed, answer=a + b))
        speech.spoken_aloud("the wrong answer's verdict")
        a, b = map(int, speech.wait("the second problem", words["problem"]).groups())
        flat_review(speech, words, {"right": 0, "wrong": 1, "tried": 1, "left": 1})

        # The last answer: the focus goes to Play Again, the verdict is said, then the
        # congratulation. Orca 51 says the verdict before the focus, Orca 43 and 48 after it.
        type_heard(speech, str(a + b))
        key("Return")
        speech.say_each(("the focus on Play Again", words["play again"]),
                        ("the right answer's verdict", words["right"]))
        speech.say("the congratulation", words["congratulation"].format(right=1, total=2))
        flat_review(speech, words, {"right": 1, "wrong": 1, "tried": 2, "left": 0}, finished=True)

        # Enter presses Play Again, which has the focus.
        key("Return")
        speech.wait("the problem of the new run", words["problem"])

        # Every line of the About window, the short ones too, in the window's order.
        # F1 by its key code (the evdev code Xvfb's keymap gives F1): asked for the key F1,
        # xdotool sends Alt with it on Debian testing's keymap, and Alt+F1 is no F1.
        opened = len(speech.lines())
        key("67")
        speech.say("the About window's lines", ". ".join(words["about"]) + ".")
        # Each line once: the window's opening does not read them before. The program's name
        # is left out, since the window's title holds it too.
        heard = speech.lines()[opened:speech.line + 1]
        for line in words["about"][1:]:
            said = [each for each in heard if line in each]
            assert len(said) == 1, "the About line %r was said %d times: %r" % (
                line, len(said), heard)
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
