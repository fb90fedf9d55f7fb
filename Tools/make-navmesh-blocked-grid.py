#!/usr/bin/env python3
"""Writes the custom blocked grid of the world package Highmoor
("navMeshCustomBlockedGrid.navMeshCustomBlockedGrid", a text archive): one record per terrain
tile, column by column, each with its two triangle states (0 the lower-left half, 1 the
upper-right half). A few outcrops in each jungle block their tile halves, so the navigation
mesh routes around them. Run it from anywhere; the output is the same on every run, and the
file is committed."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
ITEM_PATH = os.path.join(HERE, "..", "Data", "World", "Highmoor", "navMeshCustomBlockedGrid.navMeshCustomBlockedGrid")

TILES = 128
# (x, y, state) of each blocked tile half: an outcrop of three tiles in each jungle, mirrored
# through the map's centre so that both sides meet the same ground.
OUTCROP = [(40, 86, 0), (40, 86, 1), (41, 86, 0), (40, 87, 0), (44, 90, 1), (45, 90, 0), (45, 90, 1)]


def blocked_halves():
    halves = set(OUTCROP)
    for x, y, state in OUTCROP:
        # The point mirror of a tile half is the other half of the mirrored tile.
        halves.add((TILES - 1 - x, TILES - 1 - y, 1 - state))
    return halves


def main():
    halves = blocked_halves()
    lines = ["TXT", "versionNumber 0", "width %d" % TILES, "height %d" % TILES]
    for x in range(TILES):
        for y in range(TILES):
            lines.append("element")
            lines.append("\ttileTriangleStates 2")
            for state in range(2):
                lines.append("\ttileTriangleState")
                lines.append("\t\tblocked %s" % ("true" if (x, y, state) in halves else "false"))
    with open(ITEM_PATH, "wb") as item:
        item.write(b"\xef\xbb\xbf" + ("\r\n".join(lines) + "\r\n").encode("utf-8"))


if __name__ == "__main__":
    main()
