#!/usr/bin/env python3
"""Draws the pictures that generated pages use: the arrows of charts and of the
record table, the tagged-record mark, the camera of multimedia footnote marks,
the grey hatch, the tab pictures of the
five colour schemes and a sample picture of a record page in each scheme.

Only the standard library is used, so the pictures can be made again anywhere:

    python3 resources/ged/make-pictures.py

writes them into resources/ged/pictures/ (PNG and GIF, byte for byte the same
on every run with the same zlib) and lists them in resources/ged/pages.qrc under
the resource paths the pages name.
"""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "pictures")

# Scheme: (tab line, tab edge, unselected tab fill) and the eight page colours
# (background, text, border, band, panel, shade, accent, alternate accent).
SCHEMES = {
    "SEPIA": (("#BA7474", "#BA7474", "#4C2626"),
              ("#FFFFFF", "#4C2626", "#BA7474", "#E4C6C6", "#FBF7F7", "#F3E5E5", "#E8CECE", "#DEB8B8")),
    "DESERT": (("#B09E7C", "#B09E7C", "#4A402E"),
               ("#FFFFFF", "#4A402E", "#B09E7C", "#D5CCBB", "#F4F1EC", "#E6DFD2", "#D5CCBB", "#C6BAA2")),
    "SLATE": (("#4F798D", "#4F798D", "#243740"),
              ("#FFFFFF", "#243740", "#4F798D", "#AAC4D0", "#EBF3F5", "#D0E3E8", "#AAC4D0", "#91B3C3")),
    "HIGHCONTRAST": (("#000000", "#777777", "#000000"),
                     ("#FFFFFF", "#000000", "#888888", "#FFFFFF", "#FFFFFF", "#EEEEEE", "#FFFF00", "#FF0000")),
    "GREY": (("#888888", "#888888", "#000000"),
             ("#FFFFFF", "#000000", "#888888", "#DDDDDD", "#F0F0F0", "#E8E8E8", "#DDDDDD", "#D0D0D0")),
}

WHITE = (255, 255, 255)
ARROW_BLUE = (38, 84, 178)
ARROW_EDGE = (20, 46, 110)


def rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


class Picture:
    """RGBA pixels, rows of (r, g, b, a) tuples."""

    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.rows = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        """Fills [x0, x1) x [y0, y1)."""
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.rows[y]
            for x in range(max(0, x0), min(self.width, x1)):
                row[x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        self.rect(x0, y0, x1, y0 + 1, colour)
        self.rect(x0, y1 - 1, x1, y1, colour)
        self.rect(x0, y0, x0 + 1, y1, colour)
        self.rect(x1 - 1, y0, x1, y1, colour)


def coverage_picture(width, height, inside, colour_at, samples=4):
    """Antialiased picture of a shape: inside(x, y) tests a point in pixel
    units, colour_at(x, y) gives the colour of the pixel's covered part."""
    pic = Picture(width, height)
    step = 1.0 / samples
    for y in range(height):
        for x in range(width):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    if inside(x + (sx + 0.5) * step, y + (sy + 0.5) * step):
                        hits += 1
            if hits:
                r, g, b = colour_at(x, y)
                pic.rows[y][x] = (r, g, b, round(255 * hits / (samples * samples)))
    return pic


def write_png(path, pic):
    raw = bytearray()
    for row in pic.rows:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", pic.width, pic.height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def lzw_gif(indices, min_code_size):
    """The LZW code stream of a GIF image, packed into bytes."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bit_buffer = 0
    bit_count = 0

    def emit(code, size):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def reset():
        return {(i,): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, size = reset()
    emit(clear, size)
    prefix = ()
    for index in indices:
        candidate = prefix + (index,)
        if candidate in table:
            prefix = candidate
            continue
        emit(table[prefix], size)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table, next_code, size = reset()
        prefix = (index,)
    if prefix:
        emit(table[prefix], size)
    emit(end, size)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def write_gif(path, pic):
    """Pixels with alpha below 128 become the transparent colour."""
    palette = []
    lookup = {}
    transparent = None
    indices = []
    for row in pic.rows:
        for r, g, b, a in row:
            key = None if a < 128 else (r, g, b)
            if key not in lookup:
                lookup[key] = len(palette)
                palette.append(key)
                if key is None:
                    transparent = lookup[key]
            indices.append(lookup[key])
    if len(palette) > 256:
        raise ValueError("%s: too many colours" % path)
    bits = 1
    while (1 << bits) < max(2, len(palette)):
        bits += 1
    table = bytearray()
    for entry in palette + [None] * ((1 << bits) - len(palette)):
        table += bytes(entry if entry else (0, 0, 0))
    min_code_size = max(2, bits)
    data = lzw_gif(indices, min_code_size)
    with open(path, "wb") as f:
        f.write(b"GIF89a")
        f.write(struct.pack("<HHBBB", pic.width, pic.height, 0x80 | (bits - 1), 0, 0))
        f.write(bytes(table))
        if transparent is not None:
            f.write(struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 1, 0, transparent, 0))
        f.write(struct.pack("<BHHHHB", 0x2C, 0, 0, pic.width, pic.height, 0))
        f.write(bytes((min_code_size,)))
        for i in range(0, len(data), 255):
            block = data[i:i + 255]
            f.write(bytes((len(block),)) + block)
        f.write(b"\x00;")


def arrow(size, direction):
    """A blue arrow pointing right, turned to the direction."""
    s = float(size)

    def inside_right(x, y):
        head = 0.45 * s
        shaft = 0.18 * s
        if x < 0.08 * s or x > 0.94 * s:
            return False
        if x < s - head:
            return abs(y - s / 2) <= shaft
        # the head narrows from half the size to a point
        half = (0.94 * s - x) / (head - 0.06 * s) * (0.44 * s)
        return abs(y - s / 2) <= half

    def turned(x, y):
        if direction == "right":
            return inside_right(x, y)
        if direction == "left":
            return inside_right(s - x, y)
        if direction == "down":
            return inside_right(y, x)
        return inside_right(s - y, x)

    def edge(x, y):
        near = any(not turned(x + dx, y + dy) for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)))
        return ARROW_EDGE if near else ARROW_BLUE

    return coverage_picture(size, size, turned, lambda x, y: edge(x + 0.5, y + 0.5))


def tagged_mark():
    """A small orange tag with a hole, pointing left."""
    s = 14.0

    def inside(x, y):
        if (x - 4.6) ** 2 + (y - 7.0) ** 2 <= 1.4 ** 2:
            return False
        if x < 1.0 or x > 13.0 or y < 2.5 or y > 11.5:
            return False
        if x < 5.0:
            return abs(y - 7.0) <= 4.5 * (x - 1.0) / 4.0
        return True

    def colour(x, y):
        return (196, 92, 0) if y > 10 or x > 12 else (242, 140, 24)

    return coverage_picture(int(s), int(s), inside, colour)


def camera():
    """A small dark camera with a light lens, for marks that lead to pictures."""
    def lens(x, y):
        return (x - 7.0) ** 2 + (y - 6.3) ** 2 <= 2.3 ** 2

    def inside(x, y):
        body = 0.5 <= x <= 13.5 and 2.5 <= y <= 10.5
        finder = 4.5 <= x <= 9.5 and 0.8 <= y <= 2.5
        return body or finder

    def colour(x, y):
        if lens(x + 0.5, y + 0.5):
            return (150, 190, 230)
        return (60, 60, 70)

    return coverage_picture(14, 11, inside, colour)


def grey_hatch():
    pic = Picture(8, 8, (255, 255, 255, 0))
    for i in range(8):
        pic.put(i, 7 - i, (160, 160, 160, 255))
    return pic


def tab_background(line):
    pic = Picture(26, 125)
    pic.rect(0, 124, 26, 125, rgb(line) + (255,))
    return pic


def corner_inside(x, y, radius, width):
    """Inside the rounded top-left corner of a tab whose top is y = 0."""
    if y >= radius or x >= radius:
        return x >= 0 and y >= 0 and x < width
    return (x - radius) ** 2 + (y - radius) ** 2 <= radius ** 2


def tab_side(width, height, edge, fill, outside, mirrored):
    """One side of a tab: a 1-pixel edge over a rounded top corner, the fill
    inside, the outside colour beyond the corner. The left piece is drawn as
    it stands, the right piece mirrored."""
    radius = 6.0
    edge_rgb = rgb(edge)
    fill_rgb = fill

    def local(x):
        return width - x if mirrored else x

    def outer(x, y):
        return corner_inside(local(x), y, radius, width)

    def inner(x, y):
        return corner_inside(local(x) - 1.0, y - 1.0, radius - 1.0, width)

    pic = Picture(width, height)
    samples = 4
    step = 1.0 / samples
    for y in range(height):
        for x in range(width):
            n_out = n_in = 0
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) * step
                    py = y + (sy + 0.5) * step
                    if outer(px, py):
                        n_out += 1
                        if inner(px, py):
                            n_in += 1
            total = samples * samples
            if n_out * 2 < total:
                pic.rows[y][x] = outside
                continue
            # edge and fill mixed by how much of the pixel lies inside the edge
            t = n_in / float(n_out)
            mixed = tuple(round(fill_rgb[i] * t + edge_rgb[i] * (1 - t)) for i in range(3))
            pic.rows[y][x] = mixed + (255,)
    return pic


def tab_pictures(scheme, colours):
    line, edge, fill = colours
    pictures = {
        "tab_bkgd-%s.gif" % scheme: tab_background(line),
        "tab_left-%s.gif" % scheme: tab_side(6, 55, edge, rgb(fill), WHITE + (255,), False),
        "tab_left_current-%s.gif" % scheme: tab_side(6, 55, edge, WHITE, WHITE + (255,), False),
        "tab_right-%s.gif" % scheme: tab_side(400, 55, edge, rgb(fill), (0, 0, 0, 0), True),
        "tab_right_current-%s.gif" % scheme: tab_side(400, 55, edge, WHITE, (0, 0, 0, 0), True),
    }
    return pictures


def text_bar(pic, x, y, width, colour, height=5):
    pic.rect(x, y, x + width, y + height, colour)


def sample_page(tabs, page):
    """A record page as the viewer shows it in the scheme: screen menu,
    heading, tab bar and an overview table with alternating rows."""
    line, edge, tab_fill = (rgb(c) for c in tabs)
    bg, text, border, band, panel, shade = (rgb(c) for c in page[:6])
    o = lambda c: c + (255,)
    pic = Picture(632, 416, o(bg))
    # centred page box
    pic.frame(16, 8, 616, 408, o(band))
    # screen menu
    pic.rect(17, 9, 615, 33, o(band))
    pic.rect(17, 33, 615, 34, o(border))
    x = 28
    for width in (40, 56, 48, 64, 52, 44):
        text_bar(pic, x, 18, width, o(text))
        x += width + 16
    # heading
    text_bar(pic, 32, 52, 220, o(text), 12)
    # tab bar: first tab current (white), the others filled
    x = 48
    for i, width in enumerate((86, 92, 70, 104, 80)):
        fill = WHITE if i == 0 else tab_fill
        tab = Picture(width, 26, o(bg))
        tab.rect(0, 0, width, 26, o(fill))
        tab.frame(0, 0, width, 27, o(edge))
        for y, row in enumerate(tab.rows):
            for dx, value in enumerate(row):
                if y < 3 and (dx < 3 - y or dx >= width - 3 + y):
                    continue
                pic.put(x + dx, 80 + y, value)
        text_bar(pic, x + 14, 91, width - 28, o(text if i == 0 else band))
        x += width + 2
    pic.rect(17, 106, 615, 107, o(line))
    # overview table
    top = 124
    pic.rect(32, top, 600, top + 22, o(shade))
    text_bar(pic, 40, top + 9, 120, o(text))
    for r in range(10):
        y0 = top + 22 + r * 24
        pic.rect(32, y0, 600, y0 + 24, o(shade if r % 2 else panel))
        text_bar(pic, 40, y0 + 10, 90, o(text))
        text_bar(pic, 200, y0 + 10, 140 + (r * 37) % 200, o(text))
        pic.rect(32, y0, 600, y0 + 1, o(border))
    pic.frame(32, top, 600, top + 22 + 10 * 24 + 1, o(border))
    pic.rect(192, top, 193, top + 22 + 10 * 24, o(border))
    return pic


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in (12, 18):
        for direction in ("right", "left", "down", "up"):
            if size == 12 and direction in ("right", "left"):
                continue
            write_png(os.path.join(OUT, "blue-%s-arrow-%dx%d.png" % (direction, size, size)), arrow(size, direction))
    write_png(os.path.join(OUT, "taggedrecord-14x14.png"), tagged_mark())
    write_png(os.path.join(OUT, "camera-14x11.png"), camera())
    write_png(os.path.join(OUT, "greyhatch.png"), grey_hatch())
    for scheme, (tabs, page) in SCHEMES.items():
        for name, pic in tab_pictures(scheme, tabs).items():
            write_gif(os.path.join(OUT, name), pic)
        write_png(os.path.join(OUT, "sample-%s.png" % scheme), sample_page(tabs, page))
    write_qrc()


def write_qrc():
    files = sorted(os.listdir(OUT))
    groups = (
        ("/cmn/pixmaps", [f for f in files if f.startswith(("blue-", "camera", "taggedrecord"))]),
        ("/cmn/colorscheme", [f for f in files if f.startswith("tab_")]),
        ("/ged", ["greyhatch.png"]),
        ("/ged/colorscheme", [f for f in files if f.startswith("sample-")]),
    )
    lines = ["<!DOCTYPE RCC>", "<!-- Pictures of generated pages, drawn by make-pictures.py. -->", '<RCC version="1.0">']
    for prefix, names in groups:
        lines.append('<qresource prefix="%s">' % prefix)
        lines += ['    <file alias="%s">pictures/%s</file>' % (n, n) for n in names]
        lines.append("</qresource>")
    lines.append("</RCC>")
    with open(os.path.join(HERE, "pages.qrc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
