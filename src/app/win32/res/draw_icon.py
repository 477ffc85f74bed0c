#!/usr/bin/env python3
"""Draws Ostrel's icon into ostrel.ico: a gesture stroke with its start marker and arrowhead, as
the preview draws them, on a rounded blue tile, at the sizes Windows asks for at 96 to 192 DPI
(16 to 64 pixels) and at 256 pixels for Explorer's large views, that one as PNG as Windows keeps
it. Standard library only.

    python3 draw_icon.py [output.ico]     (default: ostrel.ico beside this script)
"""
import math
import os
import struct
import sys
import zlib

SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
SUPERSAMPLE = 4
PNG_FROM = 256  # sizes from here on are stored as PNG

# The stroke in a 48-unit square: up-right, down-right, up-right, as a drawn gesture goes.
STROKE = [(9.0, 34.0), (19.0, 18.0), (28.0, 30.0), (38.0, 13.0)]
TILE = (36, 96, 178)        # the tile's blue
TILE_EDGE = (18, 56, 120)   # its border
STROKE_COLOUR = (255, 255, 255)
HEAD_COLOUR = (230, 40, 40)  # the arrowhead's red
MARKER_COLOUR = (40, 140, 255)


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    cx, cy = ax + t * dx, ay + t * dy
    return math.hypot(px - cx, py - cy)


def inside_triangle(px, py, a, b, c):
    def side(p, q, r):
        return (p[0] - r[0]) * (q[1] - r[1]) - (q[0] - r[0]) * (p[1] - r[1])
    d1, d2, d3 = side((px, py), a, b), side((px, py), b, c), side((px, py), c, a)
    negative = d1 < 0 or d2 < 0 or d3 < 0
    positive = d1 > 0 or d2 > 0 or d3 > 0
    return not (negative and positive)


def arrowhead():
    (ax, ay), (bx, by) = STROKE[-2], STROKE[-1]
    angle = math.atan2(by - ay, bx - ax)
    tip = (bx + 4.0 * math.cos(angle), by + 4.0 * math.sin(angle))
    back = 9.0
    left = (tip[0] - back * math.cos(angle - 0.55), tip[1] - back * math.sin(angle - 0.55))
    right = (tip[0] - back * math.cos(angle + 0.55), tip[1] - back * math.sin(angle + 0.55))
    return tip, left, right


def sample(x, y):
    """The colour (r, g, b, a) at a point of the 48-unit square."""
    margin, radius = 2.0, 9.0
    # Rounded tile: distance outside the inner rectangle.
    qx = max(abs(x - 24.0) - (24.0 - margin - radius), 0.0)
    qy = max(abs(y - 24.0) - (24.0 - margin - radius), 0.0)
    outside = math.hypot(qx, qy) - radius
    if outside > 0:
        return (0, 0, 0, 0)
    colour = TILE_EDGE if outside > -2.0 else TILE
    # A light from the top: the tile is a little brighter above.
    shade = 1.0 + 0.18 * (24.0 - y) / 24.0
    colour = tuple(min(255, int(c * shade)) for c in colour)
    tip, left, right = arrowhead()
    if inside_triangle(x, y, tip, left, right):
        return HEAD_COLOUR + (255,)
    for a, b in zip(STROKE, STROKE[1:]):
        if distance_to_segment(x, y, a[0], a[1], b[0], b[1]) <= 2.6:
            return STROKE_COLOUR + (255,)
    sx, sy = STROKE[0]
    if math.hypot(x - sx, y - sy) <= 5.0:
        return (255, 255, 255, 255) if math.hypot(x - sx, y - sy) > 3.4 else MARKER_COLOUR + (255,)
    return colour + (255,)


def render(size):
    """Rows of (r, g, b, a), top row first, averaged over SUPERSAMPLE x SUPERSAMPLE samples."""
    rows = []
    scale = 48.0 / size
    n = SUPERSAMPLE if size <= 64 else 2  # the large sizes have pixels enough of their own
    for row in range(size):
        pixels = []
        for column in range(size):
            total = [0, 0, 0, 0]
            for i in range(n):
                for j in range(n):
                    r, g, b, a = sample((column + (j + 0.5) / n) * scale, (row + (i + 0.5) / n) * scale)
                    total[0] += r * a
                    total[1] += g * a
                    total[2] += b * a
                    total[3] += a
            alpha = total[3] / (n * n)
            if total[3] == 0:
                pixels.append((0, 0, 0, 0))
            else:
                pixels.append(tuple(int(round(total[k] / total[3])) for k in range(3)) + (int(round(alpha)),))
        rows.append(pixels)
    return rows


def dib(size, rows):
    """A 32-bit BITMAPINFOHEADER image as an icon holds it: bottom-up colour, then the AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for pixels in reversed(rows) for (r, g, b, a) in pixels)
    mask_row_bytes = ((size + 31) // 32) * 4
    mask = bytearray()
    for pixels in reversed(rows):
        bits = bytearray(mask_row_bytes)
        for column, (_, _, _, a) in enumerate(pixels):
            if a == 0:
                bits[column // 8] |= 0x80 >> (column % 8)
        mask += bits
    return header + colour + bytes(mask)


def png(size, rows):
    """An RGBA PNG, as an icon's large image is kept."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\x00" + b"".join(bytes(pixel) for pixel in pixels) for pixels in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def icon_file(sizes=SIZES):
    images = [(png if size >= PNG_FROM else dib)(size, render(size)) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, image in zip(sizes, images):
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "ostrel.ico")
    with open(output, "wb") as out:
        out.write(icon_file())


if __name__ == "__main__":
    main()
