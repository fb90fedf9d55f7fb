#!/usr/bin/env python3
"""Writes the bitmap fonts the program ships: for each font a ".fnt" file in "Data/Font" (the binary
bitmap-font layout, version 3: info, common, pages, chars and kerning blocks) and its page image, a
32-bit TGA in "Data/Texture" holding white glyphs whose alpha is their coverage. The glyphs are this
script's own 5 x 7 pixel drawings below, drawn at a whole-number scale per font; and the font sets
of FONT_SETS with their places in the font manifest. Run it from
anywhere; the output is the same on every run, and the files are committed."""

import os
import re
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "Data")
FONT_FOLDER = os.path.join(DATA, "Font")
TEXTURE_FOLDER = os.path.join(DATA, "Texture")

GLYPH_WIDTH = 5
GLYPH_ROWS = 7
# Rows of the body above the baseline; letters with a tail are drawn this many rows lower.
DESCENT = 2
CELL_ROWS = GLYPH_ROWS + DESCENT

# Each glyph: seven rows top first, five bits a row (0x10 the leftmost pixel); "d" drops it by DESCENT.
GLYPHS = {
    " ": "00 00 00 00 00 00 00",
    "!": "04 04 04 04 04 00 04",
    '"': "0A 0A 00 00 00 00 00",
    "#": "0A 1F 0A 0A 1F 0A 00",
    "$": "04 0F 14 0E 05 1E 04",
    "%": "19 1A 02 04 08 0B 13",
    "&": "0C 12 14 08 15 12 0D",
    "'": "04 04 00 00 00 00 00",
    "(": "02 04 08 08 08 04 02",
    ")": "08 04 02 02 02 04 08",
    "*": "00 04 15 0E 15 04 00",
    "+": "00 04 04 1F 04 04 00",
    ",": "00 00 00 00 0C 04 08 d",
    "-": "00 00 00 1F 00 00 00",
    ".": "00 00 00 00 00 0C 0C",
    "/": "01 01 02 04 08 10 10",
    "0": "0E 11 13 15 19 11 0E",
    "1": "04 0C 04 04 04 04 0E",
    "2": "0E 11 01 02 04 08 1F",
    "3": "1F 02 04 02 01 11 0E",
    "4": "02 06 0A 12 1F 02 02",
    "5": "1F 10 1E 01 01 11 0E",
    "6": "06 08 10 1E 11 11 0E",
    "7": "1F 01 02 04 08 08 08",
    "8": "0E 11 11 0E 11 11 0E",
    "9": "0E 11 11 0F 01 02 0C",
    ":": "00 0C 0C 00 0C 0C 00",
    ";": "00 0C 0C 00 0C 04 08",
    "<": "02 04 08 10 08 04 02",
    "=": "00 00 1F 00 1F 00 00",
    ">": "08 04 02 01 02 04 08",
    "?": "0E 11 01 02 04 00 04",
    "@": "0E 11 01 0D 15 15 0E",
    "A": "0E 11 11 11 1F 11 11",
    "B": "1E 11 11 1E 11 11 1E",
    "C": "0E 11 10 10 10 11 0E",
    "D": "1C 12 11 11 11 12 1C",
    "E": "1F 10 10 1E 10 10 1F",
    "F": "1F 10 10 1E 10 10 10",
    "G": "0E 11 10 17 11 11 0F",
    "H": "11 11 11 1F 11 11 11",
    "I": "0E 04 04 04 04 04 0E",
    "J": "07 02 02 02 02 12 0C",
    "K": "11 12 14 18 14 12 11",
    "L": "10 10 10 10 10 10 1F",
    "M": "11 1B 15 15 11 11 11",
    "N": "11 11 19 15 13 11 11",
    "O": "0E 11 11 11 11 11 0E",
    "P": "1E 11 11 1E 10 10 10",
    "Q": "0E 11 11 11 15 12 0D",
    "R": "1E 11 11 1E 14 12 11",
    "S": "0F 10 10 0E 01 01 1E",
    "T": "1F 04 04 04 04 04 04",
    "U": "11 11 11 11 11 11 0E",
    "V": "11 11 11 11 11 0A 04",
    "W": "11 11 11 15 15 15 0A",
    "X": "11 11 0A 04 0A 11 11",
    "Y": "11 11 11 0A 04 04 04",
    "Z": "1F 01 02 04 08 10 1F",
    "[": "0E 08 08 08 08 08 0E",
    "\\": "10 10 08 04 02 01 01",
    "]": "0E 02 02 02 02 02 0E",
    "^": "04 0A 11 00 00 00 00",
    "_": "00 00 00 00 00 00 1F",
    "`": "08 04 00 00 00 00 00",
    "a": "00 00 0E 01 0F 11 0F",
    "b": "10 10 16 19 11 11 1E",
    "c": "00 00 0E 10 10 11 0E",
    "d": "01 01 0D 13 11 11 0F",
    "e": "00 00 0E 11 1F 10 0E",
    "f": "06 09 08 1C 08 08 08",
    "g": "0F 11 11 11 0F 01 0E d",
    "h": "10 10 16 19 11 11 11",
    "i": "04 00 0C 04 04 04 0E",
    "j": "02 00 06 02 02 12 0C d",
    "k": "10 10 12 14 18 14 12",
    "l": "0C 04 04 04 04 04 0E",
    "m": "00 00 1A 15 15 11 11",
    "n": "00 00 16 19 11 11 11",
    "o": "00 00 0E 11 11 11 0E",
    "p": "1E 11 11 11 1E 10 10 d",
    "q": "0F 11 11 11 0F 01 01 d",
    "r": "00 00 16 19 10 10 10",
    "s": "00 00 0F 10 0E 01 1E",
    "t": "08 08 1C 08 08 09 06",
    "u": "00 00 11 11 11 13 0D",
    "v": "00 00 11 11 11 0A 04",
    "w": "00 00 11 11 15 15 0A",
    "x": "00 00 11 0A 04 0A 11",
    "y": "11 11 11 11 0F 01 0E d",
    "z": "00 00 1F 02 04 08 1F",
    "{": "02 04 04 08 04 04 02",
    "|": "04 04 04 04 04 04 04",
    "}": "08 04 04 02 04 04 08",
    "~": "00 00 08 15 02 00 00",
}

# (first, second, amount in unscaled pixels): pairs that look loose side by side.
KERNING = [("T", "o", -1), ("T", "a", -1), ("A", "V", -1), ("V", "A", -1), ("L", "T", -1), ("F", "o", -1)]


class FontLook:
    def __init__(self, file_name, face_name, scale, padding, page_size):
        self.file_name = file_name
        self.face_name = face_name
        # Screen pixels per drawn pixel.
        self.scale = scale
        # Clear texels around each glyph, room for a drop shadow drawn inside the glyph's quad.
        self.padding = padding
        self.page_size = page_size

    @property
    def page_name(self):
        return "font_%s_0.tga" % self.file_name


FONTS = [
    FontLook("debug", "Kestu Pixel", 1, 1, 128),
    FontLook("interface", "Kestu Pixel Bold", 2, 2, 256),
    FontLook("infocard", "Kestu Pixel Card", 3, 2, 256),
]

# Font sets this script writes ("Data/Font/<name>.fontSet", listed in the font manifest): each
# font's id, its file and the pixel height it is drawn at (the file's own line height, so that it
# is drawn unscaled), with a one-pixel drop shadow. The info card's titles are 30 pixels high, its
# other texts 20; the HUD's pause text 30, its feedback messages 20.
FONT_SETS = {
    "InfoCard": [("InfoCard_Title", "infocard", 30), ("InfoCard_Text", "interface", 20)],
    "Hud": [("Hud_Pause", "infocard", 30), ("Hud_Feedback", "interface", 20)],
}


def glyph_pixels(code):
    """The glyph's rows of CELL_ROWS booleans lists, top first."""
    parts = GLYPHS[code].split()
    dropped = parts[-1] == "d"
    rows = [int(value, 16) for value in (parts[:-1] if dropped else parts)]
    assert len(rows) == GLYPH_ROWS, code
    cell = [[False] * GLYPH_WIDTH for _ in range(CELL_ROWS)]
    top = DESCENT if dropped else 0
    for r, bits in enumerate(rows):
        for c in range(GLYPH_WIDTH):
            cell[top + r][c] = bool(bits & (0x10 >> c))
    return cell


def layout(look):
    """Places every glyph on the page: (code, x, y, width, height) of its padded rectangle."""
    width = GLYPH_WIDTH * look.scale + 2 * look.padding
    height = CELL_ROWS * look.scale + 2 * look.padding
    columns = look.page_size // width
    places = []
    for index, code in enumerate(sorted(GLYPHS, key=ord)):
        x = (index % columns) * width
        y = (index // columns) * height
        assert x + width <= look.page_size and y + height <= look.page_size
        places.append((code, x, y, width, height))
    return places


def page_image(look, places):
    size = look.page_size
    image = [[(255, 255, 255, 0)] * size for _ in range(size)]
    for code, x, y, _, _ in places:
        cell = glyph_pixels(code)
        for r, row in enumerate(cell):
            for c, on in enumerate(row):
                if not on:
                    continue
                for dy in range(look.scale):
                    for dx in range(look.scale):
                        px = x + look.padding + c * look.scale + dx
                        py = y + look.padding + r * look.scale + dy
                        image[py][px] = (255, 255, 255, 255)
    return image


def tga_bytes(image):
    """An uncompressed 32-bit TGA, top row first."""
    height = len(image)
    width = len(image[0])
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 32, 8 | 0x20)
    body = bytearray()
    for row in image:
        for r, g, b, a in row:
            body += bytes((b, g, r, a))
    return header + bytes(body)


def block(block_type, data):
    return struct.pack("<BI", block_type, len(data)) + data


def fnt_bytes(look, places):
    scale = look.scale
    line_height = (CELL_ROWS + 1) * scale
    base = GLYPH_ROWS * scale
    font_size = line_height
    # Smooth off, unicode (0x40) on; no stretch, no antialiasing, the padding, one texel of spacing.
    info = struct.pack("<HBBHBBBBBBBB", font_size, 0x40, 0, 100, 1, look.padding, look.padding, look.padding,
                       look.padding, 0, 0, 0)
    info += look.face_name.encode("ascii") + b"\0"
    common = struct.pack("<HHHHHBBBBB", line_height, base, look.page_size, look.page_size, 1, 0, 0, 0, 0, 0)
    pages = look.page_name.encode("ascii") + b"\0"
    chars = bytearray()
    advance = (GLYPH_WIDTH + 1) * scale
    for code, x, y, width, height in places:
        chars += struct.pack("<IHHHHhhhBB", ord(code), x, y, width, height, -look.padding, -look.padding, advance,
                             0, 15)
    kerning = bytearray()
    for first, second, amount in KERNING:
        kerning += struct.pack("<IIh", ord(first), ord(second), amount * scale)
    return (b"BMF\x03" + block(1, info) + block(2, common) + block(3, pages) + block(4, bytes(chars)) +
            block(5, bytes(kerning)))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def font_set_bytes(fonts):
    lines = ["\ufeffTXT", "versionNumber 0", "fontCount %d" % len(fonts)]
    for font_id, file_name, height in fonts:
        lines += ["font", '\tid "%s"' % font_id, '\tosFileName "%s"' % file_name, "\ttypefaceHeight %d" % height,
                  "\thasDropShadow true", "\tdropShadow", "\t\toffset 1.0, 1.0", "\t\tminDistance 0.25",
                  "\t\tmaxDistance 0.75"]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def write_font_sets():
    """The sets above, and the manifest listing them after the sets it lists already."""
    manifest_path = os.path.join(FONT_FOLDER, "_FontManifest.fontManifest")
    with open(manifest_path, encoding="utf-8-sig") as f:
        items = re.findall(r'^manifestItem "([^"]*)"', f.read(), re.M)
    for name, fonts in FONT_SETS.items():
        write(os.path.join(FONT_FOLDER, name + ".fontSet"), font_set_bytes(fonts))
        if name not in items:
            items.append(name)
    lines = ["\ufeffTXT", "versionNumber 0", "manifestItemCount %d" % len(items)]
    lines += ['manifestItem "%s"' % item for item in items]
    write(manifest_path, ("\r\n".join(lines) + "\r\n").encode("utf-8"))


def main():
    for look in FONTS:
        places = layout(look)
        write(os.path.join(FONT_FOLDER, look.file_name + ".fnt"), fnt_bytes(look, places))
        write(os.path.join(TEXTURE_FOLDER, look.page_name), tga_bytes(page_image(look, places)))
    write_font_sets()


if __name__ == "__main__":
    main()
