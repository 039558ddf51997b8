#!/usr/bin/env python3
"""Runs the program on a receiver capture instead of a receiver.

Makes a throw-away program folder (a copy of the program, its Maps/ and an
Orbalin.cfg for port 1 at 4800,N,8,1), links a pseudo-terminal as COM1 in
it, starts the program there and plays the capture into the terminal at the
pace of a 4800-baud receiver, in the capture's own line order ("#" lines
left out), over and over until the program ends. What the program sends is
read and dropped. The folder goes when the program ends; an interrupt or
terminate signal ends the program first. The exit code is the program's.

Events go to stderr, one line each, starting with "stream_capture: ".
"""

import argparse
import ctypes
import errno
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import time
import tty

CONFIG = b"COMPORT=1\r\nCOMSETTING=4800,N,8,1\r\n"
TICK_S = 0.01
# After a stall (nobody reading), resume at the pace instead of bursting.
MAX_LAG_S = 0.5


def event(text):
    print(f"stream_capture: {text}", file=sys.stderr, flush=True)


def data_lines(capture, until, loop_from):
    """The capture's lines (1-based file line numbers) to play: lines 1 to
    `until` once, then `loop_from` to `until` for ever. '#' lines are skipped."""
    with open(capture, "rb") as f:
        lines = f.read().splitlines(keepends=True)
    until = len(lines) if until is None else until
    loop_from = 1 if loop_from is None else loop_from
    if not 1 <= loop_from <= until <= len(lines):
        raise SystemExit(f"stream_capture: lines {loop_from} to {until} are not in {capture} ({len(lines)} lines)")

    def played(first):
        return [line for line in lines[first - 1:until] if not line.startswith(b"#")]

    once, block = played(1), played(loop_from)
    if not block:
        raise SystemExit(f"stream_capture: lines {loop_from} to {until} of {capture} hold no data")
    return once, block, (loop_from, until)


def stream(once, block, span):
    for line in once:
        yield line
    event(f"looping lines {span[0]}-{span[1]}")
    while True:
        for line in block:
            yield line


# Where serial programs keep their lock files (LCK..pts_3 for /dev/pts/3).
LOCK_FOLDERS = ("/var/lock", "/run/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp", "/var/tmp",
                "/var/lock/lockdev")


def device_lock_exists(device):
    name = "LCK.." + device.removeprefix("/dev/").replace("/", "_")
    return any(os.path.exists(os.path.join(folder, name)) for folder in LOCK_FOLDERS)


def open_terminal():
    """A pseudo-terminal pair: the master, kept, and the slave's path. The slave
    is set raw at 4800 baud and closed again, since the program locks it.
    A pseudo-terminal's number is handed out again as soon as its last user
    lets go, which can be before that user's lock is gone: a pair whose slave
    a lock still names is passed over, or the program would find it busy."""
    passed_over = []  # kept open while looking, so no number comes twice
    try:
        for _ in range(64):
            master, slave = os.openpty()
            if not device_lock_exists(os.ttyname(slave)):
                break
            os.close(slave)
            passed_over.append(master)
        else:
            raise RuntimeError("every pseudo-terminal tried is named by a lock file")
    finally:
        for fd in passed_over:
            os.close(fd)
    tty.setraw(slave)
    attrs = termios.tcgetattr(slave)
    attrs[2] |= termios.CLOCAL | termios.CREAD
    attrs[4] = attrs[5] = termios.B4800
    termios.tcsetattr(slave, termios.TCSANOW, attrs)
    path = os.ttyname(slave)
    os.close(slave)
    os.set_blocking(master, False)
    return master, path


def make_folder(program, maps):
    folder = tempfile.mkdtemp(prefix="orbalin-")
    # A copy, not a link: the program finds its folder through the kernel,
    # which resolves links.
    copy = os.path.join(folder, os.path.basename(program))
    shutil.copy2(program, copy)
    shutil.copytree(maps, os.path.join(folder, "Maps"))
    with open(os.path.join(folder, "Orbalin.cfg"), "wb") as f:
        f.write(CONFIG)
    return folder, copy


def end_with_parent():
    # The program must not outlive a streamer that is killed outright.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def drain(master):
    """Reads and drops what the program wrote. Returns whether the slave side
    is open: with nobody holding it, the master reads fail with EIO."""
    while True:
        try:
            if not os.read(master, 4096):
                return False
        except BlockingIOError:
            return True
        except OSError as e:
            if e.errno == errno.EIO:
                return False
            raise


def end_program(child):
    if child.poll() is None:
        child.terminate()
        try:
            child.wait(timeout=5)
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", help="the orbalin program to copy and run")
    parser.add_argument("capture", help="the capture to play")
    parser.add_argument("--maps", help="the Maps folder to copy (default: Maps beside the program)")
    parser.add_argument("--until", type=int, help="last line of the capture to play (default: its last)")
    parser.add_argument("--loop-from", type=int,
                        help="line to go on from after --until (default: 1, the whole capture again)")
    parser.add_argument("--cps", type=float, default=480.0,
                        help="characters a second (default 480: 4800 baud, 8N1)")
    args = parser.parse_args()

    maps = args.maps or os.path.join(os.path.dirname(os.path.abspath(args.program)), "Maps")
    once, block, span = data_lines(args.capture, args.until, args.loop_from)
    lines = stream(once, block, span)

    stop = []
    for signum in (signal.SIGINT, signal.SIGTERM):
        signal.signal(signum, lambda n, _frame: stop.append(n))

    master, slave_path = open_terminal()
    folder, copy = make_folder(args.program, maps)
    try:
        os.symlink(slave_path, os.path.join(folder, "COM1"))
        child = subprocess.Popen([copy], cwd=folder, preexec_fn=end_with_parent)
        event(f"program {child.pid} started in {folder}, COM1 -> {slave_path}")

        port_open = False
        pending = b""
        opened_at, sent = 0.0, 0
        while child.poll() is None and not stop:
            now = time.monotonic()
            if drain(master) != port_open:
                port_open = not port_open
                event("port opened" if port_open else "port closed")
                opened_at, sent = now, 0
            if port_open:
                due = int((now - opened_at) * args.cps)
                sent = max(sent, due - int(MAX_LAG_S * args.cps))
                while sent < due:
                    if not pending:
                        pending = next(lines)
                    try:
                        n = os.write(master, pending[:due - sent])
                    except BlockingIOError:
                        break
                    pending = pending[n:]
                    sent += n
            time.sleep(TICK_S)

        if stop:
            event(f"signal {stop[0]}: ending the program")
            end_program(child)
        code = child.wait()
        if port_open and not drain(master):
            event("port closed")
        event(f"program ended with exit code {code}")
    finally:
        os.close(master)
        shutil.rmtree(folder, ignore_errors=True)
    if stop:
        return 128 + stop[0]
    return code if code >= 0 else 128 - code


if __name__ == "__main__":
    sys.exit(main())
