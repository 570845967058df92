#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
"""A finished run printed with Ctrl+P, as a learner prints it, to a CUPS server on the loopback:
the job must reach the printer and be completed there, with no box of the print path on the way.
The run is filled in through AT-SPI; the key is typed on the X server (xdotool), so it goes the
way a learner's does, through the window's shortcut.

    tst_printkey.py PROGRAM

Run it through accessibility-check (DRILLMATE_A11Y_SCRIPT=tst_printkey.py) with
DRILLMATE_SCHOOL_PRINT_SERVER naming the folder of a running tests/report/school-print-server,
whose default destination Room12 is open to everyone; without one it reports itself skipped.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from tst_accessibility import application, wait_for
from tst_dialogsclosed import WINDOW_ROLES, addition_window, find, finish_one

QUEUE = "Room12"
# The jobs of the queue with their state, as CUPS has them.
GET_JOBS = r'''{
    OPERATION Get-Jobs
    GROUP operation-attributes-tag
    ATTR charset attributes-charset utf-8
    ATTR naturalLanguage attributes-natural-language en
    ATTR uri printer-uri $uri
    ATTR keyword which-jobs all
    ATTR keyword requested-attributes job-id,job-state
    STATUS successful-ok
    DISPLAY job-id
    DISPLAY job-state
}
'''
# A job's states once it has ended.
ENDED = ("completed", "canceled", "aborted")
# A printer of the server simulates the printing, which takes it a while on a busy machine.
PRINT_WITHIN = 180.0


def jobs(server, test):
    """Job number to state, for every job the queue has had."""
    listing = subprocess.run(["ipptool", "-c", "ipp://%s/printers/%s" % (server, QUEUE), test],
                             capture_output=True, text=True, check=True).stdout
    states = {}
    for line in listing.splitlines()[1:]:
        number, _, state = line.partition(",")
        if number.isdigit():
            states[int(number)] = state
    return states


def fault_box(app):
    """The text of a box of the print path that says the report was not printed, or None."""
    box = pyatspi.findDescendant(app, lambda node: node is not None and
                                 node.name.startswith("The report could not be"))
    return None if box is None else box.name


def main():
    program = sys.argv[1]
    folder = os.environ.get("DRILLMATE_SCHOOL_PRINT_SERVER", "")
    if not folder or not os.path.exists(os.path.join(folder, "server")):
        unavailable = os.path.join(folder, "unavailable")
        reason = open(unavailable).read().strip() if folder and os.path.exists(unavailable) \
            else "no print server of the test's own (tests/report/school-print-server)"
        print("SKIP: " + reason)
        return 77
    for tool in ("xdotool", "ipptool", "pdftotext"):
        if shutil.which(tool) is None:
            print("SKIP: %s is missing (scripts/install-deps test)" % tool)
            return 77
    server = open(os.path.join(folder, "server")).read().strip()
    wait_for("the accessibility registry",
             lambda: True if pyatspi.Registry.getDesktop(0) is not None else None)
    with tempfile.TemporaryDirectory() as home:
        test = os.path.join(home, "get-jobs.test")
        with open(test, "w") as file:
            file.write(GET_JOBS)
        before = jobs(server, test)
        printed_before = set(glob.glob(os.path.join(folder, "printed", "*.pdf")))
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE="en",
                   CUPS_SERVER=server, HOME=home)
        process = subprocess.Popen([program], env=env)
        try:
            app = wait_for("the Drillmate application", application)
            setup = find(app, "Drillmate", WINDOW_ROLES)
            finish_one(addition_window(app, setup, "1"))
            # The key goes to the window that has the X server's focus.
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Addition$",
                            "windowfocus", "--sync", "key", "--clearmodifiers", "ctrl+p"],
                           check=True)
            end = time.monotonic() + PRINT_WITHIN
            new = {}
            while time.monotonic() < end:
                box = fault_box(app)
                if box is not None:
                    print("FAIL: the print path says: " + box)
                    return 1
                new = {number: state for number, state in jobs(server, test).items()
                       if number not in before}
                if new and all(state in ENDED for state in new.values()):
                    break
                time.sleep(0.5)
            if len(new) != 1:
                print("FAIL: %d jobs reached %s instead of one: %s" % (len(new), QUEUE, new))
                return 1
            (number, state), = new.items()
            if state != "completed":
                print("FAIL: job %d of %s is %s, not completed" % (number, QUEUE, state))
                return 1
            printed = set(glob.glob(os.path.join(folder, "printed", "*.pdf"))) - printed_before
            if len(printed) != 1:
                print("FAIL: the printer kept %d documents of the job instead of one" % len(printed))
                return 1
            page = subprocess.run(["pdftotext", printed.pop(), "-"], capture_output=True,
                                  text=True, check=True).stdout
            if "Name: ANN" not in page or "Subject: Addition" not in page:
                print("FAIL: the printed page is not this run's report:\n" + page)
                return 1
            print("job %d of %s completed" % (number, QUEUE))
        finally:
            if process.poll() is None:
                process.terminate()
                process.wait(10)
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
