"""A private X display for the end-to-end test: Xvfb, screenshots, key
presses and the clipboard, and the picture facts the test needs (a PNG's
size and pixels, a part of a picture)."""

import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from x_display import XDisplay  # noqa: E402


def ppm_pixels(ppm):
    """Width, height and the pixel bytes of a binary PPM picture (8 bits a sample)."""
    # One blank ends the header; the pixels may begin with bytes that look blank.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    if header is None:
        raise ValueError("no 8-bit binary PPM picture")
    return int(header.group(1)), int(header.group(2)), ppm[header.end():]


class Screenshot:
    """The whole screen; rgb(x, y) gives (r, g, b)."""

    def __init__(self, ppm):
        self.width, self.height, self.data = ppm_pixels(ppm)

    def rgb(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.data[at:at + 3])


class XSession:
    def __init__(self, width=1024, height=768):
        self.x = XDisplay(width, height, white=True, what="the end-to-end test")
        self.env = self.x.env
        missing = [tool for tool in ("import", "convert", "xdotool", "xclip") if shutil.which(tool) is None]
        if missing:
            self.x.stop()
            raise RuntimeError(f"{', '.join(missing)} missing: run scripts/install-deps")

    def close(self):
        self.x.stop()

    def run(self, *args, timeout=10):
        return subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=timeout, check=True).stdout

    def screenshot(self):
        # ImageMagick reads the screen as it shows; xwd would paint a window's
        # whole rectangle, ignoring its shape.
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, timeout=10, check=True).stdout
        return Screenshot(ppm)

    def screenshots(self, count, apart_s):
        shots = []
        for _ in range(count):
            shots.append(self.screenshot())
            time.sleep(apart_s)
        return shots

    def find_window(self, name, timeout_s, while_running=None):
        """The window's id and its top-left corner on the screen; None when
        it does not show in time, or the process while_running ends first."""
        end = time.monotonic() + timeout_s
        while time.monotonic() < end and (while_running is None or while_running.poll() is None):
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
        # No --sync: it waits for a move, and there is none when the pointer is there already.
        self.run("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.1)
        self.run("xdotool", "click", "1")

    def clipboard(self):
        """The clipboard's text; empty when nothing holds it."""
        got = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env, capture_output=True,
                             text=True, timeout=10)
        return got.stdout if got.returncode == 0 else ""


def picture_part(path, left, top, width, height):
    """Rows of (r, g, b) of a part of a picture, cut out by ImageMagick."""
    ppm = subprocess.run(["convert", path, "-crop", f"{width}x{height}+{left}+{top}", "+repage", "-depth", "8",
                          "ppm:-"], capture_output=True, timeout=60, check=True).stdout
    w, h, pixels = ppm_pixels(ppm)
    return [[tuple(pixels[3 * (y * w + x):3 * (y * w + x) + 3]) for x in range(w)] for y in range(h)]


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
