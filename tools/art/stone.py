#!/usr/bin/env python3
"""Draws the main window's background: a pale dressed-stone wall, 610 x 520, 24-bit RGB.

Black 12 pt text is printed straight onto it, so every tone stays in a narrow, light
band: the blocks and mortar joints read as stone at a glance but never compete with
the letters. Standard library only, fixed seed: the same PNG bytes on every run.

Usage: stone.py OUTPUT.png
"""

import math
import random
import struct
import sys
import zlib

WIDTH, HEIGHT = 610, 520
SEED = 1911

# Tones (0..255 grey) chosen for legibility: nothing darker than ~178 (the joints),
# the body of each block around 205..215.
BASE = 210.0
BLOCK_SPREAD = 5.0
GRAIN = 8.5
JOINT_DEPTH = 26.0
JOINT_HALF_WIDTH = 1.3
BEVEL = 5.0


class ValueNoise:
    """Smoothly interpolated lattice noise in -1..1, wrapped so it never runs out."""

    def __init__(self, rng, cell, size=64):
        self.cell = float(cell)
        self.size = size
        self.values = [rng.uniform(-1.0, 1.0) for _ in range(size * size)]

    def at(self, x, y):
        fx, fy = x / self.cell, y / self.cell
        ix, iy = math.floor(fx), math.floor(fy)
        tx, ty = fx - ix, fy - iy
        tx = tx * tx * (3 - 2 * tx)
        ty = ty * ty * (3 - 2 * ty)
        n, v = self.size, self.values
        x0, x1 = ix % n, (ix + 1) % n
        y0, y1 = (iy % n) * n, ((iy + 1) % n) * n
        top = v[y0 + x0] + (v[y0 + x1] - v[y0 + x0]) * tx
        bottom = v[y1 + x0] + (v[y1 + x1] - v[y1 + x0]) * tx
        return top + (bottom - top) * ty


class Fbm:
    """A few octaves of value noise, normalised to roughly -1..1."""

    def __init__(self, rng, cells):
        self.octaves = [ValueNoise(rng, c) for c in cells]
        self.weights = [0.5**i for i in range(len(cells))]
        self.norm = sum(self.weights)

    def at(self, x, y):
        return sum(w * o.at(x, y) for w, o in zip(self.weights, self.octaves)) / self.norm


def lay_courses(rng):
    """Rows of blocks, each row a list of (x_start, x_end, tone offset)."""
    courses = []
    y = -rng.randint(6, 20)
    while y < HEIGHT + 10:
        height = rng.randint(46, 66)
        blocks = []
        x = -rng.randint(10, 90)
        while x < WIDTH + 10:
            width = rng.randint(70, 150)
            blocks.append((x, x + width, rng.uniform(-1.0, 1.0)))
            x += width
        courses.append((y, y + height, blocks))
        y += height
    return courses


def find_block(courses, x, y):
    for top, bottom, blocks in courses:
        if top <= y < bottom:
            for left, right, tone in blocks:
                if left <= x < right:
                    return top, bottom, left, right, tone
    return None


def render():
    rng = random.Random(SEED)
    courses = lay_courses(rng)
    warp_x = Fbm(rng, [37, 15])
    warp_y = Fbm(rng, [41, 17])
    cloud = Fbm(rng, [97, 41, 17])
    grain = Fbm(rng, [5, 2.5, 1.3])
    speckles = {}
    for _ in range(WIDTH * HEIGHT // 60):
        px, py = rng.randrange(WIDTH), rng.randrange(HEIGHT)
        speckles[(px, py)] = rng.choice((-9.0, -6.0, 5.0))

    rows = []
    for y in range(HEIGHT):
        row = bytearray()
        for x in range(WIDTH):
            # Hand-dressed stones are not ruled: wobble the joints by a few pixels.
            wx = x + 2.6 * warp_x.at(x, y)
            wy = y + 2.2 * warp_y.at(x, y)
            top, bottom, left, right, tone = find_block(courses, wx, wy)
            distances = (wy - top, wx - left, bottom - wy, right - wx)
            edge = min(distances)
            lit = distances.index(edge) < 2

            value = BASE + BLOCK_SPREAD * tone
            value += 6.0 * cloud.at(x + 1000 * tone, y)
            value += GRAIN * grain.at(x, y)
            value += speckles.get((x, y), 0.0)
            if edge < JOINT_HALF_WIDTH:
                value -= JOINT_DEPTH * (1.0 - 0.35 * edge / JOINT_HALF_WIDTH)
            elif edge < JOINT_HALF_WIDTH + 4.0:
                # A soft rounding of each block's arris; lit from the top left.
                fade = 1.0 - (edge - JOINT_HALF_WIDTH) / 4.0
                value += (BEVEL * 0.6 if lit else -BEVEL) * fade

            v = max(0.0, min(255.0, value))
            # A faintly warm grey, like limestone rather than concrete.
            row += bytes((round(min(255.0, v + 2.0)), round(v), round(max(0.0, v - 4.0))))
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + r for r in rows)
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write_png(sys.argv[1], render())
