#!/usr/bin/env python3
"""The real program under Xvfb against what a user may do with keyboard and
mouse: each case works the window, then proves the program went on past it,
mostly by copying a text box's text through the clipboard it then owns.

Usage: user_input_test.py PROGRAM (the built orbalin, Maps/ beside it)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from x_display import require_xvfb  # noqa: E402
from x_session import XSession  # noqa: E402

PROGRAM = None
WAIT_S = 60  # only an upper bound: a busy machine makes a case slower, not failed
RAW_TEXT_BOX = (500, 100)  # inside the raw-text box of the data page, window pixels


class UserInput(unittest.TestCase):
    def setUp(self):
        # A fresh display each time: nothing owns its clipboard or selection.
        # Cleanups, unlike tearDown, run when setUp itself fails, so a window
        # that never shows leaves no display behind.
        self.x = XSession()
        self.addCleanup(self.x.close)
        self.folder = tempfile.mkdtemp(prefix="orbalin-input-")
        self.addCleanup(shutil.rmtree, self.folder)
        program = os.path.join(self.folder, "orbalin")
        shutil.copy2(PROGRAM, program)
        shutil.copytree(os.path.join(os.path.dirname(PROGRAM), "Maps"), os.path.join(self.folder, "Maps"))
        # Port 1 names no device, so the program opens none of the machine's.
        os.symlink(os.path.join(self.folder, "no-such-device"), os.path.join(self.folder, "COM1"))
        self.child = subprocess.Popen([program], cwd=self.folder, env=self.x.env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
        self.addCleanup(self.end_program)
        found = self.x.find_window("Orbalin", WAIT_S, while_running=self.child)
        self.assertIsNotNone(found, f"the program's window (the program's exit code: {self.child.poll()})")
        self.wid = found[0]
        self.x.run("xdotool", "windowfocus", "--sync", self.wid)

    def end_program(self):
        if self.child.poll() is None:
            self.child.kill()
        self.child.wait()

    def keys(self, *names):
        self.x.run("xdotool", "key", "--clearmodifiers", *names)

    def copied(self):
        """The focused box's text, selected and copied by the program."""
        self.keys("ctrl+a", "ctrl+c")
        # The program takes the clipboard when it gets to the keys; until
        # then the clipboard is empty.
        end = time.monotonic() + WAIT_S
        text = self.x.clipboard()
        while not text and time.monotonic() < end:
            time.sleep(0.1)
            text = self.x.clipboard()
        return text

    def test_ctrl_v_into_the_send_box_with_an_empty_clipboard(self):
        self.keys("Tab", "ctrl+v", "x")
        self.assertEqual(self.copied(), "x", "the program went on past the paste")
        self.assertIsNone(self.child.poll(), "the program keeps running")

    def test_a_receiver_command_typed_into_the_send_box(self):
        command = "$PSRF100,1,4800,8,1,0*0C"
        self.keys("Tab")
        self.x.run("xdotool", "type", "--clearmodifiers", command)
        self.assertEqual(self.copied(), command, "the command is the box's, and the program still runs")
        self.assertIsNone(self.child.poll(), "the program keeps running")

    def test_a_held_power_key_acts_once_it_is_let_go(self):
        self.x.run("xdotool", "keydown", "p")
        time.sleep(1.5)  # well into the key's automatic repeat
        self.assertIsNone(self.child.poll(), "holding P only shows the pressed power key")
        self.x.run("xdotool", "keyup", "p")
        self.assertEqual(self.child.wait(timeout=WAIT_S), 0, "the release ends the program")

    def test_fast_drags_keep_the_grab_point_under_the_pointer(self):
        grab = (600, 400)  # on the bottom strip, clear of the power key
        start, travel = (40, 60), (6 * 50, 3 * 50)
        wanted = (start[0] + travel[0], start[1] + travel[1])
        for drag in range(4):
            self.x.run("xdotool", "windowmove", "--sync", self.wid, *map(str, start))
            self.x.run("xdotool", "mousemove", "--sync", str(start[0] + grab[0]), str(start[1] + grab[1]),
                       "mousedown", "1")
            self.x.run("xdotool", *["mousemove_relative", "--", "6", "3"] * 50, "mouseup", "1")
            # The moves are queued at once; the window follows them when the
            # program gets to them, and must come to rest at the grab point.
            end, before = time.monotonic() + WAIT_S, None
            while True:
                time.sleep(0.1)
                place = self.x.find_window("Orbalin", WAIT_S)[1:]
                near = max(abs(place[0] - wanted[0]), abs(place[1] - wanted[1])) <= 2
                if (near and place == before) or time.monotonic() > end:
                    break
                before = place
            self.assertLessEqual(max(abs(place[0] - wanted[0]), abs(place[1] - wanted[1])), 2,
                                 f"drag {drag}: the window at {place}, not {wanted}")

    def test_middle_click_into_the_raw_text_box_with_no_selection(self):
        self.keys("d")
        self.x.run("xdotool", "mousemove", "--window", self.wid, *map(str, RAW_TEXT_BOX), "click", "2")
        self.x.run("xdotool", "click", "1")
        self.assertIn("> ", self.copied(), "the program went on past the paste")
        self.assertIsNone(self.child.poll(), "the program keeps running")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    require_xvfb("the user-input test")  # before the cases, each of which starts a display
    unittest.main()
