#!/usr/bin/env python3
"""The real program under Xvfb against device faults on a pseudo-terminal:
the other end closed mid-stream, the device missing at start-up, and a
device the user may not open. Each time the program keeps running, writes
its line into the raw-text box, and ends with exit code 0 by its power key.

Usage: device_faults_test.py PROGRAM (the built orbalin, Maps/ beside it)."""

import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from x_display import XDisplay  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import stream_capture  # noqa: E402

PROGRAM = None
X = None  # the display every case runs on
CAPTURE = os.path.join(HERE, "..", "data", "nmea", "bt-q818.log")
CONFIG = b"COMPORT=1\r\nCOMSETTING=4800,N,8,1\r\n"
WAIT_S = 60  # only an upper bound: a busy machine makes a case slower, not failed


def wait_for(what, check, timeout=WAIT_S):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = check()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class DeviceFaults(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.env = X.env

    def setUp(self):
        # A program folder of its own, which another user may read and run.
        self.folder = tempfile.mkdtemp(prefix="orbalin-faults-")
        os.chmod(self.folder, 0o755)
        self.program = os.path.join(self.folder, "orbalin")
        shutil.copy2(PROGRAM, self.program)
        shutil.copytree(os.path.join(os.path.dirname(PROGRAM), "Maps"), os.path.join(self.folder, "Maps"))
        with open(os.path.join(self.folder, "Orbalin.cfg"), "wb") as f:
            f.write(CONFIG)
        self.child = None
        self.master = None

    def tearDown(self):
        if self.child and self.child.poll() is None:
            self.child.kill()
            self.child.wait()
        if self.master is not None:
            os.close(self.master)
        shutil.rmtree(self.folder)

    # --- the device
    def terminal(self):
        """A pseudo-terminal linked as COM1, as the streamer makes one: the
        test keeps the master."""
        self.master, path = stream_capture.open_terminal()
        os.set_blocking(self.master, True)  # the writes wait for a slow reader
        os.symlink(path, self.com1())
        return path

    def com1(self):
        return os.path.join(self.folder, "COM1")

    # --- the program
    def start(self, user=None):
        def as_user():
            os.setsid()
            if user:
                entry = pwd.getpwnam(user)
                os.setgroups([])
                os.setgid(entry.pw_gid)
                os.setuid(entry.pw_uid)
        self.child = subprocess.Popen([self.program], cwd=self.folder, env=self.env, preexec_fn=as_user,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def shown():
            if self.child.poll() is not None:
                raise AssertionError(f"the program ended with {self.child.returncode} before its window showed")
            return self.xdotool("search", "--pid", str(self.child.pid), "--onlyvisible", "--name", "^Orbalin$",
                                check=False)
        self.window = wait_for("the program's window", shown).split()[0]

    def xdotool(self, *args, check=True):
        run = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        if check and run.returncode != 0:
            raise AssertionError(f"xdotool {' '.join(args)}: {run.stderr}")
        return run.stdout.strip()

    def key(self, name):
        self.xdotool("windowfocus", "--sync", self.window)
        self.xdotool("key", "--clearmodifiers", name)

    def raw_text(self):
        """The raw-text box's text, by the data page, a click into the box
        and the clipboard."""
        self.key("d")
        self.xdotool("mousemove", "--window", self.window, "500", "100", "click", "1")
        self.key("ctrl+a")
        self.key("ctrl+c")
        try:
            run = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env, capture_output=True,
                                 timeout=10)
        except subprocess.TimeoutExpired:
            return ""  # the program has not answered yet; the caller asks again
        return run.stdout.decode("latin-1")

    def assert_alive_with_line(self, line):
        time.sleep(1)
        self.assertIsNone(self.child.poll(), "the program keeps running")
        wait_for(f"the line {line!r}", lambda: line in self.raw_text())

    def assert_ends_by_power_key(self):
        self.key("p")
        code = self.child.wait(timeout=WAIT_S)
        self.assertEqual(code, 0, "the power key ends the program cleanly")

    # --- the cases
    def test_other_end_closed_mid_stream(self):
        device = self.terminal()
        self.start()
        lines = stream_capture.data_lines(CAPTURE, None, None)[0]  # the whole capture, as the streamer plays it
        for line in lines[: len(lines) // 2]:
            os.write(self.master, line)
            time.sleep(0.002)
        os.close(self.master)
        self.master = None
        self.assert_alive_with_line(f"> {self.com1()} (a link to {device}): the device can no longer be read; "
                                    "the port is closed\n")
        self.assert_ends_by_power_key()

    def test_device_missing_at_start_up(self):
        gone = os.path.join(self.folder, "no-such-device")
        os.symlink(gone, self.com1())
        self.start()
        self.assert_alive_with_line(f"> {self.com1()} (a link to {gone}): No such file or directory\n")
        self.assert_ends_by_power_key()

    @unittest.skipUnless(os.geteuid() == 0, "needs root to run the program as another user")
    def test_device_the_user_may_not_open(self):
        device = self.terminal()
        os.chown(device, 0, 0)
        os.chmod(device, 0o600)
        self.start(user="nobody")
        self.assert_alive_with_line(f"> {self.com1()} (a link to {device}): Permission denied (the user needs read "
                                    "and write access "
                                    "to the device, for example membership of the dialout group)\n")
        self.assert_ends_by_power_key()


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    with XDisplay(what="the device-fault test") as X:
        result = unittest.main(exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
