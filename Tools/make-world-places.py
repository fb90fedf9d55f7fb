#!/usr/bin/env python3
"""Writes the places of the world package Highmoor, text archives laid out on the terrain of
make-terrain.py with the two bases in opposite corners:

- its world points ("WorldPoints.worldPoints"): per side a base anchor, a spawn point per seat and a
  shop point; the marks of the three lanes (the middle one along the diagonal between the bases, the
  top and bottom ones along the map's edges, each turning at a corner on the other diagonal); and
  the troll bridge quest's points off the lanes, either side of the middle lane; the necromancer
  quest's points in five areas; each side's VIP escort pick-up point and checkpoints, and its
  heaven escort spawn points and destinations; the king of the hill's hill and stone eyes, the
  dragon's lair and the veric plague's dens; the fae wells; the raise gryphon quest's nests, landing
  points and critter warrens and crags;
- its point groups ("WorldPointGroups.worldPointGroups"): each lane's marks from team 0's base
  anchor to team 1's and, reversed, from team 1's; the necromancer quest's areas, each side's VIP
  escort checkpoints in order and each heaven escort's destinations; the stone eyes' points and the
  veric dens; the fae wells; the raise gryphon quest's hare warrens and goat crags;
- its placed entities ("WorldMetaEntities.worldMetaEntities"): per side a keep, a shop keeper, the
  gate at the base's entrance and a sanctuary, and on each lane two towers, an inhibitor and a
  barracks; the shrine in the map's centre, a relic shard in the middle lane's grass, a creep camp
  spawner and a wood-imp camp in each half of the jungle;
- its placed polygons ("WorldPolygons.worldPolygons"): cliffs along the four edges, rocks that stop
  sight on either side of the middle lane, a fence that stops units but not sight, a grass patch by
  the middle lane and, mirrored, one that grows at night only, and the ground materials: the middle
  lane's path above the map's default grass, the bases' stone above the path and a shallow pond.

Team 1's side mirrors team 0's through the map's centre, and the bottom lane mirrors the top one
across the middle lane. Run it from anywhere; the output is the same on every run, and the files
are committed."""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PACKAGE_FOLDER = os.path.join(HERE, "..", "Data", "World", "Highmoor")

TILES = 128
SEATS_PER_TEAM = 5
TEAMS = (0, 1)
# The team index of places that belong to neither side.
NEUTRAL = -1
OPEN_MODE = "Highmoor_Open"
SKIRMISH_MODE = "Highmoor_Skirmish"
DUEL_MODE = "Highmoor_Duel"
TRY_HERO_MODE = "Highmoor_TryHero"
LAST_HIT_CHALLENGE_MODE = "Highmoor_LastHitChallenge"
# The skirmish's rules on five seats a team: it plays wherever the skirmish does.
CLASSIC_MODE = "Classic"
# The lanes' waves, their inhibitors and the shops: what the modes fought along the lanes add.
LANE_MODES = (SKIRMISH_MODE, DUEL_MODE, TRY_HERO_MODE)
# The creep camps, which the duel goes without.
CAMP_MODES = (SKIRMISH_MODE, TRY_HERO_MODE)
IDENTITY = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
# The width of the cliffs along the map's edges, and the polygon kinds in their archive order.
EDGE = 3
POLYGON_KINDS = ("NavMeshBlocker", "PermanentGrass", "NightGrass", "GroundMaterial")
# Turned half a circle about the up axis: team 1 faces team 0.
TURNED = ((-1, 0, 0), (0, 1, 0), (0, 0, -1))
# WorldPointType values.
NORMAL, HERO_SPAWN, ANCHOR = 0, 2, 3

# Team 0's base; its seats' spawn points run in a line across its corner, by the sanctuary, between
# the keep's footprint and the map's skirt (8 tiles wide, see worldMetaData; the navigation mesh
# ends at tile 127, so team 1's skirt begins a tile nearer than the mirror of team 0's), a hero's
# width clear of both and of each other so that the heroes start on open ground.
BASE = (16, 16)
FIRST_SPAWN = (10, 14)
SPAWN_STEP = (1, -1)
# The shop stands on open ground beside the base, clear of the cliffs along the map's edge and
# within shop range of every seat's spawn point.
SHOP = (18, 11)
SANCTUARY = (11, 11)
# Where the middle lane leaves the base's stone.
GATE = (23, 23)

# The middle lane's marks run along the diagonal from team 0's base to team 1's.
MID_FIRST_MARK = 28
MID_MARK_STEP = 18
MID_MARK_COUNT = 5
# The side lanes run this far in from the map's edges. Their turning mark stands a tile further in,
# on the map's other diagonal where the lane's two halves meet, so that the lane cuts its corner.
SIDE_LANE_INSET = 13
SIDE_CORNER_INSET = 14
# The top lane's marks on team 0's half, from its base up the west edge; the marks on team 1's
# half are the bottom lane's, mirrored.
TOP_MARKS = ((SIDE_LANE_INSET, 28), (SIDE_LANE_INSET, 60))

# Team 0's structures on each lane: its towers (outer first), inhibitor and barracks. The bottom
# lane's are the top lane's mirrored across the middle lane, and team 1's are team 0's mirrored
# through the map's centre. The middle lane's towers stand off the diagonal, beside the path.
MID_TOWERS = ((49, 45), (31, 27))
MID_INHIBITOR = (23, 21)
MID_BARRACKS = (36, 36)
TOP_TOWERS = ((17, 64), (17, 38))
TOP_INHIBITOR = (14, 24)
TOP_BARRACKS = (SIDE_LANE_INSET, 46)
TOWER_RANKS = ("Outer", "Inner")

# The grass patch by the middle lane; the relic shard lies in it.
LANE_GRASS = (58, 70)
# The first creep camp lies by the pond in the jungle on the bottom lane's side of the middle lane;
# the second lies across the middle lane from it.
CAMP = (95, 25)
POND = (96, 30)
# The troll guards its bridge in the jungle on the bottom lane's side of the middle lane; the
# merchant waits across the middle lane from it.
TROLL = (78, 50)
# The hill of the king of the hill quest stands in the jungle on the top lane's side of the middle
# lane, as far from either base, its stone eyes around it; the dragon's lair is across the middle
# lane from it; the veric plague's two dens lie further out, one in each half of the jungle.
HILL = (44, 84)
HILL_EYE_OFFSETS = ((-7, 0), (7, 0), (0, 7))
VERIC_DEN = (64, 100)

# The fae well quest: a well in each quarter of the jungle, clear of the rocks beside the middle
# lane; the second is the first across the middle lane, the last two mirror the first two.
FAE_WELL = (34, 62)


# The raise gryphon quest: team 0's gryphon nests in the jungle on the top lane's side of the middle
# lane, and its reward gryphon lands where the bottom lane leaves its base; team 1's mirror them.
# Hares live in four warrens, one in each quarter of the jungle, and goats on two crags far out on
# the map's other diagonal.
GRYPHON_NEST = (40, 60)
GRYPHON_LANDING = (30, 16)
GRYPHON_HARE_WARREN = (72, 36)
GRYPHON_GOAT_CRAG = (52, 108)


def mirrored(x, z):
    return TILES - x, TILES - z


def across_mid(x, z):
    """A position mirrored across the middle lane, the diagonal between the bases."""
    return z, x


def side(team, x, z):
    """A position of team 0's side, or its mirror on team 1's."""
    return (x, z) if team == 0 else mirrored(x, z)


# The necromancer quest's areas, each a group of the points one of which receives a capture point:
# the middle lane either side of the shrine, and the jungle on each side of the middle lane, its
# northern and western parts on the top lane's side and, mirrored across the middle lane, its
# southern and eastern parts on the bottom lane's. A group of one point needs no draw.
NECROMANCER_AREAS = (
    ("CenterLine", ((56, 56), (72, 72))),
    ("NorthJungle", ((46, 100),)),
    ("EastJungle", tuple(across_mid(x, z) for x, z in ((30, 54), (34, 48)))),
    ("SouthJungle", (across_mid(46, 100),)),
    ("WestJungle", ((30, 54), (34, 48))),
)

# The VIP escort quest: team 0's envoy waits beside its base between the top and middle lanes, and
# its checkpoints lead through the jungle on the bottom lane's side towards team 1's base; team 1's
# mirror them.
VIP_PICK_UP = (22, 30)
VIP_CHECKPOINTS = ((60, 26), (86, 40), (104, 62))

# The heaven escort quest: team 0's two seraphs wait either side of its middle lane near its base;
# the first is led to one of two places in the jungle on the top lane's side, the second to its
# one place on the bottom lane's side. Team 1's mirror them.
HEAVEN_ESCORTS = (
    ((30, 46), ((40, 96), (52, 90))),
    ((46, 30), ((96, 40),)),
)


def facing(team):
    return IDENTITY if team == 0 else TURNED


class Lane:
    """A lane's names, its marks from team 0's base to team 1's, and team 0's structures on it."""

    def __init__(self, label, index, mark_name, marks, towers, inhibitor, barracks):
        self.label = label
        self.index = index
        self.mark_name = mark_name
        self.marks = marks
        self.towers = towers
        self.inhibitor = inhibitor
        self.barracks = barracks
        self.mirror = self

    def placed_by(self, team):
        """The lane whose team 0 structures, placed on the team's side, are the team's on this lane:
        the mirror through the centre carries one side lane onto the other."""
        return self if team == 0 else self.mirror

    def group(self, team=0):
        """The lane's point group as walked from the team's base."""
        return "%sLane" % self.label + ("" if team == 0 else "-Base%d" % team)

    def mark_names(self):
        return ["%s-%d" % (self.mark_name, i) for i in range(len(self.marks))]


def mid_lane():
    marks = [(MID_FIRST_MARK + MID_MARK_STEP * i,) * 2 for i in range(MID_MARK_COUNT)]
    return Lane("Mid", 1, "Lane", marks, MID_TOWERS, MID_INHIBITOR, MID_BARRACKS)


def top_lane():
    marks = list(TOP_MARKS) + [(SIDE_CORNER_INSET, TILES - SIDE_CORNER_INSET)]
    marks += [mirrored(*across_mid(x, z)) for x, z in reversed(TOP_MARKS)]
    return Lane("Top", 0, "Top", marks, TOP_TOWERS, TOP_INHIBITOR, TOP_BARRACKS)


def bottom_lane(top):
    return Lane("Bottom", 2, "Bottom", [across_mid(*mark) for mark in top.marks],
                [across_mid(*tower) for tower in top.towers], across_mid(*top.inhibitor), across_mid(*top.barracks))


MID = mid_lane()
TOP = top_lane()
BOTTOM = bottom_lane(TOP)
TOP.mirror, BOTTOM.mirror = BOTTOM, TOP
# The lanes in the order their marks and groups are listed.
LANES = (MID, TOP, BOTTOM)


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
    for team in TEAMS:
        lines += point("Base-%d" % team, side(team, *BASE), facing(team), ANCHOR, team)
    # One spawn point per seat, in seat order: team 0's seats first.
    for team in TEAMS:
        for i in range(SEATS_PER_TEAM):
            seat = team * SEATS_PER_TEAM + i
            x, z = FIRST_SPAWN[0] + SPAWN_STEP[0] * i, FIRST_SPAWN[1] + SPAWN_STEP[1] * i
            lines += point("Spawn-%d" % seat, side(team, x, z), facing(team), HERO_SPAWN, team)
    for team in TEAMS:
        lines += point("Shop-%d" % team, side(team, *SHOP), facing(team), NORMAL, team)
    for lane in LANES:
        for name, mark in zip(lane.mark_names(), lane.marks):
            lines += point(name, mark)
    lines += point("TrollBridge-Troll", TROLL)
    lines += point("TrollBridge-Merchant", across_mid(*TROLL))
    lines += necromancer_points()
    lines += vip_escort_points()
    lines += heaven_escort_points()
    lines += quest_points()
    lines += fae_well_points()
    lines += raise_gryphon_points()
    return ["pointCount %d" % lines.count("point")] + lines


def heaven_escort_points():
    lines = []
    for team in TEAMS:
        for i, (spawn, destinations) in enumerate(HEAVEN_ESCORTS):
            lines += point("HeavenEscort-Spawn-%d-%d" % (team, i), side(team, *spawn), facing(team), NORMAL, team)
            for k, place in enumerate(destinations):
                lines += point("HeavenEscort-Destination-%d-%d-%d" % (team, i, k), side(team, *place))
    return lines


def heaven_escort_point_groups():
    lines = []
    for team in TEAMS:
        for i, (_, destinations) in enumerate(HEAVEN_ESCORTS):
            names = ["HeavenEscort-Destination-%d-%d-%d" % (team, i, k) for k in range(len(destinations))]
            lines += ["group", '\tname "HeavenEscort-Destinations-%d-%d"' % (team, i),
                      "\tpointNameCount %d" % len(names)]
            lines += ['\tpointName "%s"' % name for name in names]
    return lines


def vip_escort_checkpoint_names(team):
    return ["VIPEscort-Checkpoint-%d-%d" % (team, i) for i in range(len(VIP_CHECKPOINTS))]


def vip_escort_points():
    lines = []
    for team in TEAMS:
        lines += point("VIPEscort-PickUp-%d" % team, side(team, *VIP_PICK_UP), facing(team), NORMAL, team)
        for name, place in zip(vip_escort_checkpoint_names(team), VIP_CHECKPOINTS):
            lines += point(name, side(team, *place), facing(team), NORMAL, team)
    return lines


def vip_escort_point_groups():
    lines = []
    for team in TEAMS:
        names = vip_escort_checkpoint_names(team)
        lines += ["group", '\tname "VIPEscort-Checkpoints-%d"' % team, "\tpointNameCount %d" % len(names)]
        lines += ['\tpointName "%s"' % name for name in names]
    return lines


def necromancer_point_name(area, i):
    return "Necromancer-%s-%d" % (area, i)


def necromancer_points():
    lines = []
    for area, places in NECROMANCER_AREAS:
        for i, place in enumerate(places):
            lines += point(necromancer_point_name(area, i), place)
    return lines


def necromancer_point_groups():
    lines = []
    for area, places in NECROMANCER_AREAS:
        names = [necromancer_point_name(area, i) for i in range(len(places))]
        lines += ["group", '\tname "Necromancer-%s"' % area, "\tpointNameCount %d" % len(names)]
        lines += ['\tpointName "%s"' % name for name in names]
    return lines


def hill_eye_names():
    return ["KingOfTheHill-Eye-%d" % i for i in range(len(HILL_EYE_OFFSETS))]


def veric_den_names():
    return ["VericPlague-Den-%d" % i for i in range(2)]


def quest_points():
    """The points of the king of the hill, kill dragon and veric plague quests."""
    lines = point("KingOfTheHill-Hill", HILL)
    for name, (dx, dz) in zip(hill_eye_names(), HILL_EYE_OFFSETS):
        lines += point(name, (HILL[0] + dx, HILL[1] + dz))
    lines += point("KillDragon-Lair", across_mid(*HILL))
    for name, position in zip(veric_den_names(), (VERIC_DEN, across_mid(*VERIC_DEN))):
        lines += point(name, position)
    return lines


def quest_point_groups():
    lines = []
    for name, members in (("KingOfTheHill-Eyes", hill_eye_names()), ("VericPlague-Dens", veric_den_names())):
        lines += ["group", '\tname "%s"' % name, "\tpointNameCount %d" % len(members)]
        lines += ['\tpointName "%s"' % member for member in members]
    return lines


def fae_well_names():
    return ["FaeWell-%d" % i for i in range(4)]


def fae_well_points():
    places = (FAE_WELL, across_mid(*FAE_WELL), mirrored(*FAE_WELL), mirrored(*across_mid(*FAE_WELL)))
    lines = []
    for name, place in zip(fae_well_names(), places):
        lines += point(name, place)
    return lines


def fae_well_point_groups():
    names = fae_well_names()
    lines = ["group", '\tname "FaeWell-Wells"', "\tpointNameCount %d" % len(names)]
    lines += ['\tpointName "%s"' % name for name in names]
    return lines


def raise_gryphon_critter_places():
    """Each critter kind's group name and its places."""
    hare = GRYPHON_HARE_WARREN
    crag = GRYPHON_GOAT_CRAG
    return (
        ("RaiseGryphon-HareWarrens", (hare, across_mid(*hare), mirrored(*hare), mirrored(*across_mid(*hare)))),
        ("RaiseGryphon-GoatCrags", (crag, across_mid(*crag))),
    )


def raise_gryphon_critter_point_name(group, i):
    return "%s-%d" % (group, i)


def raise_gryphon_points():
    lines = []
    for team in TEAMS:
        lines += point("RaiseGryphon-Nest-%d" % team, side(team, *GRYPHON_NEST), facing(team), NORMAL, team)
        lines += point("RaiseGryphon-Landing-%d" % team, side(team, *GRYPHON_LANDING), facing(team), NORMAL, team)
    for group, places in raise_gryphon_critter_places():
        for i, place in enumerate(places):
            lines += point(raise_gryphon_critter_point_name(group, i), place)
    return lines


def raise_gryphon_point_groups():
    lines = []
    for group, places in raise_gryphon_critter_places():
        names = [raise_gryphon_critter_point_name(group, i) for i in range(len(places))]
        lines += ["group", '\tname "%s"' % group, "\tpointNameCount %d" % len(names)]
        lines += ['\tpointName "%s"' % name for name in names]
    return lines


def point_groups():
    lines = []
    for lane in LANES:
        for team in TEAMS:
            # From base to base, so that waves walking the group end at the enemy's keep.
            names = ["Base-0"] + lane.mark_names() + ["Base-1"]
            if team != 0:
                names.reverse()
            lines += ["group", '\tname "%s"' % lane.group(team), "\tpointNameCount %d" % len(names)]
            lines += ['\tpointName "%s"' % name for name in names]
    lines += necromancer_point_groups()
    lines += vip_escort_point_groups()
    lines += heaven_escort_point_groups()
    lines += quest_point_groups()
    lines += fae_well_point_groups()
    lines += raise_gryphon_point_groups()
    return ["groupCount %d" % lines.count("group")] + lines


def meta_entity(uid, def_id, team, position=(0, 0), rotation=IDENTITY, anchor="", lane=-1, group="",
                script_label="", quest_label="", game_modes=()):
    if SKIRMISH_MODE in game_modes:
        game_modes = tuple(game_modes) + (CLASSIC_MODE,)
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
    ] + ["\t\t%s" % vector(row) for row in rotation] + [
        "\tyOffset 0.0",
        "\tvisibleDuringDay true",
        "\tvisibleDuringNight true",
        '\tpointGroupName "%s"' % group,
        '\tanchorPointName "%s"' % anchor,
        '\tskinGroupName ""',
        "\tunitSpawnerSkinGroupNameUsePercentage 0.0",
        '\tscriptLabel "%s"' % script_label,
        '\tquestLabel "%s"' % quest_label,
        "\twhiteListedGameModeIdCount %d" % len(game_modes),
    ] + ['\twhiteListedGameModeId "%s"' % mode for mode in game_modes]


def base(team):
    """The keep stands on its base's anchor, the shop keeper on its shop point; both turn with them."""
    return [
        dict(def_id="Keep_Highmoor", team=team, anchor="Base-%d" % team, script_label="Keep-%d" % team),
        dict(def_id="ShopKeeper_Highmoor", team=team, anchor="Shop-%d" % team, script_label="Shop-%d" % team,
             game_modes=(OPEN_MODE,) + LANE_MODES + ((LAST_HIT_CHALLENGE_MODE,) if team == 0 else ())),
    ]


# Towers and inhibitors name their lane's group as walked from team 0's base, whichever side they
# stand on; the barracks, which send the waves, name it as walked from their own side's base.
def towers(team, lane):
    """The side's towers on the lane, the outer one first."""
    return [
        dict(def_id="Tower_Highmoor", team=team, position=side(team, *position), lane=lane.index,
             group=lane.group(), script_label="%sTower-%d-%s" % (lane.label, team, rank),
             quest_label=lane_tower_quest_label(team, lane, rank))
        for position, rank in zip(lane.placed_by(team).towers, TOWER_RANKS)
    ]


def inhibitor(team, lane):
    position = side(team, *lane.placed_by(team).inhibitor)
    return dict(def_id="Inhibitor_Highmoor", team=team, position=position, lane=lane.index, group=lane.group(),
                script_label="%sInhibitor-%d" % (lane.label, team), game_modes=LANE_MODES)


def barracks(team, lane):
    position = side(team, *lane.placed_by(team).barracks)
    return dict(def_id="Barracks_Highmoor", team=team, position=position, lane=lane.index, group=lane.group(team),
                script_label="%sBarracks-%d" % (lane.label, team), game_modes=LANE_MODES)


def gate(team):
    """Each base's gate opens for its own side."""
    return dict(def_id="Gate_Highmoor", team=team, position=side(team, *GATE), script_label="Gate-%d" % team)


def creep_camps():
    # The second camp is turned half a circle so that, like the first, it faces the middle lane.
    return [
        dict(def_id="CreepCampSpawner_Bogwolf", team=NEUTRAL, position=position, rotation=rotation,
             script_label="BogwolfCamp-%d" % i, game_modes=CAMP_MODES)
        for i, (position, rotation) in enumerate(((CAMP, IDENTITY), (across_mid(*CAMP), TURNED)))
    ]


# The last-hit challenge's limited barracks stands where team 1's middle barracks stands in the lane
# modes and sends its waves down the middle lane, past team 1's middle towers, which the challenge
# names as the enemy towers.
def last_hit_challenge_barracks():
    position = side(1, *MID.placed_by(1).barracks)
    return dict(def_id="Barracks_LastHitChallenge", team=1, position=position, lane=MID.index, group=MID.group(1),
                script_label="LastHitChallenge-Barracks", game_modes=(LAST_HIT_CHALLENGE_MODE,))


def sanctuary(team):
    """Where the side's world abilities are cast."""
    return dict(def_id="Sanctuary_Highmoor", team=team, position=side(team, *SANCTUARY),
                script_label="Sanctuary-%d" % team)


# The kill adjacent lane towers quest: each side's towers carry a quest label by which the quest
# lists them, outer before inner in its definition.
def lane_tower_quest_label(team, lane, rank):
    return "LaneTowers-%d-%s-%s" % (team, lane.label, rank)


# A wood-imp camp lies in each half of the jungle, out of the towers' reach, each with a quest
# label by which the kill adjacent lane towers quest finds it.
WOOD_IMP_CAMP = (106, 40)


def wood_imp_camps():
    return [
        dict(def_id="CreepCampSpawner_WoodImp", team=NEUTRAL, position=position, rotation=rotation,
             script_label="WoodImpCamp-%d" % i, quest_label="WoodImpCamp-%d" % i, game_modes=(SKIRMISH_MODE,))
        for i, (position, rotation) in enumerate(((WOOD_IMP_CAMP, IDENTITY), (across_mid(*WOOD_IMP_CAMP), TURNED)))
    ]


def meta_entities():
    # The places are listed in the order they joined the map, which gives each its uid: add new
    # places at the end so that the others keep theirs.
    entities = []
    for team in TEAMS:
        entities += base(team) + towers(team, MID)
    entities += [gate(team) for team in TEAMS]
    entities.append(dict(def_id="Shrine_Highmoor", team=NEUTRAL, position=(TILES / 2, TILES / 2), lane=MID.index,
                         group=MID.group(), script_label="Shrine-Mid", quest_label="CenterShrine"))
    entities.append(dict(def_id="Pickup_RelicShard", team=NEUTRAL, position=LANE_GRASS, lane=MID.index,
                         script_label="RelicShard-Mid"))
    entities += [inhibitor(team, MID) for team in TEAMS]
    entities += [barracks(team, MID) for team in TEAMS]
    entities += creep_camps()
    for team in TEAMS:
        for lane in (TOP, BOTTOM):
            entities += towers(team, lane) + [inhibitor(team, lane), barracks(team, lane)]
    entities += [sanctuary(team) for team in TEAMS]
    entities += wood_imp_camps()
    entities.append(last_hit_challenge_barracks())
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
    # The rocks stand off the middle lane on team 0's side and mirrored on team 1's.
    for i, (x, z) in enumerate(((40, 70), (70, 40))):
        result.append(instance("Rock-%d" % (2 * i), (x, z), rectangle(3, 2), yaw=45.0))
        result.append(instance("Rock-%d" % (2 * i + 1), mirrored(x, z), rectangle(3, 2), yaw=225.0))
    result.append(instance("Fence", (24, 40), rectangle(4, 0.5), yaw=90.0, blocks_sight=False))
    return result


def grass():
    return [instance("Grass-Lane", LANE_GRASS, octagon(4.0))]


def night_grass():
    return [instance("NightGrass-Lane", mirrored(*LANE_GRASS), octagon(4.0))]


def ground_materials():
    # The middle lane runs along the diagonal from one base to the other.
    return [
        instance("Path-Lane", (TILES / 2, TILES / 2), rectangle(64, 2.5), yaw=-45.0, material="Path"),
        instance("Stone-Base-0", BASE, rectangle(1, 1), scale=6.0, material="Stone", priority=1),
        instance("Stone-Base-1", mirrored(*BASE), rectangle(1, 1), scale=6.0, material="Stone", priority=1),
        instance("Pond", POND, octagon(3.0), material="ShallowWater"),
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
