#!/usr/bin/env python3
"""End to end: the real program under Xvfb, fed a receiver capture through
the capture streamer, checked on screen.

The capture is played from its start through the last line of a chosen block
(one receiver cycle), then the block is looped, so the last GGA, GSA and GSV
set on the screen are the block's. The test reads the sentences itself, works
out from them what the window must show and where (in twips, then pixels at
15 twips a pixel), and compares screenshots with that table: the outline, the
fix icons, the read-out cells, the sky-plot discs, the signal bars and the
blinking crosshair; then S (map discs at the next GSV set), D (the data page
with the raw sentences) and P (the program ends with exit code 0).

Usage: end_to_end_test.py PROGRAM CAPTURE_NAME (a key of CAPTURES).
"""

import math
import os
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x_session import XSession, picture_part, png_pixels, png_size  # noqa: E402

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
STREAMER = os.path.join(REPO, "tools", "stream_capture.py")

# Each capture with the block (first and last line of the file) looped after
# the first pass, and what the block holds.
CAPTURES = {
    "bt-q818": (65, 70),     # DGPS fix, 3D, 11 in view, all tracked
    "venus634lp": (47, 53),  # GPS fix, 3D, 12 in view, some not tracked
    "polarx2": (71, 85),     # GPS fix with a 2D GSA, 17 in view: slots past 11 have no disc
}

CPS = 480  # characters a second at 4800 baud
SETTLE_S = 30  # how long a check of the screen is tried again before it fails
WAIT_S = 60  # the most any one step may take: a busy machine makes a run slower, not failed

# --- What the window's description and its start-up fix (twips) ------------

TWIPS_PER_PX = 15
WINDOW_PX = (784, 473)
PMAP = (6340, 620, 5055, 4080)            # page area: left, top, width, height
SKY_CENTRE, SKY_RADIUS = (1990, 1870), 1350
DISC_TWIPS, MAP_DISC_TWIPS, POINTER_TWIPS = 195, 255, 255
BAR_LEFT, BAR_TOP, BAR_PITCH, FULL_BAR = 4200, 490, 240, 1425
CELL_TOP, LAT_LEFT, LONG_LEFT, CELL_PITCH = 4320, 360, 3120, 255
ICON_TOP = 4160
ICONS = {  # left (twips), picture size (px), lit background
    "imgAUTO": (920, (20, 8), "bright red"),
    "imgNOFIX": (1240, (22, 8), "bright red"),
    "img2D": (1620, (10, 8), "light cyan"),
    "img3D": (1800, (10, 8), "light cyan"),
    "imgDGPSFix": (1980, (30, 8), "light cyan"),
    "imgGPSFIX": (2470, (26, 8), "light cyan"),
}
PI = 3.1415926535

BLACK, GREEN, DARK_GREEN, RED = (0, 0, 0), (0, 255, 0), (0, 180, 0), (255, 0, 0)
LIT_DOT, UNLIT_DOT, POINTER = (174, 255, 255), (110, 0, 0), (254, 254, 254)
STATE = {  # bar border, bar fill, disc border, disc fill
    "used": (GREEN, GREEN, GREEN, DARK_GREEN),
    "tracked": (GREEN, BLACK, GREEN, BLACK),
    "notTracked": (BLACK, BLACK, RED, BLACK),
}

GLYPHS = {  # tag: the 7 rows of 5 dots, X lit
    "SPACE": "..... ..... ..... ..... ..... ..... .....",
    "DEGREES": ".X... X.X.. .X... ..... ..... ..... .....",
    "QUOTE": "..X.. ..X.. .X... ..... ..... ..... .....",
    "DQUOTE": "..X.X ..X.X .X.X. ..... ..... ..... .....",
    "0": ".XXX. X...X X..XX X.X.X XX..X X...X .XXX.",
    "1": "..X.. .XX.. ..X.. ..X.. ..X.. ..X.. .XXX.",
    "2": ".XXX. X...X ....X ...X. ..X.. .X... XXXXX",
    "3": "XXXXX ...X. ..X.. ...X. ....X X...X .XXX.",
    "4": "...X. ..XX. .X.X. X..X. XXXXX ...X. ...X.",
    "5": "XXXXX X.... XXXX. ....X ....X X...X .XXX.",
    "6": "..XX. .X... X.... XXXX. X...X X...X .XXX.",
    "7": "XXXXX ....X ...X. ..X.. .X... .X... .X...",
    "8": ".XXX. X...X X...X .XXX. X...X X...X .XXX.",
    "9": ".XXX. X...X X...X .XXXX ....X ...X. .XX..",
    "E": "XXXXX X.... X.... XXXX. X.... X.... XXXXX",
    "N": "X...X X...X XX..X X.X.X X..XX X...X X...X",
    "S": ".XXX. X...X X.... .XXX. ....X X...X .XXX.",
    "W": "X...X X...X X...X X...X X.X.X X.X.X .X.X.",
}


def px(twips):
    """Twips to the nearest pixel."""
    return math.floor(twips / TWIPS_PER_PX + 0.5)


def line_pixels(x1, y1, x2, y2):
    """The pixels of a one-pixel line given in twips: its start pixel, not its end pixel."""
    (a, b), (c, d) = (px(x1), px(y1)), (px(x2), px(y2))
    steps = max(abs(c - a), abs(d - b))
    return [(a + round((c - a) * i / steps), b + round((d - b) * i / steps)) for i in range(steps)]


# The disc's four rim lines, and the crosshair's twelve lines, from their corner.
DISC_RIM = sorted({p for line in [(180, 60, 180, 120), (120, 0, 180, 60), (120, 180, 180, 120), (60, 180, 135, 180)]
                   for p in line_pixels(*line)})
# Inside the disc, below its caption and clear of the rim.
DISC_FILL = [(x, y) for y in (10, 11) for x in range(4, 9)]
POINTER_LINES = sorted({p for line in [
    (120, 0, 120, 90), (120, 165, 120, 255), (0, 120, 90, 120), (165, 120, 255, 120),
    (45, 45, 105, 45), (45, 45, 45, 105), (45, 150, 45, 195), (45, 195, 105, 195),
    (150, 195, 210, 195), (195, 150, 195, 210), (195, 45, 195, 105), (150, 45, 195, 45)]
    for p in line_pixels(*line)})


# --- The test's own reading of the sentences --------------------------------

def number(text):
    """Text to number: blanks skipped, the leading number, 0 when there is none."""
    found = re.match(r"[-+]?(\d+\.?\d*|\.\d+)", text.replace(" ", ""))
    return float(found.group()) if found else 0.0


def nearest(value):
    return int(round(value))  # halves to even


def degrees(hemisphere, value):
    point = value.find(".") + 1 or len(value) + 1
    result = number(value[:point - 3]) + number(value[point - 3:]) / 60
    return -result if hemisphere in ("S", "W") else result


class Sat:
    def __init__(self, slot, prn, ele, azi, snr, used):
        self.slot, self.prn, self.ele, self.azi, self.snr = slot, prn, ele, azi, snr
        self.state = "notTracked" if snr <= 0 else "used" if prn in used else "tracked"


class Receiver:
    """What the interpreted sentences leave on the screen."""

    def __init__(self):
        self.icons = {name: name == "imgNOFIX" for name in ICONS}
        self.pointer = False
        self.fix = None  # (latitude text, longitude text, lat, lon) of the last GGA with a fix
        self.used, self.in_view, self.sats = set(), 0, {}

    def show(self, **icons):
        self.icons.update(icons)

    def no_fix(self):
        self.show(imgNOFIX=True, imgDGPSFix=False, imgGPSFIX=False, img2D=False, img3D=False)
        self.pointer = False

    def sentence(self, line):
        f = line.split("*")[0].split(",")
        field = lambda n: f[n] if n < len(f) else ""
        if f[0] == "$GPGSV":
            self.in_view = nearest(number(field(3)))
            self.sats = {s: sat for s, sat in self.sats.items() if s < self.in_view}
            for j in range(1, 5):
                slot = nearest((number(field(2)) - 1) * 4 + j) - 1
                if 0 <= slot < min(self.in_view, 12):
                    prn, ele, azi, snr = (nearest(number(field(4 * j + k))) for k in range(4))
                    self.sats[slot] = Sat(slot, prn, ele, azi, snr, self.used)
        elif f[0] == "$GPGGA":
            if field(6) in ("1", "2"):
                self.show(imgNOFIX=False, imgDGPSFix=field(6) == "2", imgGPSFIX=field(6) == "1")
                self.pointer = True
                self.fix = (field(3) + field(2), field(5) + field(4),
                            degrees(field(3), field(2)), degrees(field(5), field(4)))
            else:
                self.no_fix()
        elif f[0] == "$GPGSA":
            self.used = {p for p in (nearest(number(field(i))) for i in range(3, 15)) if p != 0}
            self.show(imgAUTO=field(1) == "A")
            if field(2) == "2":
                self.show(img2D=True, img3D=False)
            elif field(2) == "3":
                self.show(img2D=False, img3D=True)
            else:
                self.no_fix()


def capture_lines(path, first, last):
    # Split as the streamer splits, on CR and LF only: a Latin-1 text's own
    # splitlines would also break at bytes such as 0x85 and 0x1C.
    with open(path, "rb") as f:
        lines = [line.decode("latin-1") for line in f.read().splitlines()]
    data = lambda a, b: [l for l in lines[a - 1:b] if not l.startswith("#")]
    return data(1, last), data(first, last)


def readout(text, degree_digits, cells):
    """The glyph tags of a row of read-out cells for "N3401.9765"."""
    d = degree_digits
    minutes, decimals = text[1 + d:3 + d], text[4 + d:8 + d]
    shown = text[:1] + str(int(number(text[1:1 + d]))) + "\xf8" + minutes + "'"
    if "." in text:
        shown += "%02d" % int(number("0." + decimals) * 60) + '"'
    tag = {" ": "SPACE", "\xf8": "DEGREES", "'": "QUOTE", '"': "DQUOTE"}
    return [tag.get(c, c) for c in shown.ljust(cells)][:cells]


# --- The map ----------------------------------------------------------------

def miller(lat):
    return 1.25 * math.log(math.tan(lat * PI / 180 * 0.4 + 0.785398163375)) * 180 / PI


class Map:
    """Record 1 of the map index as the program reads it, and its picture's size."""

    def __init__(self, maps_folder):
        with open(os.path.join(maps_folder, "maps.all"), "rb") as f:
            text = f.read().decode("latin-1")
        records = [l.strip(" ") for l in re.split(r"\r\n|\r|\n", text)]
        records = [l for l in records if l and not l.startswith("#")]
        if not records:
            raise RuntimeError(f"{maps_folder}/maps.all names no map")
        f = records[0].split("*")[0].split(",") + [""] * 7
        self.picture = os.path.join(maps_folder, f[0].replace("\\", "/"))
        self.miller = nearest(number(f[2])) == 1
        self.west, self.east, self.south, self.north = (number(v) for v in f[3:7])
        w, h = png_size(self.picture)
        self.W, self.H = w * TWIPS_PER_PX, h * TWIPS_PER_PX

    def project(self, lat, lon):
        x0 = nearest((-self.west * self.W) / (self.east - self.west))
        kx = self.W / (self.east - self.west)
        if self.miller:
            m_n, m_s = miller(self.north), miller(self.south)
            y0 = nearest((self.H * m_n) / (m_n - m_s))
            y = nearest(y0 / m_n * miller(-lat) + y0)
        else:
            y0 = nearest((self.H * self.north) / (self.north - self.south))
            y = nearest(self.H / (self.north - self.south) * -lat + y0)
        return nearest(kx * lon + x0), y

    def scroll(self, x, y):
        pw, ph = PMAP[2], PMAP[3]
        left, top = min(0, nearest(pw / 2 - x)), min(0, nearest(ph / 2 - y))
        if pw - self.W > left:
            left = nearest(pw - self.W)
        if ph - self.H > top:
            top = nearest(ph - self.H)
        return left, top

    def inside(self, lat, lon):
        return self.south <= lat <= self.north and self.west <= lon <= self.east


def sub_satellite_point(lat, lon, ele, azi):
    a, e = (90 - azi) * PI / 180, ele + 90
    s = math.sin(e * PI / 180) * 6371.0 / 26551.0
    eta = math.atan(s / math.sqrt(-s * s + 1)) * 180 / PI
    central = (180 - eta) - e
    return math.sin(a) * central + lat, math.cos(a) * central + lon


# --- The checks -------------------------------------------------------------

class Table:
    """One row per place checked; the test fails when a row does."""

    def __init__(self, title):
        self.title, self.rows = title, []

    def row(self, what, where, expected, seen, ok):
        self.rows.append((what, where, expected, seen, ok))
        return ok

    def print(self):
        print(f"\n{self.title}")
        for what, where, expected, seen, ok in self.rows:
            print(f"  {'ok  ' if ok else 'FAIL'} {what:<24} {where:<14} expected {expected:<26} seen {seen}")

    def failed(self):
        return [r for r in self.rows if not r[4]]


class Window:
    """A screenshot seen from the window's top-left corner."""

    def __init__(self, shot, origin):
        self.shot, self.x0, self.y0 = shot, origin[0], origin[1]

    def rgb(self, x, y):
        return self.shot.rgb(self.x0 + x, self.y0 + y)

    def share(self, left, top, pixels, colour):
        return sum(self.rgb(left + x, top + y) == colour for x, y in pixels) / len(pixels)

    def best_place(self, left, top, pixels, colour):
        """The share of the pixels in the colour at the best place within a pixel of (left, top)."""
        return max((self.share(left + dx, top + dy, pixels, colour), (left + dx, top + dy))
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def overlapping(boxes, size_px):
    """The keys whose square overlaps another's (give or take a pixel)."""
    return {a for a in boxes for b in boxes
            if a != b and abs(boxes[a][0] - boxes[b][0]) <= size_px and abs(boxes[a][1] - boxes[b][1]) <= size_px}


def check_disc(table, win, what, left, top, state):
    border, fill = STATE[state][2], STATE[state][3]
    rim, at = win.best_place(left, top, DISC_RIM, border)
    inner = win.share(at[0], at[1], DISC_FILL, fill)
    table.row(what, f"({left},{top})", f"{state} rim {border} fill {fill}",
              f"rim {rim:.0%} fill {inner:.0%} at {at}", rim >= 0.85 and inner >= 0.8)


def widened(rows):
    """Row bit masks grown by two pixels every way."""
    wide = [r | r << 1 | r << 2 | r >> 1 | r >> 2 for r in rows]
    return [wide[max(0, y - 2)] | wide[max(0, y - 1)] | wide[y] | wide[min(len(rows) - 1, y + 1)] |
            wide[min(len(rows) - 1, y + 2)] for y in range(len(rows))]


def check_outline(table, win, baseline):
    """Pixels two or more from the mask's edge: outside, the screen as it was
    before the program started; inside, the window's pictures."""
    width, height, mask = png_pixels(os.path.join(REPO, "resources", "skin_mask.png"))
    full = (1 << WINDOW_PX[0]) - 1
    inside = [sum(1 << x for x in range(width) if mask[y][x] != (0, 0, 255)) if y < height else 0
              for y in range(WINDOW_PX[1])]
    near_inside, near_outside = widened(inside), widened([full & ~r for r in inside])
    outside_same = outside_total = inside_differs = inside_total = 0
    for y in range(WINDOW_PX[1]):
        for x in range(WINDOW_PX[0]):
            if not (near_inside[y] >> x) & 1:
                outside_total += 1
                outside_same += win.rgb(x, y) == baseline.rgb(x, y)
            elif not (near_outside[y] >> x) & 1:
                inside_total += 1
                inside_differs += win.rgb(x, y) != baseline.rgb(x, y)
    table.row("outside the outline", "window", "the screen's background",
              f"{outside_same}/{outside_total} pixels", outside_same == outside_total)
    table.row("inside the outline", "window", "the window's pictures",
              f"{inside_differs}/{inside_total} differ from the screen", inside_differs >= 0.95 * inside_total)


def check_icons(table, win, receiver):
    lit = {"bright red": lambda c: c[0] >= 200 and c[1] < 64 and c[2] < 64, "light cyan": lambda c: c == LIT_DOT}
    top = px(ICON_TOP)
    for name, (left_twips, (w, h), background) in ICONS.items():
        left = px(left_twips)
        share = sum(lit[background](win.rgb(left + x, top + y)) for x in range(w) for y in range(h)) / (w * h)
        shown = receiver.icons[name]
        table.row(name, f"({left},{top})", "shown" if shown else "hidden",
                  f"{share:.0%} {background}", share >= 0.4 if shown else share == 0)


def seen_glyph(win, left, top):
    dots = " ".join("".join("X" if win.rgb(left + 3 * c, top + 3 * r) == LIT_DOT else
                            "." if win.rgb(left + 3 * c, top + 3 * r) == UNLIT_DOT else "?"
                            for c in range(5)) for r in range(7))
    return next((tag for tag, rows in GLYPHS.items() if rows == dots), "?")


def check_readout(table, win, receiver):
    lat_text, lon_text = receiver.fix[0], receiver.fix[1]
    for what, text, left, digits, cells in (("latitude cells", lat_text, LAT_LEFT, 2, 10),
                                            ("longitude cells", lon_text, LONG_LEFT, 3, 11)):
        expected = readout(text, digits, cells)
        seen = [seen_glyph(win, px(left + i * CELL_PITCH), px(CELL_TOP)) for i in range(cells)]
        table.row(what, f"({px(left)},{px(CELL_TOP)})", f"{text}: " + " ".join(expected), " ".join(seen),
                  seen == expected)


def check_sky(table, win, receiver):
    places = {}
    for sat in receiver.sats.values():
        angle = PI / 180 * (sat.azi - 90)
        r = nearest(SKY_RADIUS - (sat.ele * SKY_RADIUS) / 90)
        x, y = nearest(math.cos(angle) * r + SKY_CENTRE[0]), nearest(math.sin(angle) * r + SKY_CENTRE[1])
        places[sat.slot] = (px(x - DISC_TWIPS / 2), px(y - DISC_TWIPS / 2))
    covered = overlapping(places, px(DISC_TWIPS))
    for slot, sat in sorted(receiver.sats.items()):
        what = f"sky disc {slot} PRN {sat.prn}"
        if slot in covered:
            table.row(what, str(places[slot]), "overlaps another disc", "not checked", True)
        else:
            check_disc(table, win, what, *places[slot], sat.state)
    checked = len(receiver.sats) - len(covered)
    table.row("sky discs checked", "", "at least half", f"{checked} of {len(receiver.sats)}",
              2 * checked >= len(receiver.sats))


def check_bars(table, win, receiver):
    for slot in range(12):
        sat = receiver.sats.get(slot)
        snr, state = (sat.snr, sat.state) if sat else (0, "notTracked")
        border, fill = STATE[state][0], STATE[state][1]
        left, top, width = px(BAR_LEFT), px(BAR_TOP + BAR_PITCH * slot), px(snr * FULL_BAR / 99)
        run = 0
        while run < 120 and win.rgb(left + run, top) == GREEN:
            run += 1
        if border == GREEN:
            middle = win.rgb(left + width // 2, top + 4)
            table.row(f"bar {slot} SNR {snr}", f"({left},{top})", f"{width} px {state}",
                      f"{run} px, inside {middle}", abs(run - width) <= 1 and middle == fill)
        else:
            table.row(f"bar {slot} SNR {snr}", f"({left},{top})", "no bar", f"{run} px green", run == 0)


def in_page_area(left, top):
    """The pixel of a place in the page area: the area's pixel, then the place's within it."""
    return px(PMAP[0]) + px(left), px(PMAP[1]) + px(top)


def pointer_place(the_map, receiver):
    x, y = the_map.project(receiver.fix[2], receiver.fix[3])
    left, top = the_map.scroll(x, y)
    cx, cy = nearest(left + x), nearest(top + y)
    return in_page_area(cx - POINTER_TWIPS / 2, cy - POINTER_TWIPS / 2) + ((left, top),)


def check_pointer(table, shots, the_map, receiver):
    left, top, _ = pointer_place(the_map, receiver)
    phases = []
    for win in shots:
        share, at = win.best_place(left, top, POINTER_LINES, POINTER)
        phases.append("shown" if share >= 0.9 else "hidden" if share <= 0.1 else f"{share:.0%} at {at}")
    if not receiver.pointer:
        return table.row("crosshair", f"({left},{top})", "hidden", ", ".join(phases), set(phases) == {"hidden"})
    table.row("crosshair", f"({left},{top})", "blinking: shown, hidden", ", ".join(phases),
              "shown" in phases and "hidden" in phases and set(phases) <= {"shown", "hidden"})


def check_map_picture(table, win, the_map, receiver):
    """The map picture scrolled to the fix: the page area shows the picture's
    part from (-left, -top), but where the crosshair stands."""
    pointer_left, pointer_top, (left, top) = pointer_place(the_map, receiver)
    vx, vy, vw, vh = px(PMAP[0]), px(PMAP[1]), px(PMAP[2]), px(PMAP[3])
    part = picture_part(the_map.picture, -px(left), -px(top), vw, vh)
    pointer = {(pointer_left + dx - vx, pointer_top + dy - vy) for dx in range(-1, 18) for dy in range(-1, 18)}
    places = [(x, y) for y in range(len(part)) for x in range(len(part[0])) if (x, y) not in pointer]
    same = sum(win.rgb(vx + x, vy + y) == part[y][x] for x, y in places)
    table.row("map picture", f"({vx},{vy})", f"scrolled to ({px(left)},{px(top)}) px",
              f"{same}/{len(places)} pixels as the picture's", same >= 0.99 * len(places))


def map_disc_places(the_map, receiver):
    """Slot: (pixel place, satellite) of each map disc that lies wholly in the page area."""
    lat, lon = receiver.fix[2], receiver.fix[3]
    _, _, (map_left, map_top) = pointer_place(the_map, receiver)
    places = {}
    for sat in receiver.sats.values():
        lat_s, lon_s = sub_satellite_point(lat, lon, sat.ele, sat.azi)
        if not the_map.inside(lat_s, lon_s):
            continue
        x, y = the_map.project(lat_s, lon_s)
        left, top = nearest(map_left + x) - MAP_DISC_TWIPS / 2, nearest(map_top + y) - MAP_DISC_TWIPS / 2
        if 0 <= left and left + DISC_TWIPS <= PMAP[2] and 0 <= top and top + DISC_TWIPS <= PMAP[3]:
            places[sat.slot] = (in_page_area(left, top), sat)
    return places


def check_map_discs(table, win, places, shown):
    if not shown:
        found = [slot for slot, (place, sat) in places.items()
                 if win.best_place(*place, DISC_RIM, STATE[sat.state][2])[0] >= 0.85]
        return table.row("map discs before S", "page area", "none", f"{len(found)} of {len(places)} places",
                         not found)
    covered = overlapping({slot: place for slot, (place, _) in places.items()}, px(DISC_TWIPS))
    for slot, (place, sat) in sorted(places.items()):
        what = f"map disc {slot} PRN {sat.prn}"
        if slot in covered:
            table.row(what, str(place), "overlaps another disc", "not checked", True)
        else:
            check_disc(table, win, what, *place, sat.state)
    table.row("map discs checked", "", "at least one", str(len(places) - len(covered)), len(places) > len(covered))


def check_data_page(table, win):
    left, top, width, height = px(PMAP[0]), px(PMAP[1]), px(PMAP[2]) - 24, px(PMAP[3])
    dark_or_green = text_rows = 0
    for y in range(top, top + height):
        row = [win.rgb(x, y) for x in range(left, left + width)]
        dark_or_green += sum(r <= 40 and b <= 40 for r, g, b in row)
        text_rows += any(g >= 128 for _, g, _ in row)
    table.row("data page", f"({left},{top})", "green text on black",
              f"{dark_or_green / (width * height):.1%} black or green, {text_rows} rows with text",
              dark_or_green >= 0.99 * width * height and text_rows >= 40)


def block_in(text, block):
    lines, wanted = [l.strip() for l in text.splitlines()], [l.strip() for l in block]
    return any(lines[i:i + len(wanted)] == wanted for i in range(len(lines)))


def check_raw_sentences(table, text, block):
    table.row("raw sentences", "raw-text box", f"the {len(block)} block lines in order",
              f"{len(text.splitlines())} lines copied, block {'found' if block_in(text, block) else 'missing'}",
              block_in(text, block))


# --- The run ----------------------------------------------------------------

class Streamer:
    def __init__(self, x, program, capture, first, last):
        self.events, self.lock = [], threading.Lock()
        self.process = subprocess.Popen(
            [sys.executable, STREAMER, program, capture, "--until", str(last), "--loop-from", str(first)],
            env=x.env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stderr:
            sys.stderr.write(line)
            with self.lock:
                self.events.append(line.strip())

    def wait_for(self, text, timeout_s):
        end = time.monotonic() + timeout_s
        while True:
            with self.lock:
                if any(text in e for e in self.events):
                    return True
            if self.process.poll() is not None or time.monotonic() > end:
                time.sleep(0.2)
                with self.lock:
                    return any(text in e for e in self.events)
            time.sleep(0.05)


def main():
    program, name = sys.argv[1], sys.argv[2]
    first, last = CAPTURES[name]
    capture = os.path.join(REPO, "tests", "data", "nmea", f"{name}.log")
    once, block = capture_lines(capture, first, last)
    receiver = Receiver()
    for line in once + block:
        receiver.sentence(line)
    if receiver.fix is None:
        raise SystemExit(f"{name}: lines {first}-{last} hold no fix, which the checks need")
    try:
        the_map = Map(os.path.join(os.path.dirname(os.path.abspath(program)), "Maps"))
    except (OSError, ValueError, RuntimeError) as e:
        the_map = str(e)
    block_s = sum(len(l) + 2 for l in block) / CPS

    x = XSession()
    streamer = None
    tables = []
    try:
        baseline = x.screenshot()
        streamer = Streamer(x, program, capture, first, last)
        found = x.find_window("Orbalin", WAIT_S, while_running=streamer.process)
        start = Table(f"{name}: start")
        tables.append(start)
        if not start.row("window", "screen", "shown", "shown" if found else "none", bool(found)):
            return report(tables)
        wid, wx, wy = found
        opened = streamer.wait_for("port opened", WAIT_S)
        if not start.row("COM1", "streamer", "opened by the program", "opened" if opened else "never opened",
                         opened):
            return report(tables)
        streamer.wait_for("looping lines", sum(len(l) + 2 for l in once) / CPS + WAIT_S)
        time.sleep(block_s + 0.5)

        screen = Table(f"{name}: lines 1-{last}, then {first}-{last} looped")
        tables.append(screen)

        def the_screen(table):
            # Six shots, each 110 ms and the shot's own time after the last,
            # span more than two of the crosshair's 300 ms blink phases.
            shots = [Window(s, (wx, wy)) for s in x.screenshots(6, 0.11)]
            check_outline(table, shots[0], Window(baseline, (wx, wy)))
            check_icons(table, shots[0], receiver)
            check_readout(table, shots[0], receiver)
            check_sky(table, shots[0], receiver)
            check_bars(table, shots[0], receiver)
            if isinstance(the_map, str):
                table.row("map", "Maps/maps.all", "a map to plot on", the_map, False)
                return
            check_map_picture(table, shots[0], the_map, receiver)
            check_pointer(table, shots, the_map, receiver)
            check_map_discs(table, shots[0], map_disc_places(the_map, receiver), shown=False)

        settled(screen, the_screen)
        if isinstance(the_map, str):
            return report(tables)
        on_map = map_disc_places(the_map, receiver)

        keys = Table(f"{name}: keys")
        tables.append(keys)
        x.press(wid, "s")
        time.sleep(2 * block_s + 0.5)
        settled(keys, lambda table: check_map_discs(table, Window(x.screenshot(), (wx, wy)), on_map, shown=True))

        x.press(wid, "d")
        time.sleep(0.5)
        settled(keys, lambda table: check_data_page(table, Window(x.screenshot(), (wx, wy))))
        # The box's text as the user can copy it; a sentence arriving between
        # the two keys may drop the selection, so a few tries.
        # Each try waits for the copy to arrive rather than a fixed time, so a
        # busy machine only makes the test slower.
        for _ in range(5):
            x.click(wx + px(PMAP[0] + PMAP[2] / 2), wy + px(PMAP[1] + PMAP[3] / 2))
            x.run("xdotool", "key", "--clearmodifiers", "ctrl+a", "ctrl+c")
            end = time.monotonic() + WAIT_S / 4
            text = x.clipboard()
            while not block_in(text, block) and time.monotonic() < end:
                time.sleep(0.1)
                text = x.clipboard()
            if block_in(text, block):
                break
        check_raw_sentences(keys, text, block)

        x.press(wid, "p")
        try:
            code = streamer.process.wait(timeout=WAIT_S)
        except subprocess.TimeoutExpired:
            code = None
        keys.row("P", "program", "ends with exit code 0", f"exit code {code}", code == 0)
        closed = streamer.wait_for("port closed", WAIT_S)
        keys.row("COM1 after P", "streamer", "closed", "closed" if closed else "open", closed)
        keys.row("window after P", "screen", "gone", "gone" if x.window_gone("Orbalin") else "still there",
                 x.window_gone("Orbalin"))
        return report(tables)
    finally:
        if streamer and streamer.process.poll() is None:
            streamer.process.terminate()
            streamer.process.wait()
        x.close()


def settled(table, check, deadline_s=SETTLE_S):
    """Runs check on a table of its own until every row holds or the
    deadline passes, then adds that try's rows to table: on a busy machine
    the screen only gets there later, and a fault still shows in the rows of
    the last try."""
    end = time.monotonic() + deadline_s
    while True:
        tried = Table(table.title)
        check(tried)
        if not tried.failed() or time.monotonic() > end:
            table.rows += tried.rows
            return not tried.failed()
        time.sleep(0.5)


def report(tables):
    for table in tables:
        table.print()
    failed = sum(len(t.failed()) for t in tables)
    print(f"\n{failed} place(s) failed" if failed else "\nevery place as expected")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
