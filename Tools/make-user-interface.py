#!/usr/bin/env python3
"""Writes what the "userInterface" section of the world constants names, so that every brush, brush
animation and texture it refers to is found when the program starts and draws:

- "Data/Brush/UserInterface.brush" (listed in the brush manifest): one brush for every brush name
  of the section, each a cell of the palette texture "hud_palette.tga" in the colour its name
  suggests (team, resource, part of a bar, kind of icon);
- the section's brush animations in "Data/BrushAnimation" (listed in its manifest), pulses over the
  alert sheets the texture script makes;
- the textures it names directly: the billboards, the ping decal and the cooldown sweeps.

The names are read from "Data/WorldConst/userInterface.worldConst" by the labels that hold them, so
a name added there gets its brush on the next run. Texts (StringId), fonts, sounds and effects the
section names are checked against the data, every text in each of the ten string tables, and
reported when missing; the run then fails. Run it from anywhere; the output is the same on every
run, and the files are committed. Run it after make-textures.py, which writes the brush animation
manifest anew with its own animations.

Usage: Tools/make-user-interface.py [data folder, default Data]
"""

import importlib.util
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

_spec = importlib.util.spec_from_file_location("make_textures", os.path.join(HERE, "make-textures.py"))
textures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(textures)

LANGUAGES = ["en", "de", "es", "fr", "it", "pl", "pt", "ro", "ru", "uk"]

# Labels whose quoted value is a brush name, a brush animation name, a texture name; the labels of
# name tables whose values are texts; the labels naming fonts, sounds and effects.
BRUSH_LABELS = {
    "underlay", "endCap", "barMissingOverlay", "overlay", "icon", "pipIcon", "pipUnderlay", "smallIcon",
    "nameUnderlay", "warningLevelOverlay", "barRemainingBrush", "laggedBarBrush", "lostBarBrush",
    "targetHeroIcon", "activePlayerUnderlay", "alliedPlayerUnderlay", "enemyPlayerUnderlay",
    "activePlayerUnderlayOutline", "alliedPlayerUnderlayOutline", "enemyPlayerUnderlayOutline",
    "questMiniMapFriendlyHeroGlow", "questMiniMapEnemyHeroGlow", "dragConsumableItemSlotUnderlay",
    "dragNormalItemSlotUnderlay", "emptyGlyphSlotOverlay", "disabledByScriptGlyphSlotOverlay",
    "emptyHeroGearSlotIcon",
}
BRUSH_LABEL_SUFFIXES = ("MiniMapPortraitUnderlay",)
# The sections whose entries (keyed by an enumeration's names) are brushes.
BRUSH_SECTIONS = {"outlineUnderlays"}
ANIMATION_LABELS = {
    "activeIcon", "passiveIcon", "animation", "scalingAnimation", "startUpIconAnimation", "endIconAnimation",
    "activeUserAndChattingIconAnimation", "blockedUserAndChattingIconAnimation",
    "unblockedUserAndChattingIconAnimation", "animatedOverlay", "miniMapAnimation",
    "scalingMiniMapAnimation",
}
TEXTURE_LABELS = {"decalTexture", "overlayTextureFileName"}
TEXTURE_SECTIONS = {"textureNames"}
FONT_LABELS = {"fontId", "playerNameFont", "levelFont"}
SOUND_LABELS = {"startSound", "sound"}
EFFECT_LABEL_SUFFIX = "Effect"
# Labels whose quoted values are enumeration names, not names of data.
ENUM_LABELS = {
    "align", "multiLine", "category", "chatDisplayBehaviour", "orientation", "pathType", "type",
    "valueFloatFormat", "unitDialogType", "mode", "billboardType", "textType",
}

# Colours of the palette, by the first word of a name that picks one (checked in this order).
COLOUR_WORDS = [
    ("Owned", (70, 220, 70)),
    ("FriendlyPlayer", (60, 140, 255)),
    ("FriendlyNonPlayer", (80, 160, 224)),
    ("EnemyPlayer", (220, 50, 50)),
    ("EnemyNonPlayer", (208, 64, 64)),
    ("Neutral", (230, 200, 80)),
    ("MagicShield", (160, 112, 255)),
    ("Shield", (230, 230, 230)),
    ("Lagged", (232, 210, 122)),
    ("Missing", (40, 40, 44)),
    ("Lost", (40, 40, 44)),
    ("EndCap", (250, 250, 250)),
    ("Backdrop", (16, 16, 16)),
    ("Underlay", (24, 24, 28)),
    ("Outline", (200, 200, 200)),
    ("Mana", (60, 120, 255)),
    ("Rage", (224, 64, 32)),
    ("Energy", (255, 208, 48)),
    ("Lifetime", (180, 180, 180)),
    ("Capture", (255, 160, 40)),
    ("Progress", (120, 200, 255)),
    ("Active", (70, 220, 70)),
    ("Allied", (60, 140, 255)),
    ("Friendly", (60, 140, 255)),
    ("Enemy", (220, 50, 50)),
    ("Warning", (255, 120, 40)),
    ("Glow", (250, 220, 90)),
    ("Stat", (200, 190, 160)),
    ("Pip", (250, 220, 90)),
]
PLAIN_COLOUR = (255, 255, 255)
# The palette: 8 x 8 cells of 8 x 8 pixels; a brush takes the middle 4 x 4 of its cell, so that
# stretching never samples a neighbour.
PALETTE_TEXTURE = "hud_palette"
PALETTE_CELL = 8
PALETTE_COLUMNS = 8

# A brush animation pulses over one of the alert sheets, by the first word of its name that picks one.
ANIMATION_SHEETS = [
    ("Voice", "alert_capture"),
    ("Enemy", "alert_structure"),
    ("Ping", "alert_quest"),
    ("", "alert_quest"),
]
ANIMATION_FRAMES_PER_SECOND = 12


def read_text(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def section_names(section_text):
    """The names the section holds, by kind: brushes, animations, textures, texts, fonts, sounds,
    effects; each list in the order of first use."""
    kinds = {k: [] for k in ("brush", "animation", "texture", "text", "font", "sound", "effect")}
    parents = []
    for line in section_text.split("\r\n"):
        if not line.strip():
            continue
        depth = len(line) - len(line.lstrip("\t"))
        words = line.strip().split(" ", 1)
        del parents[depth:]
        if len(words) == 1:
            parents.append(words[0])
            continue
        label, value = words
        match = re.fullmatch(r'"([^"]*)"', value)
        if match is None or not match.group(1):
            continue
        name = match.group(1)
        parent = parents[-1] if parents else ""
        if label in BRUSH_LABELS or label.endswith(BRUSH_LABEL_SUFFIXES) or parent in BRUSH_SECTIONS:
            kind = "brush"
        elif label in ANIMATION_LABELS:
            kind = "animation"
        elif label in TEXTURE_LABELS or parent in TEXTURE_SECTIONS:
            kind = "texture"
        elif label in FONT_LABELS:
            kind = "font"
        elif label in SOUND_LABELS:
            kind = "sound"
        elif label.endswith(EFFECT_LABEL_SUFFIX):
            kind = "effect"
        elif label in ENUM_LABELS:
            continue
        else:
            kind = "text"
        if name not in kinds[kind]:
            kinds[kind].append(name)
    return kinds


def colour_of(name):
    for word, colour in COLOUR_WORDS:
        if word in name:
            return colour
    return PLAIN_COLOUR


def palette(colours):
    rows = (len(colours) + PALETTE_COLUMNS - 1) // PALETTE_COLUMNS
    side = PALETTE_CELL * PALETTE_COLUMNS

    def pixel(x, y):
        index = (y // PALETTE_CELL) * PALETTE_COLUMNS + x // PALETTE_CELL
        return (colours[index] if index < len(colours) else (0, 0, 0)) + (255,)
    return textures.make_image(side, max(rows, 1) * PALETTE_CELL, pixel)


def brush_file(brushes, colours):
    lines = ["\ufeffTXT", "versionNumber 0", 'texturePool "BrushMainView"', "brushCount %d" % len(brushes)]
    for name in brushes:
        index = colours.index(colour_of(name))
        x = (index % PALETTE_COLUMNS) * PALETTE_CELL + PALETTE_CELL // 4
        y = (index // PALETTE_COLUMNS) * PALETTE_CELL + PALETTE_CELL // 4
        lines += ["brush", '\tid "%s"' % name, "\tpreLoad false", "\thasStretchMargins false",
                  '\tstates "AllShared"', "\tsharedState", '\t\ttextureName "%s"' % PALETTE_TEXTURE,
                  "\t\tpixelBox %d, %d, %d, %d" % (x, y, PALETTE_CELL // 2, PALETTE_CELL // 2)]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def manifest(items):
    lines = ["\ufeffTXT", "versionNumber 0", "manifestItemCount %d" % len(items)]
    lines += ['manifestItem "%s"' % item for item in items]
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def with_manifest_item(path, item):
    """The manifest's items with item after them, unless it lists it already."""
    items = re.findall(r'^manifestItem "([^"]*)"', read_text(path), re.M)
    if item not in items:
        items.append(item)
    return items


def sheet_of(name):
    for word, sheet in ANIMATION_SHEETS:
        if word in name:
            return sheet
    return ANIMATION_SHEETS[-1][1]


def billboard_image(name):
    """White on transparent, tinted by the billboards' colours: arcs as ring sectors of their angle,
    lines as bars along the texture, everything else as a ring."""
    size = 64
    centre = (size - 1) / 2.0
    arc = re.search(r"Arc(\d+)$", name)

    def pixel(x, y):
        dx, dy = x - centre, centre - y
        if "Line" in name:
            inside = abs(dx) <= 6 if "Perpendicular" not in name else abs(dy) <= 6
            if "Curved" in name or "YShaped" in name:
                inside = abs(abs(dx) - 12 - dy * 0.2) <= 4
            return (255, 255, 255, 200 if inside else 0)
        distance = math.hypot(dx, dy)
        ring = centre - 6 <= distance <= centre
        if "UnitSelected" in name or "Order" in name:
            ring = centre - 4 <= distance <= centre
        if arc is not None:
            angle = math.degrees(math.atan2(dx, dy))
            ring = distance <= centre and abs(angle) <= int(arc.group(1)) / 2.0
        return (255, 255, 255, 200 if ring else 0)
    return textures.make_image(size, size, pixel)


def cooldown_sweep_image():
    return textures.make_image(32, 32, lambda x, y: (255, 255, 255, 255))


def check_named(kinds, data):
    """Reports of the texts, fonts, sounds and effects the section names that the data lacks."""
    problems = []
    for language in LANGUAGES:
        table = read_text(os.path.join(data, "String", language + ".string"))
        ids = set(re.findall(r'^\tid "([^"]*)"', table, re.M))
        problems += ["%s.string lacks the text %s" % (language, t) for t in kinds["text"] if t not in ids]
    fonts = set()
    for name in os.listdir(os.path.join(data, "Font")):
        if name.endswith(".fontSet"):
            fonts |= set(re.findall(r'^\tid "([^"]*)"', read_text(os.path.join(data, "Font", name)), re.M))
    problems += ["no font %s" % f for f in kinds["font"] if f not in fonts]
    sounds = set()
    for name in os.listdir(os.path.join(data, "Sound")):
        if name.endswith(".sound"):
            sounds |= set(re.findall(r'^\tid "([^"]*)"', read_text(os.path.join(data, "Sound", name)), re.M))
    problems += ["no sound %s" % s for s in kinds["sound"] if s not in sounds]
    problems += ["no effect %s" % e for e in kinds["effect"]
                 if not os.path.exists(os.path.join(data, "Effect", e + ".effect"))]
    return problems


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "Data")
    kinds = section_names(read_text(os.path.join(data, "WorldConst", "userInterface.worldConst")))
    problems = check_named(kinds, data)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1

    colours = []
    for name in kinds["brush"]:
        if colour_of(name) not in colours:
            colours.append(colour_of(name))
    texture_folder = os.path.join(data, "Texture")
    write(os.path.join(texture_folder, PALETTE_TEXTURE + ".tga"), textures.tga_bytes(palette(colours), 32, True, True))
    brush_manifest = os.path.join(data, "Brush", "_BrushManifest.brushManifest")
    write(os.path.join(data, "Brush", "UserInterface.brush"), brush_file(kinds["brush"], colours))
    write(brush_manifest, manifest(with_manifest_item(brush_manifest, "UserInterface")))

    animation_folder = os.path.join(data, "BrushAnimation")
    animation_manifest = os.path.join(animation_folder, "_BrushAnimationManifest.brushAnimationManifest")
    items = re.findall(r'^manifestItem "([^"]*)"', read_text(animation_manifest), re.M)
    for name in kinds["animation"]:
        # The alert pulses are the texture script's own.
        if name in textures.ALERT_ANIMATIONS:
            continue
        write(os.path.join(animation_folder, name + ".brushAnimation"),
              textures.alert_animation(sheet_of(name), ANIMATION_FRAMES_PER_SECOND).encode("utf-8"))
        if name not in items:
            items.append(name)
    write(animation_manifest, manifest(items))

    for name in kinds["texture"]:
        image = billboard_image(name) if name.startswith(("Billboard_", "Ping_")) else cooldown_sweep_image()
        write(os.path.join(texture_folder, name + ".tga"), textures.tga_bytes(image, 32, True, True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
