#!/usr/bin/env python3
"""Writes the small textures the program ships in "Data/Texture" (TGA images of 24 and 32 bits,
plain and run-length; DDS images in A8R8G8B8, X8R8G8B8, DXT1 and DXT5, with and without their
mip chains), the texture registry beside them, the mouse cursors ("Data/Cursor": one 32 x 32 TGA
image for each of the 18 cursor icon types and the archive "cursorIcons.cursorIcons" that names
each image and its hot spot under the type's name), the mini
map of the world package Highmoor ("worldMiniMap.worldMiniMap", a 24-bit TGA shaded from the
package's height grid), the images of the brushes (front-end buttons in five states, a HUD frame),
the reference picture of the stretched button that the brush drawing test compares with, the colour
and normal maps of the terrain's five ground materials ("Terrain<Name>-c.dds" and "-n.dds", tileable
A8R8G8B8 images of 32 x 32 with their mip chains), the water's height and normal maps ("Water-h.dds", "Water-n.dds", tileable A8R8G8B8 images of
64 x 64), the diffuse maps of the map's decals ("DecalLaneMarking-c.dds", "DecalScorch-c.dds",
A8R8G8B8 with alpha), the flip-book "ember" ("Data/TextureAnimation/ember.textureAnimation" over the 32-bit TGA "ember.tga":
seven frames of 32 x 32 pixels, four to a row), and the brush animation "LoadingSpinner" (its
manifest in "Data/BrushAnimation", ten 16 x 16 frames at 20 per second walked column first over the
TGA "loading_spinner.tga") with the reference picture of its second frame drawn, and the reference
pictures of the unit status bar test (bars of plain white and grey brushes tinted by their segments'
colours, with their division lines), and the icons of the shipped abilities, items and buffs (the
atlas "entity_icons.tga" and its brush set "Data/Brush/EntityIcons.brush", listed in the brush
manifest; one icon for each entity the entity files name), and the units' minimap portraits (the atlas
"minimap_portraits.tga" and its brush set "Data/Brush/MiniMapPortraits.brush", one brush for each
portrait the unit file names), and the heroes' portraits (the atlas "hero_portraits.tga" and its brush set
"Data/Brush/HeroPortraits.brush": a whole, a wide and a picker brush for each hero and skin group). The block
compression is this script's own. Run it from anywhere; the output is the same on every run, and
the files are committed."""

import colorsys
import math
import os
import re
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "Data")
TEXTURE_FOLDER = os.path.join(DATA, "Texture")
CURSOR_FOLDER = os.path.join(DATA, "Cursor")
PACKAGE_FOLDER = os.path.join(DATA, "World", "Highmoor")
BRUSH_FIXTURES = os.path.join(HERE, "..", "Tests", "Core", "Render", "Brush", "Fixtures")
ANIMATION_FOLDER = os.path.join(DATA, "TextureAnimation")
BRUSH_ANIMATION_FOLDER = os.path.join(DATA, "BrushAnimation")
STATUS_BAR_FIXTURES = os.path.join(HERE, "..", "Tests", "Game", "Entity", "Unit", "Fixtures")

# Pixels are (r, g, b, a) tuples of 0..255, rows top first.


def clamp_byte(value):
    return max(0, min(255, int(round(value))))


def make_image(width, height, pixel):
    return [[pixel(x, y) for x in range(width)] for y in range(height)]


def halve(image):
    """The next mip level: each pixel the mean of the 2 x 2 pixels above it (one row or column
    alone where a side is already 1)."""
    height = len(image)
    width = len(image[0])
    next_width = max(1, width // 2)
    next_height = max(1, height // 2)
    level = []
    for y in range(next_height):
        row = []
        for x in range(next_width):
            xs = sorted({min(2 * x, width - 1), min(2 * x + 1, width - 1)})
            ys = sorted({min(2 * y, height - 1), min(2 * y + 1, height - 1)})
            samples = [image[sy][sx] for sy in ys for sx in xs]
            row.append(tuple((sum(s[c] for s in samples) + len(samples) // 2) // len(samples) for c in range(4)))
        level.append(row)
    return level


def mip_chain(image):
    levels = [image]
    while len(levels[-1]) > 1 or len(levels[-1][0]) > 1:
        levels.append(halve(levels[-1]))
    return levels


# Block compression ---------------------------------------------------------------------------


def to_565(pixel):
    r, g, b = pixel[0], pixel[1], pixel[2]
    return ((r * 31 + 127) // 255) << 11 | ((g * 63 + 127) // 255) << 5 | ((b * 31 + 127) // 255)


def from_565(value):
    r = (value >> 11) & 31
    g = (value >> 5) & 63
    b = value & 31
    return ((r * 255 + 15) // 31, (g * 255 + 31) // 63, (b * 255 + 15) // 31)


def block_pixels(image, bx, by):
    """The 16 pixels of the 4 x 4 block, repeating the last row or column past the image's edge."""
    height = len(image)
    width = len(image[0])
    return [image[min(by * 4 + y, height - 1)][min(bx * 4 + x, width - 1)] for y in range(4) for x in range(4)]


def distance(a, b):
    return sum((a[c] - b[c]) ** 2 for c in range(3))


def encode_color_block(pixels):
    """Eight bytes: two 5:6:5 end colours (the first the larger, so that the block has four
    colours) and 2-bit indices, pixel 0 in the lowest bits."""
    lows = tuple(min(p[c] for p in pixels) for c in range(3))
    highs = tuple(max(p[c] for p in pixels) for c in range(3))
    color0 = to_565(highs)
    color1 = to_565(lows)
    if color0 < color1:
        color0, color1 = color1, color0
    if color0 == color1:
        return struct.pack("<HHI", color0, color1, 0)
    c0 = from_565(color0)
    c1 = from_565(color1)
    palette = [c0, c1,
               tuple((2 * c0[c] + c1[c] + 1) // 3 for c in range(3)),
               tuple((c0[c] + 2 * c1[c] + 1) // 3 for c in range(3))]
    indices = 0
    for i, pixel in enumerate(pixels):
        best = min(range(4), key=lambda k: (distance(pixel, palette[k]), k))
        indices |= best << (2 * i)
    return struct.pack("<HHI", color0, color1, indices)


def encode_explicit_alpha_block(pixels):
    """Eight bytes of 4-bit alphas, pixel 0 in the lowest bits."""
    value = 0
    for i, pixel in enumerate(pixels):
        value |= ((pixel[3] * 15 + 127) // 255) << (4 * i)
    return struct.pack("<Q", value)


def encode_interpolated_alpha_block(pixels):
    """Eight bytes: two end alphas (the first the larger, so eight steps) and 3-bit indices."""
    alpha0 = max(p[3] for p in pixels)
    alpha1 = min(p[3] for p in pixels)
    if alpha0 == alpha1:
        return struct.pack("<BB", alpha0, alpha1) + bytes(6)
    palette = [alpha0, alpha1] + [((7 - k) * alpha0 + k * alpha1 + 3) // 7 for k in range(1, 7)]
    indices = 0
    for i, pixel in enumerate(pixels):
        best = min(range(8), key=lambda k: (abs(pixel[3] - palette[k]), k))
        indices |= best << (3 * i)
    return struct.pack("<BB", alpha0, alpha1) + indices.to_bytes(6, "little")


def compress(image, form):
    height = len(image)
    width = len(image[0])
    out = bytearray()
    for by in range((height + 3) // 4):
        for bx in range((width + 3) // 4):
            pixels = block_pixels(image, bx, by)
            if form == "DXT3":
                out += encode_explicit_alpha_block(pixels)
            elif form == "DXT5":
                out += encode_interpolated_alpha_block(pixels)
            out += encode_color_block(pixels)
    return bytes(out)


# Files ---------------------------------------------------------------------------------------

DDSD_CAPS, DDSD_HEIGHT, DDSD_WIDTH, DDSD_PITCH = 0x1, 0x2, 0x4, 0x8
DDSD_PIXELFORMAT, DDSD_MIPMAPCOUNT, DDSD_LINEARSIZE = 0x1000, 0x20000, 0x80000
DDPF_ALPHAPIXELS, DDPF_FOURCC, DDPF_RGB = 0x1, 0x4, 0x40
DDSCAPS_COMPLEX, DDSCAPS_TEXTURE, DDSCAPS_MIPMAP = 0x8, 0x1000, 0x400000


def dds_bytes(image, form, with_chain):
    levels = mip_chain(image) if with_chain else [image]
    height = len(image)
    width = len(image[0])
    flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT
    caps = DDSCAPS_TEXTURE
    if with_chain:
        flags |= DDSD_MIPMAPCOUNT
        caps |= DDSCAPS_COMPLEX | DDSCAPS_MIPMAP
    if form in ("DXT1", "DXT3", "DXT5"):
        flags |= DDSD_LINEARSIZE
        block_size = 8 if form == "DXT1" else 16
        pitch_or_size = ((width + 3) // 4) * ((height + 3) // 4) * block_size
        pixel_format = struct.pack("<II4sIIIII", 32, DDPF_FOURCC, form.encode(), 0, 0, 0, 0, 0)
        body = b"".join(compress(level, form) for level in levels)
    else:
        flags |= DDSD_PITCH
        pitch_or_size = width * 4
        has_alpha = form == "A8R8G8B8"
        pixel_format = struct.pack("<IIIIIIII", 32, DDPF_RGB | (DDPF_ALPHAPIXELS if has_alpha else 0), 0, 32,
                                   0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000 if has_alpha else 0)
        body = b"".join(bytes(c for p in row for c in (p[2], p[1], p[0], p[3] if has_alpha else 255))
                        for level in levels for row in level)
    header = struct.pack("<4sIIIIIII", b"DDS ", 124, flags, height, width, pitch_or_size, 0,
                         len(levels) if with_chain else 0)
    header += bytes(44) + pixel_format + struct.pack("<IIIII", caps, 0, 0, 0, 0)
    assert len(header) == 128
    return header + body


def tga_pixel_bytes(pixel, bits):
    return bytes((pixel[2], pixel[1], pixel[0]) + ((pixel[3],) if bits == 32 else ()))


def run_length(pixels, bits):
    """Packets of at most 128 pixels: a run of equal pixels as one, others as they stand."""
    out = bytearray()
    i = 0
    while i < len(pixels):
        run = 1
        while i + run < len(pixels) and run < 128 and pixels[i + run] == pixels[i]:
            run += 1
        if run > 1:
            out.append(0x80 | (run - 1))
            out += tga_pixel_bytes(pixels[i], bits)
            i += run
            continue
        start = i
        while i < len(pixels) and i - start < 128 and (i + 1 >= len(pixels) or pixels[i + 1] != pixels[i]):
            i += 1
        out.append(i - start - 1)
        for pixel in pixels[start:i]:
            out += tga_pixel_bytes(pixel, bits)
    return bytes(out)


def tga_bytes(image, bits, compressed, top_left_origin):
    height = len(image)
    width = len(image[0])
    rows = image if top_left_origin else list(reversed(image))
    descriptor = (8 if bits == 32 else 0) | (0x20 if top_left_origin else 0)
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 10 if compressed else 2, 0, 0, 0, 0, 0, width, height, bits,
                         descriptor)
    pixels = [p for row in rows for p in row]
    if compressed:
        return header + run_length(pixels, bits)
    return header + b"".join(tga_pixel_bytes(p, bits) for p in pixels)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# The images ----------------------------------------------------------------------------------


def stone(x, y):
    """Grey cobbles: a cell pattern with darker joints."""
    cell_x, cell_y = x % 8, (y + (4 if (x // 8) % 2 else 0)) % 8
    joint = cell_x == 0 or cell_y == 0
    shade = 96 if joint else 150 + ((x * 7 + y * 13) % 5) * 8
    return (shade, shade - 6, shade - 14, 255)


def stone_normal(x, y):
    """Joints lean away from the cell centres; the alpha keeps the height."""
    cell_x, cell_y = x % 8, (y + (4 if (x // 8) % 2 else 0)) % 8
    nx = 128 + (cell_x - 4) * 12
    ny = 128 + (cell_y - 4) * 12
    height = 255 - 24 * max(abs(cell_x - 4), abs(cell_y - 4))
    return (clamp_byte(nx), clamp_byte(ny), 255, clamp_byte(height))


def stone_data(x, y):
    cell_x, cell_y = x % 8, (y + (4 if (x // 8) % 2 else 0)) % 8
    wet = 200 if cell_x == 0 or cell_y == 0 else 40
    return (wet, 60, 0, 255)


def frost(x, y):
    """The stone's cells under rime: pale blue with white joints, the colour map of the Frost skins."""
    cell_x, cell_y = x % 8, (y + (4 if (x // 8) % 2 else 0)) % 8
    if cell_x == 0 or cell_y == 0:
        return (236, 244, 252, 255)
    shade = 150 + ((x * 7 + y * 13) % 5) * 8
    return (shade - 40, shade, clamp_byte(shade + 50), 255)


def sky_dome(x, y):
    """The sky from the zenith (row 0) down past the horizon: deep blue to a pale haze, then the
    dimmer ground haze below the horizon, the same all the way round."""
    t = y / 63.0
    zenith, horizon, below = (60, 110, 190), (200, 220, 235), (150, 160, 170)
    # The horizon lies at 75 / 105 of the way down (the dome reaches 15 degrees below it).
    split = 75.0 / 105.0
    if t <= split:
        f = t / split
        a, b = zenith, horizon
    else:
        f = (t - split) / (1.0 - split)
        a, b = horizon, below
    return tuple(clamp_byte(round(a[i] + (b[i] - a[i]) * f)) for i in range(3)) + (255,)


def default_diffuse(x, y):
    """What a material without its own diffuse map shows: a plain light grey that takes the light."""
    return (180, 180, 180, 255)


def default_normal(x, y):
    """A flat surface facing out, at full height."""
    return (128, 128, 255, 255)


def default_data(x, y):
    """A plain dry surface, as the stone's cells between their joints."""
    return (40, 60, 0, 255)


# The five ground materials of the terrain: tileable over 32 texels (every pattern repeats with that
# period), each a colour map and a normal map.
TERRAIN_MATERIALS = (
    # name, base colour, variation, bumpiness
    ("Grass", (86, 128, 52), 18, 1.0),
    ("Moss", (58, 92, 60), 14, 1.5),
    ("Dirt", (120, 90, 60), 16, 2.0),
    ("Path", (170, 150, 112), 12, 1.0),
    ("Stone", (132, 130, 124), 20, 3.0),
)
TERRAIN_PERIOD = 32


def terrain_relief(x, y, seed):
    """A height of 0..1 from waves whose periods divide the tile, so the image tiles seamlessly."""
    t = 2.0 * math.pi / TERRAIN_PERIOD
    value = (math.sin(t * (x * (1 + seed % 3)) + seed) * math.cos(t * (y * (2 + seed % 2)) + 2 * seed) +
             0.5 * math.sin(t * (3 * x + 5 * y) + seed * 1.7))
    return 0.5 + value / 3.0


def terrain_color(material):
    name, base, variation, _ = material
    seed = len(name)

    def pixel(x, y):
        shade = (terrain_relief(x, y, seed) - 0.5) * 2.0 * variation
        return (clamp_byte(base[0] + shade), clamp_byte(base[1] + shade), clamp_byte(base[2] + shade * 0.8), 255)
    return pixel


def terrain_normal(material):
    name, _, _, bumpiness = material
    seed = len(name)

    def pixel(x, y):
        dx = terrain_relief(x + 1, y, seed) - terrain_relief(x - 1, y, seed)
        dy = terrain_relief(x, y + 1, seed) - terrain_relief(x, y - 1, seed)
        nx, ny, nz = -dx * bumpiness, -dy * bumpiness, 1.0
        length = math.sqrt(nx * nx + ny * ny + nz * nz)
        return (clamp_byte(128 + 127 * nx / length), clamp_byte(128 + 127 * ny / length),
                clamp_byte(128 + 127 * nz / length), 255)
    return pixel


# The water's waves: a height map of swells whose periods divide the image, so that it tiles, and
# the normal map of the same swells. The water shaders scroll both along the wind.
WATER_PERIOD = 64


def water_wave(x, y):
    t = 2.0 * math.pi / WATER_PERIOD
    return 0.5 + (math.sin(t * 2 * x) * math.cos(t * y) + 0.5 * math.sin(t * (3 * x + 2 * y))) / 3.0


def water_height(x, y):
    level = clamp_byte(255 * water_wave(x, y))
    return (level, level, level, 255)


def water_normal(x, y):
    dx = water_wave(x + 1, y) - water_wave(x - 1, y)
    dy = water_wave(x, y + 1) - water_wave(x, y - 1)
    nx, ny, nz = -dx * 4.0, -dy * 4.0, 1.0
    length = math.sqrt(nx * nx + ny * ny + nz * nz)
    return (clamp_byte(128 + 127 * nx / length), clamp_byte(128 + 127 * ny / length),
            clamp_byte(128 + 127 * nz / length), 255)


# The map's decals: the lane marking, a dashed white stripe along the texture's v axis with soft
# sides, and the scorch mark, a dark blot that fades out towards its rim. Both are seen through
# their alpha.
DECAL_SIZE = 32


def lane_marking(x, y):
    across = abs((x + 0.5) / DECAL_SIZE - 0.5) * 2.0
    side = max(0.0, min(1.0, (0.6 - across) / 0.2))
    dash = 1.0 if (y // 8) % 2 == 0 else 0.35
    return (236, 230, 208, clamp_byte(255 * side * dash))


def scorch_mark(x, y):
    distance = math.hypot((x + 0.5) / DECAL_SIZE - 0.5, (y + 0.5) / DECAL_SIZE - 0.5) * 2.0
    fade = max(0.0, min(1.0, 1.0 - distance))
    grain = 0.85 + 0.15 * math.sin(x * 1.7 + y * 2.3)
    return (clamp_byte(40 * grain), clamp_byte(30 * grain), clamp_byte(24 * grain), clamp_byte(230 * fade * fade))


def spark(x, y):
    """A round glow that fades to clear at its rim."""
    d = math.hypot(x - 7.5, y - 7.5) / 7.5
    a = clamp_byte(255 * max(0.0, 1.0 - d))
    return (255, clamp_byte(200 + 55 * (1 - d)), 120, a)


def banner(x, y):
    """Two coloured halves with a pale border, half see-through at the rim."""
    border = x in (0, 15) or y in (0, 15)
    if border:
        return (240, 232, 200, 128)
    return (200, 60, 40, 255) if x < 8 else (40, 80, 200, 255)


def panel(x, y):
    """A dark panel with a lighter bevel: top and left light, bottom and right dark."""
    if y == 0 or x == 0:
        return (120, 120, 140, 255)
    if y == 15 or x == 15:
        return (20, 20, 30, 255)
    return (50, 52, 64, 255)


def glow(x, y):
    """Rows of equal pixels, so the run-length form has long runs."""
    a = clamp_byte(255 - abs(y - 7.5) * 30)
    return (255, 220, 140, a)


def tile(x, y):
    return (90, 140, 70, 255) if (x // 2 + y // 2) % 2 else (70, 110, 55, 255)


# The mouse cursors: 32 x 32, opaque black wherever the cursor is not (the cursor loader makes
# opaque black transparent), a white body with a dark grey rim that is never pure black.
CURSOR_OUTSIDE = (0, 0, 0, 255)
CURSOR_RIM = (48, 48, 56, 255)
CURSOR_BODY = (250, 250, 240, 255)


SPLASH_SIZE = (128, 72)


def splash_backdrop(x, y):
    """A dusk over rolling hills, 16:9: a sky going from deep blue to amber at the horizon, and
    dark hills whose crest rises and falls across the width."""
    width, height = SPLASH_SIZE
    crest = height * 0.62 + 6.0 * math.sin(x * 2.0 * math.pi / width) + 3.0 * math.sin(x * 6.0 * math.pi / width)
    if y >= crest:
        shade = (y - crest) / max(1.0, height - crest)
        return (clamp_byte(40 - 20 * shade), clamp_byte(52 - 24 * shade), clamp_byte(38 - 18 * shade), 255)
    t = y / crest
    return (clamp_byte(30 + 200 * t), clamp_byte(40 + 110 * t), clamp_byte(110 - 40 * t), 255)


def cursor_shape(inside, body=CURSOR_BODY, badge=None):
    """The pixel of a cursor whose body is where inside(x, y) holds, ringed by a one-pixel rim, with
    a badge (a function giving a pixel or None) drawn over it."""
    def pixel(x, y):
        if badge is not None:
            badge_pixel = badge(x, y)
            if badge_pixel is not None:
                return badge_pixel
        if inside(x, y):
            neighbours = [(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
            if all(0 <= nx < 32 and 0 <= ny < 32 and inside(nx, ny) for nx, ny in neighbours):
                return body
            return CURSOR_RIM
        return CURSOR_OUTSIDE
    return pixel


def arrow_inside(x, y):
    """An arrow pointing up and left, its tip on the hot spot (0, 0)."""
    if y < 18:
        return x <= y * 0.62
    # The tail, leaning down and right.
    return 5 + (y - 18) * 0.45 <= x <= 9 + (y - 18) * 0.45 and y < 27


def hand_inside(x, y):
    """A pointing hand, the fingertip at (9, 1)."""
    if 7 <= x <= 11 and 1 <= y <= 14:
        return True
    palm = 5 <= x <= 22 and 12 <= y <= 27
    knuckles = 12 <= x <= 22 and 9 <= y <= 12 and (x - 12) % 4 != 3
    return palm or knuckles


def target_inside(x, y):
    """A ring with a cross through it, centred on the hot spot (16, 16)."""
    d = math.hypot(x - 16, y - 16)
    ring = 9 <= d <= 12
    cross = (15 <= x <= 17 and (y <= 11 or y >= 21)) or (15 <= y <= 17 and (x <= 11 or x >= 21))
    return ring or (cross and 1 <= x <= 31 and 1 <= y <= 31) or d <= 1.5


def pan_inside(x, y):
    """Four arrows pointing out from the hot spot (16, 16)."""
    bar = (14 <= x <= 18 and 3 <= y <= 29) or (14 <= y <= 18 and 3 <= x <= 29)
    heads = (abs(x - 16) <= 6 - (y - 1) and y >= 1) or (abs(x - 16) <= 6 - (31 - y) and y <= 31) or \
        (abs(y - 16) <= 6 - (x - 1) and x >= 1) or (abs(y - 16) <= 6 - (31 - x) and x <= 31)
    return bar or heads


def ring_inside(x, y):
    """A plain ring round the hot spot (16, 16), with a dot on it."""
    d = math.hypot(x - 16, y - 16)
    return 8 <= d <= 11 or d <= 2


def flag_inside(x, y):
    """A banner on its pole, the pole's foot at the hot spot (4, 29)."""
    pole = 3 <= x <= 5 and 2 <= y <= 29
    cloth = 6 <= x <= 25 and 3 <= y <= 15 and not (x >= 20 and abs(y - 9) < x - 19)
    return pole or cloth


def bag_inside(x, y):
    """A purse of coins, tied at its neck, the hot spot (16, 16) in its middle."""
    return math.hypot(x - 16, y - 20) <= 10 or (12 <= x <= 20 and 4 <= y <= 11)


def disc_badge(colour, mark):
    """A disc of the colour at the lower right, with the mark (x, y relative to its centre) in white."""
    def badge(x, y):
        dx, dy = x - 24, y - 24
        d = math.hypot(dx, dy)
        if d > 7:
            return None
        if d > 6:
            return CURSOR_RIM
        return CURSOR_BODY if mark(dx, dy) else colour
    return badge


def no_mark(dx, dy):
    """The bar of a "not allowed" sign."""
    return abs(dx + dy) <= 1.0


def star_mark(dx, dy):
    return abs(dx) + abs(dy) <= 3


def square_mark(dx, dy):
    return abs(dx) <= 2 and abs(dy) <= 2


def exclamation_mark(dx, dy):
    return abs(dx) <= 0.5 and (-4 <= dy <= 1 or dy >= 3)


def retreat_mark(dx, dy):
    """A chevron pointing down."""
    return -3 <= dx <= 3 and 0 <= dy - abs(dx) + 1 <= 1.5


RED = (220, 50, 40, 255)
GREEN = (70, 200, 80, 255)
GOLD = (235, 190, 60, 255)
BLUE = (70, 130, 230, 255)
GREY = (150, 150, 150, 255)
ORANGE = (240, 140, 40, 255)
PURPLE = (160, 90, 220, 255)

# The cursor icon types in their order, each with its image (the shape, the body colour and the badge
# over it), its hot spot and the form its TGA file is written in (bits, run-length, top row first).
CURSOR_ICONS = [
    ("Default", arrow_inside, CURSOR_BODY, None, (0, 0), (32, False, True)),
    ("DefaultTargetHeroOnly", arrow_inside, CURSOR_BODY, disc_badge(GOLD, star_mark), (0, 0), (32, False, True)),
    ("DefaultTargetNonHeroOnly", arrow_inside, CURSOR_BODY, disc_badge(BLUE, square_mark), (0, 0), (32, True, True)),
    ("OverOwned", arrow_inside, GREEN, None, (0, 0), (32, False, True)),
    ("OverHostile", arrow_inside, RED, None, (0, 0), (32, False, False)),
    ("OverHostileCannotTarget", arrow_inside, RED, disc_badge(GREY, no_mark), (0, 0), (32, False, True)),
    ("OverOther", arrow_inside, GOLD, None, (0, 0), (32, True, False)),
    ("OverOtherCannotTarget", arrow_inside, GOLD, disc_badge(GREY, no_mark), (0, 0), (32, False, True)),
    ("Pan", pan_inside, CURSOR_BODY, None, (16, 16), (32, False, True)),
    ("Attack", target_inside, RED, None, (16, 16), (32, False, True)),
    ("AttackCannotTarget", target_inside, GREY, disc_badge(RED, no_mark), (16, 16), (32, True, True)),
    ("Move", ring_inside, GREEN, None, (16, 16), (32, False, True)),
    ("UseAbility", target_inside, BLUE, None, (16, 16), (32, False, False)),
    ("CaptureTarget", flag_inside, GOLD, None, (4, 29), (32, False, True)),
    ("PickUp", hand_inside, GOLD, None, (9, 1), (32, True, False)),
    ("Shop", bag_inside, GOLD, None, (16, 16), (32, False, True)),
    ("DefaultPing", arrow_inside, CURSOR_BODY, disc_badge(ORANGE, exclamation_mark), (0, 0), (32, False, True)),
    ("RetreatPing", arrow_inside, CURSOR_BODY, disc_badge(PURPLE, retreat_mark), (0, 0), (32, False, True)),
]


def cursor_file_name(type_name):
    return "cursor%s.tga" % type_name


def cursor_icons_archive():
    lines = ["\ufeffTXT", "versionNumber 0"]
    for type_name, _, _, _, (hot_x, hot_y), _ in CURSOR_ICONS:
        lines += [type_name, '\tfileName "%s"' % cursor_file_name(type_name), "\thotSpot %d, %d" % (hot_x, hot_y)]
    return "".join(line + "\r\n" for line in lines)


def mini_map():
    """The map from above, 64 x 64: green lowlands, brown heights; the top row is the far side
    (largest z), as the mini map shows it."""
    path = os.path.join(PACKAGE_FOLDER, "terrainHeightGrid.terrainHeightGrid")
    with open(path, "rb") as f:
        raw = f.read()
    corners = int(math.isqrt(len(raw) // 2))
    heights = struct.unpack("<%dH" % (corners * corners), raw[:corners * corners * 2])
    size = 64
    step = (corners - 1) / size
    highest = max(heights) or 1

    def pixel(x, y):
        gx = min(corners - 1, int((x + 0.5) * step))
        gz = min(corners - 1, int((size - 1 - y + 0.5) * step))
        t = heights[gz * corners + gx] / highest
        return (clamp_byte(60 + 110 * t), clamp_byte(120 - 20 * t), clamp_byte(50 + 20 * t), 255)
    return make_image(size, size, pixel)


# Brush images ---------------------------------------------------------------------------------
# Each image is drawn in rings: a pixel's colour depends only on its distance to the nearest edge,
# and every ring from the margin inwards has the fill colour. Stretching such an image as nine
# slices with that margin keeps every colour exact under linear filtering, so the drawing test can
# compare pixel for pixel with the picture the same rule gives for the target rectangle.

BUTTON_SIZE = (32, 16)
BUTTON_MARGIN = 4
FRAME_SIZE = 32
FRAME_MARGIN = 8

# Outer rim, light bevel, dark bevel, then the fill.
BUTTON_STATES = {
    "disabled": [(30, 30, 34), (90, 90, 96), (60, 60, 66), (72, 72, 78)],
    "normal": [(16, 24, 48), (120, 160, 230), (40, 70, 150), (60, 100, 190)],
    "focused": [(16, 24, 48), (170, 200, 250), (60, 100, 190), (90, 130, 220)],
    "pressed": [(16, 24, 48), (30, 50, 110), (50, 80, 160), (40, 64, 140)],
    "over": [(16, 24, 48), (150, 220, 240), (50, 120, 180), (70, 160, 210)],
}
BUTTON_STATE_ORDER = ["disabled", "normal", "focused", "pressed", "over"]

FRAME_RINGS = [(20, 14, 8), (150, 110, 50), (210, 170, 90), (170, 130, 60), (110, 80, 36), (80, 58, 28),
               (50, 40, 30), (28, 26, 30)]


def ring_colour(rings, x, y, width, height):
    distance = min(x, y, width - 1 - x, height - 1 - y)
    return rings[min(distance, len(rings) - 1)] + (255,)


def ring_image(rings, width, height):
    return make_image(width, height, lambda x, y: ring_colour(rings, x, y, width, height))


def button_strip():
    """The five button states stacked top to bottom, one 32 x 16 cell each."""
    width, height = BUTTON_SIZE
    rows = []
    for state in BUTTON_STATE_ORDER:
        rows += ring_image(BUTTON_STATES[state], width, height)
    return rows


def bmp_bytes(image):
    """A 24-bit BMP, rows bottom first, each padded to four bytes."""
    height = len(image)
    width = len(image[0])
    row_size = (width * 3 + 3) // 4 * 4
    body = bytearray()
    for row in reversed(image):
        line = bytes(c for p in row for c in (p[2], p[1], p[0]))
        body += line + bytes(row_size - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return header + info + bytes(body)


def stretched_button_reference():
    """The Normal button stretched into (4, 8) - (60, 40) of a 64 x 48 black frame."""
    left, top, right, bottom = 4, 8, 60, 40

    def pixel(x, y):
        if left <= x < right and top <= y < bottom:
            return ring_colour(BUTTON_STATES["normal"], x - left, y - top, right - left, bottom - top)
        return (0, 0, 0, 255)
    return make_image(64, 48, pixel)
# The status bar test's bar: (2, 20) - (62, 28) of a 64 x 48 black frame; the lost part's brush is
# grey, the others white, tinted green (health), blue (all-damage shield) and magenta (magic shield).
STATUS_BAR = (2, 20, 62, 28)
STATUS_GREEN = (0, 255, 0, 255)
STATUS_LOST = (128, 128, 128, 255)


def status_bar_reference(spans, lines=()):
    """The bar's spans (left, right, colour) across its height, then the division lines (left, right,
    top, colour) down to its bottom, later ones over earlier ones."""
    _, top, _, bottom = STATUS_BAR
    image = make_image(64, 48, lambda x, y: (0, 0, 0, 255))
    for left, right, colour in spans:
        for y in range(top, bottom):
            for x in range(left, right):
                image[y][x] = colour
    for left, right, line_top, colour in lines:
        for y in range(line_top, bottom):
            for x in range(left, right):
                image[y][x] = colour
    return image


def status_bar_divisions(filled_pixels, spacing, count, major_interval):
    """Two pixels wide about each division i x spacing (i from 1, below count) inside the fill: black
    over the lower half, every major_interval-th red over the whole height."""
    left, top, _, bottom = STATUS_BAR
    lines = []
    i = 1
    while i < count and i * spacing < filled_pixels:
        x = left + i * spacing
        major = i % major_interval == 0
        lines.append((x - 1, x + 1, top if major else bottom - (bottom - top) // 2,
                      (255, 0, 0, 255) if major else (0, 0, 0, 255)))
        i += 1
    return lines


def status_bar_references():
    left, _, right, _ = STATUS_BAR
    return {
        # 60, 30 and 20 points of 110: 32, 16 and 10 pixels, each after a one-pixel gap.
        "ShieldsBeyondMissingHealth.bmp": status_bar_reference(
            [(2, 34, STATUS_GREEN), (35, 51, (0, 0, 255, 255)), (52, 62, (255, 0, 255, 255))]),
        "NoHitPoints.bmp": status_bar_reference([(left, right, STATUS_LOST)]),
        "FullHealth.bmp": status_bar_reference([(left, right, STATUS_GREEN)]),
        # 40 mana points of 100, tinted blue: 24 pixels.
        "ManaBar.bmp": status_bar_reference([(2, 26, (0, 0, 255, 255)), (26, 62, STATUS_LOST)]),
        # 0.55 of 1000 hit points at 100 a division: 33 pixels filled, a division every 6.
        "Divisions.bmp": status_bar_reference([(2, 35, STATUS_GREEN), (35, 62, STATUS_LOST)],
                                              status_bar_divisions(33, 6, 10, 5)),
        # 1000 hit points at a thousandth each: a division every pixel of the full bar.
        "TinyStride.bmp": status_bar_reference([(left, right, STATUS_GREEN)],
                                               status_bar_divisions(60, 1, 1000000, 5)),
    }


EMBER_FRAME = 32
EMBER_COLUMNS = 4
EMBER_FRAMES = 7


def ember(x, y):
    """A glowing ember that flares up and dies down over the seven frames, one frame to each
    32 x 32 cell of a 128 x 64 sheet (the last cell of the second row stays empty). Each frame's
    core colour differs, so a wrong cell shows."""
    column, row = x // EMBER_FRAME, y // EMBER_FRAME
    frame = row * EMBER_COLUMNS + column
    if frame >= EMBER_FRAMES:
        return (0, 0, 0, 0)
    dx = x % EMBER_FRAME - (EMBER_FRAME - 1) / 2
    dy = y % EMBER_FRAME - (EMBER_FRAME - 1) / 2
    radius = 4 + 10 * math.sin(math.pi * (frame + 1) / (EMBER_FRAMES + 1))
    t = max(0.0, 1.0 - math.hypot(dx, dy) / radius)
    core = [(255, 90, 20), (255, 140, 30), (255, 200, 60), (255, 240, 150), (255, 180, 40), (230, 110, 20),
            (180, 60, 10)][frame]
    return tuple(clamp_byte(c * (0.4 + 0.6 * t)) for c in core) + (clamp_byte(255 * t),)


EMBER_ANIMATION = """\ufeffTXT\r
versionNumber 0\r
frameCount 7\r
textureName "ember"\r
columnCount 4\r
startTopLeft 0, 0\r
size 32, 32\r
stride 32, 32\r
"""


SPINNER_CELL = 16
SPINNER_LINES = 4
SPINNER_FRAMES = 10
SPINNER_BACKGROUND = (20, 24, 40, 255)
# Cells the ten frames leave unused: a walk that lands on one shows it.
SPINNER_UNUSED = (255, 0, 255, 255)


def spinner_frame_pixel(frame, x, y):
    """A dim ring with a bright arc that turns a tenth of a circle each frame; opaque, so that a
    frame drawn over anything shows exactly these colours."""
    dx = x - (SPINNER_CELL - 1) / 2
    dy = y - (SPINNER_CELL - 1) / 2
    radius = math.hypot(dx, dy)
    if radius < 3.5 or radius > 7.0:
        return SPINNER_BACKGROUND
    angle = math.degrees(math.atan2(dy, dx)) % 360.0
    arc_start = frame * 36.0
    if (angle - arc_start) % 360.0 < 90.0:
        return (250, 230, 120, 255)
    return (70, 80, 110, 255)


def spinner_sheet():
    """The ten frames down the columns of a 4 x 4 grid of cells: frame f in column f // 4, row f % 4."""
    def pixel(x, y):
        column, row = x // SPINNER_CELL, y // SPINNER_CELL
        frame = column * SPINNER_LINES + row
        if frame >= SPINNER_FRAMES:
            return SPINNER_UNUSED
        return spinner_frame_pixel(frame, x % SPINNER_CELL, y % SPINNER_CELL)
    size = SPINNER_CELL * SPINNER_LINES
    return make_image(size, size, pixel)


def spinner_reference():
    """The spinner's second frame centred at its own size in (24, 16) - (40, 32) of a 64 x 48 black frame."""
    left, top = 24, 16

    def pixel(x, y):
        if left <= x < left + SPINNER_CELL and top <= y < top + SPINNER_CELL:
            return spinner_frame_pixel(1, x - left, y - top)
        return (0, 0, 0, 255)
    return make_image(64, 48, pixel)


# The minimap's alert markers: a ring that pulses (grows and fades) over eight frames, one colour
# per kind, and for quest objectives a ring that shrinks onto its place first, to catch the eye.
ALERT_CELL = 16
ALERT_COLUMNS = 4
ALERT_ROWS = 2
ALERT_FRAMES = ALERT_COLUMNS * ALERT_ROWS
ALERT_KINDS = {
    "alert_structure": (255, 70, 50),
    "alert_capture": (255, 160, 40),
    "alert_quest": (250, 220, 90),
    # The flash over a HUD button whose cooldown just ended.
    "hud_cooldown_flash": (235, 240, 255),
}


def alert_ring_pixel(colour, radius_of_frame, fade, x, y):
    """A ring two pixels wide at the frame's radius over transparency, fading with the frame."""
    dx = x - (ALERT_CELL - 1) / 2
    dy = y - (ALERT_CELL - 1) / 2
    distance = math.hypot(dx, dy)
    if abs(distance - radius_of_frame) > 1.0:
        return (0, 0, 0, 0)
    return (colour[0], colour[1], colour[2], clamp_byte(255 * fade))


def alert_sheet(colour, growing):
    """The eight frames along the rows of a 4 x 2 grid: frame f in row f // 4, column f % 4."""
    def pixel(x, y):
        frame = (y // ALERT_CELL) * ALERT_COLUMNS + x // ALERT_CELL
        step = frame / (ALERT_FRAMES - 1)
        radius = 2.0 + 5.0 * step if growing else 7.0 - 5.0 * step
        fade = 1.0 - 0.7 * step if growing else 0.4 + 0.6 * step
        return alert_ring_pixel(colour, radius, fade, x % ALERT_CELL, y % ALERT_CELL)
    return make_image(ALERT_CELL * ALERT_COLUMNS, ALERT_CELL * ALERT_ROWS, pixel)


# The level-up row's and the glyph slots' images, 32 pixels square and stretched whole over their
# buttons: an upward arrow with a dark outline (grey while nothing can be learned; gold as it
# arrives, rising into place and brightening over eight frames in half a second, then pulsing
# between gold and a pale glow once a second), a rune diamond over an empty glyph slot, and the
# same diamond struck through while the mode has no glyphs. The animations' frames lie in a 4 x 2
# grid of cells, as the alert sheets' do.
HUD_ICON_SIZE = 32
HUD_LEVEL_UP_FRAMES = 8
HUD_LEVEL_UP_DIM = (120, 116, 108)
HUD_LEVEL_UP_GOLD = (236, 190, 70)
HUD_LEVEL_UP_GLOW = (255, 244, 196)
HUD_GLYPH_RUNE = (150, 170, 220)
HUD_GLYPH_STRIKE = (200, 70, 60)


def inside_level_up_arrow(x, y, rise):
    """The arrow's head from row 4 to 15 and its shaft to row 26, rise pixels lower."""
    yy = y - rise
    dx = abs(x - (HUD_ICON_SIZE - 1) / 2)
    if 4 <= yy < 16:
        return dx <= (yy - 4) * 0.9 + 0.5
    return 16 <= yy < 27 and dx <= 3.5


def level_up_arrow_pixel(colour, alpha, rise, x, y):
    if inside_level_up_arrow(x, y, rise):
        return colour + (clamp_byte(255 * alpha),)
    if any(inside_level_up_arrow(x + dx, y + dy, rise) for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1))):
        return (0, 0, 0, clamp_byte(200 * alpha))
    return (0, 0, 0, 0)


def level_up_sheet(arriving):
    """The eight frames of the arrival (rising 8 pixels into place from a fifth of its strength) or
    of the loop (gold to the glow and back, lifted by up to two pixels at the glow)."""
    def pixel(x, y):
        frame = (y // HUD_ICON_SIZE) * ALERT_COLUMNS + x // HUD_ICON_SIZE
        step = frame / (HUD_LEVEL_UP_FRAMES - 1)
        if arriving:
            colour, alpha, rise = HUD_LEVEL_UP_GOLD, 0.2 + 0.8 * step, round(8 * (1.0 - step))
        else:
            glow = 0.5 - 0.5 * math.cos(2.0 * math.pi * frame / HUD_LEVEL_UP_FRAMES)
            colour = tuple(clamp_byte(a + (b - a) * glow) for a, b in zip(HUD_LEVEL_UP_GOLD, HUD_LEVEL_UP_GLOW))
            alpha, rise = 1.0, -round(2 * glow)
        return level_up_arrow_pixel(colour, alpha, rise, x % HUD_ICON_SIZE, y % HUD_ICON_SIZE)
    return make_image(HUD_ICON_SIZE * ALERT_COLUMNS, HUD_ICON_SIZE * ALERT_ROWS, pixel)


def glyph_slot_pixel(struck, x, y):
    """A diamond ring two pixels wide around the slot's middle over a faint fill, and for a slot
    without glyphs a red stroke from corner to corner across it."""
    centre = (HUD_ICON_SIZE - 1) / 2
    if struck and abs((x - centre) - (centre - y)) <= 1.5 and 4 <= x < HUD_ICON_SIZE - 4:
        return HUD_GLYPH_STRIKE + (230,)
    distance = abs(x - centre) + abs(y - centre)
    if 9.0 <= distance <= 11.0:
        return HUD_GLYPH_RUNE + (120 if struck else 200,)
    if distance < 9.0:
        return HUD_GLYPH_RUNE + (30,)
    return (0, 0, 0, 0)


# The dialogs' close button: a white cross on a dark red tile with a lighter rim, 32 pixels square.
DIALOG_CLOSE_TILE = (120, 32, 28)
DIALOG_CLOSE_RIM = (200, 80, 64)


def dialog_close_pixel(x, y):
    centre = (HUD_ICON_SIZE - 1) / 2
    edge = min(x, y, HUD_ICON_SIZE - 1 - x, HUD_ICON_SIZE - 1 - y)
    if edge < 1:
        return (16, 10, 10, 255)
    if edge < 3:
        return DIALOG_CLOSE_RIM + (255,)
    near = min(abs((x - centre) - (y - centre)), abs((x - centre) + (y - centre))) / math.sqrt(2.0)
    if near <= 2.2 and 8 <= edge:
        return (250, 246, 240, 255)
    return DIALOG_CLOSE_TILE + (255,)


def hud_icon_images():
    return {
        "dialog_close.tga": make_image(HUD_ICON_SIZE, HUD_ICON_SIZE, dialog_close_pixel),
        "hud_level_up_dim.tga": make_image(HUD_ICON_SIZE, HUD_ICON_SIZE,
                                           lambda x, y: level_up_arrow_pixel(HUD_LEVEL_UP_DIM, 0.8, 0, x, y)),
        "hud_level_up_arrive.tga": level_up_sheet(True),
        "hud_level_up_loop.tga": level_up_sheet(False),
        "hud_glyph_empty.tga": make_image(HUD_ICON_SIZE, HUD_ICON_SIZE, lambda x, y: glyph_slot_pixel(False, x, y)),
        "hud_glyph_disabled.tga": make_image(HUD_ICON_SIZE, HUD_ICON_SIZE, lambda x, y: glyph_slot_pixel(True, x, y)),
    }


# The surrender vote window's slot icons, 32 pixels square and stretched whole over their slots: a
# grey ring while the member has not answered, a green disc with a white tick once they accepted
# and a red disc with a white cross once they declined. Each answer's animation grows its disc from
# half its size past its full size and back over eight frames (the alert sheets' 4 x 2 grid),
# brightening as it goes.
HUD_VOTE_PENDING = (150, 150, 150)
HUD_VOTE_ACCEPTED = (70, 190, 90)
HUD_VOTE_DECLINED = (210, 64, 52)
HUD_VOTE_FRAMES = 8


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    length = (bx - ax) ** 2 + (by - ay) ** 2
    t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length))
    return math.hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay)))


def vote_icon_pixel(kind, alpha, scale, x, y):
    """The icon at the scale about its middle; kind is "pending", "accepted" or "declined"."""
    centre = (HUD_ICON_SIZE - 1) / 2
    ux = (x - centre) / scale + centre
    uy = (y - centre) / scale + centre
    distance = math.hypot(ux - centre, uy - centre)
    if kind == "pending":
        if 10.0 <= distance <= 12.5:
            return HUD_VOTE_PENDING + (clamp_byte(220 * alpha),)
        return HUD_VOTE_PENDING + (clamp_byte(40 * alpha),) if distance < 10.0 else (0, 0, 0, 0)
    if distance > 13.5:
        return (0, 0, 0, 0)
    if distance > 12.0:
        return (0, 0, 0, clamp_byte(200 * alpha))
    if kind == "accepted":
        mark = min(segment_distance(ux, uy, (9.0, 16.0), (14.0, 21.0)),
                   segment_distance(ux, uy, (14.0, 21.0), (23.0, 11.0)))
        colour = HUD_VOTE_ACCEPTED
    else:
        mark = min(segment_distance(ux, uy, (10.5, 10.5), (20.5, 20.5)),
                   segment_distance(ux, uy, (20.5, 10.5), (10.5, 20.5)))
        colour = HUD_VOTE_DECLINED
    if mark <= 1.8:
        return (255, 255, 255, clamp_byte(255 * alpha))
    return colour + (clamp_byte(240 * alpha),)


def vote_icon_sheet(kind):
    def pixel(x, y):
        frame = (y // HUD_ICON_SIZE) * ALERT_COLUMNS + x // HUD_ICON_SIZE
        step = frame / (HUD_VOTE_FRAMES - 1)
        scale = 0.5 + 0.5 * step + 0.2 * math.sin(math.pi * step)
        return vote_icon_pixel(kind, 0.4 + 0.6 * step, scale, x % HUD_ICON_SIZE, y % HUD_ICON_SIZE)
    return make_image(HUD_ICON_SIZE * ALERT_COLUMNS, HUD_ICON_SIZE * ALERT_ROWS, pixel)


# The death summary's own looks: the portraits of attackers that are no player (a tower for a
# structure, a helmet for a wave minion, a paw for a neutral creep), the killer's mark (two crossed
# blades), the bar section of each damage type and the frame over a highlighted ability or section.
HUD_DEATH_STRUCTURE = (190, 70, 60)
HUD_DEATH_MINION = (200, 120, 60)
HUD_DEATH_CREEP = (120, 160, 80)
HUD_DEATH_KILLER = (230, 40, 40)
HUD_DEATH_BARS = {"physical": ((230, 120, 40), (170, 70, 20)), "magic": ((110, 120, 250), (60, 60, 190)),
                  "pure": ((245, 240, 225), (190, 185, 170)), "self": ((140, 170, 130), (90, 110, 85))}
HUD_DEATH_HIGHLIGHT = (255, 214, 90)


def death_portrait_pixel(kind, x, y):
    """A 32 x 32 portrait on a dark disc: kind is "structure", "minion" or "creep"."""
    centre = (HUD_ICON_SIZE - 1) / 2
    distance = math.hypot(x - centre, y - centre)
    if distance > 15.5:
        return (0, 0, 0, 0)
    backdrop = (28, 30, 36, 255)
    if kind == "structure":
        colour = HUD_DEATH_STRUCTURE
        # A tower: a shaft, a wider top with three merlons.
        inside = (11 <= x <= 20 and 10 <= y <= 26) or (8 <= x <= 23 and 7 <= y <= 11 and (x - 8) % 6 < 4)
    elif kind == "minion":
        colour = HUD_DEATH_MINION
        # A helmet: a dome over a brim, with an eye slit.
        dome = math.hypot(x - centre, y - 16.0) <= 9.0 and y <= 16
        brim = 6 <= x <= 25 and 16 <= y <= 19
        slit = 10 <= x <= 21 and 12 <= y <= 13
        inside = (dome or brim) and not slit
    else:
        colour = HUD_DEATH_CREEP
        # A paw: a pad and three toes.
        pad = math.hypot((x - centre) / 1.2, y - 19.0) <= 5.5
        toes = any(math.hypot(x - tx, y - 10.0 - abs(tx - centre) * 0.3) <= 2.8 for tx in (9.5, centre, 21.5))
        inside = pad or toes
    if inside:
        return colour + (255,)
    return backdrop if distance < 14.5 else (0, 0, 0, 200)


def death_killer_pixel(x, y):
    """Two crossed blades in red with a white edge."""
    mark = min(segment_distance(x, y, (6.0, 6.0), (25.0, 25.0)), segment_distance(x, y, (25.0, 6.0), (6.0, 25.0)))
    if mark <= 1.5:
        return (255, 255, 255, 255)
    if mark <= 3.5:
        return HUD_DEATH_KILLER + (255,)
    return (0, 0, 0, 0)


def death_bar_pixel(kind, x, y):
    """A section's fill: the damage type's colour, lighter at the top."""
    top, bottom = HUD_DEATH_BARS[kind]
    t = y / (HUD_ICON_SIZE - 1)
    return tuple(clamp_byte(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)


def death_highlight_pixel(x, y):
    """A gold rim three pixels wide, clear inside."""
    rim = min(x, y, HUD_ICON_SIZE - 1 - x, HUD_ICON_SIZE - 1 - y)
    return HUD_DEATH_HIGHLIGHT + (255 if rim < 2 else (120 if rim < 3 else 0),)


def hud_death_summary_images():
    images = {}
    for kind in ("structure", "minion", "creep"):
        images["hud_death_%s.tga" % kind] = make_image(HUD_ICON_SIZE, HUD_ICON_SIZE,
                                                       lambda x, y, kind=kind: death_portrait_pixel(kind, x, y))
    images["hud_death_killer.tga"] = make_image(HUD_ICON_SIZE, HUD_ICON_SIZE, death_killer_pixel)
    for kind in HUD_DEATH_BARS:
        images["hud_death_bar_%s.tga" % kind] = make_image(HUD_ICON_SIZE, HUD_ICON_SIZE,
                                                           lambda x, y, kind=kind: death_bar_pixel(kind, x, y))
    images["hud_death_highlight.tga"] = make_image(HUD_ICON_SIZE, HUD_ICON_SIZE, death_highlight_pixel)
    return images


def day_night_pixel(state, phase, x, y):
    """The sky of a state as a disc: a warm sun by day, a pale crescent by night; phase 0 to 1 is
    how far the state has come in (0 still hidden, 1 whole)."""
    centre = (HUD_ICON_SIZE - 1) / 2
    distance = math.hypot(x - centre, y - centre)
    if distance > 15.0:
        return (0, 0, 0, 0)
    if distance > 13.5:
        return (0, 0, 0, clamp_byte(200 * phase))
    if state == "day":
        sky, body = (90, 150, 220), (255, 214, 80)
        inside = math.hypot(x - centre, y - centre - (1.0 - phase) * 12.0) <= 6.5
    else:
        sky, body = (20, 26, 70), (225, 230, 245)
        moon_y = centre + (1.0 - phase) * 12.0
        inside = (math.hypot(x - centre, y - moon_y) <= 6.5 and
                  math.hypot(x - centre - 3.5, y - moon_y + 2.0) > 5.0)
    colour = body if inside else sky
    return colour + (clamp_byte(230 * (0.3 + 0.7 * phase)),)


def day_night_hand_pixel(x, y):
    """A thin hand from the middle to the top edge, so its turn reads as a clock's."""
    centre = (HUD_ICON_SIZE - 1) / 2
    if segment_distance(x, y, (centre, centre), (centre, 3.0)) <= 1.2:
        return (255, 255, 255, 230)
    return (0, 0, 0, 0)


def day_night_sheet(state, ending):
    """The state coming in over the frames, or going out when ending."""
    def pixel(x, y):
        frame = (y // HUD_ICON_SIZE) * ALERT_COLUMNS + x // HUD_ICON_SIZE
        step = frame / (ALERT_FRAMES - 1)
        return day_night_pixel(state, 1.0 - step if ending else step, x % HUD_ICON_SIZE, y % HUD_ICON_SIZE)
    return make_image(HUD_ICON_SIZE * ALERT_COLUMNS, HUD_ICON_SIZE * ALERT_ROWS, pixel)


def hud_day_night_images():
    images = {"hud_day_night_hand.tga": make_image(HUD_ICON_SIZE, HUD_ICON_SIZE, day_night_hand_pixel)}
    for state in ("day", "night"):
        images["hud_day_night_%s.tga" % state] = make_image(
            HUD_ICON_SIZE, HUD_ICON_SIZE, lambda x, y, state=state: day_night_pixel(state, 1.0, x, y))
        for kind in ("start", "end"):
            images["hud_day_night_%s_%s_sheet.tga" % (state, kind)] = day_night_sheet(state, kind == "end")
    return images


def hud_vote_images():
    images = {}
    for kind in ("pending", "accepted", "declined"):
        images["hud_vote_%s.tga" % kind] = make_image(HUD_ICON_SIZE, HUD_ICON_SIZE,
                                                      lambda x, y, kind=kind: vote_icon_pixel(kind, 1.0, 1.0, x, y))
    for kind in ("accepted", "declined"):
        images["hud_vote_%s_sheet.tga" % kind] = vote_icon_sheet(kind)
    return images



# The ping wheels' looks: the wheel (a dark translucent disc inside a rim, a gold rim while a
# section is chosen), one round icon per ping kind in its colour (brighter under a white rim while
# chosen) and the cancel mark at the centre (lit while nothing is chosen), each stretched whole.
HUD_PING_WHEEL_SIZE = 64
HUD_PING_KIND_COLOURS = {"alert": (255, 210, 74), "retreat": (255, 90, 74), "danger": (255, 48, 48),
                         "on_my_way": (74, 210, 255), "assist_me": (124, 255, 74), "hero_missing": (192, 128, 255)}


def ping_wheel_pixel(rim, x, y):
    centre = (HUD_PING_WHEEL_SIZE - 1) / 2
    distance = math.hypot(x - centre, y - centre)
    if distance > 31.5:
        return (0, 0, 0, 0)
    if distance > 29.0:
        return rim + (235,)
    if distance < 12.0:
        return (0, 0, 0, 60)
    return (12, 12, 18, 150)


def ping_icon_pixel(colour, is_active, x, y):
    centre = (HUD_ICON_SIZE - 1) / 2
    distance = math.hypot(x - centre, y - centre)
    if distance > 13.5:
        return (0, 0, 0, 0)
    if distance > 11.5:
        return (255, 255, 255, 255) if is_active else (0, 0, 0, 200)
    scale = 1.0 if is_active else 0.6
    return tuple(clamp_byte(c * scale) for c in colour) + (255 if is_active else 220,)


def ping_cancel_pixel(is_active, x, y):
    centre = (HUD_ICON_SIZE - 1) / 2
    if math.hypot(x - centre, y - centre) > 13.5:
        return (0, 0, 0, 0)
    mark = min(segment_distance(x, y, (10.5, 10.5), (20.5, 20.5)), segment_distance(x, y, (20.5, 10.5), (10.5, 20.5)))
    if mark <= 1.8:
        return (255, 255, 255, 255) if is_active else (150, 150, 150, 200)
    return (0, 0, 0, 150 if is_active else 90)


def hud_ping_images():
    images = {
        "hud_ping_wheel.tga": make_image(HUD_PING_WHEEL_SIZE, HUD_PING_WHEEL_SIZE,
                                         lambda x, y: ping_wheel_pixel((110, 110, 120), x, y)),
        "hud_ping_wheel_lit.tga": make_image(HUD_PING_WHEEL_SIZE, HUD_PING_WHEEL_SIZE,
                                             lambda x, y: ping_wheel_pixel((214, 174, 92), x, y)),
    }
    for kind, colour in HUD_PING_KIND_COLOURS.items():
        for suffix, is_active in (("", False), ("_active", True)):
            images["hud_ping_%s%s.tga" % (kind, suffix)] = make_image(
                HUD_ICON_SIZE, HUD_ICON_SIZE,
                lambda x, y, colour=colour, is_active=is_active: ping_icon_pixel(colour, is_active, x, y))
    for suffix, is_active in (("", False), ("_active", True)):
        images["hud_ping_cancel%s.tga" % suffix] = make_image(
            HUD_ICON_SIZE, HUD_ICON_SIZE, lambda x, y, is_active=is_active: ping_cancel_pixel(is_active, x, y))
    return images

# The hero bottom bar's looks: its underlay (a dark bronze fill under a gold rim along the top,
# stretched by its 8-pixel margin), the two end caps closing it at either side (a bronze plate
# widening towards the bar's foot with a gold edge on the side facing the screen's edge, mirrored
# for the right one, stretched by a 6-pixel margin) and the gold's coin (stretched whole).
HUD_BAR_UNDERLAY_SIZE = 32
HUD_BAR_FILL = (22, 19, 16)
HUD_BAR_BRONZE = (96, 72, 40)
HUD_BAR_GOLD = (214, 174, 92)
HUD_END_CAP_SIZE = (24, 64)
HUD_COIN_SIZE = 32


def hud_bar_underlay(x, y):
    if y < 2:
        return HUD_BAR_GOLD + (255,)
    if y < 4:
        return HUD_BAR_BRONZE + (240,)
    shade = 1.0 - 0.25 * (y - 4) / (HUD_BAR_UNDERLAY_SIZE - 5)
    return tuple(clamp_byte(c * shade) for c in HUD_BAR_FILL) + (230,)


def hud_end_cap(mirrored):
    width, height = HUD_END_CAP_SIZE
    def pixel(x, y):
        outward = width - 1 - x if mirrored else x
        # The plate's inner edge leans out towards its top.
        reach = width - 1 - (height - 1 - y) * (width // 3) // (height - 1)
        if outward > reach:
            return (0, 0, 0, 0)
        if outward < 2 or y < 2 or outward > reach - 2:
            return HUD_BAR_GOLD + (255,)
        shade = 0.7 + 0.3 * y / (height - 1)
        return tuple(clamp_byte(c * shade) for c in HUD_BAR_BRONZE) + (245,)
    return make_image(width, height, pixel)


def hud_coin(x, y):
    centre = (HUD_COIN_SIZE - 1) / 2
    distance = math.hypot(x - centre, y - centre)
    if distance > 13.5:
        return (0, 0, 0, 0)
    if distance > 11.5:
        return (150, 110, 40, 255)
    # Lit from the upper left.
    light = 0.75 + 0.35 * max(0.0, -((x - centre) + (y - centre)) / (2 * 11.5))
    if distance < 7.5 and distance > 6.0:
        light *= 0.8
    return tuple(clamp_byte(c * light) for c in (240, 196, 80)) + (255,)


def hud_bar_images():
    return {
        "hud_bar_underlay.tga": make_image(HUD_BAR_UNDERLAY_SIZE, HUD_BAR_UNDERLAY_SIZE, hud_bar_underlay),
        "hud_bar_end_cap_left.tga": hud_end_cap(False),
        "hud_bar_end_cap_right.tga": hud_end_cap(True),
        "hud_gold_coin.tga": make_image(HUD_COIN_SIZE, HUD_COIN_SIZE, hud_coin),
    }


# The guided tips' looks: a bright outline around the highlighted control, transparent inside so
# that the control shows through; a dark, half-transparent underlay behind the tip's text; and the
# arrow pointing at the control from above (down) or below (up), bobbing over eight frames laid out
# as the alert sheets are, so that their brush animations take the same form.
UI_TIP_FRAME_SIZE = 32
UI_TIP_FRAME_MARGIN = 8
UI_TIP_OUTLINE = (255, 214, 80)
UI_TIP_UNDERLAY_RIM = (150, 140, 110)
UI_TIP_UNDERLAY_FILL = (14, 16, 24)


def ui_tip_outline(x, y):
    """Three pixels of the outline's colour along the edges, nothing inside."""
    edge = min(x, y, UI_TIP_FRAME_SIZE - 1 - x, UI_TIP_FRAME_SIZE - 1 - y)
    if edge >= 3:
        return (0, 0, 0, 0)
    return UI_TIP_OUTLINE + (255 if edge < 2 else 140,)


def ui_tip_underlay(x, y):
    edge = min(x, y, UI_TIP_FRAME_SIZE - 1 - x, UI_TIP_FRAME_SIZE - 1 - y)
    return UI_TIP_UNDERLAY_RIM + (255,) if edge < 2 else UI_TIP_UNDERLAY_FILL + (220,)


# The HUD's frame around the world view: a 64 x 64 ring image stretched by its 16-pixel margin, a
# dark rim, a gold bevel and a dark band that fades out toward the middle, which is clear, so the
# world shows through everything inside the border. The band box: a bright rim over a faint fill.
HUD_FRAME_BORDER_SIZE = 64
HUD_FRAME_BORDER_RINGS = [(12, 10, 8, 255), (150, 110, 50, 255), (210, 170, 90, 255), (170, 130, 60, 255),
                          (60, 48, 34, 235), (40, 34, 28, 200), (30, 26, 24, 150), (24, 22, 22, 100),
                          (20, 20, 20, 60), (16, 16, 16, 30), (0, 0, 0, 0)]
HUD_BAND_BOX_SIZE = 16
HUD_BAND_BOX_RIM = (120, 240, 120)


def hud_frame_border(x, y):
    edge = min(x, y, HUD_FRAME_BORDER_SIZE - 1 - x, HUD_FRAME_BORDER_SIZE - 1 - y)
    return HUD_FRAME_BORDER_RINGS[min(edge, len(HUD_FRAME_BORDER_RINGS) - 1)]


def hud_band_box(x, y):
    edge = min(x, y, HUD_BAND_BOX_SIZE - 1 - x, HUD_BAND_BOX_SIZE - 1 - y)
    return HUD_BAND_BOX_RIM + ((255,) if edge < 1 else (48,))


# The HUD's ability and item buttons: 16-pixel images with a rim of rim_width pixels around a
# fill, stretched by their rims over the buttons; (r, g, b, a) each, a clear rim for a tint.
HUD_BUTTON_IMAGE_SIZE = 16
HUD_BUTTON_IMAGES = {
    "hud_slot_empty": ((16, 16, 22, 210), (64, 64, 74, 255), 1),
    "hud_slot_item": ((28, 24, 20, 235), (110, 84, 44, 255), 1),
    "hud_slot_active": ((18, 26, 44, 235), (70, 110, 170, 255), 1),
    "hud_slot_consumable": ((18, 34, 22, 235), (70, 140, 84, 255), 1),
    "hud_slot_frame": ((0, 0, 0, 0), (214, 174, 92, 255), 2),
    "hud_slot_frame_dim": ((0, 0, 0, 0), (120, 100, 64, 255), 1),
    "hud_slot_unusable": ((0, 0, 0, 120), (120, 100, 64, 255), 1),
    "hud_tint_mana": ((40, 90, 220, 110), (40, 90, 220, 110), 0),
    "hud_tint_control": ((150, 60, 200, 110), (150, 60, 200, 110), 0),
    "hud_tint_health": ((190, 44, 40, 170), (190, 44, 40, 170), 0),
    "hud_key": ((10, 10, 14, 215), (130, 130, 140, 255), 1),
    "hud_key_dim": ((10, 10, 14, 160), (70, 70, 76, 255), 1),
}


# The chat container's tab strips: one 32-pixel image per look of its tab area, the strip cut into
# one or two tabs, the shown tab's fill lighter and the hovered tab's rim gold; stretched by their
# rims over the tabs. Name: (tab count, shown tab, hovered tab or -1).
CHAT_TAB_IMAGE_SIZE = 32
CHAT_TAB_IMAGES = {
    "hud_chat_tabs_one": (1, 0, -1), "hud_chat_tabs_one_hover": (1, 0, 0),
    "hud_chat_tabs_two_first": (2, 0, -1), "hud_chat_tabs_two_first_hover_first": (2, 0, 0),
    "hud_chat_tabs_two_first_hover_second": (2, 0, 1), "hud_chat_tabs_two_second": (2, 1, -1),
    "hud_chat_tabs_two_second_hover_first": (2, 1, 0), "hud_chat_tabs_two_second_hover_second": (2, 1, 1),
}


def chat_tab_image(tabs, shown, hovered):
    width = CHAT_TAB_IMAGE_SIZE // tabs

    def pixel(x, y):
        tab = min(x // width, tabs - 1)
        left = tab * width
        edge = min(x - left, y, left + width - 1 - x, CHAT_TAB_IMAGE_SIZE - 1 - y)
        if edge < 2:
            return (214, 174, 92, 255) if tab == hovered else (64, 64, 74, 255)
        return (44, 62, 100, 235) if tab == shown else (16, 16, 22, 200)
    return make_image(CHAT_TAB_IMAGE_SIZE, CHAT_TAB_IMAGE_SIZE, pixel)


def hud_button_image(fill, rim, rim_width):
    def pixel(x, y):
        edge = min(x, y, HUD_BUTTON_IMAGE_SIZE - 1 - x, HUD_BUTTON_IMAGE_SIZE - 1 - y)
        return rim if edge < rim_width else fill
    return make_image(HUD_BUTTON_IMAGE_SIZE, HUD_BUTTON_IMAGE_SIZE, pixel)


# The replay bar's sheet, 256 x 64: along the top eight 32 x 32 icons (pause, then one to five play
# arrows for the five speeds from the slowest, the fog button's eye and the HUD button's frame), and
# along the bottom four 32 x 32 fills stretched by their 4-pixel margin (the bars' dark underlay,
# the timeline's played part in gold and its part still to play in grey, the bar's backdrop).
HUD_REPLAY_CELL = 32
HUD_REPLAY_ICONS = ["pause", 1, 2, 3, 4, 5, "eye", "frame"]
HUD_REPLAY_ICON_COLOUR = (236, 222, 180)
HUD_REPLAY_FILLS = [((20, 18, 16, 230), (90, 74, 44, 255)), ((200, 160, 70, 255), (240, 210, 120, 255)),
                    ((70, 70, 74, 255), (110, 110, 116, 255)), ((14, 14, 16, 200), (120, 96, 52, 255))]


def hud_replay_icon(icon, x, y):
    cell = HUD_REPLAY_CELL
    inside = False
    if icon == "pause":
        inside = 8 <= y < 24 and (9 <= x < 14 or 18 <= x < 23)
    elif icon == "eye":
        # An almond with a dark ring around its pupil.
        dx, dy = x - 15.5, y - 15.5
        inside = dx * dx + 4.0 * dy * dy < 13 * 13 and not 4 * 4 < dx * dx + dy * dy < 6 * 6
    elif icon == "frame":
        edge = min(x - 6, y - 8, cell - 7 - x, cell - 9 - y)
        inside = 0 <= edge < 3
    else:
        # count arrows side by side, each a triangle pointing right, filling 24 pixels together.
        width = 24.0 / icon
        local = (x - 4) - width * int((x - 4) / width) if 4 <= x < 28 else -1.0
        inside = local >= 0 and abs(y - 15.5) < (1.0 - local / width) * 9.0
    return HUD_REPLAY_ICON_COLOUR + (255,) if inside else (0, 0, 0, 0)


def hud_replay_sheet():
    cell = HUD_REPLAY_CELL

    def pixel(x, y):
        column, row = x // cell, y // cell
        if row == 0:
            return hud_replay_icon(HUD_REPLAY_ICONS[column], x % cell, y % cell)
        if column >= len(HUD_REPLAY_FILLS):
            return (0, 0, 0, 0)
        fill, rim = HUD_REPLAY_FILLS[column]
        edge = min(x % cell, y % cell, cell - 1 - x % cell, cell - 1 - y % cell)
        return rim if edge < 1 else fill

    return make_image(cell * len(HUD_REPLAY_ICONS), cell * 2, pixel)


# The score window's sheet, 256 x 128 in 32 x 32 cells. Top row: fills stretched by their 4-pixel
# margin (the window's backdrop, the friendly and the enemy block, a row, a bar's underlay, the
# plain, active and consumable slot underlays). Middle row: frames with a clear middle (the plain,
# active and consumable slot frames), the empty slots' marks (plain and consumable), the chat and
# voice mute icons and a pip. Third row: the nine column header icons, the last two sharing a cell.
# Bottom row: the statistic bars' fills.
HUD_SCORE_CELL = 32
HUD_SCORE_FILLS = [((16, 15, 14, 220), (120, 96, 52, 255)), ((20, 34, 60, 200), (60, 110, 200, 255)),
                   ((60, 22, 20, 200), (200, 70, 60, 255)), ((28, 26, 24, 170), (70, 62, 50, 255)),
                   ((12, 12, 12, 230), (60, 56, 50, 255)), ((34, 32, 30, 255), (80, 74, 64, 255)),
                   ((30, 40, 56, 255), (90, 120, 170, 255)), ((30, 48, 30, 255), (90, 160, 90, 255))]
HUD_SCORE_FRAMES = [(170, 150, 110, 255), (120, 170, 240, 255), (120, 210, 120, 255)]
HUD_SCORE_MARK = (236, 222, 180)


def hud_score_icon(kind, x, y):
    dx, dy = x - 15.5, y - 15.5
    if kind == "empty":
        inside = abs(dx) < 2 and abs(dy) < 8 or abs(dy) < 2 and abs(dx) < 8
        return (120, 110, 96, 160) if inside else (0, 0, 0, 0)
    if kind == "chat":
        inside = abs(dx) < 11 and -9 < dy < 5 or (0 <= dy - 5 < 6 and -8 < dx < -8 + (dy - 5) * -1 + 6)
    elif kind == "voice":
        inside = dx * dx + (dy + 3) ** 2 < 36 or (abs(dx) < 2 and 3 < dy < 11) or (abs(dx) < 7 and 10 <= dy < 12)
    elif kind == "pip":
        inside = dx * dx + dy * dy < 49
    elif kind == "level":
        inside = abs(dx) + abs(dy) < 12 and not abs(dx) + abs(dy) < 7
    elif kind == "avatar":
        inside = dx * dx + (dy + 5) ** 2 < 36 or (dy > 4 and abs(dx) < 11 - (dy - 4) * 0.2)
    elif kind == "kill":
        inside = abs(dx - dy) < 3 and abs(dx) < 11 or abs(dx + dy) < 3 and abs(dx) < 11
    elif kind == "death":
        inside = dx * dx + (dy + 2) ** 2 < 100 and not ((abs(dx + 4) < 2.5 or abs(dx - 4) < 2.5) and abs(dy + 3) < 2.5)
    elif kind == "assist":
        inside = abs(dx) < 3 and abs(dy) < 11 or abs(dy) < 3 and abs(dx) < 11
    elif kind == "minion":
        inside = abs(dx) < 7 and abs(dy) < 7 and not (abs(dx) < 3 and abs(dy) < 3)
    elif kind == "glyph":
        inside = abs(dx) + abs(dy) < 11 and not (abs(dx) < 2 or abs(dy) < 2)
    elif kind == "items":
        inside = 4 <= x % 16 < 13 and 4 <= y % 16 < 13
    else:
        inside = abs(dx) < 12 and abs(dy) < 12 and (abs(dy) < 2 or abs(dy - 7) < 2 or abs(dy + 7) < 2)
    return HUD_SCORE_MARK + (255,) if inside else (0, 0, 0, 0)


# The statistic bars' fills, the sheet's fourth row in column order: (group, the words of a
# statistic's name that put it in the group, fill). A statistic takes the first group whose word its
# name holds, else the last; the parts of a compound statistic's bar fall in different groups.
HUD_SCORE_BARS = [("Physical", ("Physical",), (214, 120, 52)), ("Magic", ("Magic",), (80, 130, 230)),
                  ("Pure", ("Pure",), (226, 222, 210)), ("Gold", ("Gold",), (222, 184, 60)),
                  ("Healing", ("Heal",), (96, 200, 110)), ("Wards", ("Ward",), (170, 100, 210)),
                  ("Minions", ("Minion", "Creep", "Pet", "Soldier"), (200, 168, 96)),
                  ("Other", (), (196, 70, 56))]


def statistic_bar_brush(statistic):
    """The brush of the statistic's bar in the score window."""
    for group, words, _ in HUD_SCORE_BARS:
        if any(word in statistic for word in words):
            return "HudScore_Bar_" + group
    return "HudScore_Bar_" + HUD_SCORE_BARS[-1][0]


def hud_score_bar(column, y):
    """A bar's fill, lighter along its top third so that a bar reads as raised."""
    fill = HUD_SCORE_BARS[column][2]
    if y < HUD_SCORE_CELL // 3:
        fill = tuple(min(255, channel + 40) for channel in fill)
    return fill + (255,)


HUD_SCORE_MIDDLE = ["frame0", "frame1", "frame2", "empty", "empty", "chat", "voice", "pip"]
HUD_SCORE_HEADERS = ["level", "avatar", "kill", "death", "assist", "minion", "glyph", "items"]


def hud_score_sheet():
    cell = HUD_SCORE_CELL

    def pixel(x, y):
        column, row = x // cell, y // cell
        lx, ly = x % cell, y % cell
        edge = min(lx, ly, cell - 1 - lx, cell - 1 - ly)
        if row == 0:
            fill, rim = HUD_SCORE_FILLS[column]
            return rim if edge < 1 else fill
        if row == 1:
            kind = HUD_SCORE_MIDDLE[column]
            if kind.startswith("frame"):
                return HUD_SCORE_FRAMES[int(kind[5:])] if edge < 2 else (0, 0, 0, 0)
            return hud_score_icon(kind, lx, ly)
        if row == 2:
            return hud_score_icon(HUD_SCORE_HEADERS[column], lx, ly)
        return hud_score_bar(column, ly)

    return make_image(cell * 8, cell * 4, pixel)


# The shop's trait groups and their traits in the order of the item enumerations (ItemEnums.h),
# each group with the colour of its traits' icons: one 32 x 32 cell per trait in the sheet
# "shop_traits", eight to a row in that order.
SHOP_TRAIT_GROUPS = (
    ("Attack", (214, 92, 60), ("AttackPower", "AttackSpeed", "AttackCriticalStrike", "AttackDamageVamp",
                               "PhysicalArmorPenetration")),
    ("Magic", (90, 140, 235), ("SpecialPower", "MaxMana", "ManaRestoreRate", "AbilityCooldownReduction",
                               "MagicArmorPenetration", "AbilityDamageVamp")),
    ("Defense", (96, 196, 110), ("MaxHealth", "HealthRestoreRate", "PhysicalArmor", "MagicArmor", "Tenacity")),
    ("Utility", (228, 186, 70), ("Consumable", "GoldRate", "MovementSpeed", "Debug")),
)
SHOP_TRAIT_CELL = 32
SHOP_TRAIT_COLUMNS = 8


def shop_traits():
    """Every trait with its group's colour, in the enumeration's order."""
    return [(trait, colour) for _, colour, traits in SHOP_TRAIT_GROUPS for trait in traits]


def shop_trait_mark(index, dx, dy):
    """The trait's own mark, centred at (0, 0): one of eight shapes, drawn filled or as a ring by the
    trait's place, so that neighbours in a group differ."""
    shape = index % 8
    if shape == 0:
        inside = abs(dx) + abs(dy) < 11
    elif shape == 1:
        inside = dx * dx + dy * dy < 110
    elif shape == 2:
        inside = abs(dx) < 9 and abs(dy) < 9
    elif shape == 3:
        inside = abs(dx) < 3 and abs(dy) < 11 or abs(dy) < 3 and abs(dx) < 11
    elif shape == 4:
        inside = dy < 8 and abs(dx) < (dy + 10) * 0.6
    elif shape == 5:
        inside = abs(dx - dy) < 3 and abs(dx) < 10 or abs(dx + dy) < 3 and abs(dx) < 10
    elif shape == 6:
        inside = abs(dy) < 3 and abs(dx) < 11 or abs(dy + 7) < 2 and abs(dx) < 7 or abs(dy - 7) < 2 and abs(dx) < 7
    else:
        inside = dy > -8 and abs(dx) < (8 - dy) * 0.6
    if index // 8 % 2 == 1:
        inside = inside and not (abs(dx) < 4 and abs(dy) < 4)
    return inside


def shop_trait_sheet():
    cell = SHOP_TRAIT_CELL
    traits = shop_traits()
    rows = (len(traits) + SHOP_TRAIT_COLUMNS - 1) // SHOP_TRAIT_COLUMNS

    def pixel(x, y):
        index = (y // cell) * SHOP_TRAIT_COLUMNS + x // cell
        if index >= len(traits):
            return (0, 0, 0, 0)
        colour = traits[index][1]
        lx, ly = x % cell - 15.5, y % cell - 15.5
        if shop_trait_mark(index, lx, ly):
            return colour + (255,)
        # A dark disc behind the mark keeps it readable over any button.
        return (20, 18, 16, 200) if lx * lx + ly * ly < 15 * 15 else (0, 0, 0, 0)

    return make_image(cell * SHOP_TRAIT_COLUMNS, cell * rows, pixel)



# The front end's floating menu: one 32 x 32 icon per action (FloatingMenuAction, in order) in the
# sheet "floating_menu", eight to a row. Actions of one kind share a colour (players and friends
# blue, the party green, ignoring, warnings and muting red, goods gold, streams purple, heroes
# orange); the mark inside is the shop traits' shape of the action's place, so that neighbours differ.
FLOATING_MENU_ICON_KINDS = (
    ((96, 150, 235), ("AddFriend", "RemoveFriend", "SendMessage", "ViewGameProfile", "ViewSteamProfile",
                      "SendFriendRecruitment", "LeaveChannel", "CloseWhisper")),
    ((96, 196, 110), ("SendPartyInvite", "CreatePartyAndSendPartyInvite", "LeaveParty", "KickPartyMember",
                      "ChangePartyLeader", "SuggestPartyMember")),
    ((214, 92, 60), ("AddToIgnoreList", "RemoveFromIgnoreList", "GivePlayerWarning", "MutePlayer", "UnmutePlayer")),
    ((228, 186, 70), ("InspectGood", "CraftSkin", "CraftGear", "UnlockChest", "OpenBundle", "ActivateBoost",
                      "ViewLoreBook", "CreateLoreBook", "OpenWikiLink", "SellOnMarket")),
    ((160, 110, 225), ("OpenTwitchStream", "LogoutTwitch", "TwitchBanMember", "TwitchTimeoutMember")),
    ((240, 140, 40), ("InspectHero", "TryHero")),
)
FLOATING_MENU_ICON_CELL = 32
FLOATING_MENU_ICON_COLUMNS = 8


def floating_menu_actions():
    """The names of FloatingMenuAction, in order, from its header."""
    path = os.path.join(HERE, "..", "Game", "Window", "FrontEnd", "FloatingMenuAction.h")
    with open(path, encoding="utf-8") as f:
        return re.findall(r"VALUE\((\w+)\)", f.read())


def floating_menu_sheet():
    cell = FLOATING_MENU_ICON_CELL
    actions = floating_menu_actions()
    colours = {action: colour for colour, names in FLOATING_MENU_ICON_KINDS for action in names}
    if sorted(colours) != sorted(actions):
        sys.exit("floating menu icons: the actions are %s" % actions)
    rows = (len(actions) + FLOATING_MENU_ICON_COLUMNS - 1) // FLOATING_MENU_ICON_COLUMNS

    def pixel(x, y):
        index = (y // cell) * FLOATING_MENU_ICON_COLUMNS + x // cell
        if index >= len(actions):
            return (0, 0, 0, 0)
        lx, ly = x % cell - 15.5, y % cell - 15.5
        if shop_trait_mark(index, lx, ly):
            return colours[actions[index]] + (255,)
        return (20, 18, 16, 200) if lx * lx + ly * ly < 15 * 15 else (0, 0, 0, 0)

    return make_image(cell * FLOATING_MENU_ICON_COLUMNS, cell * rows, pixel)

# The shop's recipe views and guide editors: one 32 x 32 cell each in the sheet "shop_recipe", in
# this order: the recipe tree's arrow piece (a gold bar), its upgrade arrow (pointing right), the
# selected node's ring, the owned mark (a green tick), the previous and next page or guide buttons
# (triangles pointing left and right) and the guide editor's slot (a dark square in a dashed rim).
SHOP_RECIPE_CELL = 32
SHOP_RECIPE_CELLS = ("Arrow", "UpgradeArrow", "Selected", "Owned", "Previous", "Next", "GuideSlot")


def shop_recipe_cell(kind, x, y):
    """The pixel of one cell of the recipe sheet, (x, y) inside the cell."""
    gold, dark = (232, 188, 72), (60, 44, 20)
    edge = min(x, y, 31 - x, 31 - y)
    if kind == "Arrow":
        return (dark + (255,)) if edge < 1 else (gold + (255,))
    if kind == "UpgradeArrow":
        # A shaft over the left two thirds, a head to the right.
        if 20 <= x <= 30 and abs(y - 15.5) < (31 - x) * 1.1:
            return gold + (255,)
        return (gold + (255,)) if x < 22 and abs(y - 15.5) < 4 else (0, 0, 0, 0)
    if kind == "Selected":
        if edge < 2:
            return (255, 236, 150, 255)
        return (255, 220, 100, 140) if edge < 4 else (0, 0, 0, 0)
    if kind == "Owned":
        # A tick: the short stroke down to the right, then the long one up to the right.
        on_short = 6 <= x <= 13 and abs((y - 16) - (x - 6)) < 3
        on_long = 12 <= x <= 26 and abs((y - 23) + (x - 12) * 1.1) < 3
        if on_short or on_long:
            return (90, 220, 100, 255)
        return (16, 40, 18, 170) if (x - 15.5) ** 2 + (y - 15.5) ** 2 < 15 ** 2 else (0, 0, 0, 0)
    if kind in ("Previous", "Next"):
        dx = (31 - x) if kind == "Next" else x
        inside = 8 <= dx <= 24 and abs(y - 15.5) <= (dx - 8) * 0.6
        return (gold + (255,)) if inside else (0, 0, 0, 0)
    # GuideSlot.
    if edge < 2:
        return (150, 130, 90, 255) if (x + y) // 4 % 2 == 0 else (70, 60, 40, 255)
    return (14, 12, 10, 190)


def shop_recipe_sheet():
    cell = SHOP_RECIPE_CELL

    def pixel(x, y):
        return shop_recipe_cell(SHOP_RECIPE_CELLS[x // cell], x % cell, y)

    return make_image(cell * len(SHOP_RECIPE_CELLS), cell, pixel)


def ui_tip_arrow_sheet(pointing_down):
    """A triangle with its tip toward the control, nearer to it and back again over the frames."""
    def pixel(x, y):
        frame = (y // ALERT_CELL) * ALERT_COLUMNS + x // ALERT_CELL
        offset = round(3 * math.sin(math.pi * frame / ALERT_FRAMES))
        cx = x % ALERT_CELL
        cy = y % ALERT_CELL
        # Rows from the arrow's base to its tip, the tip toward the control.
        row = (cy - offset) if pointing_down else (ALERT_CELL - 1 - cy - offset)
        half_width = (12 - row) * 0.6
        inside = 0 <= row <= 12 and abs(cx - (ALERT_CELL - 1) / 2) <= half_width
        return UI_TIP_OUTLINE + (255,) if inside else (0, 0, 0, 0)
    return make_image(ALERT_CELL * ALERT_COLUMNS, ALERT_CELL * ALERT_ROWS, pixel)


# The icons of the shipped abilities, items and buffs: one 64 x 64 cell each in the atlas
# "entity_icons.tga", sixteen to a row in the order the entity files list them (abilities, items,
# buffs), and one brush per icon, "EntityIcon_<entity name>", in the brush set "EntityIcons" beside
# the window brushes. The cards show them, and the HUD's buttons draw the same brushes. The list
# follows the entity files, so a new ability, item or buff gets its icon when this script runs
# again. A kind has its own rim (abilities blue, items gold, buffs green or red by their effect),
# an entity its own background hue (from a checksum of its name, the same on every run) and a
# symbol by what it does, read from the words of its name; the shapes are flat, so the run-length
# form stays small.
ENTITY_ICON_CELL = 64
ENTITY_ICON_COLUMNS = 16
# The glyphs added after the first ones (Tools/make-glyphs.py) and the shop's further items
# (Tools/make-shop-items.py) hold abilities and items in one file each, listed last: each entity's
# kind is its own "entityType" there.
ENTITY_ICON_FILES = [("Abilities", "Ability"), ("Items", "Item"), ("Buffs", "Buff"), ("Glyphs", None),
                     ("ShopItems", None)]
ENTITY_ICON_SET = "EntityIcons"
ENTITY_ICON_TEXTURE = "entity_icons"
ENTITY_ICON_RIMS = {"Ability": (70, 130, 230), "Item": (235, 190, 60), "Buff": (70, 200, 80),
                    "Debuff": (220, 50, 40), "Quest": (190, 110, 230), "Statistic": (150, 150, 165),
                    "Unit": (210, 100, 60), "Card": (235, 190, 60)}
# Buffs that hinder their bearer take the red rim.
HINDERING_BUFF_WORDS = ("Stun", "Slow", "Bleed", "Silence", "Root", "Revealed", "Upheaval", "Scorch", "Pyre",
                        "HexFlight", "UndertowFlight", "SeedFlight")


def entity_icon_brush(entity_name):
    return "EntityIcon_" + entity_name


def entity_icon_names():
    """(entity name, kind) of every shipped ability, item, buff and later glyph, in the entity files' order."""
    names = []
    for file_name, kind in ENTITY_ICON_FILES:
        with open(os.path.join(DATA, "Entity", file_name + ".entity"), encoding="utf-8-sig") as f:
            lines = f.read().splitlines()
            for i, line in enumerate(lines):
                if line.startswith('entityName "') and line.endswith('"'):
                    own = lines[i + 1][len('entityType "'):-1] if i + 1 < len(lines) else ""
                    names.append((line[len('entityName "'):-1], kind or own))
    return names


def icon_segment(u, v, a, b, width):
    """Whether (u, v) lies within width of the segment from a to b."""
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(u - ax - t * dx, v - ay - t * dy) <= width


def icon_polygon(u, v, points):
    """Whether (u, v) lies inside the polygon (even-odd rule)."""
    inside = False
    for i, (ax, ay) in enumerate(points):
        bx, by = points[i - 1]
        if (ay > v) != (by > v) and u < ax + (v - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


# Symbols over coordinates from -1 to 1 (v downwards): each says whether a point is part of it.
ICON_SYMBOLS = {
    "blade": lambda u, v: icon_segment(u, v, (-0.55, 0.55), (0.6, -0.6), 0.13) or icon_segment(
        u, v, (-0.6, 0.2), (-0.2, 0.6), 0.1),
    "lance": lambda u, v: icon_segment(u, v, (-0.65, 0.65), (0.35, -0.35), 0.08) or icon_polygon(
        u, v, [(0.7, -0.7), (0.15, -0.4), (0.4, -0.15)]),
    "quake": lambda u, v: abs(v - 0.5) < 0.09 and abs(u) < 0.8 or icon_segment(
        u, v, (0.0, 0.45), (-0.25, -0.05), 0.08) or icon_segment(u, v, (-0.25, -0.05), (0.15, -0.55), 0.08),
    "cross": lambda u, v: (abs(u) < 0.2 and abs(v) < 0.65) or (abs(v) < 0.2 and abs(u) < 0.65),
    "shield": lambda u, v: icon_polygon(u, v, [(-0.55, -0.6), (0.55, -0.6), (0.55, 0.05), (0.0, 0.7),
                                               (-0.55, 0.05)]),
    "chevrons": lambda u, v: any(icon_segment(u, v, (x - 0.25, -0.45), (x + 0.15, 0.0), 0.1) or icon_segment(
        u, v, (x + 0.15, 0.0), (x - 0.25, 0.45), 0.1) for x in (-0.3, 0.25)),
    "rings": lambda u, v: any(abs(math.hypot(u, v) - r) < 0.09 for r in (0.2, 0.45, 0.7)),
    "figure": lambda u, v: math.hypot(u, v + 0.35) < 0.25 or icon_polygon(u, v, [(0.0, -0.1), (0.5, 0.65),
                                                                                 (-0.5, 0.65)]),
    "flag": lambda u, v: abs(u + 0.45) < 0.07 and abs(v) < 0.7 or icon_polygon(
        u, v, [(-0.4, -0.65), (0.6, -0.4), (-0.4, -0.1)]),
    "boot": lambda u, v: icon_polygon(u, v, [(-0.4, -0.6), (0.05, -0.6), (0.05, 0.2), (0.6, 0.3), (0.6, 0.6),
                                             (-0.4, 0.6)]),
    "flask": lambda u, v: math.hypot(u, v - 0.25) < 0.42 or (abs(u) < 0.14 and -0.6 < v < 0.0),
    "rune": lambda u, v: 0.35 < abs(u) + abs(v) < 0.7 or (abs(u) < 0.08 and abs(v) < 0.5),
    "crystal": lambda u, v: icon_polygon(u, v, [(0.0, -0.7), (0.4, -0.1), (0.0, 0.7), (-0.4, -0.1)]),
    "crown": lambda u, v: icon_polygon(u, v, [(-0.6, 0.45), (-0.6, -0.4), (-0.3, 0.0), (0.0, -0.55), (0.3, 0.0),
                                              (0.6, -0.4), (0.6, 0.45)]),
    "lantern": lambda u, v: (abs(u) < 0.35 and -0.35 < v < 0.55) and not (abs(u) < 0.18 and -0.2 < v < 0.4) or (
        abs(u) < 0.12 and -0.6 < v <= -0.35) or math.hypot(u, v - 0.1) < 0.12,
    "coin": lambda u, v: math.hypot(u, v) < 0.55 and not (0.3 < math.hypot(u, v) < 0.38),
    "star": lambda u, v: icon_polygon(u, v, [(0.7 * math.sin(math.pi * i / 5) * (1.0 if i % 2 == 0 else 0.42),
                                              -0.7 * math.cos(math.pi * i / 5) * (1.0 if i % 2 == 0 else 0.42))
                                             for i in range(10)]),
    "drop": lambda u, v: math.hypot(u, v - 0.2) < 0.4 or icon_polygon(u, v, [(0.0, -0.7), (0.37, 0.05),
                                                                             (-0.37, 0.05)]),
    "barred": lambda u, v: abs(math.hypot(u, v) - 0.55) < 0.11 or icon_segment(u, v, (-0.38, -0.38), (0.38, 0.38),
                                                                              0.1),
    "roots": lambda u, v: any(icon_segment(u, v, (x * 0.5, -0.6), (x * 0.25, 0.65), 0.08) for x in (-1, 0, 1)) or (
        abs(v - 0.65) < 0.08 and abs(u) < 0.7),
    "eye": lambda u, v: (u * u / 0.49 + v * v / 0.12 < 1.0) and not (
        0.09 < u * u / 0.49 + v * v / 0.12 < 0.55 and math.hypot(u, v) > 0.2),
    "arrow_down": lambda u, v: (abs(u) < 0.15 and -0.65 < v < 0.1) or icon_polygon(
        u, v, [(-0.5, 0.05), (0.5, 0.05), (0.0, 0.65)]),
    "arrow_up": lambda u, v: (abs(u) < 0.15 and -0.1 < v < 0.65) or icon_polygon(
        u, v, [(-0.5, -0.05), (0.5, -0.05), (0.0, -0.65)]),
    "diamond": lambda u, v: abs(u) + abs(v) < 0.6,
}
# The first listed word found in an entity's name picks its symbol; a name without any gets a diamond.
ICON_WORDS = [
    ("GlyphOf", "rune"), ("Attack", "blade"), ("Blade", "blade"), ("Bonecarver", "blade"), ("Lance", "lance"), ("Dart", "lance"),
    ("Shard", "crystal"), ("SeedShot", "lance"), ("Hex", "lance"), ("Flare", "lance"), ("Spray", "lance"),
    ("Brand", "lance"), ("Gore", "lance"), ("Lunge", "lance"), ("Undertow", "rings"), ("quake", "quake"),
    ("Shatter", "quake"), ("Upheaval", "quake"), ("Rampage", "quake"), ("Stun", "star"), ("Slow", "arrow_down"),
    ("Bleed", "drop"), ("Briarblood", "drop"), ("Rend", "drop"), ("Silence", "barred"), ("Root", "roots"),
    ("Revealed", "eye"), ("Unveil", "eye"), ("Mend", "cross"), ("Regeneration", "cross"), ("Kindle", "cross"),
    ("Restoration", "cross"), ("Drink", "flask"), ("Tonic", "flask"), ("Chalice", "flask"), ("FaeWell", "flask"),
    ("Ward", "shield"), ("Shield", "shield"), ("Stoneskin", "shield"), ("Rime", "shield"), ("Cloak", "shield"),
    ("Guard", "shield"), ("Scale", "shield"), ("Pelt", "shield"), ("Defense", "shield"), ("Leap", "chevrons"),
    ("Dash", "chevrons"), ("Charge", "chevrons"), ("Blink", "chevrons"), ("Glide", "chevrons"),
    ("Bound", "chevrons"), ("Ascend", "arrow_up"), ("Recall", "arrow_up"), ("Storm", "rings"),
    ("Blizzard", "rings"), ("Inferno", "rings"), ("Gloom", "rings"), ("Mire", "rings"), ("Pyre", "rings"),
    ("Scorch", "rings"), ("Nightfall", "star"), ("Shroud", "eye"), ("Thrall", "figure"), ("Spirit", "figure"),
    ("Deploy", "figure"), ("SiegeKit", "figure"), ("VIP", "figure"), ("Gryphon", "figure"), ("Warcry", "flag"),
    ("Valor", "flag"), ("Banner", "flag"), ("Capture", "flag"), ("Checkpoint", "flag"), ("Boots", "boot"),
    ("Glyph", "rune"), ("Crown", "crown"), ("Lantern", "lantern"), ("Beacon", "lantern"), ("Relic", "crystal"),
    ("Charm", "crystal"), ("Phylactery", "crystal"), ("Treasure", "coin"), ("Spoils", "coin"), ("Reward", "coin"),
    ("Token", "coin"),
]


# Further icons in the atlas after the entities', with brushes "EntityIcon_<name>" too: each shipped
# quest's own and the quests' shared state and objective icons, every statistic's ("Stat_<type>"),
# the last-hit challenge's four unit kinds' (by their unit definitions) and the info card's
# section and bonus icons. make-entity-cards.py and make-windows.py name them where the data
# shows them.
QUEST_SHARED_ICONS = ["Quest_Won", "Quest_Lost", "Quest_Expired", "Quest_Objective"]
# The quests' own marks, icons and pips that their definitions name (Tools/make-entity-cards.py):
# the objectives of each phase, the counts over heroes and their underlay, the marks of the
# places, the escorts' bars and the pips of the status panel.
QUEST_SHARED_ICONS += ["Quest_Reward", "Quest_Troll", "Quest_Treasure", "Quest_FriendlyBearer", "Quest_EnemyBearer",
                       "Quest_VIPPickup", "Quest_VIP", "Quest_SiegeKit", "Quest_Pelt", "Quest_Food", "Quest_OnHill",
                       "Quest_CountUnderlay", "Quest_FriendlyMark", "Quest_EnemyMark", "Quest_NeutralMark",
                       "Quest_BarUnderlay", "Quest_BarFill", "Quest_PipUnderlay", "Quest_Pip"]
CARD_ICONS = ["InfoCard_Timeline", "InfoCard_Rewards", "InfoCard_AttackChains", "InfoCard_KillsUnderTower",
              "InfoCard_MultiKills"]


def data_lines(*path):
    with open(os.path.join(DATA, *path), encoding="utf-8-sig") as f:
        return f.read().splitlines()


def statistic_names():
    """The statistics of the world constants' statistics section, in its order."""
    lines = data_lines("WorldConst", "worldStatistics.worldConst")
    start = lines.index("statistics") + 1
    names = []
    for line in lines[start:]:
        if not line.startswith("\t"):
            break
        if not line.startswith("\t\t"):
            names.append(line.strip())
    return names


def challenge_unit_names():
    """The unit definitions of the last-hit challenge's four unit kinds."""
    return [line.strip()[len('unitDef "'):-1] for line in data_lines("WorldConst", "challenge.worldConst")
            if line.strip().startswith('unitDef "')]


def quest_names():
    return [line[len('entityName "'):-1] for line in data_lines("Entity", "Quests.entity")
            if line.startswith('entityName "')]


def hero_constant_icon_names():
    """The icons the hero constants name: one per attribute rating ("HeroRating_<rating>"), the
    traits' rating ("HeroRating_Trait"), one per attack type ("HeroAttack_<type>") and one per
    strength ("HeroStrength_<strength>"), in the constants' order."""
    lines = data_lines("WorldConst", "hero.worldConst")
    names = []
    section = None
    for line in lines:
        if not line.startswith("\t"):
            section = line.split(" ")[0]
            if section == "traitRatingIcon":
                names.append("HeroRating_Trait")
        elif not line.startswith("\t\t"):
            entry = line.strip().split(" ")[0]
            prefix = {"attributeRatingIcons": "HeroRating_", "attackTypeDatas": "HeroAttack_",
                      "strengthTypeDatas": "HeroStrength_"}.get(section)
            if prefix is not None:
                names.append(prefix + entry)
    return names


def extra_icon_names():
    return ([(name, "Quest") for name in quest_names() + QUEST_SHARED_ICONS] +
            [("Stat_" + name, "Statistic") for name in statistic_names()] +
            [(name, "Unit") for name in challenge_unit_names()] + [(name, "Card") for name in CARD_ICONS] +
            [(name, "Card") for name in hero_constant_icon_names()])


def entity_icon_symbol(entity_name):
    for word, symbol in ICON_WORDS:
        if word in entity_name:
            return symbol
    return "diamond"


def entity_icon_pixels(entity_name, kind):
    """The icon of one entity: a rim of its kind's colour, a bevel, a background of its own hue
    darker toward the bottom in four flat bands, and its symbol in a light tint of that hue with a
    dark edge."""
    if kind == "Buff" and any(word in entity_name for word in HINDERING_BUFF_WORDS):
        kind = "Debuff"
    rim = ENTITY_ICON_RIMS[kind]
    hue = (zlib.crc32(entity_name.encode("utf-8")) % 360) / 360.0
    base = colorsys.hsv_to_rgb(hue, 0.55, 0.55)
    light = colorsys.hsv_to_rgb(hue, 0.25, 1.0)
    symbol = ICON_SYMBOLS[entity_icon_symbol(entity_name)]
    size = ENTITY_ICON_CELL
    half = (size - 1) / 2

    def pixel(x, y):
        edge = min(x, y, size - 1 - x, size - 1 - y)
        if edge < 1:
            return (12, 12, 16, 255)
        if edge < 4:
            return rim + (255,)
        if edge < 5:
            return (20, 20, 24, 255)
        u = (x - half) / (half - 5)
        v = (y - half) / (half - 5)
        if symbol(u, v):
            return tuple(clamp_byte(255 * c) for c in light) + (255,)
        if any(symbol(u + du, v + dv) for du, dv in ((0.07, 0), (-0.07, 0), (0, 0.07), (0, -0.07))):
            return (16, 16, 20, 255)
        band = 1.0 - 0.12 * min(3, int((y - 5) * 4 / (size - 10)))
        return tuple(clamp_byte(255 * c * band) for c in base) + (255,)
    return make_image(size, size, pixel)


def entity_icon_atlas(names):
    """Every icon in its cell, sixteen to a row; cells past the last icon are transparent."""
    rows = (len(names) + ENTITY_ICON_COLUMNS - 1) // ENTITY_ICON_COLUMNS
    size = ENTITY_ICON_CELL
    atlas = [[(0, 0, 0, 0)] * (size * ENTITY_ICON_COLUMNS) for _ in range(size * rows)]
    for index, (name, kind) in enumerate(names):
        left = index % ENTITY_ICON_COLUMNS * size
        top = index // ENTITY_ICON_COLUMNS * size
        for y, row in enumerate(entity_icon_pixels(name, kind)):
            atlas[top + y][left:left + size] = row
    return atlas


def entity_icon_brush_file(names):
    lines = ["\ufeffTXT", "versionNumber 0", 'texturePool "BrushMainView"', "brushCount %d" % len(names)]
    for index, (name, _) in enumerate(names):
        lines += ["brush", '\tid "%s"' % entity_icon_brush(name), "\tpreLoad false", "\thasStretchMargins false",
                  '\tstates "AllShared"', "\tsharedState", '\t\ttextureName "%s"' % ENTITY_ICON_TEXTURE,
                  "\t\tpixelBox %d, %d, %d, %d" % (index % ENTITY_ICON_COLUMNS * ENTITY_ICON_CELL,
                                                   index // ENTITY_ICON_COLUMNS * ENTITY_ICON_CELL, ENTITY_ICON_CELL,
                                                   ENTITY_ICON_CELL)]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


# The units' portraits on the minimap: one 16 x 16 cell for each look in the atlas
# "minimap_portraits.tga", and one brush per portrait the unit file names ("MiniMap_<unit>" and
# its "_Damaged", "_Enemy", "_Enemy_Damaged", "_Own" and "_Dead" forms) in the brush set
# "MiniMapPortraits". A hero (a unit with an own-player portrait) is a disc, any other unit a
# square; the colour tells the side: blue for a friend, red for an enemy, gold for the player's
# own hero, grey for a dead hero, each darker when the unit is badly hurt.
MINIMAP_PORTRAIT_CELL = 16
MINIMAP_PORTRAIT_SET = "MiniMapPortraits"
MINIMAP_PORTRAIT_TEXTURE = "minimap_portraits"
MINIMAP_PORTRAIT_LOOKS = [("", (60, 140, 235)), ("_Damaged", (30, 80, 150)), ("_Enemy", (225, 55, 45)),
                          ("_Enemy_Damaged", (140, 30, 25)), ("_Own", (245, 205, 60)), ("_Dead", (120, 120, 120))]
MINIMAP_PORTRAIT_SHAPES = ("square", "disc")


def mini_map_portrait_names():
    """Every portrait brush the unit file names, in the order it names them first."""
    names = []
    with open(os.path.join(DATA, "Entity", "Units.entity"), encoding="utf-8-sig") as f:
        for line in f.read().splitlines():
            words = line.strip().split(" ", 1)
            if len(words) == 2 and words[0] in ("icon", "activePlayerPortrait", "deadPortrait") and \
                    words[1].startswith('"MiniMap_') and words[1].endswith('"'):
                name = words[1][1:-1]
                if name not in names:
                    names.append(name)
    return names


def mini_map_portrait_cell(name, names):
    """The atlas cell of a portrait: its shape by whether its unit is a hero, its look by its form."""
    look = 0
    for index, (suffix, _) in enumerate(MINIMAP_PORTRAIT_LOOKS):
        if suffix and name.endswith(suffix) and len(suffix) > len(MINIMAP_PORTRAIT_LOOKS[look][0]):
            look = index
    base = name[:len(name) - len(MINIMAP_PORTRAIT_LOOKS[look][0])]
    shape = 1 if base + "_Own" in names else 0
    return shape * len(MINIMAP_PORTRAIT_LOOKS) + look


def mini_map_portrait_atlas():
    cell = MINIMAP_PORTRAIT_CELL
    looks = len(MINIMAP_PORTRAIT_LOOKS)

    def pixel(x, y):
        shape, look = divmod(x // cell, looks)
        colour = MINIMAP_PORTRAIT_LOOKS[look][1]
        u = (x % cell) + 0.5 - cell / 2.0
        v = y + 0.5 - cell / 2.0
        edge = cell / 2.0 - (math.hypot(u, v) if MINIMAP_PORTRAIT_SHAPES[shape] == "disc" else max(abs(u), abs(v)))
        if edge < 0.5:
            return (0, 0, 0, 0)
        if edge < 2.0:
            return (16, 16, 16, 255)
        return colour + (255,)
    return make_image(cell * looks * len(MINIMAP_PORTRAIT_SHAPES), cell, pixel)


def mini_map_portrait_brush_file(names):
    cell = MINIMAP_PORTRAIT_CELL
    lines = ["\ufeffTXT", "versionNumber 0", 'texturePool "BrushMainView"', "brushCount %d" % len(names)]
    for name in names:
        lines += ["brush", '\tid "%s"' % name, "\tpreLoad false", "\thasStretchMargins false",
                  '\tstates "AllShared"', "\tsharedState", '\t\ttextureName "%s"' % MINIMAP_PORTRAIT_TEXTURE,
                  "\t\tpixelBox %d, 0, %d, %d" % (mini_map_portrait_cell(name, names) * cell, cell, cell)]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


# The heroes' portraits: one 64 x 64 cell for each hero and skin group in the atlas
# "hero_portraits.tga" (a row per group: "Default", then "Frost"), with three brushes per cell in the
# brush set "HeroPortraits": "HeroPortrait_<hero>[_Frost]" the whole cell (the overview icon),
# "HeroWide_<hero>[_Frost]" its middle band of 64 x 32 (the small wide icon of the score window,
# the event log and the team windows) and, for the default group, "HeroPicker_<hero>" the whole cell
# again (the hero picker's icon). A hero has its own background hue (from a checksum of its name)
# behind a bust in a lighter shade; the Frost look is paler and bluer.
HERO_PORTRAIT_CELL = 64
HERO_PORTRAIT_SET = "HeroPortraits"
HERO_PORTRAIT_TEXTURE = "hero_portraits"
HERO_PORTRAIT_GROUPS = ("", "_Frost")


def hero_portrait_names():
    """The short names of the shipped heroes, in the order the unit file lists them."""
    heroes = []
    with open(os.path.join(DATA, "Entity", "Units.entity"), encoding="utf-8-sig") as f:
        for line in f.read().splitlines():
            if line.startswith('entityName "Hero_') and line.endswith('"'):
                heroes.append(line[len('entityName "Hero_'):-1])
    return heroes


def hero_portrait_atlas(heroes):
    cell = HERO_PORTRAIT_CELL

    def pixel(x, y):
        hero = heroes[x // cell]
        frost = y // cell == 1
        hue = (zlib.crc32(hero.encode("utf-8")) % 360) / 360.0
        u = (x % cell) + 0.5 - cell / 2.0
        v = (y % cell) + 0.5 - cell / 2.0
        edge = cell / 2.0 - max(abs(u), abs(v))
        if edge < 2.0:
            return (20, 20, 24, 255)
        head = math.hypot(u, v + 6.0) < 11.0
        shoulders = v > 8.0 and abs(u) < 22.0 - (v - 8.0) * 0.2 and math.hypot(u / 22.0, (v - 30.0) / 22.0) < 1.0
        lightness = 0.72 if head or shoulders else 0.3 + 0.1 * (v + cell / 2.0) / cell
        saturation = 0.35 if frost else 0.65
        r, g, b = colorsys.hls_to_rgb((hue + 0.55) % 1.0 if frost and not (head or shoulders) else hue, lightness,
                                      saturation)
        if frost:
            r, g, b = (r * 0.7 + 0.2, g * 0.75 + 0.22, b * 0.6 + 0.4)
        return (clamp_byte(r * 255), clamp_byte(g * 255), clamp_byte(b * 255), 255)
    return make_image(cell * len(heroes), cell * len(HERO_PORTRAIT_GROUPS), pixel)


def hero_portrait_brush_file(heroes):
    cell = HERO_PORTRAIT_CELL
    brushes = []
    for row, group in enumerate(HERO_PORTRAIT_GROUPS):
        for column, hero in enumerate(heroes):
            x, y = column * cell, row * cell
            brushes.append(("HeroPortrait_%s%s" % (hero, group), (x, y, cell, cell)))
            brushes.append(("HeroWide_%s%s" % (hero, group), (x, y + cell // 4, cell, cell // 2)))
            if not group:
                brushes.append(("HeroPicker_%s" % hero, (x, y, cell, cell)))
    lines = ["\ufeffTXT", "versionNumber 0", 'texturePool "BrushMainView"', "brushCount %d" % len(brushes)]
    for name, box in brushes:
        lines += ["brush", '\tid "%s"' % name, "\tpreLoad false", "\thasStretchMargins false",
                  '\tstates "AllShared"', "\tsharedState", '\t\ttextureName "%s"' % HERO_PORTRAIT_TEXTURE,
                  "\t\tpixelBox %d, %d, %d, %d" % box]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def brush_manifest_with(path, set_name):
    """The brush manifest as the other generators left it, with the set added at its end when missing."""
    with open(path, encoding="utf-8-sig", newline="") as f:
        items = [line[len('manifestItem "'):-1] for line in f.read().split("\r\n")
                 if line.startswith('manifestItem "') and line.endswith('"')]
    if set_name not in items:
        items.append(set_name)
    return ("\ufeffTXT\r\nversionNumber 0\r\nmanifestItemCount %d\r\n" % len(items) + "".join(
        'manifestItem "%s"\r\n' % name for name in items)).encode("utf-8")


# The hero damage window's corner pictures: for each damage level one 64 x 64 picture per screen
# corner ("hud_damage_<level>_<corner>.tga"), a red glow along the corner's two screen edges,
# strongest in the corner itself, reaching further in and redder the heavier the hit.
HUD_DAMAGE_SIZE = 64
# level: (colour, greatest alpha, the share of the side the glow reaches in).
HUD_DAMAGE_LEVELS = {"low": ((215, 70, 45), 120, 0.35), "medium": ((205, 35, 25), 170, 0.45),
                     "high": ((180, 0, 0), 220, 0.55)}
# corner: whether it lies at the right and at the bottom of the screen.
HUD_DAMAGE_CORNERS = {"top_left": (False, False), "top_right": (True, False), "bottom_left": (False, True),
                      "bottom_right": (True, True)}


def hud_damage_corner(level, corner):
    colour, greatest, reach = HUD_DAMAGE_LEVELS[level]
    at_right, at_bottom = HUD_DAMAGE_CORNERS[corner]
    side = HUD_DAMAGE_SIZE

    def pixel(x, y):
        # Distances from the two screen edges the corner touches, 0 at the edge, 1 across the picture.
        across = (side - 1 - x if at_right else x) / float(side - 1)
        down = (side - 1 - y if at_bottom else y) / float(side - 1)
        glow = max(max(0.0, 1.0 - across / reach) ** 2, max(0.0, 1.0 - down / reach) ** 2)
        # Fading along the edges too, so the picture ends without a seam toward the screen's middle.
        glow *= max(0.0, 1.0 - max(across, down)) ** 0.5
        return colour + (clamp_byte(greatest * glow),)
    return make_image(side, side, pixel)


# The units' small wide icons beside a major alert's text ("unit_wide_icons.tga", brush set
# "UnitWideIcons"): one 64 x 32 badge for each "WideIcon_<unit>" brush the unit file names
# (Tools/make-unit-skins.py writes them: heroes, the lanes' standing structures and camp creeps), its
# emblem by kind (a hero's disc, a creep's fang, a structure's column) in a colour of its own.
WIDE_ICON_SIZE = (64, 32)
WIDE_ICON_SET = "UnitWideIcons"
WIDE_ICON_TEXTURE = "unit_wide_icons"


def wide_icon_units():
    """The units whose skins name a wide icon, in the order the unit file names them first."""
    units = []
    with open(os.path.join(DATA, "Entity", "Units.entity"), encoding="utf-8-sig") as f:
        for line in f.read().splitlines():
            words = line.strip().split(" ", 1)
            if len(words) == 2 and words[0] == "smallWideIcon" and words[1].startswith('"WideIcon_'):
                unit = words[1][len('"WideIcon_'):-1]
                if unit not in units:
                    units.append(unit)
    return units


def wide_icon_pixel(unit, index, count, x, y):
    width, height = WIDE_ICON_SIZE
    u = x + 0.5
    v = y + 0.5
    # The badge: a rounded frame, dark inside.
    radius = 6.0
    cx = min(max(u, radius), width - radius)
    cy = min(max(v, radius), height - radius)
    edge = radius - math.hypot(u - cx, v - cy)
    if edge < 0.5:
        return (0, 0, 0, 0)
    hue = index / float(max(1, count))
    r, g, b = colorsys.hsv_to_rgb(hue, 0.7, 0.95)
    colour = (clamp_byte(r * 255), clamp_byte(g * 255), clamp_byte(b * 255))
    if edge < 2.0:
        return (230, 200, 110, 255)
    # The emblem in the badge's middle.
    mx = u - width / 2.0
    my = v - height / 2.0
    if unit.startswith("Hero_"):
        inside = math.hypot(mx, my) < 10.0
        ring = abs(math.hypot(mx, my) - 12.5) < 1.2
    elif unit.startswith("Creep_"):
        inside = -9.0 < my < 9.0 and abs(mx) < (9.0 - my) * 0.6
        ring = False
    else:
        inside = abs(mx) < 5.0 and -10.0 < my < 10.0 or abs(mx) < 8.0 and -12.0 < my < -6.0
        ring = False
    if inside:
        return colour + (255,)
    if ring:
        return (230, 200, 110, 255)
    shade = 0.25 + 0.1 * (1.0 - v / height)
    return (clamp_byte(colour[0] * shade), clamp_byte(colour[1] * shade), clamp_byte(colour[2] * shade), 235)


def wide_icon_atlas(units):
    width, height = WIDE_ICON_SIZE
    return make_image(width, height * len(units),
                      lambda x, y: wide_icon_pixel(units[y // height], y // height, len(units), x, y % height))


def wide_icon_brush_file(units):
    width, height = WIDE_ICON_SIZE
    lines = ["\ufeffTXT", "versionNumber 0", 'texturePool "BrushMainView"', "brushCount %d" % len(units)]
    for index, unit in enumerate(units):
        lines += ["brush", '\tid "WideIcon_%s"' % unit, "\tpreLoad false", "\thasStretchMargins false",
                  '\tstates "AllShared"', "\tsharedState", '\t\ttextureName "%s"' % WIDE_ICON_TEXTURE,
                  "\t\tpixelBox 0, %d, %d, %d" % (index * height, width, height)]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


ALERT_ANIMATIONS = {
    "StructureAlertPulse": ("alert_structure", 12),
    "CaptureAlertPulse": ("alert_capture", 12),
    "QuestAlertPulse": ("alert_quest", 12),
    "QuestAlertScaling": ("alert_quest_scaling", 16),
    "Hud_CooldownFinished": ("hud_cooldown_flash", 16),
}
# The level-up row's animations, of 32-pixel cells: the arrival in half a second, the loop in one.
LEVEL_UP_ANIMATIONS = {
    "Hud_LevelUp_Arrive": ("hud_level_up_arrive", 16),
    "Hud_LevelUp_Loop": ("hud_level_up_loop", 8),
}
# The surrender vote's answer animations, of 32-pixel cells, played once in half a second.
VOTE_ANIMATIONS = {
    "HudVote_AcceptedAnimation": ("hud_vote_accepted_sheet", 16),
    "HudVote_DeclinedAnimation": ("hud_vote_declined_sheet", 16),
}


def alert_animation(texture_name, frames_per_second, cell=ALERT_CELL):
    return """\ufeffTXT\r
versionNumber 0\r
framesPerSecond %d\r
totalFrameCount %d\r
brushAtlas\r
\ttextureName "%s"\r
\tcolumnCount %d\r
\trowCount %d\r
\tcacheRowFirst true\r
\tstartTopLeft 0, 0\r
\tsize %d, %d\r
\tstride %d, %d\r
""" % (frames_per_second, ALERT_FRAMES, texture_name, ALERT_COLUMNS, ALERT_ROWS, cell, cell, cell, cell)


# The day and night indicator's opening and closing animations of each state, of 32-pixel cells,
# played once in a second.
DAY_NIGHT_ANIMATIONS = {
    "HudDayNight_%s%sAnimation" % (state.capitalize(), kind.capitalize()): ("hud_day_night_%s_%s_sheet" % (state, kind),
                                                                           ALERT_FRAMES)
    for state in ("day", "night") for kind in ("start", "end")
}


BRUSH_ANIMATION_NAMES = (["LoadingSpinner"] + list(ALERT_ANIMATIONS) + list(LEVEL_UP_ANIMATIONS) + list(VOTE_ANIMATIONS) +
                         list(DAY_NIGHT_ANIMATIONS))
def brush_animation_manifest(path):
    """The manifest with this script's animations first and, after them, the ones other generators
    listed (the user-interface section's), so that running this script again loses none of them."""
    items = list(BRUSH_ANIMATION_NAMES)
    if os.path.exists(path):
        with open(path, encoding="utf-8-sig", newline="") as f:
            for line in f.read().split("\r\n"):
                if line.startswith('manifestItem "') and line.endswith('"'):
                    name = line[len('manifestItem "'):-1]
                    if name not in items:
                        items.append(name)
    return "\ufeffTXT\r\nversionNumber 0\r\nmanifestItemCount %d\r\n" % len(items) + "".join(
        'manifestItem "%s"\r\n' % name for name in items)


SPINNER_ANIMATION = """\ufeffTXT\r
versionNumber 0\r
framesPerSecond 20\r
totalFrameCount 10\r
brushAtlas\r
\ttextureName "loading_spinner"\r
\tcolumnCount 4\r
\trowCount 4\r
\tcacheRowFirst false\r
\tstartTopLeft 0, 0\r
\tsize 16, 16\r
\tstride 16, 16\r
"""


REGISTRY = """\ufeffTXT\r
versionNumber 0\r
infoCount 2\r
info\r
\ttextureName "Stone-c"\r
\tmipLevelsToSkip 0\r
\tmaxMipLevelsToSkip 0\r
info\r
\ttextureName "spark"\r
\tmipLevelsToSkip 0\r
\tmaxMipLevelsToSkip 1\r
"""


def main():
    images = {
        "Stone-c.dds": dds_bytes(make_image(32, 32, stone), "DXT1", True),
        "Stone-n.dds": dds_bytes(make_image(32, 32, stone_normal), "DXT5", True),
        "Stone-d.dds": dds_bytes(make_image(32, 32, stone_data), "DXT1", False),
        "Frost-c.dds": dds_bytes(make_image(32, 32, frost), "DXT1", True),
        "DefaultDiffuseMap.dds": dds_bytes(make_image(8, 8, default_diffuse), "DXT1", True),
        "DefaultNormalMap.dds": dds_bytes(make_image(8, 8, default_normal), "DXT5", True),
        "DefaultDataMap.dds": dds_bytes(make_image(8, 8, default_data), "DXT1", True),
        "SkyDome-c.dds": dds_bytes(make_image(4, 64, sky_dome), "A8R8G8B8", False),
        "spark.dds": dds_bytes(make_image(16, 16, spark), "DXT5", False),
        **{"Terrain%s-c.dds" % m[0]: dds_bytes(make_image(TERRAIN_PERIOD, TERRAIN_PERIOD, terrain_color(m)), "A8R8G8B8", True)
           for m in TERRAIN_MATERIALS},
        **{"Terrain%s-n.dds" % m[0]: dds_bytes(make_image(TERRAIN_PERIOD, TERRAIN_PERIOD, terrain_normal(m)), "A8R8G8B8",
                                                True) for m in TERRAIN_MATERIALS},
        "Water-h.dds": dds_bytes(make_image(WATER_PERIOD, WATER_PERIOD, water_height), "A8R8G8B8", True),
        "Water-n.dds": dds_bytes(make_image(WATER_PERIOD, WATER_PERIOD, water_normal), "A8R8G8B8", True),
        "DecalLaneMarking-c.dds": dds_bytes(make_image(DECAL_SIZE, DECAL_SIZE, lane_marking), "A8R8G8B8", True),
        "DecalScorch-c.dds": dds_bytes(make_image(DECAL_SIZE, DECAL_SIZE, scorch_mark), "A8R8G8B8", True),
        "banner.dds": dds_bytes(make_image(16, 16, banner), "A8R8G8B8", True),
        "tile.dds": dds_bytes(make_image(8, 8, tile), "X8R8G8B8", False),
        "panel.tga": tga_bytes(make_image(16, 16, panel), 24, False, False),
        "glow.tga": tga_bytes(make_image(16, 16, glow), 32, True, True),
        "ember.tga": tga_bytes(make_image(EMBER_FRAME * EMBER_COLUMNS, EMBER_FRAME * 2, ember), 32, False, True),
        "loading_spinner.tga": tga_bytes(spinner_sheet(), 32, False, True),
        "SplashScreen_Backdrop.tga": tga_bytes(make_image(*SPLASH_SIZE, splash_backdrop), 24, False, True),
    }
    for name, colour in ALERT_KINDS.items():
        images[name + ".tga"] = tga_bytes(alert_sheet(colour, True), 32, False, True)
    images["alert_quest_scaling.tga"] = tga_bytes(alert_sheet(ALERT_KINDS["alert_quest"], False), 32, False, True)
    width, height = BUTTON_SIZE
    for state in BUTTON_STATE_ORDER:
        images["button_%s.tga" % state] = tga_bytes(ring_image(BUTTON_STATES[state], width, height), 32, False, True)
    images["button_strip.tga"] = tga_bytes(button_strip(), 32, True, True)
    images["hud_frame.tga"] = tga_bytes(ring_image(FRAME_RINGS, FRAME_SIZE, FRAME_SIZE), 32, True, False)
    images["uitips_outline.tga"] = tga_bytes(make_image(UI_TIP_FRAME_SIZE, UI_TIP_FRAME_SIZE, ui_tip_outline), 32, True,
                                             True)
    images["uitips_underlay.tga"] = tga_bytes(make_image(UI_TIP_FRAME_SIZE, UI_TIP_FRAME_SIZE, ui_tip_underlay), 32,
                                              True, True)
    images["hud_frame_border.tga"] = tga_bytes(
        make_image(HUD_FRAME_BORDER_SIZE, HUD_FRAME_BORDER_SIZE, hud_frame_border), 32, True, True)
    images["hud_band_box.tga"] = tga_bytes(make_image(HUD_BAND_BOX_SIZE, HUD_BAND_BOX_SIZE, hud_band_box), 32, True,
                                           True)
    for name, (fill, rim, rim_width) in HUD_BUTTON_IMAGES.items():
        images[name + ".tga"] = tga_bytes(hud_button_image(fill, rim, rim_width), 32, True, True)
    for name, (tabs, shown, hovered) in CHAT_TAB_IMAGES.items():
        images[name + ".tga"] = tga_bytes(chat_tab_image(tabs, shown, hovered), 32, True, True)
    for name, image in list(hud_icon_images().items()) + list(hud_bar_images().items()) + list(hud_vote_images().items()) + \
            list(hud_day_night_images().items()):
        images[name] = tga_bytes(image, 32, True, True)
    for name, image in hud_ping_images().items():
        images[name] = tga_bytes(image, 32, True, True)
    for name, image in hud_death_summary_images().items():
        images[name] = tga_bytes(image, 32, True, True)
    images["hud_replay.tga"] = tga_bytes(hud_replay_sheet(), 32, True, True)
    images["hud_score.tga"] = tga_bytes(hud_score_sheet(), 32, True, True)
    images["shop_traits.tga"] = tga_bytes(shop_trait_sheet(), 32, True, True)
    images["shop_recipe.tga"] = tga_bytes(shop_recipe_sheet(), 32, True, True)
    images["floating_menu.tga"] = tga_bytes(floating_menu_sheet(), 32, True, True)
    images["uitips_arrow_down.tga"] = tga_bytes(ui_tip_arrow_sheet(True), 32, False, True)
    images["uitips_arrow_up.tga"] = tga_bytes(ui_tip_arrow_sheet(False), 32, False, True)
    for name, data in images.items():
        write(os.path.join(TEXTURE_FOLDER, name), data)
    write(os.path.join(BRUSH_FIXTURES, "StretchedButton.bmp"), bmp_bytes(stretched_button_reference()))
    write(os.path.join(BRUSH_FIXTURES, "SpinnerSecondFrame.bmp"), bmp_bytes(spinner_reference()))
    for name, image in status_bar_references().items():
        write(os.path.join(STATUS_BAR_FIXTURES, name), bmp_bytes(image))
    write(os.path.join(TEXTURE_FOLDER, "textureRegistry.textureRegistry"), REGISTRY.encode("utf-8"))
    for type_name, inside, body, badge, _, (bits, compressed, top_first) in CURSOR_ICONS:
        image = make_image(32, 32, cursor_shape(inside, body, badge))
        write(os.path.join(CURSOR_FOLDER, cursor_file_name(type_name)), tga_bytes(image, bits, compressed, top_first))
    write(os.path.join(CURSOR_FOLDER, "cursorIcons.cursorIcons"), cursor_icons_archive().encode("utf-8"))
    write(os.path.join(ANIMATION_FOLDER, "ember.textureAnimation"), EMBER_ANIMATION.encode("utf-8"))
    animation_manifest = os.path.join(BRUSH_ANIMATION_FOLDER, "_BrushAnimationManifest.brushAnimationManifest")
    write(animation_manifest, brush_animation_manifest(animation_manifest).encode("utf-8"))
    write(os.path.join(BRUSH_ANIMATION_FOLDER, "LoadingSpinner.brushAnimation"), SPINNER_ANIMATION.encode("utf-8"))
    for name, (texture_name, frames_per_second) in ALERT_ANIMATIONS.items():
        write(os.path.join(BRUSH_ANIMATION_FOLDER, name + ".brushAnimation"),
              alert_animation(texture_name, frames_per_second).encode("utf-8"))
    for name, (texture_name, frames_per_second) in (list(LEVEL_UP_ANIMATIONS.items()) + list(VOTE_ANIMATIONS.items()) +
                                               list(DAY_NIGHT_ANIMATIONS.items())):
        write(os.path.join(BRUSH_ANIMATION_FOLDER, name + ".brushAnimation"),
              alert_animation(texture_name, frames_per_second, HUD_ICON_SIZE).encode("utf-8"))
    write(os.path.join(PACKAGE_FOLDER, "worldMiniMap.worldMiniMap"), tga_bytes(mini_map(), 24, True, False))
    icon_names = entity_icon_names() + extra_icon_names()
    write(os.path.join(TEXTURE_FOLDER, ENTITY_ICON_TEXTURE + ".tga"),
          tga_bytes(entity_icon_atlas(icon_names), 32, True, True))
    write(os.path.join(DATA, "Brush", ENTITY_ICON_SET + ".brush"), entity_icon_brush_file(icon_names))
    brush_manifest = os.path.join(DATA, "Brush", "_BrushManifest.brushManifest")
    write(brush_manifest, brush_manifest_with(brush_manifest, ENTITY_ICON_SET))
    portrait_names = mini_map_portrait_names()
    write(os.path.join(TEXTURE_FOLDER, MINIMAP_PORTRAIT_TEXTURE + ".tga"),
          tga_bytes(mini_map_portrait_atlas(), 32, True, True))
    write(os.path.join(DATA, "Brush", MINIMAP_PORTRAIT_SET + ".brush"), mini_map_portrait_brush_file(portrait_names))
    write(brush_manifest, brush_manifest_with(brush_manifest, MINIMAP_PORTRAIT_SET))
    heroes = hero_portrait_names()
    write(os.path.join(TEXTURE_FOLDER, HERO_PORTRAIT_TEXTURE + ".tga"),
          tga_bytes(hero_portrait_atlas(heroes), 32, True, True))
    write(os.path.join(DATA, "Brush", HERO_PORTRAIT_SET + ".brush"), hero_portrait_brush_file(heroes))
    write(brush_manifest, brush_manifest_with(brush_manifest, HERO_PORTRAIT_SET))
    for level in HUD_DAMAGE_LEVELS:
        for corner in HUD_DAMAGE_CORNERS:
            write(os.path.join(TEXTURE_FOLDER, "hud_damage_%s_%s.tga" % (level, corner)),
                  tga_bytes(hud_damage_corner(level, corner), 32, True, True))
    wide_units = wide_icon_units()
    write(os.path.join(TEXTURE_FOLDER, WIDE_ICON_TEXTURE + ".tga"), tga_bytes(wide_icon_atlas(wide_units), 32, True,
                                                                              True))
    write(os.path.join(DATA, "Brush", WIDE_ICON_SET + ".brush"), wide_icon_brush_file(wide_units))
    write(brush_manifest, brush_manifest_with(brush_manifest, WIDE_ICON_SET))


if __name__ == "__main__":
    main()
