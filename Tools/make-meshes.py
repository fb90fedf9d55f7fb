#!/usr/bin/env python3
"""Writes the meshes the program ships in "Data/Mesh" and the animations of its skinned figure in
"Data/MeshAnimation", as text archives of the mesh and animation formats: a static prop (a
waystone, a tapered block on one bone at its foot, so that a structure wearing it idles, and sinks
and tilts as it dies), a small chip of its stone (the shard the debris effect throws) and a
sky dome (the inside of a hemisphere, reaching a little below the horizon, that the sky library's item
draws around the camera) and a small skinned figure (seven bones, a block for each limb), with an idle,
a walk and the animations units play besides (an attack, a cast, a spawn, a fidget and a death). Every
mesh a unit wears carries each attachment point that the default mesh-point groups of the world
constants name (all but "OverheadOverride", which a unit places by its own height), so that a pick
from any group finds a point on it. Every
number is written as the program writes it, so the program rewrites each file byte for byte. Run it
from anywhere; the output is the same on every run, and the files are committed."""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "Data")
MESH_FOLDER = os.path.join(DATA, "Mesh")
ANIMATION_FOLDER = os.path.join(DATA, "MeshAnimation")
NO_BONE = -1


def float_text(value):
    """A float as the program's default format writes it: the float's value with six decimals,
    trailing zeros dropped but one kept after the point."""
    single = struct.unpack("<f", struct.pack("<f", value))[0]
    text = "%.6f" % single
    text = text.rstrip("0")
    if text.endswith("."):
        text += "0"
    return "0.0" if text == "-0.0" else text


class TextArchive:
    """The lines of a text archive, each ended with CR LF, nested by tabs."""

    def __init__(self):
        self.lines = []
        self.depth = 0

    def value(self, label, text):
        self.lines.append("\t" * self.depth + (label + " " + text if label else text))

    def floats(self, label, values):
        self.value(label, ", ".join(float_text(v) for v in values))

    def int(self, label, value):
        self.value(label, str(value))

    def bool(self, label, value):
        self.value(label, "true" if value else "false")

    def string(self, label, text):
        self.value(label, '"' + text + '"')

    def begin(self, label):
        self.lines.append("\t" * self.depth + label)
        self.depth += 1

    def end(self):
        self.depth -= 1

    def matrix(self, label, rows):
        self.begin(label)
        for row in rows:
            self.floats("", row)
        self.end()

    def write(self, path):
        body = "\ufeffTXT\r\n" + "".join(line + "\r\n" for line in ["versionNumber 0"] + self.lines)
        with open(path, "wb") as file:
            file.write(body.encode("utf-8"))


def rounded(value):
    return round(value, 4)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


# The six faces of a block: outward normal, tangent (the direction of u) and the corner order.
FACES = [
    ((1, 0, 0), (0, 0, -1)),
    ((-1, 0, 0), (0, 0, 1)),
    ((0, 1, 0), (1, 0, 0)),
    ((0, -1, 0), (1, 0, 0)),
    ((0, 0, 1), (1, 0, 0)),
    ((0, 0, -1), (-1, 0, 0)),
]


class Mesh:
    def __init__(self, specular_exponent):
        self.specular_exponent = specular_exponent
        self.materials = []
        self.points = []
        self.bones = []
        self.triangles = []
        self.vertices = []

    def add_block(self, low, high, material, weights_of, top_shrink=0.0):
        """A block from corner low to corner high, four vertices a face so that each face has its own
        normal. weights_of(position) gives the vertex's (bone, weight) pairs. top_shrink narrows the
        top face towards the block's centre line (a tapered stone)."""
        centre = [(l + h) / 2 for l, h in zip(low, high)]
        for normal, tangent in FACES:
            bitangent = cross(normal, tangent)
            corners = []
            for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = []
                for axis in range(3):
                    half = (high[axis] - low[axis]) / 2
                    offset = normal[axis] * half + tangent[axis] * su * half + bitangent[axis] * sv * half
                    p.append(centre[axis] + offset)
                if top_shrink and p[1] >= high[1] - 1e-9:
                    p[0] = centre[0] + (p[0] - centre[0]) * (1 - top_shrink)
                    p[2] = centre[2] + (p[2] - centre[2]) * (1 - top_shrink)
                corners.append(([rounded(c) for c in p], ((su + 1) / 2, (1 - sv) / 2)))
            base = len(self.vertices)
            for p, uv in corners:
                self.vertices.append(
                    {"p": p, "n": normal, "t": tangent, "bs": 1.0, "tc0": uv, "bw": weights_of(p)})
            self.triangles.append((base, base + 1, base + 2, material))
            self.triangles.append((base, base + 2, base + 3, material))

    def write(self, path):
        archive = TextArchive()
        low = [min(v["p"][axis] for v in self.vertices) for axis in range(3)]
        high = [max(v["p"][axis] for v in self.vertices) for axis in range(3)]
        archive.begin("userData")
        archive.floats("specularExponent", [self.specular_exponent])
        archive.end()
        archive.floats("minBoundingExtent", low)
        archive.floats("maxBoundingExtent", high)
        archive.int("materialCount", len(self.materials))
        for material in self.materials:
            archive.begin("material")
            for key in ("diffuseMap", "normalMap", "data0Map", "matCapMap"):
                archive.string(key, material.get(key, ""))
            archive.end()
        archive.int("pointCount", len(self.points))
        for name, bone, position in self.points:
            archive.begin("point")
            archive.string("name", name)
            archive.int("boneIndex", bone)
            archive.begin("basis")
            archive.floats("position", position)
            archive.matrix("rotation", [(1, 0, 0), (0, 1, 0), (0, 0, 1)])
            archive.end()
            archive.end()
        archive.int("boneCount", len(self.bones))
        for name, joint in self.bones:
            archive.begin("bone")
            archive.string("name", name)
            archive.matrix("basePose", translation_matrix(joint))
            archive.end()
        archive.int("triangleCount", len(self.triangles))
        for v0, v1, v2, m in self.triangles:
            archive.begin("triangle")
            archive.int("v0", v0)
            archive.int("v1", v1)
            archive.int("v2", v2)
            archive.int("m", m)
            archive.end()
        archive.int("vertexCount", len(self.vertices))
        for vertex in self.vertices:
            archive.begin("vertex")
            archive.floats("p", vertex["p"])
            archive.floats("n", vertex["n"])
            archive.floats("t", vertex["t"])
            archive.floats("bs", [vertex["bs"]])
            archive.begin("tc0")
            archive.floats("u", [vertex["tc0"][0]])
            archive.floats("v", [vertex["tc0"][1]])
            archive.end()
            archive.int("bwc", len(vertex["bw"]))
            for bone, weight in vertex["bw"]:
                archive.begin("bw")
                archive.int("bi", bone)
                archive.floats("w", [weight])
                archive.end()
            archive.end()
        archive.write(path)


def translation_matrix(position, rotation=((1, 0, 0), (0, 1, 0), (0, 0, 1))):
    """A transform of rows as vectors: the rotation rows, then the position as the fourth row."""
    rows = [tuple(rounded(c) for c in row) + (0.0,) for row in rotation]
    rows.append(tuple(rounded(c) for c in position) + (1.0,))
    return rows


def rotation_about_x(angle):
    """Turns about the X axis by angle radians, for rows as vectors on the left."""
    c, s = math.cos(angle), math.sin(angle)
    return ((1, 0, 0), (0, c, s), (0, -s, c))


def rotation_about_z(angle):
    c, s = math.cos(angle), math.sin(angle)
    return ((c, s, 0), (-s, c, 0), (0, 0, 1))


def joint_transform(joint, rotation):
    """The bone's transform in mesh space when it turns by rotation about its joint."""
    return translation_matrix(joint, rotation)


def block_points(low, high, overhead):
    """The attachment points of a still block from corner low to corner high (no bone): add-ons in
    a ring round its top, targets at its heart, the face on its front, hands at its sides, feet at
    its foot, flairs at its top corners; overhead above it at that height."""
    cx, cz = (low[0] + high[0]) / 2, (low[2] + high[2]) / 2
    mid = (low[1] + high[1]) / 2
    top = high[1]
    hx, hz = (high[0] - low[0]) / 2, (high[2] - low[2]) / 2
    points = [("Overhead", NO_BONE, (cx, overhead, cz))]
    for i in range(10):
        angle = 2 * math.pi * i / 10
        points.append(("Addon%d" % i, NO_BONE, (cx + hx * math.cos(angle), top, cz + hz * math.sin(angle))))
    points += [
        ("Target0", NO_BONE, (cx, mid, cz)),
        ("Target1", NO_BONE, (cx, (low[1] + mid) / 2, cz)),
        ("Face", NO_BONE, (cx, (mid + top) / 2, high[2])),
        ("LeftHand", NO_BONE, (high[0], mid, cz)),
        ("LeftHand1", NO_BONE, (high[0], (mid + top) / 2, cz)),
        ("RightHand", NO_BONE, (low[0], mid, cz)),
        ("RightHand1", NO_BONE, (low[0], (mid + top) / 2, cz)),
    ]
    for side, x in (("Left", high[0]), ("Right", low[0])):
        for i, z in enumerate((cz, high[2], low[2], cz)):
            points.append(("%sFoot%s" % (side, i or ""), NO_BONE, (x, low[1], z)))
    points.append(("CenterOfGravity", NO_BONE, (cx, mid, cz)))
    for i, (sx, sz) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
        points.append(("Flair%d" % i, NO_BONE, (cx + sx * hx, top, cz + sz * hz)))
    return [(name, bone, tuple(rounded(c) for c in position)) for name, bone, position in points]


# The waystone's one bone, at its foot: the whole stone moves with it.
WAYSTONE_BONES = [("Root", (0.0, 0.0, 0.0))]


def make_waystone():
    mesh = Mesh(12.0)
    mesh.materials.append({"diffuseMap": "Stone-c", "normalMap": "Stone-n", "data0Map": "Stone-d"})
    mesh.bones = list(WAYSTONE_BONES)
    mesh.add_block((-0.4, 0.0, -0.3), (0.4, 1.6, 0.3), 0, lambda p: [(0, 1.0)], top_shrink=0.25)
    # Its points go with the stone, so that what hangs on a structure sinks with it.
    mesh.points += [(name, 0, position)
                    for name, _, position in block_points((-0.4, 0.0, -0.3), (0.4, 1.6, 0.3), 1.9)]
    mesh.write(os.path.join(MESH_FOLDER, "Waystone.mesh"))


def make_shard():
    """A chip of the same stone, small enough to be thrown about by the debris effect."""
    mesh = Mesh(12.0)
    mesh.materials.append({"diffuseMap": "Stone-c", "normalMap": "Stone-n", "data0Map": "Stone-d"})
    mesh.add_block((-0.08, -0.06, -0.05), (0.08, 0.08, 0.05), 0, lambda p: [], top_shrink=0.6)
    mesh.points += block_points((-0.08, -0.06, -0.05), (0.08, 0.08, 0.05), 0.2)
    mesh.write(os.path.join(MESH_FOLDER, "Shard.mesh"))


# The sky dome: within the match camera's far plane (400) wherever the camera looks.
SKY_RADIUS = 300.0
SKY_SEGMENTS = 16
# Elevations of the rings in degrees, from below the horizon (so no gap shows under a low camera) to
# the ring around the zenith.
SKY_RING_ELEVATIONS = (-15.0, 0.0, 15.0, 35.0, 60.0, 80.0, 90.0)


def make_sky_dome():
    """Rings of vertices from below the horizon to the zenith, normals pointing in, the texture's
    v running from the zenith (0) to the lowest ring (1) and u once around."""
    mesh = Mesh(1.0)
    mesh.materials.append({"diffuseMap": "SkyDome-c"})
    ring_width = SKY_SEGMENTS + 1
    lowest, highest = SKY_RING_ELEVATIONS[0], SKY_RING_ELEVATIONS[-1]
    for elevation in SKY_RING_ELEVATIONS:
        e = math.radians(elevation)
        for segment in range(ring_width):
            a = 2.0 * math.pi * segment / SKY_SEGMENTS
            direction = (math.cos(e) * math.cos(a), math.sin(e), math.cos(e) * math.sin(a))
            position = [rounded(SKY_RADIUS * c) for c in direction]
            normal = [rounded(-c) for c in direction]
            tangent = [rounded(-math.sin(a)), 0.0, rounded(math.cos(a))]
            uv = (rounded(segment / SKY_SEGMENTS), rounded((highest - elevation) / (highest - lowest)))
            mesh.vertices.append({"p": position, "n": normal, "t": tangent, "bs": 1.0, "tc0": uv, "bw": []})
    last_ring = len(SKY_RING_ELEVATIONS) - 2
    for ring in range(len(SKY_RING_ELEVATIONS) - 1):
        for segment in range(SKY_SEGMENTS):
            low = ring * ring_width + segment
            high = low + ring_width
            mesh.triangles.append((low, high, low + 1, 0))
            # The zenith ring's vertices all stand at one point: the cap is one triangle a segment.
            if ring != last_ring:
                mesh.triangles.append((low + 1, high, high + 1, 0))
    mesh.write(os.path.join(MESH_FOLDER, "SkyDome.mesh"))


# The figure's bones: name and joint in mesh space (Y up, the figure facing +Z).
FIGURE_BONES = [
    ("Hips", (0.0, 0.9, 0.0)),
    ("Chest", (0.0, 1.2, 0.0)),
    ("Head", (0.0, 1.55, 0.0)),
    ("LeftArm", (0.3, 1.45, 0.0)),
    ("RightArm", (-0.3, 1.45, 0.0)),
    ("LeftLeg", (0.12, 0.9, 0.0)),
    ("RightLeg", (-0.12, 0.9, 0.0)),
]
BONE = {name: index for index, (name, _) in enumerate(FIGURE_BONES)}

# The figure's attachment points: name, the bone it moves with (None for none) and its place in the
# bind pose.
FIGURE_POINTS = [
    ("Overhead", None, (0.0, 2.05, 0.0)),
    ("Target0", "Chest", (0.0, 1.25, 0.12)),
    ("LeftHand", "LeftArm", (0.28, 0.86, 0.0)),
    ("RightHand", "RightArm", (-0.28, 0.86, 0.0)),
    # Add-ons: on the head, the chest, the back, the shoulders, the hips and the thighs.
    ("Addon0", "Head", (0.0, 1.8, 0.0)),
    ("Addon1", "Chest", (0.0, 1.3, 0.12)),
    ("Addon2", "Chest", (0.0, 1.3, -0.12)),
    ("Addon3", "LeftArm", (0.28, 1.48, 0.0)),
    ("Addon4", "RightArm", (-0.28, 1.48, 0.0)),
    ("Addon5", "Hips", (0.0, 0.95, 0.12)),
    ("Addon6", "Hips", (0.0, 0.95, -0.12)),
    ("Addon7", "Hips", (0.22, 0.95, 0.0)),
    ("Addon8", "Hips", (-0.22, 0.95, 0.0)),
    ("Addon9", "Head", (0.0, 1.65, -0.13)),
    ("Target1", "Hips", (0.0, 1.0, 0.12)),
    ("Face", "Head", (0.0, 1.65, 0.13)),
    ("LeftHand1", "LeftArm", (0.28, 1.1, 0.0)),
    ("RightHand1", "RightArm", (-0.28, 1.1, 0.0)),
    # Feet: the sole's middle, its toe, its heel and the shin.
    ("LeftFoot", "LeftLeg", (0.12, 0.0, 0.0)),
    ("LeftFoot1", "LeftLeg", (0.12, 0.0, 0.07)),
    ("LeftFoot2", "LeftLeg", (0.12, 0.0, -0.07)),
    ("LeftFoot3", "LeftLeg", (0.12, 0.3, 0.0)),
    ("RightFoot", "RightLeg", (-0.12, 0.0, 0.0)),
    ("RightFoot1", "RightLeg", (-0.12, 0.0, 0.07)),
    ("RightFoot2", "RightLeg", (-0.12, 0.0, -0.07)),
    ("RightFoot3", "RightLeg", (-0.12, 0.3, 0.0)),
    ("CenterOfGravity", "Hips", (0.0, 1.0, 0.0)),
    ("Flair0", "Head", (0.0, 1.8, 0.0)),
    ("Flair1", "LeftArm", (0.28, 1.48, 0.0)),
    ("Flair2", "RightArm", (-0.28, 1.48, 0.0)),
    ("Flair3", "Chest", (0.0, 1.3, -0.12)),
]


def make_figure(variant="", name="Figure", material=None):
    """The skinned figure; variant "" is the plain file, "-Low" and "-High" its quality variants
    (fewer and more blocks over the same bones and points), so that a unit mesh of a quality without
    a file of its own falls back to the plain one. name and material give the same figure another
    look (the Frost skins' own colour map)."""
    mesh = Mesh(8.0)
    mesh.materials.append(material or {"diffuseMap": "banner", "matCapMap": "tile"})
    mesh.bones = list(FIGURE_BONES)

    def whole(bone):
        return lambda p: [(BONE[bone], 1.0)]

    def torso(p):
        # The lower half bends with the hips, the upper with the chest, blended over the waist.
        share = min(1.0, max(0.0, (p[1] - 0.9) / 0.6))
        return [(BONE["Chest"], rounded(share)), (BONE["Hips"], rounded(1 - share))]

    def torso_and_head(p):
        # One block up to the crown: its top follows the head.
        if p[1] > 1.55:
            return [(BONE["Head"], 1.0)]
        return torso(p)

    def both_legs(p):
        return [(BONE["LeftLeg"], 0.5), (BONE["RightLeg"], 0.5)]

    if variant == "-Low":
        mesh.add_block((-0.22, 0.85, -0.12), (0.22, 1.8, 0.12), 0, torso_and_head, top_shrink=0.4)
    else:
        mesh.add_block((-0.22, 0.85, -0.12), (0.22, 1.5, 0.12), 0, torso)
        mesh.add_block((-0.13, 1.5, -0.13), (0.13, 1.8, 0.13), 0, whole("Head"))
    mesh.add_block((0.22, 0.85, -0.06), (0.34, 1.48, 0.06), 0, whole("LeftArm"))
    mesh.add_block((-0.34, 0.85, -0.06), (-0.22, 1.48, 0.06), 0, whole("RightArm"))
    if variant == "-Low":
        mesh.add_block((-0.2, 0.0, -0.07), (0.2, 0.88, 0.07), 0, both_legs)
    else:
        mesh.add_block((0.04, 0.0, -0.07), (0.2, 0.88, 0.07), 0, whole("LeftLeg"))
        mesh.add_block((-0.2, 0.0, -0.07), (-0.04, 0.88, 0.07), 0, whole("RightLeg"))
    if variant == "-High":
        # Hands and feet.
        mesh.add_block((0.23, 0.76, -0.05), (0.33, 0.85, 0.05), 0, whole("LeftArm"))
        mesh.add_block((-0.33, 0.76, -0.05), (-0.23, 0.85, 0.05), 0, whole("RightArm"))
        mesh.add_block((0.04, 0.0, 0.07), (0.2, 0.08, 0.17), 0, whole("LeftLeg"))
        mesh.add_block((-0.2, 0.0, 0.07), (-0.04, 0.08, 0.17), 0, whole("RightLeg"))
    mesh.points += [(name, BONE[bone] if bone else NO_BONE, position) for name, bone, position in FIGURE_POINTS]
    mesh.write(os.path.join(MESH_FOLDER, name + variant + ".mesh"))


# The props the maps place (Data/Terrain/Prop.terrainLibrary): feet at the origin, y up. The bridge's
# mesh comes from make-terrain.py, which holds its geometry.
BARK = {"diffuseMap": "TerrainDirt-c", "normalMap": "TerrainDirt-n"}
NEEDLES = {"diffuseMap": "TerrainMoss-c", "normalMap": "TerrainMoss-n"}
LEAVES = {"diffuseMap": "TerrainGrass-c", "normalMap": "TerrainGrass-n"}
STONE = {"diffuseMap": "Stone-c", "normalMap": "Stone-n", "data0Map": "Stone-d"}


def no_bones(position):
    return []


def make_pine():
    """A trunk and three tapering tiers of needles, each tier narrower than the one below."""
    mesh = Mesh(4.0)
    mesh.materials += [BARK, NEEDLES]
    mesh.add_block((-0.15, 0.0, -0.15), (0.15, 1.2, 0.15), 0, no_bones)
    for low, high, half in ((1.0, 2.2, 1.1), (2.0, 3.1, 0.8), (2.9, 3.9, 0.5)):
        mesh.add_block((-half, low, -half), (half, high, half), 1, no_bones, top_shrink=0.8)
    mesh.write(os.path.join(MESH_FOLDER, "PropPine.mesh"))


def make_oak():
    """A trunk under a broad crown of two blocks of leaves."""
    mesh = Mesh(4.0)
    mesh.materials += [BARK, LEAVES]
    mesh.add_block((-0.2, 0.0, -0.2), (0.2, 1.6, 0.2), 0, no_bones)
    mesh.add_block((-1.3, 1.4, -1.1), (1.3, 2.6, 1.1), 1, no_bones, top_shrink=0.3)
    mesh.add_block((-0.8, 2.5, -0.8), (0.9, 3.2, 0.7), 1, no_bones, top_shrink=0.4)
    mesh.write(os.path.join(MESH_FOLDER, "PropOak.mesh"))


def make_boulder():
    """A low, wide stone with a smaller one leaning on it."""
    mesh = Mesh(16.0)
    mesh.materials.append(STONE)
    mesh.add_block((-0.9, 0.0, -0.7), (0.9, 0.8, 0.7), 0, no_bones, top_shrink=0.35)
    mesh.add_block((0.5, 0.0, 0.2), (1.2, 0.45, 0.9), 0, no_bones, top_shrink=0.4)
    mesh.write(os.path.join(MESH_FOLDER, "PropBoulder.mesh"))


def make_grass_tuft():
    """Three thin crossed blades of grass, wider at the root."""
    mesh = Mesh(1.0)
    mesh.materials.append(LEAVES)
    mesh.add_block((-0.35, 0.0, -0.02), (0.35, 0.5, 0.02), 0, no_bones, top_shrink=0.5)
    mesh.add_block((-0.02, 0.0, -0.35), (0.02, 0.45, 0.35), 0, no_bones, top_shrink=0.5)
    mesh.add_block((-0.2, 0.0, -0.2), (0.2, 0.6, 0.2), 0, no_bones, top_shrink=0.7)
    mesh.write(os.path.join(MESH_FOLDER, "PropGrassTuft.mesh"))


WATER_PLANE_HALF_SIZE = 8.0


def make_water_plane():
    """One square facing up, the surface of a pond; the water shader brings its own maps."""
    mesh = Mesh(64.0)
    mesh.materials.append({})
    h = WATER_PLANE_HALF_SIZE
    for x, z, u, v in ((-h, -h, 0.0, 1.0), (h, -h, 1.0, 1.0), (h, h, 1.0, 0.0), (-h, h, 0.0, 0.0)):
        mesh.vertices.append({"p": [x, 0.0, z], "n": (0, 1, 0), "t": (1, 0, 0), "bs": 1.0, "tc0": (u, v), "bw": []})
    mesh.triangles += [(0, 2, 1, 0), (0, 3, 2, 0)]
    mesh.write(os.path.join(MESH_FOLDER, "PropWaterPlane.mesh"))


def make_props():
    make_pine()
    make_oak()
    make_boulder()
    make_grass_tuft()
    make_water_plane()


def write_animation(name, frame_time_step, should_loop, frames):
    """frames: for each key frame, the rotation of each bone about its joint, by bone name (bones
    left out keep their bind pose)."""
    identity = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
    write_key_frames(name, frame_time_step, should_loop,
                     [[joint_transform(joint, rotations.get(bone, identity)) for bone, joint in FIGURE_BONES]
                      for rotations in frames])


def write_key_frames(name, frame_time_step, should_loop, frames, bones=None):
    """frames: for each key frame, the transform of each bone (of the figure unless bones names
    others), in bone order."""
    bones = FIGURE_BONES if bones is None else bones
    archive = TextArchive()
    archive.floats("frameTimeStep", [frame_time_step])
    archive.bool("shouldLoop", should_loop)
    archive.int("boneNameCount", len(bones))
    for bone, _ in bones:
        archive.string("boneName", bone)
    archive.int("keyFramesCount", len(frames))
    for transforms in frames:
        archive.begin("keyFrame")
        archive.int("boneCount", len(bones))
        for transform in transforms:
            archive.matrix("bone", transform)
        archive.end()
    archive.write(os.path.join(ANIMATION_FOLDER, name + ".meshAnimation"))


def make_idle():
    frames = []
    for i in range(8):
        phase = 2 * math.pi * i / 8
        frames.append({
            "Chest": rotation_about_x(0.03 * math.sin(phase)),
            "Head": rotation_about_x(0.05 * math.sin(phase + 0.6)),
            "LeftArm": rotation_about_z(0.04 * math.sin(phase)),
            "RightArm": rotation_about_z(-0.04 * math.sin(phase)),
        })
    write_animation("FigureIdle", 0.2, True, frames)


def make_walk():
    frames = []
    for i in range(8):
        swing = 0.45 * math.sin(2 * math.pi * i / 8)
        frames.append({
            "LeftLeg": rotation_about_x(swing),
            "RightLeg": rotation_about_x(-swing),
            "LeftArm": rotation_about_x(-0.6 * swing),
            "RightArm": rotation_about_x(0.6 * swing),
            "Chest": rotation_about_x(0.05),
        })
    write_animation("FigureWalk", 0.1, True, frames)


def rotated_point(point, rotation):
    """point turned by rotation, for rows as vectors on the left."""
    return tuple(sum(point[k] * rotation[k][axis] for k in range(3)) for axis in range(3))


def rotation_about_y(angle):
    c, s = math.cos(angle), math.sin(angle)
    return ((c, 0, -s), (0, 1, 0), (s, 0, c))


def write_whole_figure_animation(name, frame_time_step, should_loop, poses):
    """poses: for each key frame, (rotation of the whole figure about its feet, its drop, and the
    rotations of single bones about their joints after it, by bone name)."""
    identity = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
    frames = []
    for whole, drop, rotations in poses:
        transforms = []
        for bone, joint in FIGURE_BONES:
            rotation = tuple(rotated_point(row, whole) for row in rotations.get(bone, identity))
            position = rotated_point(joint, whole)
            transforms.append(translation_matrix((position[0], position[1] - drop, position[2]), rotation))
        frames.append(transforms)
    write_key_frames(name, frame_time_step, should_loop, frames)


def make_unit_animations():
    """The figure's animations beside its idle and walk, each played once: an attack (the right arm
    swings down from overhead), a cast (both arms rise and fall), a spawn (it straightens up from a
    crouch), a fidget for heroes (a look to either side) and a death (it topples backwards onto the
    ground and stays there)."""
    upright = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
    swing = (0.0, -1.2, -2.2, -0.9, 0.2, 0.0)
    write_animation("FigureAttack", 0.1, False,
                    [{"RightArm": rotation_about_x(angle), "Chest": rotation_about_y(0.15 * angle)}
                     for angle in swing])
    lift = (0.0, 0.9, 1.8, 2.2, 1.2, 0.0)
    write_animation("FigureCast", 0.1, False,
                    [{"LeftArm": rotation_about_z(angle), "RightArm": rotation_about_z(-angle),
                      "Head": rotation_about_x(-0.1 * angle)} for angle in lift])
    crouch = (1.0, 0.8, 0.55, 0.3, 0.1, 0.0)
    write_whole_figure_animation("FigureSpawn", 0.1, False,
                                 [(upright, 0.35 * share, {"Chest": rotation_about_x(0.6 * share),
                                                          "Head": rotation_about_x(-0.3 * share)})
                                  for share in crouch])
    look = (0.0, 0.4, 0.6, 0.4, 0.0, -0.4, -0.6, -0.4, 0.0)
    write_animation("FigureFidget", 0.15, False, [{"Head": rotation_about_y(angle)} for angle in look])
    fall = (0.0, 0.15, 0.45, 0.85, 1.25, 1.45, 1.5, 1.5)
    write_whole_figure_animation("FigureDeath", 0.1, False,
                                 [(rotation_about_x(-angle), 0.0, {}) for angle in fall])


def make_jump_animations():
    """The figure's jump in its three parts, as a jump plays them one after the other: the leap (it
    crouches, its arms swing back, and it springs up straight), the flight (knees drawn up and arms
    raised, held while it is in the air) and the landing (it takes the fall in a crouch and
    straightens up)."""
    upright = ((1, 0, 0), (0, 1, 0), (0, 0, 1))

    def crouched(share, arms):
        return (upright, 0.3 * share, {"Chest": rotation_about_x(0.5 * share),
                                       "Head": rotation_about_x(-0.25 * share),
                                       "LeftLeg": rotation_about_x(-0.5 * share),
                                       "RightLeg": rotation_about_x(-0.5 * share),
                                       "LeftArm": rotation_about_x(arms),
                                       "RightArm": rotation_about_x(arms)})
    leap = ((0.0, 0.0), (0.6, 0.4), (1.0, 0.7), (0.4, -0.6), (0.0, -1.2))
    write_whole_figure_animation("FigureJumpLeap", 0.1, False, [crouched(share, arms) for share, arms in leap])
    tuck = (0.45, 0.55)
    write_animation("FigureJumpFly", 0.25, True,
                    [{"LeftLeg": rotation_about_x(-angle), "RightLeg": rotation_about_x(-angle),
                      "LeftArm": rotation_about_z(2.0 * angle), "RightArm": rotation_about_z(-2.0 * angle),
                      "Chest": rotation_about_x(0.2 * angle)} for angle in tuck])
    land = ((0.2, -0.6), (0.8, 0.2), (1.0, 0.4), (0.6, 0.2), (0.25, 0.1), (0.0, 0.0))
    write_whole_figure_animation("FigureJumpLand", 0.1, False, [crouched(share, arms) for share, arms in land])


def make_structure_animations():
    """The waystone's animations: an idle that holds it still (a structure does not sway) and a death
    in which it tilts back and sinks into the ground, played once and held there."""
    root = WAYSTONE_BONES[0][1]
    upright = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
    write_key_frames("StructureIdle", 1.0, True, [[translation_matrix(root, upright)]] * 2, WAYSTONE_BONES)
    sink = (0.0, 0.05, 0.15, 0.3, 0.5, 0.75, 1.05, 1.4, 1.7, 1.8)
    write_key_frames("StructureDeath", 0.15, False,
                     [[translation_matrix((root[0], root[1] - depth, root[2]), rotation_about_x(-0.2 * depth))]
                      for depth in sink], WAYSTONE_BONES)


# Add-ons (Data/Entity/Addons.entity): meshes a skin hangs on its wearer. Each has its own bones,
# its origin where it attaches to the wearer's point, and its own flair points.

# Marrowind's bone blade, held at the right hand: its grip at the origin, its edge hanging down.
BLADE_BONES = [("Grip", (0.0, 0.0, 0.0))]


def make_bone_blade():
    mesh = Mesh(24.0)
    mesh.materials.append({"diffuseMap": "Stone-c", "normalMap": "Stone-n", "data0Map": "Stone-d"})
    mesh.bones = list(BLADE_BONES)
    grip = lambda p: [(0, 1.0)]
    mesh.add_block((-0.03, -0.1, -0.03), (0.03, 0.08, 0.03), 0, grip)
    mesh.add_block((-0.12, -0.14, -0.04), (0.12, -0.1, 0.04), 0, grip)
    mesh.add_block((-0.04, -0.9, -0.015), (0.04, -0.14, 0.015), 0, grip, top_shrink=0.0)
    mesh.points += [("Flair0", 0, (0.0, -0.9, 0.0)), ("Flair1", 0, (0.0, -0.5, 0.0))]
    mesh.write(os.path.join(MESH_FOLDER, "BoneBlade.mesh"))


# The banners worn on the back: a pole from the origin up and a cloth hung from its top, which
# bends at its own joint.
BANNER_BONES = [("Pole", (0.0, 0.0, 0.0)), ("Cloth", (0.0, 0.75, 0.0))]


def make_banner(name, material):
    mesh = Mesh(6.0)
    mesh.materials.append(material)
    mesh.bones = list(BANNER_BONES)
    mesh.add_block((-0.015, 0.0, -0.015), (0.015, 0.8, 0.015), 0, lambda p: [(0, 1.0)])

    def cloth(p):
        # The cloth's foot swings with its joint, its top stays on the pole.
        share = min(1.0, max(0.0, (0.75 - p[1]) / 0.45))
        return [(1, rounded(share)), (0, rounded(1 - share))]

    mesh.add_block((0.015, 0.3, -0.005), (0.35, 0.75, 0.005), 0, cloth)
    mesh.points += [("Flair0", 0, (0.0, 0.8, 0.0)), ("Flair1", 1, (0.35, 0.3, 0.0))]
    mesh.write(os.path.join(MESH_FOLDER, name + ".mesh"))


def make_addon_animations():
    """The blade at rest, swung with the wearer's attack and swaying with its walk; the banner's
    cloth hanging still or waving."""
    still = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
    grip = BLADE_BONES[0][1]
    write_key_frames("BoneBladeIdle", 0.5, True, [[translation_matrix(grip, still)]] * 2, BLADE_BONES)
    swing = (0.0, 0.3, 0.8, 0.4, 0.1, 0.0)
    write_key_frames("BoneBladeSwing", 0.1, False,
                     [[translation_matrix(grip, rotation_about_x(angle))] for angle in swing], BLADE_BONES)
    sway = [0.15 * math.sin(2 * math.pi * i / 8) for i in range(8)]
    write_key_frames("BoneBladeMove", 0.1, True,
                     [[translation_matrix(grip, rotation_about_z(angle))] for angle in sway], BLADE_BONES)
    pole, joint = BANNER_BONES[0][1], BANNER_BONES[1][1]
    write_key_frames("BannerRest", 1.0, True,
                     [[translation_matrix(pole, still), translation_matrix(joint, still)]] * 2, BANNER_BONES)
    wave = [0.35 * math.sin(2 * math.pi * i / 10) for i in range(10)]
    write_key_frames("BannerWave", 0.1, True,
                     [[translation_matrix(pole, still), translation_matrix(joint, rotation_about_y(angle))]
                      for angle in wave], BANNER_BONES)


def make_addons():
    make_bone_blade()
    make_banner("BannerRed", {"diffuseMap": "banner", "matCapMap": "tile"})
    make_banner("BannerBlue", {"diffuseMap": "Frost-c", "normalMap": "Stone-n", "data0Map": "Stone-d"})
    make_addon_animations()


def main():
    os.makedirs(MESH_FOLDER, exist_ok=True)
    os.makedirs(ANIMATION_FOLDER, exist_ok=True)
    make_waystone()
    make_shard()
    make_sky_dome()
    for variant in ("", "-Low", "-High"):
        make_figure(variant)
    make_figure("", "FigureFrost", {"diffuseMap": "Frost-c", "normalMap": "Stone-n", "data0Map": "Stone-d"})
    make_idle()
    make_walk()
    make_unit_animations()
    make_jump_animations()
    make_props()
    make_structure_animations()
    make_addons()


if __name__ == "__main__":
    main()
