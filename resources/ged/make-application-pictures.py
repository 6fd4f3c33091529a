#!/usr/bin/env python3
"""Draws the application's own pictures: its icon, a small family tree grown
out of woven threads, and the pale fan of generations that stands in the
corner of the welcome page.

    python3 resources/ged/make-application-pictures.py

writes them into resources/ged/application/ and lists them in
resources/ged/application.qrc: the icon as ":/Kinloom-96x96.png", the
background as ":/ged/niftybackground.png".
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True

from drawing import (Canvas, Shape, circle, hex_colour, line, mix, rect, rounded_rect, save,  # noqa: E402
                     union, vertical_gradient, write_qrc)

OUT = os.path.join(HERE, "application")

# The colours of the default colour scheme of the pages.
DEEP = hex_colour("#4C2626")
ROSE = hex_colour("#BA7474")
BLUSH = hex_colour("#E4C6C6")
CREAM = (250, 240, 222)


def icon():
    c = Canvas(96, 96)
    tile = rounded_rect(4, 4, 92, 92, 16)
    c.add(vertical_gradient(ROSE, DEEP, 4, 92), tile)
    # the cloth: warp threads running down, weft threads across them, each
    # warp passing over and under the weft in turn
    warp = mix(DEEP, ROSE, 0.35)
    warps = list(range(12, 88, 9))
    for x in warps:
        c.add(warp, tile & rect(x, 58, x + 5, 92))
    for k, y in enumerate((61, 69, 77, 85)):
        c.add(mix(ROSE, CREAM, 0.45 + 0.08 * k), tile & rect(4, y, 92, y + 5))
        for j, x in enumerate(warps):
            if (j + k) % 2 == 0:
                c.add(warp, tile & rect(x, y - 0.5, x + 5, y + 5.5))
    # the tree: a trunk rising out of the cloth into two branches, each
    # ending in a pair of people
    trunk = line(48, 58, 48, 44, 7)
    branches = union(line(48, 46, 30, 32, 5), line(48, 46, 66, 32, 5),
                     line(30, 32, 21, 22, 4), line(30, 32, 37, 20, 4),
                     line(66, 32, 59, 20, 4), line(66, 32, 75, 22, 4))
    c.add(CREAM, trunk | branches)
    for x, y in ((21, 20), (37, 17), (59, 17), (75, 20)):
        c.add(CREAM, circle(x, y, 6.5))
        c.add(ROSE, circle(x, y, 3.2))
    c.add(CREAM, circle(48, 46, 5))
    return c


def fan_segment(cx, cy, r_in, r_out, a0, a1):
    """Part of a ring between two angles (radians, y downwards)."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if d < r_in or d > r_out:
            return False
        a = math.atan2(y - cy, x - cx)
        return a0 <= a <= a1
    return Shape(inside, (cx - r_out, cy - r_out, cx + r_out, cy + r_out))


def background():
    """A quarter fan chart in the bottom-right corner: the reader at the
    corner, each ring out a generation further back."""
    w, h = 360, 300
    c = Canvas(w, h)
    cx, cy = w - 10, h - 10
    widths = (46, 52, 52, 52, 52)
    r = 24.0
    c.add(BLUSH + (150,), circle(cx, cy, r))
    for gen, width in enumerate(widths, start=1):
        parts = 2 ** gen
        start, end = -math.pi, -math.pi / 2
        step = (end - start) / parts
        for k in range(parts):
            a0 = start + k * step + 0.012
            a1 = start + (k + 1) * step - 0.012
            tone = mix(BLUSH, (255, 255, 255), 0.25 * ((gen + k) % 2))
            c.add(tone + (int(150 - 20 * gen),), fan_segment(cx, cy, r + 2, r + width, a0, a1))
        r += width
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    save(icon(), os.path.join(OUT, "Kinloom-96x96.png"))
    save(background(), os.path.join(OUT, "niftybackground.png"))
    write_qrc(os.path.join(HERE, "application.qrc"),
              [("/", [("Kinloom-96x96.png", "application/Kinloom-96x96.png")]),
               ("/ged", [("niftybackground.png", "application/niftybackground.png")])],
              "The application's icon and welcome-page background, listed by make-application-pictures.py.")
    print("wrote 2 pictures")


if __name__ == "__main__":
    main()
