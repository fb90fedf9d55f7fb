#!/usr/bin/env python3
"""Writes the terrain of the world package Highmoor: its surface properties
("terrainSurface.terrainSurface", a text archive) and its raw height grid
("terrainHeightGrid.terrainHeightGrid": (width + 1) x (height + 1) unsigned
16-bit little-endian heights in steps of 0.01, row z = 0 first). Run it from
anywhere; the output is the same on every run, and the files are committed."""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
PACKAGE_FOLDER = os.path.join(HERE, "..", "Data", "World", "Highmoor")

TILES = 128
MIN_CAMERA_Y = 10
# Heights in world units.
GROUND = 2.0
BASE_HEIGHT = 3.0
# The two bases sit in opposite corners, on flat plateaus.
BASES = [(16.0, 16.0), (112.0, 112.0)]
BASE_RADIUS = 14.0
BASE_SLOPE = 8.0


def smoothstep(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3.0 - 2.0 * t)


def height_at(x, z):
    # Rolling moorland: two crossing swells and a shallow river valley along the other diagonal.
    hills = 0.9 * math.sin(x / 11.0) * math.cos(z / 13.0) + 0.5 * math.sin((x + z) / 23.0)
    valley_distance = abs(x - (TILES - z)) / math.sqrt(2.0)
    valley = -1.2 * (1.0 - smoothstep(valley_distance / 10.0))
    height = GROUND + hills + valley
    # Each base blends into its plateau over its slope.
    for bx, bz in BASES:
        distance = math.hypot(x - bx, z - bz)
        weight = 1.0 - smoothstep((distance - BASE_RADIUS) / BASE_SLOPE)
        height = height * (1.0 - weight) + BASE_HEIGHT * weight
    return max(0.0, height)


def write_properties():
    path = os.path.join(PACKAGE_FOLDER, "terrainSurface.terrainSurface")
    lines = ["TXT", "versionNumber 0", "tileCounts %d, %d" % (TILES, TILES), "minCameraY %d" % MIN_CAMERA_Y]
    with open(path, "wb") as item:
        item.write(b"\xef\xbb\xbf" + "".join(line + "\r\n" for line in lines).encode("ascii"))


def write_height_grid():
    path = os.path.join(PACKAGE_FOLDER, "terrainHeightGrid.terrainHeightGrid")
    values = bytearray()
    for z in range(TILES + 1):
        for x in range(TILES + 1):
            stored = int(round(height_at(float(x), float(z)) * 100.0))
            values += struct.pack("<H", max(0, min(65535, stored)))
    with open(path, "wb") as item:
        item.write(values)


if __name__ == "__main__":
    write_properties()
    write_height_grid()
