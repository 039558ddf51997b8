"""A private X display for the tests and benchmarks that run the real
program: Xvfb on a display number it picks itself. Where Xvfb is missing,
the caller is skipped (CTest's SKIP_RETURN_CODE), saying why."""

import os
import shutil
import subprocess

SKIP = 77  # CTest's SKIP_RETURN_CODE


def require_xvfb(what):
    """Ends the process with SKIP, saying why, when Xvfb is missing."""
    if shutil.which("Xvfb") is None:
        print(f"Xvfb is missing, so {what} is skipped (scripts/install-deps installs it)")
        raise SystemExit(SKIP)


class XDisplay:
    """Xvfb, running until stop(); env is the environment for a program on it."""

    def __init__(self, width=1024, height=768, white=False, what="this run"):
        require_xvfb(what)
        read, write = os.pipe()
        # -noreset: by default the server resets when its last client leaves,
        # and drops a client that connects meanwhile; between two runs of
        # xdotool a starting program can be that client, more often the busier
        # the machine is. -wr: a plain white screen, so what lies outside a
        # window is easy to tell.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
             "-noreset"] + (["-wr"] if white else []),
            pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            self.server.wait()
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display)
        # The program must use the display, not the offscreen platform of the shell tests.
        self.env.pop("QT_QPA_PLATFORM", None)

    def stop(self):
        self.server.terminate()
        self.server.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
