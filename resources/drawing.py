"""Small vector drawing for the scripts that make the application's pictures.

A picture is a stack of layers, each a shape (an inside-test with a bounding
box) and a paint (a colour, or a function of the point giving one). Pixels
that one shape edge crosses are sampled 4 x 4 times for smooth edges; the
others once. Only the standard library is used and the output is the same
byte for byte on every run with the same zlib.
"""

import math
import os
import struct
import zlib

SAMPLES = 4


class Shape:
    """An inside-test over picture coordinates with a bounding box (x0, y0, x1, y1)."""

    def __init__(self, inside, bbox):
        self.inside = inside
        self.bbox = bbox

    def __call__(self, x, y):
        x0, y0, x1, y1 = self.bbox
        return x0 <= x <= x1 and y0 <= y <= y1 and self.inside(x, y)

    def __or__(self, other):
        return Shape(lambda x, y: self(x, y) or other(x, y),
                     (min(self.bbox[0], other.bbox[0]), min(self.bbox[1], other.bbox[1]),
                      max(self.bbox[2], other.bbox[2]), max(self.bbox[3], other.bbox[3])))

    def __and__(self, other):
        return Shape(lambda x, y: self(x, y) and other(x, y),
                     (max(self.bbox[0], other.bbox[0]), max(self.bbox[1], other.bbox[1]),
                      min(self.bbox[2], other.bbox[2]), min(self.bbox[3], other.bbox[3])))

    def __sub__(self, other):
        return Shape(lambda x, y: self(x, y) and not other(x, y), self.bbox)

    def moved(self, dx, dy):
        x0, y0, x1, y1 = self.bbox
        return Shape(lambda x, y: self(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def mirrored(self, axis_x):
        """Mirrored about the vertical line x = axis_x."""
        x0, y0, x1, y1 = self.bbox
        return Shape(lambda x, y: self(2 * axis_x - x, y), (2 * axis_x - x1, y0, 2 * axis_x - x0, y1))


def union(*shapes):
    result = shapes[0]
    for s in shapes[1:]:
        result = result | s
    return result


def rect(x0, y0, x1, y1):
    return Shape(lambda x, y: True, (x0, y0, x1, y1))


def ellipse(cx, cy, rx, ry):
    return Shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ring(cx, cy, r_in, r_out):
    return circle(cx, cy, r_out) - circle(cx, cy, r_in)


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return Shape(inside, (x0, y0, x1, y1))


def polygon(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return Shape(inside, (min(xs), min(ys), max(xs), max(ys)))


def line(x0, y0, x1, y1, width):
    """A stroke with round ends."""
    h = width / 2.0
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1e-9

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= h
    return Shape(inside, (min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h))


def polyline(points, width):
    return union(*[line(a[0], a[1], b[0], b[1], width) for a, b in zip(points, points[1:])])


def frame(x0, y0, x1, y1, width):
    """The outline of a rectangle, drawn inside it."""
    return rect(x0, y0, x1, y1) - rect(x0 + width, y0 + width, x1 - width, y1 - width)


def arc(cx, cy, r, width, start, end):
    """A stroke along a circle from angle start to end (radians, y downwards)."""
    h = width / 2.0

    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > h:
            return False
        a = math.atan2(y - cy, x - cx)
        while a < start:
            a += 2 * math.pi
        return a <= end
    return Shape(inside, (cx - r - h, cy - r - h, cx + r + h, cy + r + h))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def vertical_gradient(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, (y - y0) / float(y1 - y0))


def radial_gradient(inner, outer, cx, cy, r):
    return lambda x, y: mix(inner, outer, math.hypot(x - cx, y - cy) / r)


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


class Canvas:
    """Layers painted in order onto a picture of width x height pixels; shapes
    are given in units of 1/scale pixel."""

    def __init__(self, width, height, scale=1.0):
        self.width, self.height, self.scale = width, height, scale
        self.layers = []

    def add(self, paint, shape):
        self.layers.append((paint, shape))

    def fill(self, paint):
        self.add(paint, rect(-1e9, -1e9, 1e9, 1e9))

    def _layers_at(self, x, y, candidates):
        return tuple(i for i in candidates if self.layers[i][1](x, y))

    def _colour(self, x, y, covering):
        r = g = b = a = 0.0
        for i in covering:
            paint = self.layers[i][0]
            c = paint(x, y) if callable(paint) else paint
            ca = (c[3] / 255.0) if len(c) > 3 else 1.0
            out_a = ca + a * (1 - ca)
            if out_a > 0:
                r = (c[0] * ca + r * a * (1 - ca)) / out_a
                g = (c[1] * ca + g * a * (1 - ca)) / out_a
                b = (c[2] * ca + b * a * (1 - ca)) / out_a
            a = out_a
        return r, g, b, a

    def pixels(self):
        s = self.scale
        # Which layers may touch each row of pixels.
        rows = []
        for py in range(self.height):
            rows.append([i for i, (_, shape) in enumerate(self.layers)
                         if shape.bbox[1] * s <= py + 1 and shape.bbox[3] * s >= py])
        corners = {}

        def corner(cx, cy, candidates):
            key = (cx, cy)
            if key not in corners:
                corners[key] = self._layers_at(cx / s, cy / s, candidates)
            return corners[key]

        out = []
        for py in range(self.height):
            candidates = rows[py]
            for px in range(self.width):
                local = [i for i in candidates
                         if self.layers[i][1].bbox[0] * s <= px + 1 and self.layers[i][1].bbox[2] * s >= px]
                c = self._layers_at((px + 0.5) / s, (py + 0.5) / s, local)
                up = corner(px, py, candidates)
                if (up == c and corner(px + 1, py, candidates) == c and corner(px, py + 1, candidates) == c
                        and corner(px + 1, py + 1, candidates) == c):
                    r, g, b, a = self._colour((px + 0.5) / s, (py + 0.5) / s, c)
                else:
                    r = g = b = a = 0.0
                    step = 1.0 / SAMPLES
                    for sy in range(SAMPLES):
                        for sx in range(SAMPLES):
                            x = (px + (sx + 0.5) * step) / s
                            y = (py + (sy + 0.5) * step) / s
                            cr, cg, cb, ca = self._colour(x, y, self._layers_at(x, y, local))
                            r += cr * ca
                            g += cg * ca
                            b += cb * ca
                            a += ca
                    n = SAMPLES * SAMPLES
                    if a > 0:
                        r, g, b = r / a, g / a, b / a
                    a /= n
                out.append((int(r + 0.5), int(g + 0.5), int(b + 0.5), int(a * 255 + 0.5)))
        return out


def write_png(path, width, height, pixels):
    """RGBA, or RGB when every pixel is opaque."""
    opaque = all(p[3] == 255 for p in pixels)
    channels = 3 if opaque else 4
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for p in pixels[y * width:(y + 1) * width]:
            raw.extend(p[:channels])

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2 if opaque else 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def save(canvas, path):
    write_png(path, canvas.width, canvas.height, canvas.pixels())


def save_listed(folder, pictures, qrc_path, prefix, comment, first=()):
    """Writes the pictures (file name: canvas) into the folder and lists the
    files given first and then the pictures in a qrc file beside it."""
    os.makedirs(folder, exist_ok=True)
    for name in sorted(pictures):
        save(pictures[name], os.path.join(folder, name))
    rel = os.path.relpath(folder, os.path.dirname(qrc_path))
    files = list(first) + sorted(pictures)
    write_qrc(qrc_path, [(prefix, [(f, rel + "/" + f) for f in files])], comment)
    print("wrote %d pictures" % len(pictures))


def write_qrc(path, groups, comment):
    """groups: (prefix, [(alias, file relative to the qrc)])."""
    lines = ["<!DOCTYPE RCC>", "<!-- %s -->" % comment, '<RCC version="1.0">']
    for prefix, files in groups:
        lines.append('<qresource prefix="%s">' % prefix)
        lines += ['    <file alias="%s">%s</file>' % (alias, f) for alias, f in files]
        lines.append("</qresource>")
    lines.append("</RCC>")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
