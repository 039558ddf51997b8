#!/usr/bin/env python3
"""The capture streamer against a stand-in program that reads COM1 in its
folder the way the real one does (exclusive, non-blocking) and reports what
it saw."""

import json
import os
import signal
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
STREAMER = os.path.join(HERE, "..", "..", "tools", "stream_capture.py")
sys.path.insert(0, os.path.dirname(STREAMER))
import stream_capture  # noqa: E402
CAPTURE = os.path.join(HERE, "..", "data", "nmea", "bt-q818.log")

# Reads COM1 for READ_S seconds (or until SIGTERM), writes a burst back that
# would block if the streamer did not drain it, and reports as JSON.
STAND_IN = textwrap.dedent("""\
    #!{python}
    import fcntl, json, os, signal, sys, termios, time
    report = {{"exe_is_link": os.path.islink(sys.argv[0]),
               "folder_is_cwd": os.path.dirname(os.path.abspath(sys.argv[0])) == os.getcwd(),
               "files": sorted(os.listdir(".")),
               "maps": sorted(os.listdir("Maps")),
               "config": open("Orbalin.cfg", "rb").read().decode(),
               "com1_is_link": os.path.islink("COM1")}}
    stopped = []
    signal.signal(signal.SIGTERM, lambda *_: stopped.append(True))
    port = os.open("COM1", os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
    fcntl.ioctl(port, termios.TIOCEXCL)
    os.set_blocking(port, True)
    os.write(port, b"$PSRF100,1,4800,8,1,0*0C\\r\\n" * 4000)
    os.set_blocking(port, False)
    got, start = b"", time.monotonic()
    first = None
    while not stopped and time.monotonic() - start < float(os.environ["READ_S"]):
        try:
            chunk = os.read(port, 4096)
            if chunk and first is None:
                first = time.monotonic()
            got += chunk
        except BlockingIOError:
            time.sleep(0.01)
    last = time.monotonic()
    os.close(port)
    report.update(received=got.decode("latin-1"), seconds=last - (first or last),
                  terminated=bool(stopped))
    with open(os.environ["REPORT"], "w") as f:
        json.dump(report, f)
    sys.exit(int(os.environ.get("EXIT_CODE", "0")))
""")


def played_lines(path, until, loop_from):
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").splitlines(keepends=True)
    pick = lambda first: [l for l in lines[first - 1:until] if not l.startswith("#")]
    return "".join(pick(1)), "".join(pick(loop_from))


class StreamCaptureTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        os.makedirs(os.path.join(self.work.name, "Maps"))
        with open(os.path.join(self.work.name, "Maps", "maps.all"), "w") as f:
            f.write("world.png,World,1,-180,180,-90,90\r\n")
        self.program = os.path.join(self.work.name, "orbalin")
        with open(self.program, "w") as f:
            f.write(STAND_IN.format(python=sys.executable))
        os.chmod(self.program, 0o755)
        self.report = os.path.join(self.work.name, "report.json")

    def tearDown(self):
        self.work.cleanup()

    def start(self, *args, read_s, exit_code=0):
        env = dict(os.environ, READ_S=str(read_s), REPORT=self.report, EXIT_CODE=str(exit_code))
        return subprocess.Popen([sys.executable, STREAMER, self.program, CAPTURE, *args],
                                env=env, stderr=subprocess.PIPE, text=True)

    def finish(self, streamer, timeout=30):
        _, events = streamer.communicate(timeout=timeout)
        with open(self.report) as f:
            return streamer.returncode, events, json.load(f)

    def folder_of(self, events):
        line = next(l for l in events.splitlines() if " started in " in l)
        return line.split(" started in ")[1].split(",")[0]

    def test_plays_the_capture_at_the_pace_then_loops_its_block_and_cleans_up(self):
        streamer = self.start("--until", "34", "--loop-from", "29", read_s=6, exit_code=3)
        code, events, report = self.finish(streamer)

        self.assertEqual(code, 3, "the streamer ends with the program's exit code")
        self.assertFalse(report["exe_is_link"], "the program is a copy, not a link")
        self.assertTrue(report["folder_is_cwd"], "the program runs in its own folder")
        self.assertEqual(report["files"], ["COM1", "Maps", "Orbalin.cfg", "orbalin"])
        self.assertEqual(report["maps"], ["maps.all"])
        self.assertEqual(report["config"], "COMPORT=1\r\nCOMSETTING=4800,N,8,1\r\n")
        self.assertTrue(report["com1_is_link"])

        once, block = played_lines(CAPTURE, 34, 29)
        received = report["received"]
        self.assertGreater(len(received), len(once) + len(block),
                           "6 s at 480 characters a second run past the first pass into the loop")
        expected = once + block * (1 + len(received) // len(block))
        self.assertEqual(received, expected[:len(received)],
                         "lines 1 to 34 in order without the '#' lines, then lines 29 to 34 again and again")
        rate = len(received) / report["seconds"]
        self.assertTrue(430 < rate < 530, f"about 480 characters a second, got {rate:.0f}")

        self.assertIn("stream_capture: port opened", events)
        self.assertIn("stream_capture: looping lines 29-34", events)
        self.assertIn("stream_capture: port closed", events)
        self.assertIn("stream_capture: program ended with exit code 3", events)
        self.assertFalse(os.path.exists(self.folder_of(events)), "the program folder is removed")

    def test_a_terminate_signal_ends_the_program_and_removes_the_folder(self):
        for signum in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=signal.Signals(signum).name):
                streamer = self.start(read_s=60)
                # Once the port is open, a second of playing; a busy machine
                # only makes the wait for the opening longer.
                seen = []
                for line in streamer.stderr:
                    seen.append(line)
                    if "port opened" in line:
                        break
                time.sleep(1)
                streamer.send_signal(signum)
                code, events, report = self.finish(streamer, timeout=60)
                events = "".join(seen) + events
                self.assertTrue(report["terminated"], "the program got SIGTERM")
                self.assertGreater(len(report["received"]), 0)
                self.assertEqual(code, 128 + signum)
                self.assertFalse(os.path.exists(self.folder_of(events)), "the program folder is removed")
                os.remove(self.report)


class OpenTerminalTest(unittest.TestCase):
    def test_passes_over_a_pseudo_terminal_that_a_lock_names(self):
        # A lock left for the number the next pseudo-terminal gets (unless
        # another process is faster) would make the program's port busy.
        probe, slave = os.openpty()
        taken = os.ttyname(slave)
        os.close(slave)
        os.close(probe)
        if not stream_capture.device_lock_exists(taken):  # one a program that was killed left will do
            folder = next(f for f in stream_capture.LOCK_FOLDERS if os.access(f, os.W_OK))
            lock = os.path.join(folder, "LCK.." + taken.removeprefix("/dev/").replace("/", "_"))
            with open(lock, "x"):
                pass
            self.addCleanup(os.remove, lock)
        master, path = stream_capture.open_terminal()
        self.addCleanup(os.close, master)
        self.assertNotEqual(path, taken)
        self.assertFalse(stream_capture.device_lock_exists(path))


if __name__ == "__main__":
    unittest.main()
