#!/usr/bin/python3
"""Writes the compiled-in pictures of the sheets and the canvas as XPM data.

Run from anywhere: /usr/bin/python3 tools/make_sheet_pictures.py
It rewrites logo_pictures.cpp, mouse_indicator.cpp and bmp_null.cpp in
resources/. The artwork is plain: the edition name in a block font over a
seismograph trace.
"""
import math
import os

import block_font

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

NONE = " "


class Canvas:
    def __init__(self, width, height, fill=NONE):
        self.width = width
        self.height = height
        self.rows = [[fill] * width for _ in range(height)]

    def dot(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = c

    def box(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.dot(x, y, c)

    def outline(self, x0, y0, x1, y1, c):
        for x in range(x0, x1):
            self.dot(x, y0, c)
            self.dot(x, y1 - 1, c)
        for y in range(y0, y1):
            self.dot(x0, y, c)
            self.dot(x1 - 1, y, c)

    def line(self, x0, y0, x1, y1, c, thick=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(thick):
                for dy in range(thick):
                    self.dot(x + dx, y + dy, c)

    def word(self, text, scale, x, y, c):
        """Block letters of scale pixels a cell, top left at (x, y)."""
        for col, row in block_font.cells(text):
            self.box(x + col * scale, y + row * scale,
                     x + (col + 1) * scale, y + (row + 1) * scale, c)

    def centred(self, text, scale, y, c, left=0, right=None):
        """The word centred between left and right (the whole width by default)."""
        right = self.width if right is None else right
        self.word(text, scale, left + (right - left - block_font.width(text) * scale) // 2, y, c)

    def trace(self, x0, x1, yc, amplitude, c):
        """A decaying blast trace from x0 to x1 around the line yc."""
        previous = None
        for x in range(x0, x1):
            t = (x - x0) / max(x1 - x0, 1)
            envelope = math.exp(-((t - 0.3) ** 2) / 0.02)
            y = round(yc - amplitude * envelope * math.sin(t * 60.0))
            if previous is not None:
                self.line(previous[0], previous[1], x, y, c, 2)
            previous = (x, y)


def write_xpm(name, canvas, colours):
    lines = ['const char* const %s[] = {' % name]
    lines.append('    "%d %d %d 1",' % (canvas.width, canvas.height, len(colours)))
    for key, value in colours:
        lines.append('    "%s c %s",' % (key, value))
    for row in canvas.rows:
        lines.append('    "%s",' % "".join(row))
    lines[-1] = lines[-1].rstrip(",")
    lines.append("};")
    return "\n".join(lines) + "\n"


TEXT, WAVE, PANEL, EDGE = ".", "+", "#", "@"


def logo(width, height, word, scale, panel, ink, wave):
    canvas = Canvas(width, height)
    if panel:
        canvas.box(0, 0, width, height, PANEL)
        canvas.outline(0, 0, width, height, EDGE)
    text_height = 7 * scale
    top = max((height - text_height - 22) // 2, 3)
    canvas.centred(word, scale, top, TEXT)
    base = top + text_height + 11
    canvas.line(6, base, width - 7, base, EDGE if panel else TEXT)
    canvas.trace(8, width - 8, base, 8, WAVE)
    colours = [(NONE, "None"), (TEXT, ink), (WAVE, wave)]
    if panel:
        colours += [(PANEL, "#F2F4F7"), (EDGE, "#5A6470")]
    return canvas, colours


def mouse_indicator():
    width, height = 198, 135
    canvas = Canvas(width, height)
    # Mouse body: a rounded box with two buttons, the left one lit.
    left, top, right, bottom = 70, 30, 128, 122
    radius = 14
    for y in range(top, bottom):
        for x in range(left, right):
            dx = max(left + radius - x, 0, x - (right - 1 - radius))
            dy = max(top + radius - y, 0, y - (bottom - 1 - radius))
            d = dx * dx + dy * dy
            if d <= radius * radius:
                inner = d <= (radius - 3) * (radius - 3) and left + 3 <= x < right - 3 \
                    and top + 3 <= y < bottom - 3
                canvas.dot(x, y, "#" if inner else ".")
    canvas.box(left + 3, top + 3, (left + right) // 2, top + 38, "+")
    canvas.line(left + 2, top + 38, right - 3, top + 38, ".", 2)
    canvas.line((left + right) // 2, top + 2, (left + right) // 2, top + 38, ".", 2)
    # Cable.
    previous = None
    for y in range(2, top + 1):
        x = round((left + right) // 2 + 10 * math.sin(y / 5.0))
        if previous:
            canvas.line(previous[0], previous[1], x, y, ".", 2)
        previous = (x, y)
    # Pointer arrow on the left, pointing at the mouse.
    canvas.line(12, 76, 58, 76, "+", 4)
    canvas.line(44, 62, 60, 77, "+", 4)
    canvas.line(44, 92, 60, 77, "+", 4)
    # Pointer arrow on the right.
    canvas.line(140, 76, 186, 76, "+", 4)
    canvas.line(154, 62, 138, 77, "+", 4)
    canvas.line(154, 92, 138, 77, "+", 4)
    colours = [(NONE, "None"), (".", "#2E3A48"), ("#", "#FFFFFF"), ("+", "#1F78C8")]
    return canvas, colours


def main():
    ink, wave = "#1C3F78", "#D23C28"
    logos = [
        ("Logo_xpm", logo(240, 63, "TREMOLINK", 4, False, ink, wave)),
        ("LogoFondo_xpm", logo(240, 63, "TREMOLINK", 4, True, ink, wave)),
        ("LogoPRDFondo_xpm", logo(190, 76, "PYRANDEL", 3, True, "#0E5A3A", "#E09A1A")),
        ("LogoPRD_xpm", logo(190, 76, "PYRANDEL", 3, False, "#0E5A3A", "#E09A1A")),
        ("LogoCalvenor_xpm", logo(239, 54, "CALVENOR", 4, False, "#5B2A86", "#2A8C8C")),
        ("LogoCalvenorFondo_xpm", logo(240, 54, "CALVENOR", 4, True, "#5B2A86", "#2A8C8C")),
    ]
    header = ("// Generated by tools/make_sheet_pictures.py; edit the script, not this file.\n"
              '#include "resources/pictures.h"\n\n')

    with open(os.path.join(HERE, "logo_pictures.cpp"), "w") as out:
        out.write(header.replace("// Generated", "// Edition logos of the sheets. Generated"))
        out.write("\n".join(write_xpm(name, c, colours) for name, (c, colours) in logos))

    with open(os.path.join(HERE, "mouse_indicator.cpp"), "w") as out:
        canvas, colours = mouse_indicator()
        out.write(header.replace("// Generated", "// Picture of the empty canvas. Generated"))
        out.write(write_xpm("MouseIndicator_xpm", canvas, colours))

    with open(os.path.join(HERE, "bmp_null.cpp"), "w") as out:
        out.write(header.replace("// Generated", "// The blank company picture. Generated"))
        out.write(write_xpm("BmpNull_xpm", Canvas(22, 22), [(NONE, "None")]))


if __name__ == "__main__":
    main()
