"""What Orca itself says in the real quiz, read from its own log: the code
asked when the answer box has the focus, "Yes !" and the next code after a
right answer, the answer after "Cheat", and never an answer before it.
Qt's accessible interfaces can pass the AT-SPI tests while Orca stays
silent; this hears what a blind player hears.

Usage: orca_test.py PROGRAM DATA_TOOL BUTTONS_FILE [unittest options]
"""
# SPDX-License-Identifier: MIT

import os
import re
import signal
import subprocess
import sys
import time
import unittest

import desktop
from screen_reader_test import ANSWERS, SPACE, QuizTestCase
import screen_reader_test

PROMPT = screen_reader_test.PROMPT

# Orca runs with speech off: it still logs every utterance as SPEECH OUTPUT,
# but hands it to no speech server, which here has no sound device and
# would keep Orca waiting. Its log is opened line-buffered, so that each
# utterance can be read as it is said; Orca itself opens it block-buffered.
ORCA_LAUNCHER = """
import builtins, functools, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def open_log_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, 1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_log_line_buffered
sys.argv = ["orca", "--disable=speech", "--disable=braille", "--disable=braille-monitor",
            "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

SAID = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\{")


class Orca:
    def __init__(self, folder):
        self.log = os.path.join(folder, "orca-debug.txt")
        self._process = None

    def start(self):
        self._process = subprocess.Popen(
            [sys.executable, "-c", ORCA_LAUNCHER, self.log],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self._wait_for_line(lambda line: "ORCA: Startup complete" in line)

    # Killed outright: the log holds every line already, and Orca's own
    # shutdown now and then waits on a bus that is going away with the test.
    def stop(self):
        if self._process and self._process.poll() is None:
            os.killpg(self._process.pid, signal.SIGKILL)
            self._process.wait()

    def said(self):
        """Every utterance so far, in order."""
        with open(self.log, errors="replace") as log:
            return [match.group(1) for match in map(SAID.search, log) if match]

    def wait_until_said(self, text, since=0):
        """Waits for the utterance text, at or after index since; returns its index."""
        found = []

        def has_said(_line):
            said = self.said()
            found[:] = [i for i in range(since, len(said)) if said[i] == text]
            return bool(found)

        self._wait_for_line(has_said, "Orca never said %r" % text)
        return found[0]

    def _wait_for_line(self, wanted, failure="Orca did not start"):
        # Only a guard against an Orca that never speaks: the wait ends as
        # soon as the line is in the log.
        deadline = time.monotonic() + desktop.GUARD_SECONDS
        while time.monotonic() < deadline:
            if self._process.poll() is not None:
                raise desktop.DesktopError("Orca ended with %s" % self._process.returncode)
            if os.path.exists(self.log):
                with open(self.log, errors="replace") as log:
                    if any(wanted(line) for line in log):
                        return
            # Keep the AT-SPI client's events flowing meanwhile.
            desktop.GLib.MainContext.default().iteration(False)
            time.sleep(0.05)
        raise desktop.DesktopError("%s; it said %r" % (failure, self.said()[-5:]))


def setUpModule():
    screen_reader_test.setUpModule()


def tearDownModule():
    screen_reader_test.tearDownModule()


class OrcaTest(QuizTestCase):
    def setUp(self):
        self.orca = Orca(screen_reader_test.DESKTOP.folder)
        self.addCleanup(self.orca.stop)
        self.orca.start()
        super().setUp()

    def test_orca_says_the_code_yes_the_next_code_and_the_answer_only_after_cheat(self):
        code = self.code()
        prompt = self.orca.wait_until_said(PROMPT + " text.")
        self.orca.wait_until_said(code + ".", prompt)
        for _ in range(3):
            since = len(self.orca.said())
            self.answer_right()
            next_code = self.code()
            self.orca.wait_until_said("notification Yes ! Next: %s." % next_code, since)
            code = next_code
        answer = ANSWERS[code]
        self.tab_to("push button", "Cheat")
        before_cheat = self.orca.said()
        self.quiz.press(SPACE)
        self.orca.wait_until_said("notification %s." % answer, len(before_cheat))
        for text in before_cheat:
            self.assertFalse(any(a in text for a in ANSWERS.values()), text)


if __name__ == "__main__":
    screen_reader_test.PROGRAM, screen_reader_test.DATA_TOOL, screen_reader_test.BUTTONS_FILE = \
        sys.argv[1:4]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
