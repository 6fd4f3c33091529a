#!/usr/bin/env python3
"""Draws the framework's small pictures: the bullets, squares, labels,
markers, pluses, minuses, stars, paws, targets and arrows in six colours and
the tick, cross, information, rainbow, smiley, unhappy, stop sign and thumbs
that the picture picker offers and what's-this texts may show.

Only the standard library is used, so the pictures can be made again anywhere:

    python3 resources/cmn/make-pixmaps.py

writes them into resources/cmn/pixmaps/ (PNG, byte for byte the same on every
run with the same zlib) and lists them in resources/cmn/pixmaps.qrc under
":/cmn/pixmaps/".
"""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True

from drawing import polygon  # noqa: E402

OUT = os.path.join(HERE, "pixmaps")
SAMPLES = 4  # per side of a pixel, for smooth edges

COLORS = {
    "blue": (47, 111, 208),
    "green": (46, 158, 62),
    "grey": (128, 128, 128),
    "orange": (240, 138, 28),
    "purple": (138, 79, 192),
    "red": (210, 58, 46),
}
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
YELLOW = (250, 210, 40)


def darker(color, factor=0.65):
    return tuple(int(c * factor) for c in color)


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(v for p in pixels[y * width:(y + 1) * width] for v in p)
                   for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


class Canvas:
    """Layers of shapes, each an inside-test over picture coordinates."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.layers = []

    def add(self, color, inside):
        self.layers.append((color, inside))

    def pixels(self):
        out = []
        step = 1.0 / SAMPLES
        for y in range(self.height):
            for x in range(self.width):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        px, py = x + (sx + 0.5) * step, y + (sy + 0.5) * step
                        for color, inside in reversed(self.layers):
                            if inside(px, py):
                                acc[0] += color[0]
                                acc[1] += color[1]
                                acc[2] += color[2]
                                acc[3] += 255
                                break
                n = SAMPLES * SAMPLES
                alpha = acc[3] / n
                if alpha == 0:
                    out.append((0, 0, 0, 0))
                else:
                    cover = acc[3] / 255
                    out.append((int(acc[0] / cover + 0.5), int(acc[1] / cover + 0.5),
                                int(acc[2] / cover + 0.5), int(alpha + 0.5)))
        return out


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r1, r2):
    return lambda x, y: r1 * r1 <= (x - cx) ** 2 + (y - cy) ** 2 <= r2 * r2


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def line(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2
    return inside


def either(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def star(cx, cy, r_out, r_in):
    pts = []
    for k in range(10):
        r = r_out if k % 2 == 0 else r_in
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def shape_picture(shape, color):
    edge = darker(color)
    if shape == "block":
        c = Canvas(16, 16)
        c.add(edge, rect(1, 1, 15, 15))
        c.add(color, rect(2, 2, 14, 14))
    elif shape == "bullet":
        c = Canvas(9, 9)
        c.add(edge, circle(4.5, 4.5, 4.3))
        c.add(color, circle(4.5, 4.5, 3.3))
    elif shape == "label":
        c = Canvas(14, 14)
        c.add(edge, polygon([(0.5, 7), (5, 1.5), (13.5, 1.5), (13.5, 12.5), (5, 12.5)]))
        c.add(color, polygon([(1.8, 7), (5.5, 2.5), (12.5, 2.5), (12.5, 11.5), (5.5, 11.5)]))
        c.add(WHITE, circle(5.3, 7, 1.2))
    elif shape == "marker":
        c = Canvas(13, 13)
        c.add(edge, polygon([(6.5, 0.3), (12.7, 6.5), (6.5, 12.7), (0.3, 6.5)]))
        c.add(color, polygon([(6.5, 1.8), (11.2, 6.5), (6.5, 11.2), (1.8, 6.5)]))
    elif shape == "plus":
        c = Canvas(16, 16)
        c.add(edge, either(rect(5.5, 1, 10.5, 15), rect(1, 5.5, 15, 10.5)))
        c.add(color, either(rect(6.5, 2, 9.5, 14), rect(2, 6.5, 14, 9.5)))
    elif shape == "minus":
        c = Canvas(16, 6)
        c.add(edge, rect(1, 0.5, 15, 5.5))
        c.add(color, rect(2, 1.5, 14, 4.5))
    elif shape == "star":
        c = Canvas(14, 14)
        c.add(edge, star(7, 7.6, 7, 2.9))
        c.add(color, star(7, 7.6, 5.6, 2.2))
    elif shape == "paw":
        c = Canvas(15, 14)
        c.add(color, either(circle(7.5, 9.8, 3.6), circle(2.6, 6.2, 1.8), circle(5.6, 2.8, 1.9),
                            circle(9.4, 2.8, 1.9), circle(12.4, 6.2, 1.8)))
    elif shape == "target":
        c = Canvas(14, 14)
        c.add(color, either(ring(7, 7, 5.6, 6.8), ring(7, 7, 3.0, 4.2), circle(7, 7, 1.6)))
    return c


def arrow_picture(direction, color):
    if direction in ("up", "down"):
        c = Canvas(11, 6)
        pts = [(0.5, 5.5), (10.5, 5.5), (5.5, 0.5)] if direction == "up" else [(0.5, 0.5), (10.5, 0.5), (5.5, 5.5)]
    else:
        c = Canvas(6, 11)
        pts = [(5.5, 0.5), (5.5, 10.5), (0.5, 5.5)] if direction == "left" else [(0.5, 0.5), (0.5, 10.5), (5.5, 5.5)]
    c.add(color, polygon(pts))
    return c


def other_pictures():
    pics = {}
    c = Canvas(12, 12)
    c.add(COLORS["green"], either(line(1.5, 6.5, 4.5, 9.8, 2.4), line(4.5, 9.8, 10.8, 2.0, 2.4)))
    pics["green-tick-12x12.png"] = c

    c = Canvas(12, 12)
    c.add(COLORS["red"], either(line(2, 2, 10, 10, 2.6), line(10, 2, 2, 10, 2.6)))
    pics["red-cross-12x12.png"] = c

    c = Canvas(10, 9)
    c.add(COLORS["blue"], circle(5, 4.5, 4.4))
    c.add(WHITE, either(rect(4.3, 3.8, 5.7, 7.2), circle(5, 2.3, 0.8)))
    pics["information-10x9.png"] = c

    c = Canvas(14, 14)
    bands = [(200, 40, 40), (240, 140, 30), (240, 210, 40), (60, 170, 60), (50, 100, 210), (130, 60, 180)]
    for k, color in enumerate(bands):
        r_out = 6.9 - k * 1.0
        c.add(color, lambda x, y, r=r_out: y <= 10.5 and (x - 7) ** 2 + (y - 10.5) ** 2 <= r * r)
    pics["rainbow-14x14.png"] = c

    for name, smile in (("smiley-12x12.png", True), ("unhappy-12x12.png", False)):
        c = Canvas(12, 12)
        c.add(darker(YELLOW), circle(6, 6, 5.8))
        c.add(YELLOW, circle(6, 6, 5.0))
        c.add(BLACK, either(circle(4.2, 4.5, 0.8), circle(7.8, 4.5, 0.8)))
        if smile:
            c.add(BLACK, lambda x, y: 6.8 <= y and 2.6 <= math.hypot(x - 6, y - 5.6) <= 3.5)
        else:
            c.add(BLACK, lambda x, y: y <= 9.2 and 2.0 <= math.hypot(x - 6, y - 10.6) <= 2.9 and y >= 7.6)
        pics[name] = c

    c = Canvas(16, 16)
    octagon = [(8 + 7.6 * math.cos(math.pi / 8 + k * math.pi / 4), 8 + 7.6 * math.sin(math.pi / 8 + k * math.pi / 4))
               for k in range(8)]
    inner = [(8 + 6.4 * math.cos(math.pi / 8 + k * math.pi / 4), 8 + 6.4 * math.sin(math.pi / 8 + k * math.pi / 4))
             for k in range(8)]
    c.add(WHITE, polygon(octagon))
    c.add(COLORS["red"], polygon(inner))
    c.add(WHITE, rect(3.5, 7, 12.5, 9))
    pics["stopsign-16x16.png"] = c

    skin = (226, 170, 120)
    hand = polygon([(1, 7), (4, 7), (4, 14), (1, 14)])
    fist = polygon([(4.5, 7), (7, 1), (9, 1.5), (8.5, 6), (13, 6), (13, 14), (4.5, 14)])
    palm = polygon([(5.5, 7.5), (7.5, 2.3), (8, 2.6), (7.4, 7), (12, 7), (12, 13), (5.5, 13)])
    for name, up in (("thumbsup-14x15.png", True), ("thumbsdown-14x15.png", False)):
        c = Canvas(14, 15)
        c.add(darker(skin), lambda x, y, up=up: hand(x, y if up else 15 - y) or fist(x, y if up else 15 - y))
        c.add(skin, lambda x, y, up=up: palm(x, y if up else 15 - y))
        pics[name] = c
    return pics


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {}
    sizes = {"block": "16x16", "bullet": "9x9", "label": "14x14", "marker": "13x13", "plus": "16x16",
             "minus": "16x6", "star": "14x14", "paw": "15x14", "target": "14x14"}
    for shape, size in sizes.items():
        for name, color in COLORS.items():
            pictures["%s-%s-%s.png" % (name, shape, size)] = shape_picture(shape, color)
    for name, color in COLORS.items():
        pictures["%s-uparrow-11x6.png" % name] = arrow_picture("up", color)
        pictures["%s-downarrow-11x6.png" % name] = arrow_picture("down", color)
        pictures["%s-leftarrow-6x11.png" % name] = arrow_picture("left", color)
        pictures["%s-rightarrow-6x11.png" % name] = arrow_picture("right", color)
    pictures.update(other_pictures())

    for file_name in sorted(pictures):
        canvas = pictures[file_name]
        write_png(os.path.join(OUT, file_name), canvas.width, canvas.height, canvas.pixels())

    with open(os.path.join(HERE, "pixmaps.qrc"), "w") as f:
        f.write("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/cmn/pixmaps\">\n")
        for file_name in sorted(pictures):
            f.write("    <file alias=\"%s\">pixmaps/%s</file>\n" % (file_name, file_name))
        f.write("</qresource>\n</RCC>\n")
    print("wrote %d pictures" % len(pictures))


if __name__ == "__main__":
    main()
