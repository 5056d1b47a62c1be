#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the application icon and writes every icon file of the program.

One drawing, rendered at 16, 32, 48, 64, 128 and 256 pixels, and at 192 and 512
for the web app: a sheet of squared paper with a right-angled triangle and a
parabola on it. Writes mainicon-N.png for every size and mainicon.ico (the six images, 256 first, the 256 one as PNG,
the others as 32-bit DIBs) into resources/icons/.

    tools/make_icons.py              write the files
    tools/make_icons.py --out DIR    write them into DIR instead
    tools/make_icons.py --check      exit 1 if the committed PNGs differ from the drawing

Only the standard library is used: the drawing is rasterised here with
distance-based antialiasing, and positions of straight edges are snapped to
whole pixels at every size so that the small icons stay crisp. The output is
the same byte for byte on every run.
"""

import argparse
import math
import os
import struct
import sys
import zlib

SIZES = (16, 32, 48, 64, 128, 256)
# The web app's manifest asks for these two.
WEB_SIZES = (192, 512)
ICO_ORDER = (256, 128, 64, 48, 32, 16)

# Colours as (r, g, b), 0..255.
FRAME = (0x2B, 0x45, 0x62)
PAPER = (0xFC, 0xFD, 0xFF)
GRID_MINOR = (0xDD, 0xE8, 0xF3)
GRID_MAJOR = (0xB4, 0xCB, 0xE2)
TRIANGLE = (0xF7, 0xA8, 0x3A)
TRIANGLE_EDGE = (0x7A, 0x3B, 0x05)
CURVE = (0x1D, 0x5F, 0xD0)


class Canvas:
    """A square RGBA image with premultiplied float channels."""

    def __init__(self, size):
        self.size = size
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def blend(self, coverage, colour, clip=None):
        """Paints colour over the image with a per-pixel coverage 0..1 (a list)."""
        r, g, b = (c / 255.0 for c in colour)
        for i, a in enumerate(coverage):
            if clip is not None:
                a *= clip[i]
            if a <= 0.0:
                continue
            p = self.px[i]
            keep = 1.0 - a
            p[0] = r * a + p[0] * keep
            p[1] = g * a + p[1] * keep
            p[2] = b * a + p[2] * keep
            p[3] = a + p[3] * keep

    def rgba(self):
        """Straight-alpha 8-bit RGBA rows, top row first."""
        out = bytearray()
        for p in self.px:
            a = p[3]
            if a <= 0.0:
                out += b"\0\0\0\0"
                continue
            out += bytes(_byte(c / a) for c in p[:3]) + bytes((_byte(a),))
        return bytes(out)


def _byte(v):
    return max(0, min(255, int(v * 255.0 + 0.5)))


def _clamp01(v):
    return 0.0 if v < 0.0 else (1.0 if v > 1.0 else v)


# Coverage masks: one float per pixel, sampled at pixel centres.

def rounded_rect(size, x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - radius, (y1 - y0) / 2.0 - radius
    mask = [0.0] * (size * size)
    for y in range(size):
        qy = abs(y + 0.5 - cy) - hy
        for x in range(size):
            qx = abs(x + 0.5 - cx) - hx
            outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
            d = outside + min(max(qx, qy), 0.0) - radius
            mask[y * size + x] = _clamp01(0.5 - d)
    return mask


def box(size, x0, y0, x1, y1):
    """Exact area coverage of an axis-aligned rectangle."""
    mask = [0.0] * (size * size)
    for y in range(max(0, math.floor(y0)), min(size, math.ceil(y1))):
        cy = min(y + 1.0, y1) - max(float(y), y0)
        for x in range(max(0, math.floor(x0)), min(size, math.ceil(x1))):
            cx = min(x + 1.0, x1) - max(float(x), x0)
            mask[y * size + x] = cx * cy
    return mask


def convex_polygon(size, points):
    """Fill of a convex polygon given clockwise on screen (y pointing down)."""
    edges = []
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        length = math.hypot(bx - ax, by - ay)
        # Outward normal of a clockwise polygon in screen coordinates.
        nx, ny = (by - ay) / length, -(bx - ax) / length
        edges.append((nx, ny, nx * ax + ny * ay))
    mask = [0.0] * (size * size)
    for y in range(size):
        py = y + 0.5
        for x in range(size):
            px = x + 0.5
            d = max(nx * px + ny * py - c for nx, ny, c in edges)
            mask[y * size + x] = _clamp01(0.5 - d)
    return mask


def stroke(size, points, width):
    """A polyline of the given width with round caps and joins."""
    dist = [math.inf] * (size * size)
    reach = width / 2.0 + 1.0
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        len2 = dx * dx + dy * dy or 1e-12
        x_lo = max(0, math.floor(min(ax, bx) - reach))
        x_hi = min(size, math.ceil(max(ax, bx) + reach))
        y_lo = max(0, math.floor(min(ay, by) - reach))
        y_hi = min(size, math.ceil(max(ay, by) + reach))
        for y in range(y_lo, y_hi):
            py = y + 0.5
            for x in range(x_lo, x_hi):
                px = x + 0.5
                t = _clamp01(((px - ax) * dx + (py - ay) * dy) / len2)
                d = math.hypot(px - ax - t * dx, py - ay - t * dy)
                i = y * size + x
                if d < dist[i]:
                    dist[i] = d
    half = width / 2.0
    return [_clamp01(half - d + 0.5) for d in dist]


def snapped(pos, width):
    """Centre of a line of a whole-pixel width so that its edges fall on pixel edges."""
    return math.floor(pos) + 0.5 if width % 2 else float(round(pos))


def draw(size):
    """The icon at one size. The layout is given on a 16 x 16 unit sheet."""
    canvas = Canvas(size)
    margin = round(size / 32)                      # pixels of free border around the sheet
    unit = (size - 2 * margin) / 16.0              # pixels per sheet unit

    def at(u):
        return margin + u * unit

    # The sheet: a dark frame with rounded corners around white squared paper.
    frame_w = max(1, round(unit / 2))
    radius = max(2.0, 2.5 * unit)
    outer = rounded_rect(size, margin, margin, size - margin, size - margin, radius)
    paper = rounded_rect(size, margin + frame_w, margin + frame_w, size - margin - frame_w,
                         size - margin - frame_w, radius - frame_w)
    canvas.blend(outer, FRAME)
    canvas.blend(paper, PAPER)

    # Squares of 2 units, every second line darker; the small icons keep only the darker ones.
    line_w = max(1, round(unit / 8))
    for u in range(2, 16, 2):
        major = u % 4 == 0
        if not major and size < 48:
            continue
        c = snapped(at(u), line_w)
        colour = GRID_MAJOR if major and size >= 32 else GRID_MINOR
        canvas.blend(box(size, c - line_w / 2, 0, c + line_w / 2, size), colour, paper)
        canvas.blend(box(size, 0, c - line_w / 2, size, c + line_w / 2), colour, paper)

    # The right-angled triangle, right angle at the bottom left, legs on whole pixels.
    edge_w = max(1, round(unit / 2))
    left = snapped(at(2.5), edge_w)
    bottom = snapped(at(13.5), edge_w)
    top = snapped(at(5.5), edge_w)
    right = snapped(at(11.5), edge_w)
    corners = [(left, bottom), (left, top), (right, bottom)]
    canvas.blend(convex_polygon(size, corners), TRIANGLE)
    canvas.blend(stroke(size, corners + [corners[0]], edge_w), TRIANGLE_EDGE)

    # Right-angle mark: a small square in the corner, from 48 pixels up.
    if size >= 48:
        mark_w = max(1, round(unit / 4))
        side = 2.0 * unit
        mx = snapped(left + side, mark_w)
        my = snapped(bottom - side, mark_w)
        canvas.blend(stroke(size, [(left, my), (mx, my), (mx, bottom)], mark_w), TRIANGLE_EDGE)

    # The parabola y = 10 - 0.45 (x - 10.5)^2 in sheet units, opening upwards, clear of the
    # triangle's hypotenuse; drawn over the paper only.
    curve_w = max(2.0, 0.9 * unit)
    steps = 64
    points = []
    for k in range(steps + 1):
        x = 5.5 + 10.0 * k / steps
        y = 10.0 - 0.45 * (x - 10.5) ** 2
        points.append((at(x), at(y)))
    canvas.blend(stroke(size, points, curve_w), CURVE, paper)
    return canvas


# File formats.

def png(size, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    stride = size * 4
    raw = b"".join(b"\0" + rgba[y * stride:(y + 1) * stride] for y in range(size))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def png_pixels(data):
    """RGBA bytes of an 8-bit RGBA, non-interlaced PNG (the kind this script writes)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise ValueError("not 8-bit RGBA without interlace")
    raw = zlib.decompress(idat)
    stride = width * 4
    out = bytearray()
    prev = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        out += line
        prev = line
    return width, height, bytes(out)


def dib(size, rgba):
    """A 32-bit icon image: BITMAPINFOHEADER, BGRA rows bottom-up, then the AND mask."""
    stride = size * 4
    colour = bytearray()
    for y in reversed(range(size)):
        row = rgba[y * stride:(y + 1) * stride]
        for x in range(size):
            r, g, b, a = row[x * 4:x * 4 + 4]
            colour += bytes((b, g, r, a))
    mask_stride = (size + 31) // 32 * 4
    mask = bytearray()
    for y in reversed(range(size)):
        row = bytearray(mask_stride)
        for x in range(size):
            if rgba[y * stride + x * 4 + 3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def ico(images):
    """images: (size, data) in the order they go into the file."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        side = 0 if size >= 256 else size
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        body += data
    return directory + body


def render_all():
    """Every file of the icon: {name: bytes}, and the RGBA pixels of each size."""
    pixels = {size: draw(size).rgba() for size in SIZES + WEB_SIZES}
    files = {"mainicon-%d.png" % size: png(size, pixels[size]) for size in SIZES + WEB_SIZES}
    files["mainicon.ico"] = ico([(size, png(size, pixels[size]) if size == 256
                                  else dib(size, pixels[size])) for size in ICO_ORDER])
    return files, pixels


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "resources", "icons"))
    parser.add_argument("--check", action="store_true",
                        help="compare the PNGs in --out with the drawing instead of writing")
    args = parser.parse_args()

    files, pixels = render_all()
    if args.check:
        stale = []
        for size in SIZES + WEB_SIZES:
            name = "mainicon-%d.png" % size
            try:
                with open(os.path.join(args.out, name), "rb") as f:
                    width, height, rgba = png_pixels(f.read())
            except (OSError, ValueError) as error:
                stale.append("%s: %s" % (name, error))
                continue
            if (width, height, rgba) != (size, size, pixels[size]):
                stale.append(name + ": differs from the drawing")
        for line in stale:
            print(line, file=sys.stderr)
        if stale:
            print("Run tools/make_icons.py and commit the icons.", file=sys.stderr)
            return 1
        print("icons match the drawing")
        return 0

    os.makedirs(args.out, exist_ok=True)
    for name, data in sorted(files.items()):
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
