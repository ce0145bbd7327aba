#!/usr/bin/python3
"""Writes the dialogs' compiled-in pictures as XPM data into resources/.

Run from anywhere: /usr/bin/python3 tools/make_dialog_pictures.py
It rewrites dialog_pictures.h/.cpp (the configuration dialog's open-logo and
font buttons) and about_pictures.h/.cpp (the about box's three pictures).
The button pictures use the drawing kit of make_pictures.py, the about
pictures the canvas of make_sheet_pictures.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_pictures as kit  # noqa: E402
import make_sheet_pictures as sheet  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "resources")


class Banner(sheet.Canvas):
    """A sheet canvas that also draws discs."""

    def disc(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.dot(x, y, c)


def fonts_button(p):
    """Two letter shapes, a serif A and a round a, over a baseline."""
    p.polygon([(3, 27), (10, 4), (13, 4), (20, 27), (16, 27), (11.5, 11), (7, 27)], kit.INK)
    p.rect(7.5, 18, 16, 20.5, kit.INK)
    p.rect(1.5, 26, 8.5, 28, kit.INK)
    p.rect(14.5, 26, 21.5, 28, kit.INK)
    p.ring(25, 21.5, 4.2, 2.4, kit.BLUE)
    p.rect(28.2, 15, 30.6, 28, kit.BLUE)
    p.line(1, 30.5, 31, 30.5, 0.8, kit.GREY)


def maker_banner():
    """Emblem, a line about the instrument and the product name on paper."""
    b = Banner(400, 195, "p")
    b.outline(0, 0, 400, 195, "e")
    b.outline(3, 3, 397, 192, "l")
    # Emblem: a blue disc carrying a blast trace.
    b.disc(62, 72, 44, "b")
    b.disc(62, 72, 38, "w")
    b.trace(26, 100, 72, 26, "b")
    b.centred("TREMOLINK", 4, 40, "i", 120, 400)
    b.centred("DIGITAL VIBRATION", 2, 90, "e", 120, 400)
    b.centred("MONITOR", 2, 110, "e", 120, 400)
    b.line(20, 140, 380, 140, "l")
    b.trace(20, 380, 166, 14, "r")
    colours = [("p", "#F7F3E6"), ("e", "#5A6470"), ("l", "#C9C0A8"), ("b", "#1C3F78"),
               ("w", "#FFFFFF"), ("i", "#1C3F78"), ("r", "#D23C28")]
    return b, colours


def partner_banner():
    """The second edition's logo: its name in green over an amber trace."""
    b = Banner(400, 160, "p")
    b.box(0, 0, 400, 24, "g")
    b.box(0, 136, 400, 160, "g")
    b.centred("PYRANDEL", 6, 44, "g")
    b.trace(30, 370, 112, 12, "a")
    colours = [("p", "#FFFFFF"), ("g", "#0E5A3A"), ("a", "#E09A1A")]
    return b, colours


def calvenor_logo():
    """The third edition's logo with its tag line."""
    b = Banner(212, 90)
    b.centred("CALVENOR", 4, 8, "v")
    b.line(10, 46, 202, 46, "t", 2)
    b.centred("SEISMOGRAPHS", 2, 58, "t")
    b.trace(12, 200, 80, 5, "v")
    colours = [(sheet.NONE, "None"), ("v", "#5B2A86"), ("t", "#2A8C8C")]
    return b, colours


def main():
    generated = "// Written by tools/make_dialog_pictures.py: change the drawing there, not here.\n"

    header = [generated, "// Configuration dialog buttons: open logo 48 x 48, font 64 x 64.\n",
              "#pragma once\n\n"]
    source = [generated, '#include "resources/dialog_pictures.h"\n']
    for name, size, draw in [("document_open48x48_xpm", 48, kit.draw_open),
                             ("fonts48x48_xpm", 64, fonts_button)]:
        picture = kit.Picture(size)
        draw(picture)
        header.append("extern const char* const %s[];\n" % name)
        source.append("\n" + kit.array_source(name, picture.pixels()))
    kit.write_if_changed(os.path.join(OUT_DIR, "dialog_pictures.h"), "".join(header))
    kit.write_if_changed(os.path.join(OUT_DIR, "dialog_pictures.cpp"), "".join(source))

    header = [generated, "// The about box's pictures, one per edition.\n", "#pragma once\n\n"]
    source = [generated, '#include "resources/about_pictures.h"\n']
    for name, size, (canvas, colours) in [("FondoAbout_xpm", "400 x 195", maker_banner()),
                                          ("FondoAboutPRD_xpm", "400 x 160", partner_banner()),
                                          ("Calvenor_Logo_xpm", "212 x 90", calvenor_logo())]:
        header.append("extern const char* const %s[];   // %s\n" % (name, size))
        source.append("\n" + sheet.write_xpm(name, canvas, colours))
    kit.write_if_changed(os.path.join(OUT_DIR, "about_pictures.h"), "".join(header))
    kit.write_if_changed(os.path.join(OUT_DIR, "about_pictures.cpp"), "".join(source))
    return 0


if __name__ == "__main__":
    sys.exit(main())
