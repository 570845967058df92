#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
"""A signal that ends the program in the middle of a print leaves nothing behind. The program
prints through a relay in front of the private print server that holds the job's request, or,
once the job is made, the page itself, so the print is certainly under way when SIGTERM, SIGINT
or SIGHUP arrives; the relay holds on. The program must end by itself within a second, say by
its exit status which signal ended it, leave the temporary folder empty, and leave no job it
began waiting on the server.

The same holds with a box of the print path open: with no print system the learner is told so
and offered the report as a PDF, and each signal comes once with that question open, once with
the save dialog open, and once with the box that says where the report was saved. There the
program must end within a second.

    tst_signalprint.py PROGRAM

Run it through accessibility-check (DRILLMATE_A11Y_SCRIPT=tst_signalprint.py) with
DRILLMATE_PRINT_SERVER naming the folder of a running tests/report/print-server; without one,
only the cases with a box open run, and the rest is reported skipped.
"""
import os
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi

from tst_accessibility import press
from tst_dialogsclosed import (WINDOW_ROLES, addition_window, application, find, finish_one,
                               press_menu_opening_a_box, wait_for)

# The longest the relay holds a request; one held longer is dropped, never passed on.
HOLD_AT_MOST = 60.0
# IPP operations that submit a job: Print-Job and Create-Job.
JOB_OPERATIONS = (0x0002, 0x0005)


class HoldingRelay:
    """Relays a Unix socket to the print server's, holding the first job request, or with
    `page` the first page sent to a job made, until released."""

    def __init__(self, path, server, page=False):
        self.server = server
        self.page = page
        self.holding = threading.Event()
        self.released = threading.Event()
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(path)
        self.listener.listen(16)
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            upstream.connect(self.server)
            threading.Thread(target=self.copy, args=(upstream, client), daemon=True).start()
            threading.Thread(target=self.requests, args=(client, upstream), daemon=True).start()

    @staticmethod
    def copy(source, target):
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                target.sendall(data)
        except OSError:
            pass
        finally:
            for end in (source, target):
                try:
                    end.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass

    def requests(self, client, upstream):
        """Forwards request by request, reading each one's operation from its body."""
        buffered = b""
        try:
            while True:
                while b"\r\n\r\n" not in buffered:
                    data = client.recv(65536)
                    if not data:
                        return
                    buffered += data
                end = buffered.index(b"\r\n\r\n") + 4
                headers = buffered[:end].decode("latin-1").lower()
                chunked = "transfer-encoding: chunked" in headers
                if chunked and self.page and not self.holding.is_set():
                    self.holding.set()
                    if not self.released.wait(HOLD_AT_MOST):
                        return
                upstream.sendall(buffered[:end])
                buffered = buffered[end:]
                if chunked:
                    # A document follows; nothing more is held on this connection.
                    upstream.sendall(buffered)
                    self.copy(client, upstream)
                    return
                length = 0
                for line in headers.split("\r\n"):
                    if line.startswith("content-length:"):
                        length = int(line.split(":", 1)[1])
                while len(buffered) < min(length, 4):
                    data = client.recv(65536)
                    if not data:
                        return
                    buffered += data
                if length >= 4 and not self.page and not self.holding.is_set():
                    operation = int.from_bytes(buffered[2:4], "big")
                    if operation in JOB_OPERATIONS:
                        self.holding.set()
                        if not self.released.wait(HOLD_AT_MOST):
                            return
                while len(buffered) < length:
                    data = client.recv(65536)
                    if not data:
                        return
                    buffered += data
                upstream.sendall(buffered[:length])
                buffered = buffered[length:]
        except OSError:
            pass

    def close(self):
        self.released.set()
        self.listener.close()


def waiting_jobs(server):
    """The ids of the jobs the print server has not finished."""
    listed = subprocess.run(["lpstat", "-W", "not-completed", "-o"], capture_output=True,
                            text=True, check=True, timeout=30,
                            env=dict(os.environ, CUPS_SERVER=os.path.join(server, "cups.sock")))
    return {line.split()[0] for line in listed.stdout.splitlines() if line.strip()}


def one_signal(program, server, number, page, failures):
    name = "%s, %s held" % (signal.Signals(number).name, "the page" if page else "the job")
    with tempfile.TemporaryDirectory() as folder:
        temporary = os.path.join(folder, "tmp")
        os.mkdir(temporary)
        relay = HoldingRelay(os.path.join(folder, "relay.sock"), os.path.join(server, "cups.sock"),
                             page)
        earlier = waiting_jobs(server)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE="en",
                   CUPS_SERVER=os.path.join(folder, "relay.sock"), TMPDIR=temporary)
        process = subprocess.Popen([program], env=env)
        pressing = []
        try:
            app = wait_for("the Drillmate application", application)
            setup = find(app, "Drillmate", WINDOW_ROLES)
            drill = addition_window(app, setup, "1")
            finish_one(drill)
            press_menu_opening_a_box("Addition", "Results Report", pressing)
            if not relay.holding.wait(30):
                failures.append("%s: the job never reached the print server" % name)
                return
            # Under way: the job's request, or the page of the job made, waits in the relay.
            begun = waiting_jobs(server) - earlier
            if page and not begun:
                failures.append("%s: the server holds no job of this print" % name)
            process.send_signal(number)
            sent = time.monotonic()
            try:
                status = process.wait(END_WITHIN)
            except subprocess.TimeoutExpired:
                relay.released.set()
                try:
                    process.wait(30)
                    failures.append("%s: the program ended %.1f s after the signal, not within "
                                    "%.0f s" % (name, time.monotonic() - sent, END_WITHIN))
                except subprocess.TimeoutExpired:
                    failures.append("%s: the program did not end" % name)
                return
            # The cancel was sent before the program ended; the server may take a moment.
            until = time.monotonic() + 10
            while begun & waiting_jobs(server) and time.monotonic() < until:
                time.sleep(0.1)
            if begun & waiting_jobs(server):
                failures.append("%s: the job was left on the server: %s"
                                % (name, sorted(begun & waiting_jobs(server))))
            if status != 128 + number:
                failures.append("%s: exit status %d, expected %d" % (name, status, 128 + number))
            left = os.listdir(temporary)
            if left:
                failures.append("%s: left in the temporary folder: %s" % (name, left))
        except Exception as error:  # noqa: BLE001 - a failed lookup fails this signal only
            failures.append("%s: %s" % (name, error))
        finally:
            relay.close()
            if process.poll() is None:
                process.kill()
                process.wait(10)
            for child in pressing:
                child.kill()
                child.wait(10)
            wait_for("the ended program gone",
                     lambda: True if application() is None else None, 10)


SAVE_DIALOG = "Save the report as PDF"
# As a screen reader hears it: the colon said as a pause.
QUESTION = ("The report could not be printed, the print system is not running.\n"
            "Save the report as a PDF instead?")
# Where each case sends its signal.
STAGES = ("the question", "the save dialog", "the box after the save dialog")
# A signal ends the program within this, whichever box of the print path is open.
END_WITHIN = 1.0


def named(root, name):
    return wait_for("'%s'" % name.split("\n")[0], lambda: pyatspi.findDescendant(
        root, lambda node: node is not None and node.name.strip() == name))


def one_box(program, number, stage, failures):
    """The signal with the question, the save dialog or the box after it open."""
    name = "%s, %s open" % (signal.Signals(number).name, STAGES[stage])
    with tempfile.TemporaryDirectory() as folder:
        temporary = os.path.join(folder, "tmp")
        os.mkdir(temporary)
        # No print system answers there, so the report is offered as a PDF at once.
        # A home of the case's own, where the PDF is proposed and no earlier case's lies.
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANGUAGE="en",
                   CUPS_SERVER=os.path.join(folder, "no-print-server.sock"), TMPDIR=temporary,
                   HOME=folder)
        process = subprocess.Popen([program], env=env)
        pressing = []
        try:
            app = wait_for("the Drillmate application", application)
            setup = find(app, "Drillmate", WINDOW_ROLES)
            drill = addition_window(app, setup, "1")
            finish_one(drill)
            press_menu_opening_a_box("Addition", "Results Report", pressing)
            question = named(app, QUESTION)
            if stage >= 1:
                press(find(question.parent, "Yes", pyatspi.ROLE_PUSH_BUTTON))
                dialog = named(app, SAVE_DIALOG)
            if stage >= 2:
                # Saved where it is proposed, in the test's own home.
                press(find(dialog, "Save", pyatspi.ROLE_PUSH_BUTTON))
                wait_for("the box that says where it was saved", lambda: pyatspi.findDescendant(
                    app, lambda node: node is not None and
                    node.name.startswith("The report was saved as ")))
            process.send_signal(number)
            sent = time.monotonic()
            try:
                status = process.wait(END_WITHIN)
            except subprocess.TimeoutExpired:
                try:
                    process.wait(30)
                    failures.append("%s: the program ended %.1f s after the signal, not within "
                                    "%.0f s" % (name, time.monotonic() - sent, END_WITHIN))
                except subprocess.TimeoutExpired:
                    failures.append("%s: the program did not end" % name)
                return
            if status != 128 + number:
                failures.append("%s: exit status %d, expected %d" % (name, status, 128 + number))
            left = os.listdir(temporary)
            if left:
                failures.append("%s: left in the temporary folder: %s" % (name, left))
        except Exception as error:  # noqa: BLE001 - a failed lookup fails this case only
            failures.append("%s: %s" % (name, error))
        finally:
            if process.poll() is None:
                process.kill()
                process.wait(10)
            for child in pressing:
                child.kill()
                child.wait(10)
            wait_for("the ended program gone",
                     lambda: True if application() is None else None, 10)


def main():
    program = sys.argv[1]
    server = os.environ.get("DRILLMATE_PRINT_SERVER", "")
    skipped = None
    if not server or not os.path.exists(os.path.join(server, "cups.sock")):
        skipped = "no private print server (tests/report/print-server)"
    elif os.path.exists(os.path.join(server, "unavailable")):
        skipped = open(os.path.join(server, "unavailable")).read().strip()
    wait_for("the accessibility registry",
             lambda: True if pyatspi.Registry.getDesktop(0) is not None else None)
    failures = []
    numbers = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)
    cases = 0
    for number in numbers:
        for stage in range(len(STAGES)):
            one_box(program, number, stage, failures)
            cases += 1
        if not skipped:
            for page in (False, True):
                one_signal(program, server, number, page, failures)
                cases += 1
    for failure in failures:
        print("FAIL: " + failure)
    print("%d passed, %d failed" % (cases - len(failures), len(failures)))
    if failures:
        return 1
    if skipped:
        print("SKIP: the signals in the middle of a print: " + skipped)
        return 77
    return 0


if __name__ == "__main__":
    sys.exit(main())
