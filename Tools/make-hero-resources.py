#!/usr/bin/env python3
"""Writes the ability resources of the shipped heroes: the resource list ("resourceCount" and its
"resource" entries) in the "abilities" block of each hero in Data/Entity/Units.entity, and the
resource type of each cost of the abilities listed in ABILITY_COSTS in Data/Entity/Abilities.entity.
Both files are rewritten in place; nothing else in them changes.

Every hero draws on mana; Duskfang also on energy, a smaller pool that starts full and comes back
faster than mana, and which its lunge spends instead of mana. The resource list's order is the
order of the hero's bars, so Duskfang's first bar is its mana and its second its energy.

These values are simulated: a change to them changes every match, and the bot matches' kept
checksums are written anew with `make bot-match-checksums`.

Run it from anywhere; the output is the same on every run, and the files are committed.
Usage: Tools/make-hero-resources.py [data folder, default Data]
"""

import os
import re
import runpy
import sys

# Maximum points at level 1 and per level, restored points per second at level 1 and per level.
MANA = ("Mana", 280.0, 45.0, 1.4, 0.08)
ENERGY = ("Energy", 150.0, 10.0, 2.5, 0.0)

HEROES = {
    "Hero_Marrowind": [MANA],
    "Hero_Sedgeborn": [MANA],
    "Hero_Cragmaw": [MANA],
    "Hero_Thistlehorn": [MANA],
    "Hero_Ashwarden": [MANA],
    "Hero_Duskfang": [MANA, ENERGY],
    "Hero_Gloamreed": [MANA],
    "Hero_Tidewhisper": [MANA],
    "Hero_Emberlyn": [MANA],
    "Hero_Frostquill": [MANA],
}

# An ability's costs, by resource type in the order of its "resourceCost" entries.
ABILITY_COSTS = {
    "Ability_Duskfang_Lunge": ["Energy"],
}

MAX_RESOURCE_COUNT = 2


# The glyph generator's entity file reader and writer, which rewrite named entities in place.
glyphs = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-glyphs.py"))


def entity_blocks(path, names):
    """The lines of each named entity of the entity file, by name."""
    lines = glyphs["read_lines"](path)
    starts = [i for i, line in enumerate(lines) if line.startswith('entityName "')]
    ends = starts[1:] + [len(lines) - 1 if lines[-1] == "" else len(lines)]
    blocks = {}
    for start, end in zip(starts, ends):
        name = re.match(r'entityName "(.*)"$', lines[start]).group(1)
        if name in names:
            blocks[name] = lines[start:end]
    return blocks


def resource_lines(resources):
    if len(resources) > MAX_RESOURCE_COUNT:
        sys.exit("a hero has at most %d resources" % MAX_RESOURCE_COUNT)
    lines = ["\t\tresourceCount %d" % len(resources)]
    for kind, base_max, per_level_max, base_rate, per_level_rate in resources:
        lines += ["\t\tresource",
                  '\t\t\ttype "%s"' % kind,
                  "\t\t\tbaseMaxPoints %r" % base_max,
                  "\t\t\tperLevelMaxPoints %r" % per_level_max,
                  "\t\t\tbasePointRestoreRate %r" % base_rate,
                  "\t\t\tperLevelPointRestoreRate %r" % per_level_rate]
    return lines


def hero_lines(name, block):
    """The hero's lines with its resource list, in its "abilities" section, written anew."""
    section = None
    for i, line in enumerate(block):
        if re.match(r"\t[^\t]", line):
            section = line.strip()
        elif section == "abilities" and re.match(r"\t\tresourceCount \d+$", line):
            end = i + 1
            while end < len(block) and (block[end] == "\t\tresource" or block[end].startswith("\t\t\t")):
                end += 1
            return block[:i] + resource_lines(HEROES[name]) + block[end:]
    sys.exit("%s has no resource list" % name)


def ability_lines(name, block):
    """The ability's lines with the resource type of each cost set, in order."""
    types = ABILITY_COSTS[name]
    costs = [i + 1 for i, line in enumerate(block[:-1])
             if line == "\tresourceCost" and block[i + 1].startswith('\t\tresourceType "')]
    if len(costs) != len(types):
        sys.exit("%s has %d costs, %d listed" % (name, len(costs), len(types)))
    block = list(block)
    for index, kind in zip(costs, types):
        block[index] = '\t\tresourceType "%s"' % kind
    return block


def write_entities(path, names, rewrite):
    blocks = entity_blocks(path, names)
    glyphs["rewrite_entities"](path, {name: rewrite(name, block) for name, block in blocks.items()})
    missing = set(names) - set(blocks)
    if missing:
        sys.exit("%s: no such entities: %s" % (path, ", ".join(sorted(missing))))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                              "Data")
    write_entities(os.path.join(data, "Entity", "Units.entity"), HEROES, hero_lines)
    write_entities(os.path.join(data, "Entity", "Abilities.entity"), ABILITY_COSTS, ability_lines)


if __name__ == "__main__":
    main()
