#!/usr/bin/env python3
"""Writes the places of the world package Highmoor: its world points
("WorldPoints.worldPoints"), its point groups ("WorldPointGroups.worldPointGroups"),
its placed entities ("WorldMetaEntities.worldMetaEntities": per side a keep, a shop keeper, two
towers and the gate at the base's entrance) and its placed polygons
("WorldPolygons.worldPolygons"), text archives laid out on the terrain of
make-terrain.py: the two bases in opposite corners and one lane along the diagonal
between them. Team 1's side mirrors team 0's through the map's centre. The polygons
are cliffs along the four edges, rocks that stop sight on either side of the lane, a
fence that stops units but not sight, a grass patch by the lane and, mirrored, one
that grows at night only, and the ground materials: the lane's path above the map's
default grass and the bases' stone above the path. Run it from anywhere; the output
is the same on every run, and the files are committed."""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PACKAGE_FOLDER = os.path.join(HERE, "..", "Data", "World", "Highmoor")

TILES = 128
SEATS_PER_TEAM = 5
GAME_MODE = "Highmoor_Open"
LANE_GROUP = "MidLane"
IDENTITY = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
# The width of the cliffs along the map's edges, and the polygon kinds in their archive order.
EDGE = 3
POLYGON_KINDS = ("NavMeshBlocker", "PermanentGrass", "NightGrass", "GroundMaterial")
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
        entities.append(dict(def_id="Keep_Highmoor", team=team, anchor="Base-%d" % team))
        entities.append(dict(def_id="ShopKeeper_Highmoor", team=team, anchor="Shop-%d" % team, game_modes=(GAME_MODE,)))
        # Two towers beside the lane, the outer one first.
        for x, z in ((49, 45), (31, 27)):
            entities.append(dict(def_id="Tower_Highmoor", team=team, position=side(team, x, z), lane=0, group=LANE_GROUP))
    # Each base's gate stands where the lane leaves the base's stone and opens for its own side.
    for team in (0, 1):
        entities.append(dict(def_id="Gate_Highmoor", team=team, position=side(team, 23, 23)))
    lines = ["metaEntityCount %d" % len(entities)]
    for uid, entity in enumerate(entities, start=1):
        lines += meta_entity(uid, **entity)
    return lines + ["nextUid %d" % (len(entities) + 1)]


def rectangle(half_width, half_depth):
    """A rectangle about the polygon's origin."""
    return [(-half_width, -half_depth), (half_width, -half_depth), (half_width, half_depth), (-half_width, half_depth)]


def octagon(radius):
    """An eight-sided patch about the polygon's origin, its corners rounded to quarter tiles so that
    the text holds them exactly."""
    points = []
    for k in range(8):
        angle = math.radians(22.5 + 45 * k)
        points.append((round(4 * radius * math.cos(angle)) / 4, round(4 * radius * math.sin(angle)) / 4))
    return points


def instance(name, position, vertices, yaw=0.0, scale=1.0, blocks_sight=True, material="", priority=0):
    return dict(name=name, position=position, vertices=vertices, yaw=yaw, scale=scale, blocks_sight=blocks_sight,
                material=material, priority=priority)


def blockers():
    half = TILES / 2
    result = [
        instance("Edge-South", (half, EDGE / 2), rectangle(half, EDGE / 2)),
        instance("Edge-North", (half, TILES - EDGE / 2), rectangle(half, EDGE / 2)),
        instance("Edge-West", (EDGE / 2, half), rectangle(EDGE / 2, half)),
        instance("Edge-East", (TILES - EDGE / 2, half), rectangle(EDGE / 2, half)),
    ]
    # The rocks stand off the lane on team 0's side and mirrored on team 1's.
    for i, (x, z) in enumerate(((40, 70), (70, 40))):
        result.append(instance("Rock-%d" % (2 * i), (x, z), rectangle(3, 2), yaw=45.0))
        result.append(instance("Rock-%d" % (2 * i + 1), mirrored(x, z), rectangle(3, 2), yaw=225.0))
    result.append(instance("Fence", (24, 40), rectangle(4, 0.5), yaw=90.0, blocks_sight=False))
    return result


def grass():
    return [instance("Grass-Lane", (58, 70), octagon(4.0))]


def night_grass():
    return [instance("NightGrass-Lane", mirrored(58, 70), octagon(4.0))]


def ground_materials():
    # The lane runs along the diagonal from one base to the other.
    return [
        instance("Path-Lane", (TILES / 2, TILES / 2), rectangle(64, 2.5), yaw=-45.0, material="Path"),
        instance("Stone-Base-0", (16, 16), rectangle(1, 1), scale=6.0, material="Stone", priority=1),
        instance("Stone-Base-1", mirrored(16, 16), rectangle(1, 1), scale=6.0, material="Stone", priority=1),
        instance("Pond", (96, 30), octagon(3.0), material="ShallowWater"),
    ]


def number(value):
    return repr(float(value))


def instance_lines(item):
    lines = [
        "\tWorldPolygonInstance",
        '\t\tscriptName "%s"' % item["name"],
        "\t\tposition %s, %s" % (number(item["position"][0]), number(item["position"][1])),
        "\t\tscale %s" % number(item["scale"]),
        "\t\tyaw %s" % number(item["yaw"]),
        "\t\tblocksLineOfSight %s" % ("true" if item["blocks_sight"] else "false"),
        '\t\tgroundMaterialType "%s"' % item["material"],
        "\t\tpriorityIndex %d" % item["priority"],
        "\t\tpolygon",
        "\t\t\tvertexCount %d" % len(item["vertices"]),
    ]
    return lines + ["\t\t\tvertex %s, %s" % (number(x), number(z)) for x, z in item["vertices"]]


def polygons():
    lists = (blockers(), grass(), night_grass(), ground_materials())
    lines = ["minPriorityIndex 0", "maxPriorityIndex 1"]
    for kind, items in zip(POLYGON_KINDS, lists):
        lines += ["%sWorldPolygonInstances" % kind, "\tWorldPolygonInstanceCount %d" % len(items)]
        for item in items:
            lines += instance_lines(item)
    return lines


def write_item(name, lines):
    with open(os.path.join(PACKAGE_FOLDER, name), "wb") as item:
        body = "".join(line + "\r\n" for line in ["TXT", "versionNumber 0"] + lines)
        item.write(b"\xef\xbb\xbf" + body.encode("ascii"))


if __name__ == "__main__":
    write_item("WorldPoints.worldPoints", points())
    write_item("WorldPointGroups.worldPointGroups", point_groups())
    write_item("WorldMetaEntities.worldMetaEntities", meta_entities())
    write_item("WorldPolygons.worldPolygons", polygons())
