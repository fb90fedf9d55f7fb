#!/usr/bin/env python3
"""Writes the two look-up textures of the anti-aliasing's blending-weights pass in "Data/Texture",
computed here from the method's own definition (morphological anti-aliasing: an edge line between
two rows or columns of pixels, ended at each side by a crossing edge or none, is taken for a
revectorised silhouette, and each pixel along it blends with the pixel across by the area the
silhouette cuts from it). Both are A8R8G8B8 DDS images without mip maps, read by texel, not filtered.

"SMAA_AreaTexture.dds", 64 x 64: the areas. A line runs from its first end to its second along
the edge; side one is the row below a horizontal edge, the column right of a vertical one. The
texel at x = end1 * 16 + d1, y (row from the top) = end2 * 16 + d2 holds, for the pixel d1 pixels
from the first end of a line d1 + d2 + 1 pixels long, in red the share its side-one pixel takes
from across the edge and in green the share the other side's pixel takes. An end is 0 with no
crossing edge, 1 with one on side one, 2 with one on the other side, 3 with both; distances above
15 are read as 15.

"SMAA_SearchTexture.dds", 5 x 1: the end of the search along a line. The search reads the edge
flags of the next two pixels in one linear fetch placed a quarter pixel from the nearer one towards
the farther, so the nearer weighs 0.75 and the farther 0.25. Texel k, for the fetched value k / 4,
holds in red how many of the two pixels, counted from the nearer, still carry the edge, as a
fraction of 2 (0, 0.5 or 1).

Run it from anywhere; the output is the same on every run, and the files are committed."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTURE_FOLDER = os.path.join(HERE, "..", "Data", "Texture")

MAX_DISTANCE = 16
END_KINDS = 4
# Sub-samples per pixel of the area integral (midpoint rule).
SAMPLES = 1024


def load_tool(name):
    loader_source = importlib.util.spec_from_file_location(name.replace("-", "_"), os.path.join(HERE, name + ".py"))
    module = importlib.util.module_from_spec(loader_source)
    loader_source.loader.exec_module(module)
    return module


textures = load_tool("make-textures")


def end_height(kind):
    """Where the silhouette meets the line's end: half a pixel into the side that has the crossing
    edge; at the line itself when there is none or both sides have one."""
    return {0: 0.0, 1: -0.5, 2: 0.5, 3: 0.0}[kind]


def silhouette(end1, end2, length):
    """The silhouette's height above the edge (towards the other side) at x, 0 <= x <= length."""
    h1 = end_height(end1)
    h2 = end_height(end2)
    if h1 != 0.0 and h2 != 0.0 and h1 == -h2:
        # Crossing edges on opposite sides: one slope across the whole line.
        return lambda x: h1 + (h2 - h1) * x / length
    half = length / 2.0

    def height(x):
        # Each end with a crossing edge slopes to the line at the middle; the other half stays on it.
        if x < half:
            return h1 * (1.0 - x / half)
        return h2 * ((x - half) / half)

    return height


def areas(end1, end2, d1, d2):
    """(side-one share, other-side share) of the pixel d1 from the first end."""
    height = silhouette(end1, end2, float(d1 + d2 + 1))
    below = 0.0
    above = 0.0
    for s in range(SAMPLES):
        h = height(d1 + (s + 0.5) / SAMPLES)
        below += max(0.0, -h)
        above += max(0.0, h)
    return below / SAMPLES, above / SAMPLES


def area_pixel(x, y):
    end1, d1 = divmod(x, MAX_DISTANCE)
    end2, d2 = divmod(y, MAX_DISTANCE)
    one, other = areas(end1, end2, d1, d2)
    return (textures.clamp_byte(one * 255.0), textures.clamp_byte(other * 255.0), 0, 255)


def search_pixel(x, y):
    fetched = x / 4.0
    count = 0
    for nearer in (0, 1):
        for farther in (0, 1):
            if abs(0.75 * nearer + 0.25 * farther - fetched) < 1e-6:
                count = 0 if not nearer else (2 if farther else 1)
    return (textures.clamp_byte(count / 2.0 * 255.0), 0, 0, 255)


def main():
    size = MAX_DISTANCE * END_KINDS
    area = textures.make_image(size, size, area_pixel)
    search = textures.make_image(5, 1, search_pixel)
    textures.write(os.path.join(TEXTURE_FOLDER, "SMAA_AreaTexture.dds"), textures.dds_bytes(area, "A8R8G8B8", False))
    textures.write(os.path.join(TEXTURE_FOLDER, "SMAA_SearchTexture.dds"),
                   textures.dds_bytes(search, "A8R8G8B8", False))


if __name__ == "__main__":
    main()
