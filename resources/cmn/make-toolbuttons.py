#!/usr/bin/env python3
"""Draws the framework's tool-button pictures: page navigation, fitting and
zooming, orientation, page views, printing, page set-up, margins, saving and
exporting, each at 24 and 32 pixels.

    python3 resources/cmn/make-toolbuttons.py

writes NAME-24.png and NAME-32.png into resources/cmn/toolbuttons/ and lists
them in resources/cmn/toolbuttons.qrc under ":/cmn/toolbuttons/", where the
icon loader adds the size to a base name.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True

from drawing import (Canvas, circle, line, polygon, polyline, rect, ring, rounded_rect,  # noqa: E402
                     save_listed, union, vertical_gradient)

OUT = os.path.join(HERE, "toolbuttons")

PAPER = (255, 255, 255)
EDGE = (110, 110, 118)
TEXT = (170, 170, 178)
BLUE = (47, 111, 208)
BLUE_DARK = (28, 70, 140)
GREEN = (46, 150, 62)
GREEN_DARK = (26, 96, 38)
RED = (200, 48, 40)
GREY = (150, 150, 158)
GREY_DARK = (84, 84, 92)
GLASS = (200, 226, 250, 170)


def page(c, x0, y0, x1, y1, lines=True, fold=4):
    c.add(EDGE, polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)]))
    c.add(PAPER, polygon([(x0 + 1, y0 + 1), (x1 - fold - 0.4, y0 + 1), (x1 - 1, y0 + fold + 0.4),
                          (x1 - 1, y1 - 1), (x0 + 1, y1 - 1)]))
    c.add(EDGE, polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)]))
    if lines:
        y = y0 + 5
        while y < y1 - 3:
            c.add(TEXT, rect(x0 + 3, y, x1 - 3 - (2 if y < y0 + fold + 3 else 0), y + 1))
            y += 3


def arrow(c, direction, bar=False):
    """A thick green arrow across the middle, with a stop bar for first and last."""
    pts = [(6, 13), (17, 13), (17, 6), (27, 16), (17, 26), (17, 19), (6, 19)]
    if direction == "left":
        pts = [(32 - x, y) for x, y in pts]
    c.add(GREEN_DARK, polygon(pts))
    inner = [(7.5, 14.5), (18.5, 14.5), (18.5, 9.5), (25, 16), (18.5, 22.5), (18.5, 17.5), (7.5, 17.5)]
    if direction == "left":
        inner = [(32 - x, y) for x, y in inner]
    c.add(GREEN, polygon(inner))
    if bar:
        x = 27.5 if direction == "right" else 1.5
        c.add(GREEN_DARK, rect(x, 6, x + 3, 26))


def magnifier(c, cx=13, cy=13, r=9, sign=None):
    c.add(GLASS, circle(cx, cy, r))
    c.add(GREY_DARK, ring(cx, cy, r - 1.2, r + 1.2))
    c.add(GREY_DARK, line(cx + r * 0.72, cy + r * 0.72, 29, 29, 4.5))
    if sign:
        c.add(BLUE_DARK, rect(cx - 5, cy - 1.2, cx + 5, cy + 1.2))
        if sign == "+":
            c.add(BLUE_DARK, rect(cx - 1.2, cy - 5, cx + 1.2, cy + 5))


def double_arrow(c, x0, y0, x1, y1):
    """A blue line with a head at each end, horizontal or vertical."""
    if y0 == y1:
        c.add(BLUE, rect(x0 + 3, y0 - 1, x1 - 3, y0 + 1))
        c.add(BLUE, polygon([(x0, y0), (x0 + 5, y0 - 4), (x0 + 5, y0 + 4)]))
        c.add(BLUE, polygon([(x1, y0), (x1 - 5, y0 - 4), (x1 - 5, y0 + 4)]))
    else:
        c.add(BLUE, rect(x0 - 1, y0 + 3, x0 + 1, y1 - 3))
        c.add(BLUE, polygon([(x0, y0), (x0 - 4, y0 + 5), (x0 + 4, y0 + 5)]))
        c.add(BLUE, polygon([(x0, y1), (x0 - 4, y1 - 5), (x0 + 4, y1 - 5)]))


def letters(c, text, x, y, height, colour, width=1.6):
    """Capital letters drawn as strokes, each about 0.6 of the height wide."""
    w = height * 0.6
    for ch in text:
        if ch == "P":
            shape = polyline([(x, y + height), (x, y), (x + w * 0.7, y), (x + w, y + height * 0.15),
                              (x + w, y + height * 0.35), (x + w * 0.7, y + height * 0.5), (x, y + height * 0.5)],
                             width)
        elif ch == "D":
            shape = polyline([(x, y), (x, y + height), (x + w * 0.6, y + height), (x + w, y + height * 0.75),
                              (x + w, y + height * 0.25), (x + w * 0.6, y), (x, y)], width)
        elif ch == "F":
            shape = polyline([(x + w, y), (x, y), (x, y + height)], width) | \
                line(x, y + height * 0.5, x + w * 0.8, y + height * 0.5, width)
        elif ch == "J":
            shape = polyline([(x + w * 0.2, y), (x + w, y), (x + w, y + height * 0.8), (x + w * 0.7, y + height),
                              (x + w * 0.2, y + height), (x, y + height * 0.8)], width)
        elif ch == "G":
            shape = polyline([(x + w, y + height * 0.15), (x + w * 0.75, y), (x + w * 0.25, y),
                              (x, y + height * 0.25), (x, y + height * 0.75), (x + w * 0.25, y + height),
                              (x + w * 0.75, y + height), (x + w, y + height * 0.8), (x + w, y + height * 0.55),
                              (x + w * 0.5, y + height * 0.55)], width)
        else:
            raise ValueError(ch)
        c.add(colour, shape)
        x += w + height * 0.3


def picture_of_hills(c, x0, y0, x1, y1):
    c.add(vertical_gradient((150, 200, 245), (220, 238, 252), y0, y1), rect(x0, y0, x1, y1))
    c.add((250, 196, 40), circle(x1 - 4, y0 + 4, 2.2))
    c.add((70, 150, 70), polygon([(x0, y1), (x0 + (x1 - x0) * 0.35, y0 + (y1 - y0) * 0.35),
                                  (x0 + (x1 - x0) * 0.6, y0 + (y1 - y0) * 0.7), (x0 + (x1 - x0) * 0.75, y0 + (y1 - y0) * 0.5),
                                  (x1, y1)]))


def draw(name):
    c = Canvas(32, 32)
    if name in ("go-next", "go-last"):
        arrow(c, "right", bar=(name == "go-last"))
    elif name in ("go-previous", "go-first"):
        arrow(c, "left", bar=(name == "go-first"))
    elif name == "fit-width":
        page(c, 8, 3, 24, 29)
        double_arrow(c, 2, 16, 30, 16)
    elif name == "fit-page":
        page(c, 8, 3, 24, 29)
        double_arrow(c, 4, 16, 28, 16)
        double_arrow(c, 16, 1, 16, 31)
    elif name in ("zoom-in", "zoom-out"):
        magnifier(c, sign="+" if name == "zoom-in" else "-")
    elif name == "layout-portrait":
        page(c, 7, 2, 25, 30)
    elif name == "layout-landscape":
        page(c, 2, 7, 30, 25)
    elif name == "view-page-one":
        page(c, 8, 3, 24, 29)
    elif name == "view-page-sided":
        page(c, 1, 5, 16, 27, fold=3)
        page(c, 16, 5, 31, 27, fold=3)
    elif name == "view-page-multi":
        for x0, y0 in ((2, 1), (17, 1), (2, 17), (17, 17)):
            page(c, x0, y0, x0 + 13, y0 + 14, fold=3)
    elif name == "print":
        c.add(EDGE, rect(8, 2, 24, 14))
        c.add(PAPER, rect(9, 3, 23, 14))
        c.add(GREY_DARK, rounded_rect(2, 11, 30, 24, 3))
        c.add(GREY, rounded_rect(3, 12, 29, 23, 2.5))
        c.add(GREEN, circle(25, 15.5, 1.4))
        c.add(EDGE, rect(7, 20, 25, 30))
        c.add(PAPER, rect(8, 21, 24, 29))
        for y in (23, 26):
            c.add(TEXT, rect(10, y, 22, y + 1))
    elif name == "page-setup":
        page(c, 3, 2, 23, 30)
        teeth = union(*[line(23 + 6 * a, 22 + 6 * b, 23 - 6 * a, 22 - 6 * b, 3)
                        for a, b in ((1, 0), (0, 1), (0.71, 0.71), (0.71, -0.71))])
        c.add(GREY_DARK, teeth | circle(23, 22, 5))
        c.add(PAPER, circle(23, 22, 2))
    elif name == "margins":
        page(c, 5, 2, 27, 30, lines=False)
        dashes = []
        for y in range(7, 25, 4):
            dashes += [rect(9.5, y, 10.5, y + 2), rect(21.5, y, 22.5, y + 2)]
        for x in range(10, 22, 4):
            dashes += [rect(x, 6.5, x + 2, 7.5), rect(x, 24.5, x + 2, 25.5)]
        c.add(BLUE, union(*dashes))
    elif name == "floppydisk":
        c.add(BLUE_DARK, polygon([(3, 3), (26, 3), (29, 6), (29, 29), (3, 29)]))
        c.add(BLUE, polygon([(4, 4), (25.5, 4), (28, 6.5), (28, 28), (4, 28)]))
        c.add((200, 204, 214), rect(9, 4, 23, 12))
        c.add(BLUE_DARK, rect(18, 5.5, 21, 10.5))
        c.add(PAPER, rect(7, 16, 25, 28))
        for y in (19, 22, 25):
            c.add(TEXT, rect(9, y, 23, y + 1))
    elif name == "exportpdf":
        page(c, 5, 2, 27, 30, lines=False)
        for y in (7, 10, 13):
            c.add(TEXT, rect(8, y, 24, y + 1))
        c.add(RED, rect(3, 17, 29, 28))
        letters(c, "PDF", 5.6, 19.2, 6.6, PAPER)
    elif name == "exportjpg":
        page(c, 5, 2, 27, 30, lines=False)
        picture_of_hills(c, 8, 6, 24, 16)
        c.add(BLUE, rect(3, 18, 29, 28))
        letters(c, "JPG", 5.6, 19.6, 6.4, PAPER)
    elif name == "printpreview":
        page(c, 3, 2, 23, 30)
        magnifier(c, cx=17, cy=17, r=7.5)
    else:
        raise ValueError(name)
    return c


NAMES = ("go-next", "go-previous", "go-first", "go-last", "fit-width", "fit-page", "zoom-in", "zoom-out",
         "layout-portrait", "layout-landscape", "view-page-one", "view-page-sided", "view-page-multi",
         "print", "page-setup", "margins", "floppydisk", "exportpdf", "exportjpg", "printpreview")


def main():
    pictures = {}
    for name in NAMES:
        for size in (24, 32):
            c = draw(name)
            c.width = c.height = size
            c.scale = size / 32.0
            pictures["%s-%d.png" % (name, size)] = c
    save_listed(OUT, pictures, os.path.join(HERE, "toolbuttons.qrc"), "/cmn/toolbuttons",
                "Tool-button pictures at 24 and 32 pixels, drawn by make-toolbuttons.py.")


if __name__ == "__main__":
    main()
