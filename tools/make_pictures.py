#!/usr/bin/env python3
"""Draws the main window's tool bar and panel pictures and the program icon,
and writes them as XPM sources into resources/.

Plain Python, no packages. Run from anywhere:  python3 tools/make_pictures.py

Every picture is drawn in a 32 x 32 design space and scaled to its size; the
shapes are rendered four times finer and each pixel takes the colour most of
its sub-pixels got, which keeps diagonal edges tidy without blending.
Disabled twins are the same drawing in light greys.
"""

import math
import os
import sys

import block_font

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "resources")
SUB = 4  # sub-pixels per pixel and direction

NONE = None
INK = (0x26, 0x26, 0x2E)
DARK = (0x50, 0x50, 0x58)
GREY = (0x8C, 0x90, 0x98)
LIGHT = (0xC8, 0xCC, 0xD2)
PAPER = (0xFA, 0xFA, 0xF4)
WHITE = (0xFF, 0xFF, 0xFF)
BLUE = (0x22, 0x62, 0xC4)
SKY = (0x8C, 0xB8, 0xEE)
GLASS = (0xD6, 0xE8, 0xFA)
GREEN = (0x2A, 0xA0, 0x46)
DEEP_GREEN = (0x14, 0x6A, 0x2C)
RED = (0xD2, 0x28, 0x28)
DEEP_RED = (0x90, 0x14, 0x14)
YELLOW = (0xF4, 0xCC, 0x50)
OCHRE = (0xC8, 0x96, 0x1E)
ORANGE = (0xE8, 0x84, 0x20)
BROWN = (0x8A, 0x5A, 0x2C)
STEEL = (0x70, 0x7A, 0x86)


class Picture:
    """A size x size picture painted with design coordinates 0..32."""

    def __init__(self, size):
        self.size = size
        self.n = size * SUB
        self.scale = self.n / 32.0
        self.cells = [[NONE] * self.n for _ in range(self.n)]

    # Every shape comes down to a test on sub-pixel centres in a box.
    def _paint(self, box, inside, colour):
        x0, y0, x1, y1 = box
        i0 = max(0, int(math.floor(x0 * self.scale)) - 1)
        i1 = min(self.n, int(math.ceil(x1 * self.scale)) + 1)
        j0 = max(0, int(math.floor(y0 * self.scale)) - 1)
        j1 = min(self.n, int(math.ceil(y1 * self.scale)) + 1)
        for j in range(j0, j1):
            y = (j + 0.5) / self.scale
            row = self.cells[j]
            for i in range(i0, i1):
                if inside((i + 0.5) / self.scale, y):
                    row[i] = colour

    def rect(self, x0, y0, x1, y1, colour):
        self._paint((x0, y0, x1, y1), lambda x, y: x0 <= x < x1 and y0 <= y < y1, colour)

    def frame(self, x0, y0, x1, y1, w, colour):
        self.rect(x0, y0, x1, y0 + w, colour)
        self.rect(x0, y1 - w, x1, y1, colour)
        self.rect(x0, y0, x0 + w, y1, colour)
        self.rect(x1 - w, y0, x1, y1, colour)

    def box(self, x0, y0, x1, y1, fill, outline=INK, w=1.0):
        self.rect(x0, y0, x1, y1, fill)
        self.frame(x0, y0, x1, y1, w, outline)

    def disc(self, cx, cy, r, colour):
        self._paint((cx - r, cy - r, cx + r, cy + r),
                    lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def ring(self, cx, cy, r, w, colour):
        ri, ro = r - w / 2.0, r + w / 2.0
        self._paint((cx - ro, cy - ro, cx + ro, cy + ro),
                    lambda x, y: ri * ri <= (x - cx) ** 2 + (y - cy) ** 2 <= ro * ro, colour)

    def line(self, x0, y0, x1, y1, w, colour):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy
        h = w / 2.0

        def inside(x, y):
            t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            px, py = x0 + t * dx - x, y0 + t * dy - y
            return px * px + py * py <= h * h

        self._paint((min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h),
                    inside, colour)

    def polyline(self, points, w, colour):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1, w, colour)

    def polygon(self, points, colour, outline=None, w=1.0):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            result = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    result = not result
            return result

        self._paint((min(xs), min(ys), max(xs), max(ys)), inside, colour)
        if outline is not None:
            self.polyline(points + points[:1], w, outline)

    def arc(self, cx, cy, r, start, end, w, colour, steps=24):
        points = []
        for k in range(steps + 1):
            a = math.radians(start + (end - start) * k / steps)
            points.append((cx + r * math.cos(a), cy - r * math.sin(a)))
        self.polyline(points, w, colour)
        return points

    def text(self, s, x, y, px, colour):
        """Block letters, px design units per font pixel, top left at (x, y)."""
        for column, row in block_font.cells(s):
            left = x + column * px
            top = y + row * px
            self.rect(left, top, left + px, top + px, colour)

    def pixels(self):
        out = []
        for j in range(self.size):
            row = []
            for i in range(self.size):
                counts = {}
                for jj in range(j * SUB, (j + 1) * SUB):
                    for ii in range(i * SUB, (i + 1) * SUB):
                        c = self.cells[jj][ii]
                        counts[c] = counts.get(c, 0) + 1
                # Ties go to the painted colour, so thin strokes survive.
                row.append(max(counts.items(), key=lambda kv: (kv[1], kv[0] is not None))[0])
            out.append(row)
        return out


# ---------------------------------------------------------------- shapes


def page(p, x0, y0, x1, y1, fold=6.0, fill=PAPER, lines=0, line_colour=GREY):
    p.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], fill, INK, 1.0)
    p.polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], LIGHT, INK, 0.8)
    top = y0 + fold + 2
    for k in range(lines):
        y = top + k * 3.0
        if y > y1 - 2.5:
            break
        right = x1 - 3 if k % 3 != 2 else (x0 + x1) / 2
        p.line(x0 + 3, y, right, y, 1.1, line_colour)


def magnifier(p, symbol):
    p.line(19.5, 19.5, 29, 29, 4.5, BROWN)
    p.line(19.5, 19.5, 22, 22, 4.5, DARK)
    p.disc(13, 13, 9.5, GLASS)
    p.ring(13, 13, 9.5, 2.4, INK)
    if symbol == "+":
        p.rect(8, 11.8, 18, 14.2, INK)
        p.rect(11.8, 8, 14.2, 18, INK)
    elif symbol == "-":
        p.rect(8, 11.8, 18, 14.2, INK)
    elif symbol == "x1":
        p.text("x1", 6.8, 9.2, 1.1, INK)
    elif symbol == "area":
        for x0, y0, x1, y1 in [(8, 8, 11, 9), (13, 8, 18, 9), (8, 17, 13, 18), (15, 17, 18, 18),
                               (8, 8, 9, 12), (8, 14, 9, 18), (17, 8, 18, 12), (17, 14, 18, 18)]:
            p.rect(x0, y0, x1, y1, RED)


def triangle(p, tip_x, base_x, cy, half, fill):
    p.polygon([(base_x, cy - half), (tip_x, cy), (base_x, cy + half)], fill, INK, 1.0)


def navigation(p, kind):
    cy, half = 16.0, 9.0
    if kind == "first":
        p.box(5, cy - half, 8.5, cy + half, BLUE)
        triangle(p, 9.5, 26, cy, half, BLUE)
    elif kind == "previous":
        triangle(p, 4, 16.5, cy, half, BLUE)
        triangle(p, 15, 27.5, cy, half, BLUE)
    elif kind == "next":
        triangle(p, 28, 15.5, cy, half, BLUE)
        triangle(p, 17, 4.5, cy, half, BLUE)
    elif kind == "last":
        triangle(p, 22.5, 6, cy, half, BLUE)
        p.box(23.5, cy - half, 27, cy + half, BLUE)


def arrow(p, right):
    points = [(4, 12), (16, 12), (16, 4.5), (28.5, 16), (16, 27.5), (16, 20), (4, 20)]
    if not right:
        points = [(32 - x, y) for x, y in points]
    p.polygon(points, GREEN, DEEP_GREEN, 1.2)


def gear(p):
    cx, cy = 16.0, 16.0
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        c, s = math.cos(a), math.sin(a)
        corners = []
        for r, t in [(8, -2.6), (14.5, -2.0), (14.5, 2.0), (8, 2.6)]:
            corners.append((cx + r * c - t * s, cy + r * s + t * c))
        p.polygon(corners, STEEL, INK, 1.0)
    p.disc(cx, cy, 10.5, STEEL)
    p.ring(cx, cy, 10.5, 1.0, INK)
    p.disc(cx, cy, 4.5, NONE)
    p.ring(cx, cy, 4.5, 1.0, INK)


def wave_points(x0, x1, cy, amplitude, cycles, decay=0.0, steps=64):
    points = []
    for k in range(steps + 1):
        t = k / steps
        envelope = math.exp(-decay * t) * min(1.0, t * 6)
        points.append((x0 + (x1 - x0) * t,
                       cy - amplitude * envelope * math.sin(2 * math.pi * cycles * t)))
    return points


def axes(p, x0, y0, x1, y1):
    p.line(x0, y0, x0, y1, 1.2, INK)
    p.line(x0, y1, x1, y1, 1.2, INK)


def funnel(p):
    p.polygon([(3, 5), (29, 5), (19, 17), (19, 27), (13, 30), (13, 17)], SKY, INK, 1.2)
    p.rect(4.5, 6.5, 27.5, 8.5, WHITE)


def red_cross(p, cx, cy, r):
    p.disc(cx, cy, r, RED)
    p.ring(cx, cy, r, 1.0, DEEP_RED)
    d = r * 0.45
    p.line(cx - d, cy - d, cx + d, cy + d, r * 0.3, WHITE)
    p.line(cx - d, cy + d, cx + d, cy - d, r * 0.3, WHITE)


# ---------------------------------------------------------------- pictures


def draw_exit(p):
    p.rect(5, 3, 19, 29, (0x30, 0x30, 0x36))
    p.frame(5, 3, 19, 29, 1.2, INK)
    p.polygon([(5, 3), (13, 6), (13, 31), (5, 29)], BROWN, INK, 1.0)
    p.disc(11, 18, 1.0, YELLOW)
    p.line(15, 16, 25, 16, 3.2, GREEN)
    p.polygon([(23, 9.5), (30.5, 16), (23, 22.5)], GREEN, DEEP_GREEN, 1.0)


def draw_open(p):
    p.polygon([(2, 7), (11, 7), (13.5, 10), (27, 10), (27, 27), (2, 27)], OCHRE, INK, 1.0)
    p.rect(6, 12, 24, 20, PAPER)
    p.polygon([(6, 15), (31, 15), (27, 27), (2, 27)], YELLOW, INK, 1.0)


def draw_close(p):
    page(p, 4, 2, 23, 29, lines=6)
    red_cross(p, 22, 22, 8)


def draw_summary(p):
    p.box(2, 4, 30, 28, WHITE)
    p.rect(3, 5, 29, 10, SKY)
    p.line(2, 10, 30, 10, 1.0, INK)
    for x in (11, 20):
        p.line(x, 4, x, 28, 1.0, GREY)
    for y in (16, 22):
        p.line(2, y, 30, y, 1.0, GREY)
    p.frame(2, 4, 30, 28, 1.2, INK)


def draw_logger(p):
    p.box(7, 2, 28, 30, PAPER)
    for k in range(7):
        y = 8 + k * 3.2
        p.line(11, y, 25 if k % 2 == 0 else 21, y, 1.1, BLUE)
    for y in (5, 11, 17, 23, 28):
        p.ring(7, y, 1.6, 0.9, INK)


def draw_print(p):
    p.box(9, 3, 23, 13, WHITE)
    p.box(3, 12, 29, 24, LIGHT)
    p.rect(4, 13, 28, 15, WHITE)
    p.disc(25, 19, 1.3, GREEN)
    p.box(8, 20, 24, 30, WHITE)
    for y in (23, 26):
        p.line(10.5, y, 21.5, y, 1.0, GREY)


def draw_preview(p):
    page(p, 3, 2, 21, 28, lines=7)
    p.line(23.5, 22.5, 30, 29, 3.6, BROWN)
    p.disc(19, 18, 6.5, GLASS)
    p.ring(19, 18, 6.5, 2.0, INK)


def draw_data_sheet(p):
    page(p, 5, 2, 27, 30, fold=7)
    p.rect(8, 10, 20, 12.5, BLUE)
    for k in range(5):
        y = 15.5 + k * 3
        p.line(8, y, 14, y, 1.1, GREY)
        p.line(16, y, 24, y, 1.1, BLUE)


def draw_wave(p, criteria=False):
    p.box(2, 3, 30, 29, WHITE, GREY, 0.8)
    p.line(3, 16, 29, 16, 0.8, LIGHT)
    if criteria:
        p.line(3, 7, 29, 7, 1.2, RED)
        p.line(3, 25, 29, 25, 1.2, RED)
    p.polyline(wave_points(3.5, 28.5, 16, 10.5 if not criteria else 12, 4.5, decay=2.2), 1.5, BLUE)


def draw_prevention(p):
    p.rect(4, 2, 30, 27, WHITE)
    for x in (12, 20):
        p.line(x, 2, x, 27, 0.7, LIGHT)
    for y in (10, 18):
        p.line(4, y, 30, y, 0.7, LIGHT)
    p.polyline([(4, 22), (11, 22), (20, 10), (30, 10)], 1.6, RED)
    for x, y in [(8, 25), (14, 20), (17, 24), (23, 16), (26, 21)]:
        p.disc(x, y, 1.4, BLUE)
    axes(p, 4, 2, 30, 27)
    p.line(4, 27, 4, 30, 1.2, INK)
    p.line(1, 27, 4, 27, 1.2, INK)


def draw_notes(p):
    p.box(4, 4, 24, 29, YELLOW, OCHRE, 1.0)
    for k in range(5):
        y = 10 + k * 3.5
        p.line(7, y, 21, y, 1.0, OCHRE)
    p.polygon([(27.5, 3.5), (30.5, 6.5), (15, 22), (11.5, 23.5), (13, 20)], ORANGE, INK, 0.9)
    p.polygon([(11.5, 23.5), (13, 20), (15, 22)], PAPER, INK, 0.6)


def draw_fft(p):
    p.text("FFT", 7.5, 2, 1.0, INK)
    heights = [4, 13, 18, 11, 8, 12, 6, 4, 3, 2]
    for k, h in enumerate(heights):
        x = 4.5 + k * 2.4
        p.rect(x, 28 - h, x + 1.8, 28, BLUE)
    axes(p, 3.5, 11, 29, 28.5)


def draw_refresh(p):
    cx, cy, r = 16.0, 16.0, 10.0
    p.arc(cx, cy, r, 30, 160, 3.2, GREEN)
    p.arc(cx, cy, r, 210, 340, 3.2, GREEN)
    for a in (30, 210):
        ang = math.radians(a)
        tx, ty = cx + r * math.cos(ang), cy - r * math.sin(ang)
        # Head pointing along the turn (clockwise).
        dx, dy = math.sin(ang), math.cos(ang)
        nx, ny = math.cos(ang), -math.sin(ang)
        tip = (tx + 5 * dx, ty + 5 * dy)
        p.polygon([(tx + 4.5 * nx, ty + 4.5 * ny), tip, (tx - 4.5 * nx, ty - 4.5 * ny)],
                  GREEN, DEEP_GREEN, 0.8)


def draw_derivative(p):
    p.text("dx", 10, 2, 1.3, INK)
    p.line(6, 15.5, 26, 15.5, 1.4, INK)
    p.text("dt", 10, 19, 1.3, INK)


def draw_integral(p):
    p.polygon([(14, 27)] + [(14 + 15 * t / 20, 25 - 13 * math.sin(math.pi * t / 20))
                            for t in range(21)] + [(29, 27)], SKY)
    p.line(14, 27.5, 30, 27.5, 1.0, INK)
    # Top hook, slanted stem, bottom hook.
    top = p.arc(14.5, 6.5, 3.2, 20, 180, 2.2, INK)
    bottom = p.arc(5.5, 25.5, 3.2, 0, -160, 2.2, INK)
    p.line(top[-1][0], top[-1][1], bottom[0][0], bottom[0][1], 2.4, INK)


def draw_rms(p):
    p.text("RMS", 2.5, 3, 1.5, INK)
    p.polyline(wave_points(3, 29, 22.5, 4.5, 3), 1.3, BLUE)
    p.line(3, 18.5, 29, 18.5, 1.0, RED)


def draw_trash(p):
    p.rect(12, 3, 20, 6.5, DARK)
    p.box(5, 6, 27, 9.5, GREY)
    p.polygon([(7, 10), (25, 10), (23, 30), (9, 30)], LIGHT, INK, 1.0)
    for x0, x1 in [(11.5, 12.5), (16, 16), (20.5, 19.5)]:
        p.line(x0, 13, x1, 27, 1.2, GREY)


def draw_copy(p):
    page(p, 3, 2, 19, 24, fold=5, lines=5)
    page(p, 12, 8, 29, 30, fold=5, lines=6)


def draw_move(p):
    page(p, 3, 3, 19, 27, fold=5, lines=6, line_colour=LIGHT)
    p.line(12, 18, 24, 18, 3.2, ORANGE)
    p.polygon([(21.5, 11.5), (30, 18), (21.5, 24.5)], ORANGE, INK, 0.9)


def draw_cancel(p):
    red_cross(p, 16, 16, 13.5)


def draw_icon(p):
    p.rect(1, 4, 31, 28, BLUE)
    p.rect(4, 1, 28, 31, BLUE)
    for x, y in [(4, 4), (28, 4), (4, 28), (28, 28)]:
        p.disc(x, y, 3, BLUE)
    p.line(4, 16, 28, 16, 0.8, SKY)
    trace = [(3, 16), (8, 16), (10, 11), (12, 22), (14, 5), (16, 27), (18, 9), (20, 20),
             (22, 13), (24, 17), (26, 15), (29, 16)]
    p.polyline(trace, 1.8, WHITE)


# ---------------------------------------------------------------- output

PICTURES = {
    "toolbar_pictures": (
        "Tool bar pictures of the main window, 32 x 32.",
        [
            ("tool_application_exit32x32_xpm", 32, draw_exit, False),
            ("document_open32x32_xpm", 32, draw_open, False),
            ("document_close32x32_xpm", 32, draw_close, False),
            ("Summary32x32_xpm", 32, draw_summary, False),
            ("Logger32x32_xpm", 32, draw_logger, False),
            ("print32x32_xpm", 32, draw_print, False),
            ("print_preview32x32_xpm", 32, draw_preview, False),
            ("arrow_left32x32_xpm", 32, lambda p: arrow(p, False), False),
            ("arrow_right32x32_xpm", 32, lambda p: arrow(p, True), False),
            ("configure32x32_xpm", 32, gear, False),
        ],
    ),
    "analysis_pictures": (
        "Analysis panel buttons: zoom and navigation 48 x 48, functions 32 x 32;\n"
        "// each _dis twin is the picture of the disabled button.",
        [
            ("zoom_original48x48_xpm", 48, lambda p: magnifier(p, "x1"), True),
            ("zoom48x48_xpm", 48, lambda p: magnifier(p, "area"), True),
            ("zoom_out48x48_xpm", 48, lambda p: magnifier(p, "-"), True),
            ("zoom_in48x48_xpm", 48, lambda p: magnifier(p, "+"), True),
            ("go_first48x48_xpm", 48, lambda p: navigation(p, "first"), True),
            ("go_previous48x48_xpm", 48, lambda p: navigation(p, "previous"), True),
            ("go_next48x48_xpm", 48, lambda p: navigation(p, "next"), True),
            ("go_last48x48_xpm", 48, lambda p: navigation(p, "last"), True),
            ("txt32x32_xpm", 32, draw_data_sheet, True),
            ("Wave32x32_xpm", 32, draw_wave, True),
            ("Prevention32x32_xpm", 32, draw_prevention, True),
            ("Text32x32_xpm", 32, draw_notes, True),
            ("FFT32x32_xpm", 32, draw_fft, True),
            ("view_refresh_xpm", 32, draw_refresh, True),
            ("view_filter32x32_xpm", 32, funnel, True),
            ("Derivada32x32_xpm", 32, draw_derivative, True),
            ("Integral32x32_xpm", 32, draw_integral, True),
            ("RMS32x32_xpm", 32, draw_rms, True),
            # Disabled, it shows the show-wave button's disabled picture.
            ("WaveCriteria32x32_xpm", 32, lambda p: draw_wave(p, criteria=True), False),
        ],
    ),
    "browser_pictures": (
        "Record browser buttons, 48 x 48.",
        [
            ("trash_empty48x48_xpm", 48, draw_trash, False),
            ("copy48x48_xpm", 48, draw_copy, False),
            ("move48x48_xpm", 48, draw_move, False),
            ("dialog_cancel48x48_xpm", 48, draw_cancel, False),
            ("view_filter48x48_xpm", 48, funnel, False),
        ],
    ),
    "program_icon": (
        "The program's icon, 32 x 32.",
        [("Tremolink_xpm", 32, draw_icon, False)],
    ),
}

CODE_CHARS = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+@$%&*=-;:,<>/?!~^"


def greyed(colour):
    if colour is None:
        return None
    r, g, b = colour
    level = int(round(120 + 0.45 * (0.30 * r + 0.59 * g + 0.11 * b)))
    return (level, level, level)


def xpm_lines(pixels):
    colours = []
    for row in pixels:
        for c in row:
            if c is not None and c not in colours:
                colours.append(c)
    codes = {None: " "}
    for k, c in enumerate(colours):
        codes[c] = CODE_CHARS[k]
    size = len(pixels)
    lines = ['"%d %d %d 1"' % (size, size, len(colours) + 1), '"  c None"']
    for c in colours:
        lines.append('"%s c #%02X%02X%02X"' % ((codes[c],) + c))
    for row in pixels:
        lines.append('"' + "".join(codes[c] for c in row) + '"')
    return lines


def array_source(name, pixels):
    body = ",\n".join(xpm_lines(pixels))
    return "const char* const %s[] = {\n%s\n};\n" % (name, body)


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", os.path.relpath(path, ROOT))


def main():
    generated = "// Written by tools/make_pictures.py: change the drawing there, not here.\n"
    for stem, (about, entries) in PICTURES.items():
        header = [generated, "// " + about + "\n", "#pragma once\n\n"]
        source = [generated, '#include "resources/%s.h"\n' % stem]
        for name, size, draw, with_twin in entries:
            picture = Picture(size)
            draw(picture)
            pixels = picture.pixels()
            header.append("extern const char* const %s[];\n" % name)
            source.append("\n" + array_source(name, pixels))
            if with_twin:
                twin = name[: -len("_xpm")] + "_dis_xpm"
                header.append("extern const char* const %s[];\n" % twin)
                source.append("\n" + array_source(twin, [[greyed(c) for c in row] for row in pixels]))
        write_if_changed(os.path.join(OUT_DIR, stem + ".h"), "".join(header))
        write_if_changed(os.path.join(OUT_DIR, stem + ".cpp"), "".join(source))
    return 0


if __name__ == "__main__":
    sys.exit(main())
