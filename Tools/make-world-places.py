#!/usr/bin/env python3
"""Writes the places of the world package Highmoor: its world points
("WorldPoints.worldPoints"), its point groups ("WorldPointGroups.worldPointGroups")
and its placed entities ("WorldMetaEntities.worldMetaEntities"), text archives laid
out on the terrain of make-terrain.py: the two bases in opposite corners and one
lane along the diagonal between them. Team 1's side mirrors team 0's through the
map's centre. Run it from anywhere; the output is the same on every run, and the
files are committed."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
PACKAGE_FOLDER = os.path.join(HERE, "..", "Data", "World", "Highmoor")

TILES = 128
SEATS_PER_TEAM = 5
GAME_MODE = "Highmoor_Open"
LANE_GROUP = "MidLane"
IDENTITY = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
# Turned half a circle about the up axis: team 1 faces team 0.
TURNED = ((-1, 0, 0), (0, 1, 0), (0, 0, -1))
# WorldPointType values.
NORMAL, HERO_SPAWN, ANCHOR = 0, 2, 3


def mirrored(x, z):
    return TILES - x, TILES - z


def side(team, x, z):
    """A position of team 0's side, or its mirror on team 1's."""
    return (x, z) if team == 0 else mirrored(x, z)


def vector(values):
    return ", ".join(repr(float(v)) for v in values)


def point(name, position, rotation=IDENTITY, point_type=NORMAL, owner_team=0):
    return [
        "point",
        '\tname "%s"' % name,
        "\tposition %s" % vector(position),
        "\trotation",
    ] + ["\t\t%s" % vector(row) for row in rotation] + [
        "\tgridSpacing 1.0",
        "\tpointType %d" % point_type,
        "\townerTeam %d" % owner_team,
        "\tfootprint 0, 0",
    ]


def points():
    lines = []
    count = 0
    for team in (0, 1):
        rotation = IDENTITY if team == 0 else TURNED
        lines += point("Base-%d" % team, side(team, 16, 16), rotation, ANCHOR, team)
        count += 1
    # One spawn point per seat, in seat order: team 0's seats first.
    for team in (0, 1):
        rotation = IDENTITY if team == 0 else TURNED
        for i in range(SEATS_PER_TEAM):
            seat = team * SEATS_PER_TEAM + i
            lines += point("Spawn-%d" % seat, side(team, 8 + 2 * i, 16 - 2 * i), rotation, HERO_SPAWN, team)
            count += 1
    for team in (0, 1):
        rotation = IDENTITY if team == 0 else TURNED
        lines += point("Shop-%d" % team, side(team, 22, 8), rotation, NORMAL, team)
        count += 1
    # The lane's marks from team 0's base to team 1's.
    for i, (x, z) in enumerate(lane_marks()):
        lines += point("Lane-%d" % i, (x, z))
        count += 1
    return ["pointCount %d" % count] + lines


def lane_marks():
    return [(28 + 18 * i, 28 + 18 * i) for i in range(5)]


def point_groups():
    names = ["Lane-%d" % i for i in range(len(lane_marks()))]
    return ["groupCount 1", "group", '\tname "%s"' % LANE_GROUP, "\tpointNameCount %d" % len(names)] + [
        '\tpointName "%s"' % name for name in names
    ]


def meta_entity(uid, def_id, team, position=(0, 0), anchor="", lane=-1, group="", game_modes=()):
    return [
        "metaEntity",
        "\tuid %d" % uid,
        '\tentityDefId "%s"' % def_id,
        '\teffectId ""',
        '\tsoundId ""',
        "\tcanPlayIfNotDetected false",
        "\tboundingRadiusOverride -1.0",
        "\tteamIndex %d" % team,
        "\tlaneIndex %d" % lane,
        "\tposition %s" % vector(position),
        "\trotation",
    ] + ["\t\t%s" % vector(row) for row in IDENTITY] + [
        "\tyOffset 0.0",
        "\tvisibleDuringDay true",
        "\tvisibleDuringNight true",
        '\tpointGroupName "%s"' % group,
        '\tanchorPointName "%s"' % anchor,
        '\tskinGroupName ""',
        "\tunitSpawnerSkinGroupNameUsePercentage 0.0",
        '\tscriptLabel ""',
        '\tquestLabel ""',
        "\twhiteListedGameModeIdCount %d" % len(game_modes),
    ] + ['\twhiteListedGameModeId "%s"' % mode for mode in game_modes]


def meta_entities():
    entities = []
    for team in (0, 1):
        # The keep stands on its base's anchor, the shop keeper on its shop point; both turn with them.
        entities.append(dict(def_id="Keep", team=team, anchor="Base-%d" % team))
        entities.append(dict(def_id="ShopKeeper", team=team, anchor="Shop-%d" % team, game_modes=(GAME_MODE,)))
        # Two towers beside the lane, the outer one first.
        for x, z in ((49, 45), (31, 27)):
            entities.append(dict(def_id="Tower", team=team, position=side(team, x, z), lane=0, group=LANE_GROUP))
    lines = ["metaEntityCount %d" % len(entities)]
    for uid, entity in enumerate(entities, start=1):
        lines += meta_entity(uid, **entity)
    return lines + ["nextUid %d" % (len(entities) + 1)]


def write_item(name, lines):
    with open(os.path.join(PACKAGE_FOLDER, name), "wb") as item:
        body = "".join(line + "\r\n" for line in ["TXT", "versionNumber 0"] + lines)
        item.write(b"\xef\xbb\xbf" + body.encode("ascii"))


if __name__ == "__main__":
    write_item("WorldPoints.worldPoints", points())
    write_item("WorldPointGroups.worldPointGroups", point_groups())
    write_item("WorldMetaEntities.worldMetaEntities", meta_entities())
