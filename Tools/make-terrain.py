#!/usr/bin/env python3
"""Writes the terrain of the world package Highmoor: its surface properties
("terrainSurface.terrainSurface", a text archive), its raw height grid
("terrainHeightGrid.terrainHeightGrid": (width + 1) x (height + 1) unsigned
16-bit little-endian heights in steps of 0.01, row z = 0 first), the five
ground materials it is painted with ("terrainMaterials.terrainMaterials", names
of the material library "Data/Terrain/Material.terrainLibrary") and the splat
that weighs them ("terrainSplat.terrainSplat", a 256 x 256 A8R8G8B8 DDS image
whose first row lies along the far edge, z = 128): path on the lanes, stone in
the bases, dirt at the pond, moss in the jungle, grass elsewhere, all from the
places of make-world-places.py. Run it from
anywhere; the output is the same on every run, and the files are committed."""

import importlib.util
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


# The ground materials in slot order; slot 0 takes what the splat's four weights leave, slots 1 to 4
# its red, green, blue and alpha.
GROUND_MATERIALS = ("grass", "moss", "dirt", "path", "stone")
COLOR_TEXTURE_SCALE = 0.25
SPLAT_SIZE = 256
LANE_HALF_WIDTH = 3.0
POND_RADIUS = 6.0
# The jungle lies between the lanes, this far from any of them.
JUNGLE_LANE_DISTANCE = 7.0
# Weights change over this many tiles at the edge of a place.
EDGE_BLEND = 1.5


def world_places():
    spec = importlib.util.spec_from_file_location("world_places", os.path.join(HERE, "make-world-places.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def segment_distance(px, pz, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    length2 = dx * dx + dz * dz
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / length2))
    return math.hypot(px - (ax + t * dx), pz - (az + t * dz))


def write_materials():
    lines = ["TXT", "versionNumber 0", "colorTextureScale %r" % COLOR_TEXTURE_SCALE,
             "materialCount %d" % len(GROUND_MATERIALS)]
    for name in GROUND_MATERIALS:
        lines += ["material", '\tmaterialName "%s"' % name]
    path = os.path.join(PACKAGE_FOLDER, "terrainMaterials.terrainMaterials")
    with open(path, "wb") as item:
        item.write(b"\xef\xbb\xbf" + "".join(line + "\r\n" for line in lines).encode("ascii"))


def splat_weights(places, x, z):
    """The weights of moss, dirt, path and stone at a ground position; grass takes the rest."""
    lanes = [[places.BASE] + list(lane.marks) + [places.mirrored(*places.BASE)] for lane in places.LANES]
    lane_distance = min(segment_distance(x, z, a, b) for marks in lanes for a, b in zip(marks, marks[1:]))
    base_distance = min(math.hypot(x - bx, z - bz) for bx, bz in (places.BASE, places.mirrored(*places.BASE)))
    pond_distance = min(math.hypot(x - px, z - pz) for px, pz in (places.POND, places.mirrored(*places.POND)))
    inset = places.SIDE_LANE_INSET

    def inside(distance, radius):
        return 1.0 - smoothstep((distance - radius) / EDGE_BLEND + 0.5)

    stone = inside(base_distance, BASE_RADIUS)
    path = inside(lane_distance, LANE_HALF_WIDTH) * (1.0 - stone)
    dirt = inside(pond_distance, POND_RADIUS) * (1.0 - stone - path)
    in_jungle = inset < x < TILES - inset and inset < z < TILES - inset
    moss = (1.0 - smoothstep((JUNGLE_LANE_DISTANCE - lane_distance) / EDGE_BLEND + 0.5)) if in_jungle else 0.0
    moss *= max(0.0, 1.0 - stone - path - dirt)
    return moss, dirt, path, stone


def splat_dds(pixels):
    """A DDS file of one A8R8G8B8 level, pixels (a, r, g, b) row by row from the top."""
    header = struct.pack("<4sIIIIIII", b"DDS ", 124, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000, SPLAT_SIZE, SPLAT_SIZE,
                         SPLAT_SIZE * 4, 0, 0)
    header += bytes(44) + struct.pack("<IIIIIIII", 32, 0x40 | 0x1, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF,
                                      0xFF000000)
    header += struct.pack("<IIIII", 0x1000, 0, 0, 0, 0)
    return header + b"".join(struct.pack("<BBBB", b, g, r, a) for a, r, g, b in pixels)


def write_splat():
    places = world_places()
    pixels = []
    for row in range(SPLAT_SIZE):
        # Texel rows run against z: the first lies along the far edge.
        z = (1.0 - (row + 0.5) / SPLAT_SIZE) * TILES
        for column in range(SPLAT_SIZE):
            x = (column + 0.5) / SPLAT_SIZE * TILES
            moss, dirt, path, stone = splat_weights(places, x, z)
            pixels.append(tuple(int(round(max(0.0, min(1.0, w)) * 255)) for w in (stone, moss, dirt, path)))
    with open(os.path.join(PACKAGE_FOLDER, "terrainSplat.terrainSplat"), "wb") as item:
        item.write(splat_dds(pixels))


if __name__ == "__main__":
    write_properties()
    write_height_grid()
    write_materials()
    write_splat()
