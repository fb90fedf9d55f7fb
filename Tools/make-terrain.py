#!/usr/bin/env python3
"""Writes the terrain of the world package Highmoor: its surface properties
("terrainSurface.terrainSurface", a text archive), its raw height grid
("terrainHeightGrid.terrainHeightGrid": (width + 1) x (height + 1) unsigned
16-bit little-endian heights in steps of 0.01, row z = 0 first), the five
ground materials it is painted with ("terrainMaterials.terrainMaterials", names
of the material library "Data/Terrain/Material.terrainLibrary"), the water
look of its ponds ("terrainWater.terrainWater", a name of the water library
"Data/Terrain/Water.terrainLibrary"), its decals ("terrainDecals.terrainDecals":
dashed lane markings and a scorch mark on the bridge's deck), the splat
that weighs them ("terrainSplat.terrainSplat", a 256 x 256 A8R8G8B8 DDS image
whose first row lies along the far edge, z = 128: path on the lanes, stone in
the bases, dirt at the pond, moss in the jungle, grass elsewhere, all from the
places of make-world-places.py) and the triangles of its walkable props, one
text archive per use: the bridge across the valley at the troll's bridge.
Physics and decals take its upward faces, the user interface also its sides.
It also writes the map's props ("terrainProps.terrainProps": trees, boulders
and grass tufts in the jungle, the bridge, the water of the two ponds, by the
uids of "Data/Terrain/Prop.terrainLibrary") and the bridge's mesh
("Data/Mesh/PropBridge.mesh", or into the output folder when one is given).

Usage: make-terrain.py [output folder], by default the package's own folder.
Run it from anywhere; the output is the same on every run, and the files are
committed."""

import importlib.util
import math
import os
import struct
import sys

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


def write_text_item(folder, name, lines):
    with open(os.path.join(folder, name), "wb") as item:
        body = "".join(line + "\r\n" for line in ["TXT", "versionNumber 0"] + lines)
        item.write(b"\xef\xbb\xbf" + body.encode("ascii"))


def write_properties(folder):
    write_text_item(folder, "terrainSurface.terrainSurface",
                    ["tileCounts %d, %d" % (TILES, TILES), "minCameraY %d" % MIN_CAMERA_Y])


def write_height_grid(folder):
    path = os.path.join(folder, "terrainHeightGrid.terrainHeightGrid")
    values = bytearray()
    for z in range(TILES + 1):
        for x in range(TILES + 1):
            stored = int(round(height_at(float(x), float(z)) * 100.0))
            values += struct.pack("<H", max(0, min(65535, stored)))
    with open(path, "wb") as item:
        item.write(values)


# The bridge crosses the valley at the troll's bridge, square to the valley's course: a level
# deck above the valley floor, and at each end a ramp down to a point just under the bank, so
# that the ground runs on from the bank onto the ramp without a step.
BRIDGE_CENTER = (78.0, 50.0)
# Along the bridge (across the valley) and across it (along the valley), in the x-z plane.
BRIDGE_AXIS = (1.0 / math.sqrt(2.0), 1.0 / math.sqrt(2.0))
BRIDGE_ACROSS = (1.0 / math.sqrt(2.0), -1.0 / math.sqrt(2.0))
BRIDGE_HALF_WIDTH = 2.0
DECK_HALF_LENGTH = 5.0
RAMP_END = 10.0
DECK_HEIGHT = 1.8
# How far a ramp's end lies under the lowest bank it meets.
RAMP_SINK = 0.05
# The sides reach this far under the walking faces and lean inwards by the undercut as they go
# down, so that they face a little downwards and never count as ground.
SIDE_DEPTH = 0.3
SIDE_UNDERCUT = 0.05
# Corners are written to this many decimals; the normals and tangents follow from the written corners.
DECIMALS = 4


def bridge_point(along, across, height):
    x = BRIDGE_CENTER[0] + along * BRIDGE_AXIS[0] + across * BRIDGE_ACROSS[0]
    z = BRIDGE_CENTER[1] + along * BRIDGE_AXIS[1] + across * BRIDGE_ACROSS[1]
    return (round(x, DECIMALS), round(height, DECIMALS), round(z, DECIMALS))


def ramp_end_height(along):
    banks = [height_at(*bridge_point(along, across, 0.0)[0::2]) for across in (-BRIDGE_HALF_WIDTH, 0.0, BRIDGE_HALF_WIDTH)]
    return min(banks) - RAMP_SINK


# The walking faces' profile: (distance along the bridge, height) from one bank to the other.
def bridge_profile():
    return [(-RAMP_END, ramp_end_height(-RAMP_END)), (-DECK_HALF_LENGTH, DECK_HEIGHT),
            (DECK_HALF_LENGTH, DECK_HEIGHT), (RAMP_END, ramp_end_height(RAMP_END))]


def subtract(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalise(v):
    length = math.sqrt(sum(c * c for c in v))
    return tuple(c / length for c in v)


def triangle(p0, p1, p2, tangent):
    normal = normalise(cross(subtract(p1, p0), subtract(p2, p0)))
    return (p0, p1, p2, normal, normal, normal, tangent, tangent, tangent)


# Two triangles of the quad a, b, c, d, corners in turn round it; both face the way the quad does.
def quad(a, b, c, d, tangent):
    return [triangle(a, b, c, tangent), triangle(a, c, d, tangent)]


def facing_up(a, b, c, d, tangent):
    faces = quad(a, b, c, d, tangent)
    return faces if faces[0][3][1] > 0.0 else quad(a, d, c, b, tangent)


def bridge_faces():
    profile = bridge_profile()
    tops = []
    sides = []
    for (along0, height0), (along1, height1) in zip(profile, profile[1:]):
        # Decals run along the bridge.
        tangent = normalise(subtract(bridge_point(along1, 0.0, height1), bridge_point(along0, 0.0, height0)))
        w = BRIDGE_HALF_WIDTH
        tops += facing_up(bridge_point(along0, -w, height0), bridge_point(along0, w, height0),
                          bridge_point(along1, w, height1), bridge_point(along1, -w, height1), tangent)
        for edge in (-w, w):
            inner = edge - math.copysign(SIDE_UNDERCUT, edge)
            a = bridge_point(along0, edge, height0)
            b = bridge_point(along1, edge, height1)
            c = bridge_point(along1, inner, height1 - SIDE_DEPTH)
            d = bridge_point(along0, inner, height0 - SIDE_DEPTH)
            faces = quad(a, b, c, d, tangent)
            # Outwards, which an undercut side's normal shares with a little of downwards.
            outwards = faces[0][3][0] * BRIDGE_ACROSS[0] + faces[0][3][2] * BRIDGE_ACROSS[1]
            sides += faces if outwards * edge > 0.0 else quad(a, d, c, b, tangent)
    return tops, sides


def number(value):
    # No negative zero in the files.
    return repr(round(value, DECIMALS) + 0.0)


def prop_triangle_lines(faces):
    lines = ["count %d" % len(faces)]
    for face in faces:
        lines.append("triangle")
        for key, vector in zip(("p0", "p1", "p2", "n0", "n1", "n2", "t0", "t1", "t2"), face):
            lines.append("\t%s %s" % (key, ", ".join(number(c) for c in vector)))
    return lines


def write_prop_triangles(folder):
    tops, sides = bridge_faces()
    write_text_item(folder, "propTrianglesForPhysics.propTriangles", prop_triangle_lines(tops))
    write_text_item(folder, "propTrianglesForDecals.propTriangles", prop_triangle_lines(tops))
    write_text_item(folder, "propTrianglesForUI.propTriangles", prop_triangle_lines(tops + sides))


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
    loader_source = importlib.util.spec_from_file_location("world_places", os.path.join(HERE, "make-world-places.py"))
    module = importlib.util.module_from_spec(loader_source)
    loader_source.loader.exec_module(module)
    return module


def segment_distance(px, pz, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    length2 = dx * dx + dz * dz
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / length2))
    return math.hypot(px - (ax + t * dx), pz - (az + t * dz))


# The item of the water library that the ponds' water planes are drawn with.
WATER_NAME = "HighmoorPond"


def write_water(folder):
    write_text_item(folder, "terrainWater.terrainWater", ['waterName "%s"' % WATER_NAME])


# The map's decals, uids of the decal library "Data/Terrain/Decal.terrainLibrary": dashes of lane
# marking along each lane outside the bases, and a scorch mark on the bridge's deck, laid on the
# prop surface as well as on the valley floor under it.
LANE_MARKING_UID = 0
SCORCH_UID = 1
DASH_LENGTH = 3.0
DASH_STEP = 8.0
DASH_WIDTH = 0.6
# Dashes follow the rolling ground: tiles merge only where their corners lie within this many
# degrees of a merged rectangle's first corner.
DASH_CONSOLIDATION_ANGLE = 4.0
SCORCH_SIZE = 3.0


def decal_instance(uid, x, z, along, width, height, angle, on_props):
    """The lines of one placement: its width across and its height along the unit direction along."""
    ax, az = along
    # Rows: across (width), up, along (height).
    rows = [(az, 0.0, -ax), (0.0, 1.0, 0.0), (ax, 0.0, az)]
    lines = ["instance", "\tdefUid %d" % uid, "\tposition %s, %s" % (number(x), number(z)), "\trotation"]
    lines += ["\t\t%s" % ", ".join(number(c) for c in row) for row in rows]
    lines += ["\twidth %s" % number(width), "\theight %s" % number(height), "\tdepth 1.0",
              "\tmaxConsolidationAngle %s" % number(angle), "\trenderOnPropSurface %s" % ("true" if on_props else "false")]
    return lines


def lane_dashes(places):
    """(x, z, direction) of each dash, along each lane from team 0's base to team 1's."""
    dashes = []
    bases = (places.BASE, places.mirrored(*places.BASE))
    for lane in places.LANES:
        marks = [places.BASE] + list(lane.marks) + [places.mirrored(*places.BASE)]
        for (ax, az), (bx, bz) in zip(marks, marks[1:]):
            length = math.hypot(bx - ax, bz - az)
            if length == 0:
                continue
            direction = ((bx - ax) / length, (bz - az) / length)
            along = DASH_STEP / 2.0
            while along < length:
                x, z = ax + direction[0] * along, az + direction[1] * along
                if all(math.hypot(x - cx, z - cz) > BASE_RADIUS for cx, cz in bases):
                    dashes.append((x, z, direction))
                along += DASH_STEP
    return dashes


def write_decals(folder):
    instances = [decal_instance(LANE_MARKING_UID, x, z, direction, DASH_WIDTH, DASH_LENGTH, DASH_CONSOLIDATION_ANGLE,
                                False) for x, z, direction in lane_dashes(world_places())]
    instances.append(decal_instance(SCORCH_UID, BRIDGE_CENTER[0], BRIDGE_CENTER[1], BRIDGE_AXIS, SCORCH_SIZE,
                                    SCORCH_SIZE, 90.0, True))
    lines = ["instanceCount %d" % len(instances)] + [line for instance in instances for line in instance]
    write_text_item(folder, "terrainDecals.terrainDecals", lines)


def write_materials(folder):
    lines = ["TXT", "versionNumber 0", "colorTextureScale %r" % COLOR_TEXTURE_SCALE,
             "materialCount %d" % len(GROUND_MATERIALS)]
    for name in GROUND_MATERIALS:
        lines += ["material", '\tmaterialName "%s"' % name]
    path = os.path.join(folder, "terrainMaterials.terrainMaterials")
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


def write_splat(folder):
    places = world_places()
    pixels = []
    for row in range(SPLAT_SIZE):
        # Texel rows run against z: the first lies along the far edge.
        z = (1.0 - (row + 0.5) / SPLAT_SIZE) * TILES
        for column in range(SPLAT_SIZE):
            x = (column + 0.5) / SPLAT_SIZE * TILES
            moss, dirt, path, stone = splat_weights(places, x, z)
            pixels.append(tuple(int(round(max(0.0, min(1.0, w)) * 255)) for w in (stone, moss, dirt, path)))
    with open(os.path.join(folder, "terrainSplat.terrainSplat"), "wb") as item:
        item.write(splat_dds(pixels))


def meshes_module():
    loader_source = importlib.util.spec_from_file_location("meshes", os.path.join(HERE, "make-meshes.py"))
    module = importlib.util.module_from_spec(loader_source)
    loader_source.loader.exec_module(module)
    return module


def grid_height(x, z):
    """The height the program reads at a whole tile corner: the stored 0.01 steps as a float."""
    stored = max(0, min(65535, int(round(height_at(float(x), float(z)) * 100.0))))
    return struct.unpack("<f", struct.pack("<f", stored * struct.unpack("<f", struct.pack("<f", 0.01))[0]))[0]


BRIDGE_MATERIAL = {"diffuseMap": "TerrainPath-c", "normalMap": "TerrainPath-n"}
BRIDGE_TEXTURE_SCALE = 0.25


def bridge_undersides():
    """The faces under the deck that close it between the lower edges of its sides."""
    faces = []
    profile = bridge_profile()
    for (along0, height0), (along1, height1) in zip(profile, profile[1:]):
        tangent = normalise(subtract(bridge_point(along1, 0.0, height1), bridge_point(along0, 0.0, height0)))
        inner = BRIDGE_HALF_WIDTH - SIDE_UNDERCUT
        a = bridge_point(along0, -inner, height0 - SIDE_DEPTH)
        b = bridge_point(along0, inner, height0 - SIDE_DEPTH)
        c = bridge_point(along1, inner, height1 - SIDE_DEPTH)
        d = bridge_point(along1, -inner, height1 - SIDE_DEPTH)
        down = quad(a, b, c, d, tangent)
        faces += down if down[0][3][1] < 0.0 else quad(a, d, c, b, tangent)
    return faces


def write_bridge_mesh(folder):
    """The bridge as a prop mesh, "PropBridge.mesh": the faces the prop surfaces hold and their
    undersides, about the placement at the bridge's centre on the ground."""
    meshes = meshes_module()
    tops, sides = bridge_faces()
    origin = (BRIDGE_CENTER[0], grid_height(*BRIDGE_CENTER), BRIDGE_CENTER[1])
    mesh = meshes.Mesh(8.0)
    mesh.materials.append(BRIDGE_MATERIAL)
    for face in tops + sides + bridge_undersides():
        base = len(mesh.vertices)
        for corner in face[0:3]:
            position = [round(c - o, DECIMALS) for c, o in zip(corner, origin)]
            uv = (round(corner[0] * BRIDGE_TEXTURE_SCALE, DECIMALS), round(corner[2] * BRIDGE_TEXTURE_SCALE, DECIMALS))
            mesh.vertices.append({"p": position, "n": [round(c, DECIMALS) for c in face[3]],
                                  "t": [round(c, DECIMALS) for c in face[6]], "bs": 1.0, "tc0": uv, "bw": []})
        mesh.triangles.append((base, base + 1, base + 2, 0))
    mesh.write(os.path.join(folder, "PropBridge.mesh"))


# The prop library's uids (Data/Terrain/Prop.terrainLibrary) and their render meshes.
PINE = (0, "PropPine")
OAK = (1, "PropOak")
BOULDER = (2, "PropBoulder")
GRASS_TUFT = (3, "PropGrassTuft")
BRIDGE = (4, "PropBridge")
POND_WATER = (5, "PropWaterPlane")
# Props keep this far from the places of play (camps, quests, the shop) and from the lanes' edges.
PLACE_CLEARANCE = 6.0
TREE_LANE_CLEARANCE = 2.5
BRIDGE_CLEARANCE = 12.0
# The water's surface stands this far above the ground at a pond's middle.
POND_WATER_DEPTH = 0.12


class Stream:
    """A small linear congruential stream, so the placements are the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return self.state / 2147483648.0


def named_places(places):
    spots = [places.CAMP, places.POND, places.TROLL, places.HILL, places.VERIC_DEN, places.FAE_WELL,
             places.GRYPHON_NEST, places.GRYPHON_LANDING, places.GRYPHON_HARE_WARREN, places.GRYPHON_GOAT_CRAG,
             places.SHOP, places.SANCTUARY, places.GATE]
    spots += [places.across_mid(*spot) for spot in spots]
    return spots + [places.mirrored(*spot) for spot in spots]


def is_jungle_spot(places, x, z, lane_clearance):
    lanes = [[places.BASE] + list(lane.marks) + [places.mirrored(*places.BASE)] for lane in places.LANES]
    inset = places.SIDE_LANE_INSET
    if not (inset < x < TILES - inset and inset < z < TILES - inset):
        return False
    lane_distance = min(segment_distance(x, z, a, b) for marks in lanes for a, b in zip(marks, marks[1:]))
    if lane_distance < JUNGLE_LANE_DISTANCE + lane_clearance:
        return False
    if min(math.hypot(x - bx, z - bz) for bx, bz in BASES) < BASE_RADIUS + BASE_SLOPE:
        return False
    bridge_ends = (BRIDGE_CENTER, places.mirrored(*BRIDGE_CENTER))
    if min(math.hypot(x - bx, z - bz) for bx, bz in bridge_ends) < BRIDGE_CLEARANCE:
        return False
    return min(math.hypot(x - px, z - pz) for px, pz in named_places(places)) >= PLACE_CLEARANCE


def scattered(places, stream, step, lane_clearance):
    """Spots on a jittered grid over team 0's half of the map, each with its mirror on team 1's."""
    spots = []
    for gz in range(0, TILES, step):
        for gx in range(0, TILES, step):
            x = round(gx + step * stream.next(), 2)
            z = round(gz + step * stream.next(), 2)
            if x + z < TILES and is_jungle_spot(places, x, z, lane_clearance):
                spots.append((x, z, stream.next()))
    return spots + [(round(TILES - x, 2), round(TILES - z, 2), turn) for x, z, turn in spots]


def placement_lines(meshes, prop, x, z, turn=0.0, scale=1.0, water_height=None):
    uid, mesh_name = prop
    angle = 2.0 * math.pi * turn
    c, s = math.cos(angle), math.sin(angle)
    rows = ((c, 0.0, -s), (0.0, 1.0, 0.0), (s, 0.0, c))
    text = meshes.float_text
    lines = ["instance", "\tpropDefUid %d" % uid, '\tmeshName "%s"' % mesh_name,
             "\tposition %s, %s" % (text(x), text(z)), "\trotation"]
    lines += ["\t\t" + ", ".join(text(v) for v in row) for row in rows]
    lines += ["\tscale %s" % text(scale), "\tyOffset 0.0", "\tvisibleDuringDay true", "\tvisibleDuringNight true"]
    if water_height is None:
        return lines + ["\trenderWithWater false"]
    return lines + ["\trenderWithWater true", "\twaterHeight %s" % text(water_height)]


def write_props(folder):
    """Trees and boulders in the jungle, grass tufts among them, the bridge and the two ponds' water."""
    places = world_places()
    meshes = meshes_module()
    stream = Stream(20261230)
    instances = []
    for x, z, draw in scattered(places, stream, 8, TREE_LANE_CLEARANCE):
        prop = PINE if draw < 0.5 else OAK if draw < 0.9 else BOULDER
        instances.append(placement_lines(meshes, prop, x, z, draw * 7.0 % 1.0, round(0.85 + 0.4 * draw, 2)))
    for x, z, draw in scattered(places, stream, 9, 0.5):
        instances.append(placement_lines(meshes, GRASS_TUFT, x, z, draw, round(0.9 + 0.5 * draw, 2)))
    instances.append(placement_lines(meshes, BRIDGE, *BRIDGE_CENTER))
    for pond in (places.POND, places.mirrored(*places.POND)):
        instances.append(placement_lines(meshes, POND_WATER, float(pond[0]), float(pond[1]),
                                         water_height=round(grid_height(*pond) + POND_WATER_DEPTH, 2)))
    write_text_item(folder, "terrainProps.terrainProps",
                    ["instanceCount %d" % len(instances)] + [line for lines in instances for line in lines])


if __name__ == "__main__":
    output = sys.argv[1] if len(sys.argv) > 1 else PACKAGE_FOLDER
    # The bridge's mesh belongs with the other meshes, or, for a folder given, in it with the items.
    mesh_output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "Data", "Mesh")
    write_properties(output)
    write_height_grid(output)
    write_materials(output)
    write_water(output)
    write_decals(output)
    write_splat(output)
    write_prop_triangles(output)
    write_bridge_mesh(mesh_output)
    write_props(output)
