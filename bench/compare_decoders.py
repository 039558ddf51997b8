#!/usr/bin/env python3
"""Our replay program beside gpsd's gpsdecode on the same input in the same
run, both timed as whole processes reading the input on standard input and
writing to /dev/null. The input is every capture of tests/data/nmea, one
after the other, repeated to about the size asked for.

Usage: compare_decoders.py REPLAY [--megabytes N] [--runs N]"""

import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CAPTURES = sorted(glob.glob(os.path.join(HERE, "..", "tests", "data", "nmea", "*.log")))


def timed(command, input_path):
    """Wall seconds of one whole run."""
    with open(input_path, "rb") as stdin:
        start = time.perf_counter()
        subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, check=True)
        return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("replay", help="the built orbalin_replay")
    parser.add_argument("--megabytes", type=float, default=8.0)
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()

    gpsdecode = shutil.which("gpsdecode")
    if not gpsdecode:
        sys.exit("compare_decoders: gpsdecode is missing (Debian package gpsd-clients)")

    one_pass = b"".join(open(path, "rb").read() for path in CAPTURES)
    repeats = max(1, round(args.megabytes * 1e6 / len(one_pass)))
    with tempfile.NamedTemporaryFile(prefix="captures-", suffix=".log") as data:
        data.write(one_pass * repeats)
        data.flush()
        size = os.path.getsize(data.name)
        sentences = one_pass.count(b"$") * repeats
        # Interleaved, so both see the same machine load.
        ours, theirs = [], []
        for _ in range(args.runs):
            ours.append(timed([args.replay], data.name))
            theirs.append(timed([gpsdecode], data.name))

    ours_s, theirs_s = statistics.median(ours), statistics.median(theirs)
    print(f"input: {len(CAPTURES)} captures x {repeats} = {size / 1e6:.1f} MB, {sentences} sentences; "
          f"median of {args.runs} runs each")
    print(f"orbalin_replay: {ours_s * 1000:.0f} ms ({sentences / ours_s / 1e6:.2f} M sentences/s)")
    print(f"gpsdecode:      {theirs_s * 1000:.0f} ms ({sentences / theirs_s / 1e6:.2f} M sentences/s)")
    print(f"ratio: orbalin_replay is {theirs_s / ours_s:.2f} x as fast as gpsdecode")


if __name__ == "__main__":
    main()
