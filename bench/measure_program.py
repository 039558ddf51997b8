#!/usr/bin/env python3
"""The running program under Xvfb, measured from /proc: start-up to its
visible window, the CPU it uses while tools/stream_capture.py feeds it a
capture at 4800 baud and at 115200 baud, and its resident memory over a
soak at 115200 baud.

Usage: measure_program.py PROGRAM [--seconds N] [--soak N] [--capture FILE]"""

import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
STREAMER = os.path.join(HERE, "..", "tools", "stream_capture.py")
CAPTURE = os.path.join(HERE, "..", "tests", "data", "nmea", "ublox-neo-m9n-nmea.log")
sys.path.insert(0, os.path.join(HERE, "..", "tests", "support"))
from x_display import XDisplay  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
PAGE_KB = os.sysconf("SC_PAGE_SIZE") // 1024


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def rss_kb(pid):
    with open(f"/proc/{pid}/statm") as f:
        return int(f.read().split()[1]) * PAGE_KB


def visible_window(pid, env):
    run = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Orbalin$"],
                         env=env, capture_output=True, text=True)
    return run.returncode == 0


def start_up_ms(program, env, runs=5):
    """Milliseconds from starting the process to its window on the screen,
    polled every 2 ms."""
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        while not visible_window(child.pid, env):
            time.sleep(0.002)
        times.append((time.perf_counter() - start) * 1000)
        child.terminate()
        child.wait()
    return times


class Fed:
    """The program as the streamer runs it at a given rate."""

    def __init__(self, program, capture, cps, env):
        self.streamer = subprocess.Popen([sys.executable, STREAMER, program, capture, "--cps", str(cps)],
                                         env=env, stderr=subprocess.PIPE, text=True)
        self.pid = None
        for line in self.streamer.stderr:
            found = re.search(r"program (\d+) started", line)
            if found:
                self.pid = int(found.group(1))
            if "port opened" in line:
                break
        if self.pid is None:
            raise SystemExit("measure_program: the streamer did not start the program")

    def stop(self):
        self.streamer.send_signal(signal.SIGTERM)
        self.streamer.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--seconds", type=float, default=60, help="CPU measuring time per rate")
    parser.add_argument("--soak", type=float, default=600, help="seconds of the memory soak at 115200 baud")
    parser.add_argument("--capture", default=CAPTURE)
    args = parser.parse_args()

    xvfb = XDisplay(what="the measurement")
    env = xvfb.env
    try:
        times = start_up_ms(os.path.abspath(args.program), env)
        print(f"start-up to visible window: median {statistics.median(times):.0f} ms "
              f"(runs: {', '.join(f'{t:.0f}' for t in times)})")

        for baud in (4800, 115200):
            fed = Fed(args.program, args.capture, baud / 10, env)
            time.sleep(3)  # past the start-up
            cpu0, wall0 = cpu_seconds(fed.pid), time.monotonic()
            time.sleep(args.seconds)
            cpu1, wall1 = cpu_seconds(fed.pid), time.monotonic()
            share = (cpu1 - cpu0) / (wall1 - wall0) * 100
            print(f"{baud} baud: {share:.2f} % of a core over {wall1 - wall0:.0f} s, RSS {rss_kb(fed.pid)} kB")
            if baud != 115200 or args.soak <= 0:
                fed.stop()

        if args.soak > 0:
            samples = []
            start = time.monotonic()
            while time.monotonic() - start < args.soak:
                samples.append((time.monotonic() - start, rss_kb(fed.pid)))
                time.sleep(min(30, args.soak / 10))
            samples.append((time.monotonic() - start, rss_kb(fed.pid)))
            fed.stop()
            series = ", ".join(f"{t:.0f}s {kb} kB" for t, kb in samples)
            print(f"RSS over a {args.soak:.0f} s soak at 115200 baud: {series}; "
                  f"last - first {samples[-1][1] - samples[0][1]:+d} kB")
    finally:
        xvfb.stop()


if __name__ == "__main__":
    main()
