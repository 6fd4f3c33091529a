#!/usr/bin/env python3
"""Draws the pictures of the inbuilt sample family: three portraits in the
manner of old cabinet cards, the household in front of its house, the weaving
workshop and a page of the marriage register. Every one is an invented
drawing of an invented family.

    python3 resources/ged/make-sample-pictures.py

writes them into resources/ged/inbuiltsample/ beside sample.ged and lists
both in resources/ged/inbuiltsample.qrc under ":/ged/inbuiltsample/", the
folder the sample's multimedia FILE lines name.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True

from drawing import (Canvas, arc, circle, ellipse, frame, line, mix, polygon, polyline,  # noqa: E402
                     radial_gradient, rect, ring, rounded_rect, save_listed, vertical_gradient)

OUT = os.path.join(HERE, "inbuiltsample")

CARD = (236, 224, 200)
CARD_EDGE = (196, 176, 140)
DARK = (62, 44, 30)
MID = (128, 98, 70)
SKIN = (216, 190, 158)
SKIN_SHADE = (190, 160, 126)
LIGHT = (246, 236, 214)
PAPER = (242, 232, 206)
INK = (70, 52, 40)


def card(c, w, h):
    """The mount: a card with a thin border and an oval window."""
    c.fill(CARD)
    c.add(CARD_EDGE, frame(4, 4, w - 4, h - 4, 2))


def portrait(hair, coat, beard=False, bun=False, collar=LIGHT, young=False):
    w, h = 240, 300
    c = Canvas(w, h)
    card(c, w, h)
    window = ellipse(120, 140, 92, 122)
    c.add(radial_gradient((226, 208, 176), (150, 122, 92), 120, 120, 150), window)

    def inside(shape):
        return shape & window

    body = ellipse(120, 330, 118, 118)
    c.add(coat, inside(body))
    c.add(collar, inside(polygon([(92, 218), (120, 262), (148, 218), (136, 206), (104, 206)])))
    if not bun:
        c.add(DARK, inside(polygon([(112, 226), (120, 250), (128, 226), (120, 218)])))
    else:
        c.add(mix(coat, LIGHT, 0.25), inside(polyline([(100, 240), (120, 270), (140, 240)], 3)))
    c.add(SKIN_SHADE, rect(106, 178, 134, 214))
    head = ellipse(120, 128, 40 if not young else 37, 52 if not young else 48)
    c.add(SKIN, head)
    # ears
    c.add(SKIN_SHADE, ellipse(80, 132, 7, 12) | ellipse(160, 132, 7, 12))
    if bun:
        c.add(hair, circle(120, 70, 22))
        c.add(hair, head & (ellipse(120, 108, 44, 40) - ellipse(120, 140, 36, 42)))
        c.add(hair, polygon([(80, 120), (84, 96), (96, 118)]) | polygon([(160, 120), (156, 96), (144, 118)]))
        c.add(mix(hair, LIGHT, 0.3), line(120, 80, 120, 96, 1.5))
    else:
        c.add(hair, head & (ellipse(120, 100, 46, 36) - ellipse(120, 132, 38, 38)))
        c.add(hair, ellipse(82, 112, 6, 16) | ellipse(158, 112, 6, 16))
    if beard:
        c.add(mix(hair, LIGHT, 0.15),
              polygon([(84, 140), (92, 176), (108, 194), (120, 198), (132, 194), (148, 176), (156, 140),
                       (146, 158), (132, 164), (108, 164), (94, 158)]))
        c.add(mix(hair, LIGHT, 0.15), polygon([(102, 152), (120, 148), (138, 152), (132, 158), (108, 158)]))
    # eyes, brows, nose, mouth
    for ex in (104, 136):
        c.add(LIGHT, ellipse(ex, 126, 7, 3.6))
        c.add(DARK, circle(ex, 126, 2.6))
        c.add(mix(hair, DARK, 0.4), arc(ex, 124, 10, 2.2, 3.6, 5.8))
    c.add(SKIN_SHADE, polyline([(120, 130), (116, 148), (122, 150)], 2))
    if not beard:
        c.add((150, 96, 88), polyline([(110, 164), (120, 167), (130, 164)], 2.4))
    c.add(CARD_EDGE, ring(120, 140, 1, 1) | (ellipse(120, 140, 96, 126) - window))
    # the photographer's name at the foot of the card
    c.add(MID, rect(80, 280, 160, 282))
    return c


def house_wall(c, x0, x1, y0, y1):
    c.add((214, 196, 166), rect(x0, y0, x1, y1))
    for yy in range(int(y0) + 12, int(y1), 16):
        c.add((196, 176, 144), rect(x0, yy, x1, yy + 1))


def figure(c, x, base, height, coat, skirt=False, hair=DARK):
    """A standing person seen from the front: feet at base, about height tall."""
    s = height / 100.0
    head_r = 11 * s
    c.add(coat if not skirt else mix(coat, LIGHT, 0.1),
          polygon([(x - 14 * s, base - 70 * s), (x + 14 * s, base - 70 * s), (x + 16 * s, base - 38 * s),
                   (x - 16 * s, base - 38 * s)]))
    if skirt:
        c.add(coat, polygon([(x - 14 * s, base - 40 * s), (x + 14 * s, base - 40 * s), (x + 24 * s, base),
                             (x - 24 * s, base)]))
    else:
        c.add(mix(coat, DARK, 0.3), rect(x - 12 * s, base - 40 * s, x - 2 * s, base) |
              rect(x + 2 * s, base - 40 * s, x + 12 * s, base))
    c.add(coat, line(x - 14 * s, base - 66 * s, x - 20 * s, base - 40 * s, 7 * s) |
          line(x + 14 * s, base - 66 * s, x + 20 * s, base - 40 * s, 7 * s))
    c.add(SKIN, circle(x, base - 70 * s - head_r - 1, head_r))
    c.add(hair, ellipse(x, base - 70 * s - head_r * 1.5 - 1, head_r, head_r * 0.6))


def landscape(top, bottom, fade_end):
    """A card for a wide picture, its sky or wall shading from top to bottom."""
    w, h = 400, 280
    c = Canvas(w, h)
    card(c, w, h)
    c.add(vertical_gradient(top, bottom, 16, fade_end), rect(16, 16, w - 16, h - 30))
    return c, w, h


def finish_landscape(c, w, h):
    c.add(CARD_EDGE, frame(16, 16, w - 16, h - 30, 2))
    c.add(MID, rect(150, h - 18, 250, h - 16))


def household():
    c, w, h = landscape((226, 212, 184), (200, 182, 150), 180)
    house_wall(c, 16, w - 16, 40, 210)
    c.add((150, 120, 90), rect(40, 70, 90, 130))
    c.add((110, 84, 60), frame(40, 70, 90, 130, 3) | rect(63, 70, 67, 130))
    c.add((150, 120, 90), rect(310, 70, 360, 130))
    c.add((110, 84, 60), frame(310, 70, 360, 130, 3) | rect(333, 70, 337, 130))
    c.add((120, 92, 66), rect(180, 90, 222, 210))
    c.add((176, 160, 130), rect(16, 210, w - 16, h - 30))
    adults = [(150, 120, (70, 56, 44), False), (250, 110, (96, 70, 58), True)]
    children = [(105, 86, (84, 70, 60), False), (130, 70, (120, 90, 70), True), (200, 80, (78, 62, 50), False),
                (280, 66, (110, 84, 66), True), (305, 52, (90, 76, 62), False)]
    for x, height, coat, skirt in children[:2] + adults[:1] + children[2:3] + adults[1:] + children[3:]:
        figure(c, x, 236, height, coat, skirt)
    finish_landscape(c, w, h)
    return c


def workshop():
    c, w, h = landscape((214, 222, 222), (232, 224, 204), 120)
    # the house: roof, wall, the wide workshop windows
    c.add((120, 86, 66), polygon([(50, 110), (200, 40), (350, 110)]))
    house_wall(c, 64, 336, 110, 236)
    c.add((90, 66, 50), rect(186, 170, 214, 236))
    for x0 in (80, 230):
        c.add((168, 150, 120), rect(x0, 130, x0 + 90, 190))
        # a loom seen through the window
        c.add((96, 70, 50), rect(x0 + 12, 140, x0 + 16, 190) | rect(x0 + 74, 140, x0 + 78, 190) |
              rect(x0 + 12, 146, x0 + 78, 150) | rect(x0 + 12, 170, x0 + 78, 173))
        for k in range(9):
            c.add((200, 190, 170), rect(x0 + 20 + k * 6, 150, x0 + 21 + k * 6, 170))
        c.add((110, 84, 60), frame(x0, 130, x0 + 90, 190, 3) | rect(x0 + 44, 130, x0 + 46, 190))
    # the sign over the door
    c.add((230, 214, 176), rounded_rect(160, 116, 240, 140, 4))
    c.add((110, 84, 60), rect(170, 127, 230, 129))
    c.add((160, 150, 120), rect(16, 236, w - 16, h - 30))
    c.add((200, 192, 168), polygon([(190, 236), (210, 236), (240, h - 30), (160, h - 30)]))
    finish_landscape(c, w, h)
    return c


def script_line(c, x0, x1, y, seed):
    """A line of handwriting: short strokes of varying slope and length."""
    x = x0
    k = seed
    while x < x1 - 10:
        k = (k * 1103515245 + 12345) % 2147483648
        length = 6 + k % 22
        end = min(x + length, x1)
        c.add(INK, polyline([(x, y), (x + (end - x) * 0.3, y - 3 - k % 3), (x + (end - x) * 0.6, y + 1),
                             (end, y - 2)], 1.3))
        x = end + 4 + (k >> 8) % 5


def marriage():
    w, h = 300, 400
    c = Canvas(w, h)
    c.fill((60, 48, 40))
    c.add(vertical_gradient(PAPER, (228, 214, 182), 10, h - 10), rect(10, 10, w - 10, h - 10))
    c.add((210, 190, 150), frame(10, 10, w - 10, h - 10, 1.5))
    # heading and the entry's number in the margin
    c.add(INK, rect(90, 34, 210, 37) | rect(110, 44, 190, 46))
    c.add(INK, circle(36, 80, 9) - circle(36, 80, 6.5))
    c.add(INK, rect(58, 60, 60, 330))
    for i, y in enumerate(range(80, 300, 16)):
        script_line(c, 70, w - 26 if i % 5 != 4 else 180, y, 7 + i * 31)
    # four signatures at the foot
    for k, (x, y) in enumerate(((70, 330), (170, 330), (70, 360), (170, 360))):
        script_line(c, x, x + 80, y, 101 + 17 * k)
        c.add(INK, line(x, y + 6, x + 84, y + 2, 1.2))
    # a stamp
    c.add((150, 60, 60, 160), ring(240, 372, 12, 16) | circle(240, 372, 5))
    return c


def main():
    pictures = {
        "aurelien.png": portrait(hair=(96, 84, 72), coat=(48, 40, 36), beard=True),
        "ysaline.png": portrait(hair=(70, 50, 36), coat=(84, 62, 60), bun=True),
        "solene.png": portrait(hair=(110, 80, 52), coat=(92, 88, 104), bun=True, collar=(250, 244, 232),
                               young=True),
        "household.png": household(),
        "workshop.png": workshop(),
        "marriage.png": marriage(),
    }
    save_listed(OUT, pictures, os.path.join(HERE, "inbuiltsample.qrc"), "/ged/inbuiltsample",
                "The inbuilt sample family and its pictures, listed by make-sample-pictures.py.",
                first=["sample.ged"])


if __name__ == "__main__":
    main()
