#!/usr/bin/env python3
"""The running program under Xvfb, measured from /proc: start-up to its
visible window; its CPU beside a build of an earlier commit, both fed the
same capture lines at the same moments; the CPU it uses while
tools/stream_capture.py feeds it a capture at 4800 baud and at 115200 baud;
and its resident memory over a soak at 115200 baud.

The earlier commit is built by this script, from its own checkout of the
commit in a folder of its own (kept, so a second run does not build again).

Usage: measure_program.py PROGRAM [--seconds N] [--soak N] [--capture FILE]
                          [--baseline COMMIT|none] [--lines-per-second N]
                          [--windows N] [--window-seconds N] [--compare-only]"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, ".."))
STREAMER = os.path.join(HERE, "..", "tools", "stream_capture.py")
CAPTURE = os.path.join(HERE, "..", "tests", "data", "nmea", "ublox-neo-m9n-nmea.log")
sys.path.insert(0, os.path.join(HERE, "..", "tests", "support"))
from x_display import XDisplay  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "..", "tools"))
import stream_capture  # noqa: E402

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


def build_baseline(commit, folder):
    """The orbalin program of a commit, built in folder from an archive of
    the commit (a Release build, as bench/run makes); reused when there."""
    full = subprocess.run(["git", "-C", SOURCE, "rev-parse", "--verify", commit + "^{commit}"],
                          capture_output=True, text=True, check=True).stdout.strip()
    folder = os.path.join(folder, full[:12])
    program = os.path.join(folder, "build", "orbalin")
    if os.path.exists(program):
        return program, full
    source = os.path.join(folder, "source")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(source)
    archive = subprocess.Popen(["git", "-C", SOURCE, "archive", full], stdout=subprocess.PIPE)
    subprocess.run(["tar", "-x", "-C", source], stdin=archive.stdout, check=True)
    if archive.wait() != 0:
        raise SystemExit(f"measure_program: git archive {full} failed")
    build = os.path.join(folder, "build")
    subprocess.run(["cmake", "-S", source, "-B", build, "-DCMAKE_BUILD_TYPE=Release", "-DORBALIN_BUILD_BENCH=OFF"],
                   stdout=subprocess.DEVNULL, check=True)
    subprocess.run(["cmake", "--build", build, "-j", str(os.cpu_count() or 1), "--target", "orbalin"],
                   stdout=subprocess.DEVNULL, check=True)
    return program, full


class OnTerminal:
    """The program in a throw-away folder of its own (a copy of it, its Maps/
    and an Orbalin.cfg for port 1), with COM1 linked to a pseudo-terminal
    whose master this script holds."""

    def __init__(self, program, env):
        self.master, slave_path = stream_capture.open_terminal()
        self.folder, copy = stream_capture.make_folder(program, os.path.join(os.path.dirname(program), "Maps"))
        os.symlink(slave_path, os.path.join(self.folder, "COM1"))
        self.child = subprocess.Popen([copy], cwd=self.folder, env=env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.child.pid
        deadline = time.monotonic() + 30
        while not self.drain():
            if self.child.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise SystemExit(f"measure_program: {program} did not open its port")
            time.sleep(0.01)

    def drain(self):
        """Drops what the program wrote; whether it holds the port open."""
        return stream_capture.drain(self.master)

    def write(self, line):
        while line:
            try:
                line = line[os.write(self.master, line):]
            except BlockingIOError:
                self.drain()
                time.sleep(0.001)

    def stop(self):
        if self.child.poll() is None:
            self.child.terminate()
            self.child.wait()
        os.close(self.master)
        shutil.rmtree(self.folder, ignore_errors=True)


def side_by_side(programs, env, capture, lines_per_second, windows, window_seconds):
    """Every program on a terminal of its own, all fed each capture line at the
    same moment (which one gets it first alternates), lines_per_second lines a
    second; the CPU seconds of each over the same windows of time, and the
    number of lines of each window."""
    lines = stream_capture.data_lines(capture, None, None)[0]  # the whole capture, as the streamer plays it
    running = [OnTerminal(program, env) for program in programs]
    try:
        period = 1.0 / lines_per_second
        sent = 0
        start = time.monotonic()

        def feed_until(moment):
            nonlocal sent
            while True:
                due = start + sent * period
                if due >= moment:
                    return
                delay = due - time.monotonic()
                if delay > 0:
                    time.sleep(delay)
                line = lines[sent % len(lines)]
                order = running if sent % 2 == 0 else running[::-1]
                for program in order:
                    program.write(line)
                sent += 1
                if sent % 64 == 0:
                    for program in running:
                        program.drain()

        feed_until(start + 3)  # past the start-up
        cpu = [[] for _ in running]
        counts = []
        for _ in range(windows):
            first = sent
            before = [cpu_seconds(p.pid) for p in running]
            feed_until(time.monotonic() + window_seconds)
            after = [cpu_seconds(p.pid) for p in running]
            for i in range(len(running)):
                cpu[i].append(after[i] - before[i])
            counts.append(sent - first)
        return cpu, counts
    finally:
        for program in running:
            program.stop()


def compare(program, baseline, env, args):
    print(f"building {baseline} for the comparison ...", flush=True)
    old, full = build_baseline(baseline, args.baseline_folder)
    cpu, counts = side_by_side([program, old], env, args.capture, args.lines_per_second,
                               args.windows, args.window_seconds)
    lines = sum(counts)
    wall = args.windows * args.window_seconds
    print(f"{args.lines_per_second:g} lines a second, this build beside {full[:7]}, fed the same lines, "
          f"{args.windows} windows of {args.window_seconds:g} s ({lines} lines):")
    for name, seconds in (("this build", cpu[0]), (full[:7], cpu[1])):
        total = sum(seconds)
        print(f"  {name:10}: {total / wall * 100:.2f} % of a core, {total / lines * 1e6:.0f} us a line "
              f"(windows: {', '.join(f'{s / args.window_seconds * 100:.2f}' for s in seconds)} %)")
    ratios = [new / old for new, old in zip(cpu[0], cpu[1]) if old > 0]
    print(f"  ratio this build / {full[:7]}: {sum(cpu[0]) / sum(cpu[1]):.2f} over the whole run, "
          f"median of the windows {statistics.median(ratios):.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--seconds", type=float, default=60, help="CPU measuring time per rate")
    parser.add_argument("--soak", type=float, default=600, help="seconds of the memory soak at 115200 baud")
    parser.add_argument("--capture", default=CAPTURE)
    parser.add_argument("--baseline", default="e6e0fc5",
                        help="commit to build and run beside PROGRAM; none skips the comparison")
    parser.add_argument("--baseline-folder", default=os.path.join(SOURCE, "build-bench", "baseline"),
                        help="where the commit is checked out and built, one folder per commit")
    parser.add_argument("--lines-per-second", type=float, default=86)
    parser.add_argument("--windows", type=int, default=6, help="measuring windows of the comparison")
    parser.add_argument("--window-seconds", type=float, default=20)
    parser.add_argument("--compare-only", action="store_true", help="only the comparison")
    args = parser.parse_args()
    program = os.path.abspath(args.program)

    xvfb = XDisplay(what="the measurement")
    env = xvfb.env
    try:
        if args.baseline != "none":
            compare(program, args.baseline, env, args)
        if args.compare_only:
            return
        times = start_up_ms(program, env)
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
