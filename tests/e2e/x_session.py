"""A private X display for the end-to-end test: Xvfb, screenshots read from
xwd's output, key presses and the clipboard, and the PNG facts the test
needs (size, and the pixels of a palette or RGB picture)."""

import os
import shutil
import struct
import subprocess
import time
import zlib

SKIP = 77  # CTest's SKIP_RETURN_CODE


class Screenshot:
    """The whole screen as xwd wrote it; rgb(x, y) gives (r, g, b)."""

    def __init__(self, xwd):
        fields = struct.unpack(">25I", xwd[:100])
        header_size, self.width, self.height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, self.bytes_per_line = fields[7], fields[11], fields[12]
        masks, ncolors = fields[14:17], fields[19]
        if bits_per_pixel not in (24, 32):
            raise ValueError(f"xwd wrote {bits_per_pixel} bits a pixel; the test reads 24 or 32")
        self.bytes_per_pixel = bits_per_pixel // 8
        self.order = "little" if byte_order == 0 else "big"
        self.shifts = [(m, (m & -m).bit_length() - 1) for m in masks]
        self.data = xwd[header_size + 12 * ncolors:]

    def rgb(self, x, y):
        at = y * self.bytes_per_line + self.bytes_per_pixel * x
        p = int.from_bytes(self.data[at:at + self.bytes_per_pixel], self.order)
        return tuple((p & m) >> s for m, s in self.shifts)


class XSession:
    def __init__(self, width=1024, height=768):
        if shutil.which("Xvfb") is None:
            print("Xvfb is missing, so the end-to-end test is skipped (scripts/install-deps installs it)")
            raise SystemExit(SKIP)
        for tool in ("xwd", "xdotool", "xclip"):
            if shutil.which(tool) is None:
                raise RuntimeError(f"{tool} is missing: run scripts/install-deps")
        read, write = os.pipe()
        # -wr: a plain white screen, so what lies outside the window is easy to tell.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-wr", "-nolisten", "tcp"],
            pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=f":{number}")
        self.env.pop("QT_QPA_PLATFORM", None)

    def close(self):
        self.server.terminate()
        self.server.wait()

    def run(self, *args, timeout=10):
        return subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=timeout, check=True).stdout

    def screenshot(self):
        xwd = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True, timeout=10,
                             check=True).stdout
        return Screenshot(xwd)

    def screenshots(self, count, apart_s):
        shots = []
        for _ in range(count):
            shots.append(self.screenshot())
            time.sleep(apart_s)
        return shots

    def find_window(self, name, timeout_s):
        """The window's id and its top-left corner on the screen."""
        end = time.monotonic() + timeout_s
        while time.monotonic() < end:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], env=self.env,
                                   capture_output=True, text=True)
            if found.stdout.split():
                wid = found.stdout.split()[0]
                geometry = dict(line.split("=") for line in self.run("xdotool", "getwindowgeometry", "--shell",
                                                                    wid).split())
                return wid, int(geometry["X"]), int(geometry["Y"])
            time.sleep(0.2)
        return None

    def window_gone(self, name):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], env=self.env,
                               capture_output=True, text=True)
        return not found.stdout.split()

    def press(self, wid, key):
        self.run("xdotool", "windowfocus", "--sync", wid)
        self.run("xdotool", "key", "--clearmodifiers", key)

    def click(self, x, y):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")

    def clipboard(self):
        """The clipboard's text; empty when nothing holds it."""
        got = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env, capture_output=True,
                             text=True, timeout=10)
        return got.stdout if got.returncode == 0 else ""


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG picture")
    return struct.unpack(">II", head[16:24])


def png_pixels(path):
    """(width, height, rows of (r, g, b)) of an 8-bit palette or RGB(A) PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, palette = 8, b"", []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = {3: 1, 2: 3, 6: 4}.get(colour_type)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: the test reads 8-bit palette or RGB pictures only")
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        if channels == 1:
            rows.append([palette[v] for v in line])
        else:
            rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return width, height, rows
