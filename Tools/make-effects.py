#!/usr/bin/env python3
"""Writes the effects the program ships in "Data/Effect" beside the rising embers, as text archives
of the ".effect" format: a hit spark, a level-up ring, a trailing projectile, a ground-ring decal,
mesh debris and a looping aura. Together they use every emitter shape (point, ring, plane,
sphere), every particle type (billboard, mesh, decal, beam, trail) and every modifier kind (alpha,
colour, drag, push, size, rotate, oscillate). Also writes their textures in "Data/Texture" (32-bit
TGA images: a soft glow, a ground ring, a trail streak and the four-frame sheet "spark_burst"), the
flip-book "Data/TextureAnimation/spark_burst.textureAnimation" over that sheet (four frames of
32 x 32 pixels, two to a row), and every shipped effect, the embers too, as a kept input of the
effect definitions fuzz target. Every number is written as the program writes it, so the program
rewrites each file byte for byte. Run it from anywhere; the output is the same on every run, and
the files are committed."""

import importlib.util
import math
import os
import re
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def load_tool(name):
    loader_source = importlib.util.spec_from_file_location(name.replace("-", "_"), os.path.join(HERE, name + ".py"))
    module = importlib.util.module_from_spec(loader_source)
    loader_source.loader.exec_module(module)
    return module


# The images are written as the other shipped textures are, the archives as the meshes are.
textures = load_tool("make-textures")
meshes = load_tool("make-meshes")

DATA = os.path.join(HERE, "..", "Data")
EFFECT_FOLDER = os.path.join(DATA, "Effect")
TEXTURE_FOLDER = os.path.join(DATA, "Texture")
ANIMATION_FOLDER = os.path.join(DATA, "TextureAnimation")
CORPUS_FOLDER = os.path.join(HERE, "..", "Tests", "Fuzz", "Corpus", "EffectDefinitions")
EFFECT_HEADER = "\ufeffTXT\r\nversionNumber 5\r\n"

# Node rotations, rows the X, Y and Z axes: the identity, and one whose Z axis points up, so that a
# point sprays, a ring lies and a plane faces upwards.
IDENTITY = ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))
Z_UP = ((1.0, 0.0, 0.0), (0.0, 0.0, -1.0), (0.0, 1.0, 0.0))


# Archive fields ------------------------------------------------------------------------------


def float_range(archive, label, low, high=None):
    archive.begin(label)
    archive.floats("min", [low])
    archive.floats("max", [low if high is None else high])
    archive.end()


def float_limit(archive, label, limit):
    """limit: None for infinite, else (min, max)."""
    archive.begin(label)
    archive.bool("isInfinite", limit is None)
    float_range(archive, "limit", *(limit or (0.0, 0.0)))
    archive.end()


def enum(archive, label, name):
    archive.string(label, name)


def vector(archive, label, value):
    archive.floats(label, value)


# Emitters ------------------------------------------------------------------------------------

SHAPE_DEFAULTS = {
    "Point": [("forwardVelocity", (0.0, 0.0)), ("angleVarianceInDegrees", (0.0, 0.0))],
    "Ring": [("useEdge", False), ("radiusX", (0.0, 0.0)), ("radiusY", (0.0, 0.0)), ("ringNormalOffset", (0.0, 0.0)),
             ("ringNormalVelocity", (0.0, 0.0)), ("radialVelocity", (0.0, 0.0)), ("tangentialVelocity", (0.0, 0.0)),
             ("angleRangeInDegrees", (0.0, 360.0)), ("angleRangeBehavior", "Random"), ("angleRangeSequenceSize", 0)],
    "Plane": [("rangeX", (0.0, 0.0)), ("rangeY", (0.0, 0.0)), ("planeNormalOffset", (0.0, 0.0)),
              ("planeNormalVelocity", (0.0, 0.0))],
    "Sphere": [("useSurface", True), ("radiusX", (0.0, 0.0)), ("radiusY", (0.0, 0.0)), ("radiusZ", (0.0, 0.0)),
               ("radialVelocity", (0.0, 0.0)), ("azimuthalTangentialVelocity", (0.0, 0.0)),
               ("polarTangentialVelocity", (0.0, 0.0)), ("latitudeAngleRangeInDegrees", (0.0, 180.0)),
               ("longitudeAngleRangeInDegrees", (0.0, 360.0))],
}

EMIT_DEFAULTS = {
    "activeEmitTime": "PreCleanUp", "startDelay": (0.0, 0.0), "duration": None, "maxParticleCount": None,
    "rate0": (0.0, 0.0), "rate1": (0.0, 0.0), "rateBehavior": "Random", "rateBehaviorTime0": (0.0, 0.0),
    "rateBehaviorTime1": (0.0, 0.0), "fadeInTime": 0.0,
}

PARTICLE_DEFAULTS = {
    "areAttachedToEmitter": False, "duration": (1.0, 1.0), "mass": (0.0, 0.0), "color": "ffffffff",
    "rotationSource": "Emitter", "yaw": (0.0, 0.0), "pitch": (0.0, 0.0), "roll": (0.0, 0.0),
    "rotationBehavior": "Fixed", "type": "Billboard", "axisConstraints": "None", "billboardRotation": (0.0, 0.0),
    "billboardRotationSpeed": (0.0, 0.0), "anchor": "Center", "width": (0.0, 0.0), "height": (0.0, 0.0),
    "shouldOverrideDecalDimensions": False, "textureName0": "", "textureName1": "", "textureAnimationName": "",
    "textureAnimationFps": (0.0, 0.0), "textureAnimationFirstFrame": "First",
    "textureAnimationNextFrame": "SequentialLoop", "trailTextureStretchLength": 1.0,
    "shaderIdForBillboard": "Billboard_Additive", "shaderIdForDecal": "Decal_Normal", "shaderIdForMesh": "Mesh_Static",
    "meshName": "", "meshScale": (1.0, 1.0), "renderLayer": 0,
}


def typed_field(archive, label, value):
    if isinstance(value, bool):
        archive.bool(label, value)
    elif isinstance(value, int):
        archive.int(label, value)
    elif isinstance(value, str):
        enum(archive, label, value)
    else:
        float_range(archive, label, *value)


def only_known(given, known, what):
    unknown = set(given) - set(known)
    if unknown:
        raise ValueError("unknown %s fields: %s" % (what, ", ".join(sorted(unknown))))


def write_emitter(archive, emitter):
    archive.begin("emitter")
    archive.int("id", emitter["id"])
    archive.string("name", emitter["name"])
    archive.string("type", emitter["type"])
    shape = emitter.get("shape", {})
    only_known(shape, [label for label, _ in SHAPE_DEFAULTS[emitter["type"]]], "shape")
    for label, default in SHAPE_DEFAULTS[emitter["type"]]:
        typed_field(archive, label, shape.get(label, default))
    archive.string("minDetail", emitter.get("minDetail", ""))

    emit = dict(EMIT_DEFAULTS)
    only_known(emitter.get("emit", {}), EMIT_DEFAULTS, "emit")
    emit.update(emitter.get("emit", {}))
    archive.begin("emit")
    enum(archive, "activeEmitTime", emit["activeEmitTime"])
    float_range(archive, "startDelay", *emit["startDelay"])
    float_limit(archive, "duration", emit["duration"])
    float_limit(archive, "maxParticleCount", emit["maxParticleCount"])
    float_range(archive, "rate0", *emit["rate0"])
    float_range(archive, "rate1", *emit["rate1"])
    enum(archive, "rateBehavior", emit["rateBehavior"])
    float_range(archive, "rateBehaviorTime0", *emit["rateBehaviorTime0"])
    float_range(archive, "rateBehaviorTime1", *emit["rateBehaviorTime1"])
    archive.floats("fadeInTime", [emit["fadeInTime"]])
    archive.end()

    particle = dict(PARTICLE_DEFAULTS)
    only_known(emitter.get("particle", {}), PARTICLE_DEFAULTS, "particle")
    particle.update(emitter.get("particle", {}))
    archive.begin("particle")
    archive.bool("areAttachedToEmitter", particle["areAttachedToEmitter"])
    float_limit(archive, "duration", particle["duration"])
    float_range(archive, "mass", *particle["mass"])
    archive.value("color", particle["color"])
    archive.begin("rotation")
    enum(archive, "source", particle["rotationSource"])
    for label in ("yaw", "pitch", "roll"):
        float_range(archive, label, *particle[label])
    enum(archive, "behavior", particle["rotationBehavior"])
    archive.end()
    for label in ("type", "axisConstraints"):
        enum(archive, label, particle[label])
    for label in ("billboardRotation", "billboardRotationSpeed"):
        float_range(archive, label, *particle[label])
    enum(archive, "anchor", particle["anchor"])
    for label in ("width", "height"):
        float_range(archive, label, *particle[label])
    archive.bool("shouldOverrideDecalDimensions", particle["shouldOverrideDecalDimensions"])
    for label in ("textureName0", "textureName1", "textureAnimationName"):
        archive.string(label, particle[label])
    float_range(archive, "textureAnimationFps", *particle["textureAnimationFps"])
    for label in ("textureAnimationFirstFrame", "textureAnimationNextFrame"):
        enum(archive, label, particle[label])
    archive.floats("trailTextureStretchLength", [particle["trailTextureStretchLength"]])
    for label in ("shaderIdForBillboard", "shaderIdForDecal", "shaderIdForMesh", "meshName"):
        archive.string(label, particle[label])
    float_range(archive, "meshScale", *particle["meshScale"])
    archive.int("renderLayer", particle["renderLayer"])
    archive.end()
    archive.end()


# Nodes ---------------------------------------------------------------------------------------


def write_node(archive, node):
    archive.begin("node")
    archive.int("id", node["id"])
    archive.string("name", node["name"])
    archive.string("meshPointId", "")
    archive.int("rotation", 0)
    archive.begin("basis")
    vector(archive, "position", node.get("position", (0.0, 0.0, 0.0)))
    archive.matrix("rotation", node.get("rotation", IDENTITY))
    archive.end()
    float_range(archive, "startDelay", *node.get("startDelay", (0.0, 0.0)))
    archive.begin("orbit")
    archive.bool("isActive", False)
    enum(archive, "axis", "Y")
    archive.floats("offset", [0.0])
    archive.floats("speed", [10.0])
    archive.floats("radius", [1.0])
    archive.end()
    archive.begin("renderScale")
    archive.bool("isEnabled", node.get("renderScale", False))
    float_range(archive, "range", 0.1, 5.0)
    archive.end()
    archive.end()


# Modifiers -----------------------------------------------------------------------------------

# The kind's own fields, in file order; a tuple of two floats is a range, of three a vector.
KIND_DEFAULTS = {
    "Alpha": [("stopAlpha", (0.0, 0.0)), ("changeRate", (1.0, 1.0))],
    "Color": [("startColor", "ffffffff"), ("endColor", "ffffffff"), ("durationReference", "ParticleLifeTime"),
              ("changeDuration", (1.0, 1.0))],
    "Drag": [("coefficient", 1.0)],
    "Push": [("force", (1.0, 1.0)), ("forceDirection", "FixedInWorldSpace"),
             ("forceDirectionVector", (0.0, -1.0, 0.0)), ("point", (0.0, 0.0, 0.0))],
    "Size": [("widthChangeRate", (0.0, 0.0)), ("heightChangeRate", (0.0, 0.0)), ("stopWidth", (0.0, 0.0)),
             ("stopHeight", (0.0, 0.0))],
    "Rotate": [("baseRotationAxis", (0.0, 1.0, 0.0)), ("axisAngleVarianceInDegrees", (0.0, 0.0)),
               ("rotationRate", (0.0, 0.0))],
    "Oscillate": [("oscillationDirection", (0.0, 1.0, 0.0)), ("amplitude", (0.0, 0.0)), ("period", (1.0, 1.0))],
}
COLOR_LABELS = ("startColor", "endColor")


def write_modifier(archive, modifier):
    archive.begin("modifier")
    archive.int("id", modifier["id"])
    archive.string("name", modifier["name"])
    enum(archive, "activeModifyTime", modifier.get("activeModifyTime", "Always"))
    enum(archive, "type", modifier["type"])
    kind = modifier.get("kind", {})
    only_known(kind, [label for label, _ in KIND_DEFAULTS[modifier["type"]]], "modifier")
    for label, default in KIND_DEFAULTS[modifier["type"]]:
        value = kind.get(label, default)
        if label in COLOR_LABELS:
            archive.value(label, value)
        elif isinstance(value, float):
            archive.floats(label, [value])
        elif isinstance(value, tuple) and len(value) == 3:
            vector(archive, label, value)
        else:
            typed_field(archive, label, value)
    float_range(archive, "startDelay", *modifier.get("startDelay", (0.0, 0.0)))
    float_limit(archive, "duration", None)
    float_limit(archive, "maxParticleCount", None)
    enum(archive, "modifyParticleTimeContext", modifier.get("timeContext", "Always"))
    enum(archive, "modifyParticleTimeAnchor", modifier.get("timeAnchor", "Begin"))
    float_range(archive, "modifyParticleTime", *modifier.get("time", (0.0, 0.0)))
    float_range(archive, "modifyParticleRepeatDelayTime", 0.0, 0.0)
    archive.end()


# Effects -------------------------------------------------------------------------------------


def effect_text(effect):
    archive = meshes.TextArchive()
    archive.floats("editorCameraZoomDistance", [effect.get("zoom", 6.0)])
    enum(archive, "effectType", "Particle")
    archive.bool("hasDynamicScale", effect.get("hasDynamicScale", False))
    archive.bool("simulateIfNotVisible", False)
    emitters = effect["emitters"]
    nodes = effect["nodes"]
    modifiers = effect["modifiers"]
    archive.int("nextNodeId", max(n["id"] for n in nodes) + 1)
    archive.int("nextEmitterId", max(e["id"] for e in emitters) + 1)
    archive.int("nextModifierId", max(m["id"] for m in modifiers) + 1)
    for label, items, write in (("emitter", emitters, write_emitter), ("node", nodes, write_node),
                                ("modifier", modifiers, write_modifier)):
        archive.int(label + "Count", len(items))
        for item in items:
            write(archive, item)
    for label, pairs in (("emitterNodeAttachment", [(e["id"], e["node"]) for e in emitters]),
                         ("modifierEmitterAttachment",
                          [(m["id"], emitter) for m in modifiers for emitter in m["emitters"]])):
        archive.int(label + "Count", len(pairs))
        for attacher, attachee in pairs:
            archive.begin(label)
            archive.int("attacherId", attacher)
            archive.int("attacheeId", attachee)
            archive.end()
    archive.bool("hasDefaultEffectState", False)
    return "".join(line + "\r\n" for line in archive.lines)


BURST = {"duration": (0.05, 0.05), "rate0": (400.0, 400.0)}


def burst(count_low, count_high):
    emit = dict(BURST)
    emit["maxParticleCount"] = (count_low, count_high)
    return emit


FADE_OUT = {"stopAlpha": (0.0, 0.0)}

# A short flash of sparks flying out of a hit, a glow under them that swells and is gone.
HIT_SPARK = {
    "zoom": 4.0,
    "emitters": [
        {"id": 0, "name": "Sparks", "type": "Sphere", "node": 0,
         "shape": {"radiusX": (0.1, 0.1), "radiusY": (0.1, 0.1), "radiusZ": (0.1, 0.1), "radialVelocity": (3.0, 5.0)},
         "emit": burst(10.0, 14.0),
         "particle": {"duration": (0.3, 0.5), "mass": (1.0, 1.0), "color": "ffffe08f",
                      "rotationBehavior": "RotateToParticleDirection", "width": (0.15, 0.25),
                      "textureAnimationName": "spark_burst", "textureAnimationFps": (12.0, 16.0),
                      "textureAnimationFirstFrame": "Random", "textureAnimationNextFrame": "SequentialNoLoop"}},
        {"id": 1, "name": "Flash", "type": "Point", "node": 0,
         "emit": burst(1.0, 1.0),
         "particle": {"duration": (0.2, 0.2), "color": "bfffcf7f", "width": (0.6, 0.6), "textureName0": "soft_glow",
                      "shaderIdForBillboard": "Billboard_AdditiveZDisabled", "renderLayer": 1}},
    ],
    "nodes": [{"id": 0, "name": "Impact"}],
    "modifiers": [
        {"id": 0, "name": "Slow", "type": "Drag", "kind": {"coefficient": 4.0}, "emitters": [0]},
        {"id": 1, "name": "Fade", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(2.5, 3.5)),
         "timeContext": "After", "time": (0.1, 0.1), "emitters": [0]},
        {"id": 2, "name": "Swell", "type": "Size",
         "kind": {"widthChangeRate": (6.0, 6.0), "heightChangeRate": (6.0, 6.0), "stopWidth": (1.6, 1.6),
                  "stopHeight": (1.6, 1.6)}, "emitters": [1]},
        {"id": 3, "name": "Vanish", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(5.0, 5.0)), "emitters": [1]},
    ],
}

# A ring of light that rises from the ground around a hero and fades, and motes that spread from it.
LEVEL_UP_RING = {
    "zoom": 8.0,
    "emitters": [
        {"id": 0, "name": "Rising", "type": "Ring", "node": 0,
         "shape": {"useEdge": True, "radiusX": (0.8, 0.8), "radiusY": (0.8, 0.8), "ringNormalVelocity": (1.5, 2.0),
                   "radialVelocity": (-0.2, 0.0), "angleRangeBehavior": "SequenceLoop", "angleRangeSequenceSize": 24},
         "emit": {"duration": (0.6, 0.6), "rate0": (60.0, 60.0)},
         "particle": {"duration": (1.0, 1.2), "color": "ffffd75f", "width": (0.2, 0.3), "textureName0": "soft_glow"}},
        {"id": 1, "name": "Spread", "type": "Ring", "node": 0,
         "shape": {"radiusX": (0.0, 0.3), "radiusY": (0.0, 0.3), "radialVelocity": (2.0, 3.0)},
         "emit": burst(16.0, 16.0),
         "particle": {"duration": (0.6, 0.8), "color": "ffffefaf", "axisConstraints": "Double",
                      "width": (0.3, 0.4), "textureName0": "soft_glow", "renderLayer": 1}},
    ],
    "nodes": [{"id": 0, "name": "Ground", "position": (0.0, 0.1, 0.0), "rotation": Z_UP, "renderScale": True}],
    "modifiers": [
        {"id": 0, "name": "Cool", "type": "Color",
         "kind": {"startColor": "ffffe08f", "endColor": "ff7f9fff"}, "emitters": [0, 1]},
        {"id": 1, "name": "Shrink", "type": "Size",
         "kind": {"widthChangeRate": (0.15, 0.15), "heightChangeRate": (0.15, 0.15), "stopWidth": (0.05, 0.05),
                  "stopHeight": (0.05, 0.05)}, "emitters": [0]},
        {"id": 2, "name": "Fade", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(2.0, 2.0)),
         "timeContext": "After", "time": (0.6, 0.6), "emitters": [0, 1]},
    ],
}

# The glowing head of a missile, its ribbon wavering behind it and sparks that fall from it; it
# flies until its owner starts the clean-up.
TRAILING_PROJECTILE = {
    "zoom": 5.0,
    "emitters": [
        {"id": 0, "name": "Head", "type": "Point", "node": 0,
         "emit": {"rate0": (30.0, 30.0)},
         "particle": {"areAttachedToEmitter": True, "duration": (0.15, 0.2), "color": "ffff9f3f",
                      "width": (0.4, 0.5), "billboardRotationSpeed": (-3.0, 3.0), "textureName0": "soft_glow",
                      "renderLayer": 1}},
        {"id": 1, "name": "Streak", "type": "Point", "node": 0,
         "emit": {"rate0": (40.0, 40.0)},
         "particle": {"duration": (0.5, 0.5), "color": "ffffbf5f", "type": "Trail", "width": (0.12, 0.12),
                      "textureName0": "trail_streak", "trailTextureStretchLength": 2.0}},
        {"id": 2, "name": "Sparks", "type": "Point", "node": 0,
         "shape": {"forwardVelocity": (-1.5, -0.5), "angleVarianceInDegrees": (30.0, 60.0)},
         "emit": {"rate0": (15.0, 15.0)},
         "particle": {"duration": (0.4, 0.4), "mass": (1.0, 1.0), "color": "ffffcf6f", "width": (0.08, 0.12),
                      "textureAnimationName": "spark_burst", "textureAnimationFps": (10.0, 10.0),
                      "textureAnimationFirstFrame": "Sequential"}},
    ],
    "nodes": [{"id": 0, "name": "Missile"}],
    "modifiers": [
        {"id": 0, "name": "Waver", "type": "Oscillate",
         "kind": {"oscillationDirection": (0.0, 1.0, 0.0), "amplitude": (0.05, 0.1), "period": (0.2, 0.3)},
         "emitters": [1]},
        {"id": 1, "name": "Fade", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(2.0, 2.0)), "emitters": [1, 2]},
        {"id": 2, "name": "Fall", "type": "Push", "kind": {"forceDirectionVector": (0.0, -4.0, 0.0)}, "emitters": [2]},
    ],
}

# A ring marked on the ground that turns, widens and fades.
GROUND_RING = {
    "zoom": 8.0,
    "emitters": [
        {"id": 0, "name": "Ring", "type": "Point", "node": 0,
         "emit": burst(1.0, 1.0),
         "particle": {"areAttachedToEmitter": True, "duration": (2.0, 2.0), "color": "bf9fdfff", "type": "Decal",
                      "width": (2.5, 2.5), "textureName0": "ground_ring", "shaderIdForDecal": "Decal_Additive"}},
    ],
    "nodes": [{"id": 0, "name": "Ground"}],
    "modifiers": [
        {"id": 0, "name": "Turn", "type": "Rotate", "kind": {"rotationRate": (45.0, 45.0)}, "emitters": [0]},
        {"id": 1, "name": "Widen", "type": "Size",
         "kind": {"widthChangeRate": (0.5, 0.5), "heightChangeRate": (0.5, 0.5), "stopWidth": (3.0, 3.0),
                  "stopHeight": (3.0, 3.0)}, "emitters": [0]},
        {"id": 2, "name": "Fade", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(1.0, 1.0)),
         "timeContext": "After", "time": (1.2, 1.2), "emitters": [0]},
    ],
}

# Stone shards thrown up from a blow, tumbling and falling back, with a puff of dust.
MESH_DEBRIS = {
    "zoom": 6.0,
    "emitters": [
        {"id": 0, "name": "Shards", "type": "Sphere", "node": 0,
         "shape": {"useSurface": False, "radiusX": (0.0, 0.2), "radiusY": (0.0, 0.2), "radiusZ": (0.0, 0.2),
                   "radialVelocity": (2.0, 4.0), "latitudeAngleRangeInDegrees": (0.0, 60.0)},
         "emit": burst(8.0, 10.0),
         "particle": {"duration": (1.2, 1.6), "mass": (1.0, 2.0), "rotationSource": "Particle",
                      "yaw": (0.0, 360.0), "pitch": (0.0, 360.0), "roll": (0.0, 360.0), "type": "Mesh",
                      "meshName": "Shard", "meshScale": (0.6, 1.0)}},
        {"id": 1, "name": "Dust", "type": "Sphere", "node": 0,
         "shape": {"radiusX": (0.2, 0.2), "radiusY": (0.05, 0.05), "radiusZ": (0.2, 0.2),
                   "radialVelocity": (0.5, 1.0), "latitudeAngleRangeInDegrees": (60.0, 90.0)},
         "emit": burst(6.0, 6.0),
         "particle": {"duration": (0.8, 1.0), "color": "9f9f8f7f", "width": (0.4, 0.6), "textureName0": "soft_glow",
                      "shaderIdForBillboard": "Billboard_Normal"}},
    ],
    "nodes": [{"id": 0, "name": "Impact"}],
    "modifiers": [
        {"id": 0, "name": "Gravity", "type": "Push", "kind": {"forceDirectionVector": (0.0, -9.8, 0.0)},
         "emitters": [0]},
        {"id": 1, "name": "Tumble", "type": "Rotate",
         "kind": {"baseRotationAxis": (1.0, 0.0, 0.0), "axisAngleVarianceInDegrees": (0.0, 90.0),
                  "rotationRate": (180.0, 360.0)}, "emitters": [0]},
        {"id": 2, "name": "Settle", "type": "Drag", "kind": {"coefficient": 2.0}, "emitters": [1]},
        {"id": 3, "name": "Fade", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(1.0, 1.0)), "emitters": [1]},
    ],
}

# Motes drifting up from the ground around a unit and a beam to whatever it is bound to, for as
# long as the aura lasts; when it ends a halo spreads once.
LOOPING_AURA = {
    "zoom": 7.0,
    "hasDynamicScale": True,
    "emitters": [
        {"id": 0, "name": "Motes", "type": "Plane", "node": 0,
         "shape": {"rangeX": (-0.6, 0.6), "rangeY": (-0.6, 0.6), "planeNormalVelocity": (0.4, 0.8)},
         "emit": {"rate0": (10.0, 14.0), "rateBehaviorTime0": (1.0, 1.0), "fadeInTime": 0.5},
         "particle": {"duration": (1.5, 2.0), "width": (0.1, 0.2), "textureAnimationName": "spark_burst",
                      "textureAnimationFps": (6.0, 8.0), "textureAnimationFirstFrame": "Random",
                      "textureAnimationNextFrame": "PingPongLoop"}},
        {"id": 1, "name": "Tether", "type": "Point", "node": 1,
         "emit": {"rate0": (2.0, 2.0)},
         "particle": {"areAttachedToEmitter": True, "duration": (0.6, 0.6), "color": "bf7fbfff", "type": "Beam",
                      "axisConstraints": "Single", "width": (0.2, 0.2), "textureName0": "trail_streak",
                      "renderLayer": 1}},
        {"id": 2, "name": "Halo", "type": "Ring", "node": 0,
         "shape": {"useEdge": True, "radiusX": (0.6, 0.6), "radiusY": (0.6, 0.6), "radialVelocity": (1.0, 1.0),
                   "angleRangeBehavior": "SequenceLoop", "angleRangeSequenceSize": 12},
         "emit": dict(burst(12.0, 12.0), activeEmitTime="PostCleanUp"),
         "particle": {"duration": (0.5, 0.5), "color": "ff9fcfff", "width": (0.25, 0.25),
                      "textureName0": "soft_glow"}},
    ],
    "nodes": [{"id": 0, "name": "Ground", "position": (0.0, 0.05, 0.0), "rotation": Z_UP, "renderScale": True},
              {"id": 1, "name": "Chest", "position": (0.0, 1.0, 0.0)}],
    "modifiers": [
        {"id": 0, "name": "Sway", "type": "Oscillate",
         "kind": {"oscillationDirection": (1.0, 0.0, 0.0), "amplitude": (0.1, 0.1), "period": (1.0, 1.5)},
         "emitters": [0]},
        {"id": 1, "name": "Tint", "type": "Color",
         "kind": {"startColor": "ffafffbf", "endColor": "ff3f7fff"}, "emitters": [0, 2]},
        {"id": 2, "name": "Fade", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(1.0, 1.5)),
         "timeContext": "After", "time": (1.0, 1.0), "emitters": [0]},
        {"id": 3, "name": "Flicker", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(2.0, 2.0)),
         "emitters": [1, 2]},
    ],
}

EFFECTS = {
    "Hit_Spark": HIT_SPARK,
    "Level_Up_Ring": LEVEL_UP_RING,
    "Trailing_Projectile": TRAILING_PROJECTILE,
    "Ground_Ring": GROUND_RING,
    "Mesh_Debris": MESH_DEBRIS,
    "Looping_Aura": LOOPING_AURA,
}

# The glint that runs along the tip of an add-on blade for as long as it is worn: a soft light held
# on the tip and a spark now and then.
BLADE_GLINT = {
    "zoom": 4.0,
    "emitters": [
        {"id": 0, "name": "Glow", "type": "Point", "node": 0,
         "emit": {"rate0": (8.0, 8.0)},
         "particle": {"areAttachedToEmitter": True, "duration": (0.3, 0.4), "color": "bfcfefff",
                      "width": (0.12, 0.16), "textureName0": "soft_glow",
                      "shaderIdForBillboard": "Billboard_AdditiveZDisabled"}},
        {"id": 1, "name": "Sparkle", "type": "Point", "node": 0,
         "emit": {"rate0": (2.0, 3.0)},
         "particle": {"duration": (0.3, 0.3), "color": "ffefffff", "width": (0.06, 0.08),
                      "textureAnimationName": "spark_burst", "textureAnimationFps": (12.0, 12.0),
                      "textureAnimationFirstFrame": "Random", "textureAnimationNextFrame": "SequentialNoLoop"}},
    ],
    "nodes": [{"id": 0, "name": "Tip"}],
    "modifiers": [
        {"id": 0, "name": "Fade", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(3.0, 3.0)), "emitters": [0, 1]},
    ],
}
EFFECTS["Blade_Glint"] = BLADE_GLINT


# Unit effects --------------------------------------------------------------------------------
# What a unit wears by itself: a marker for each status (stunned, silenced, rooted, feared, hasted,
# slowed, healing reduced, being revealed, a tower's target), the sparks that gather and burst when
# a hero casts (and their frosted twins for the Frost skins) and a skin's flair. A marker shows for
# as long as its owner keeps it (no emitter runs out) and fades once the owner lets it go.


def marker(color, kind, width=0.3):
    """A looping marker of one colour: "orbit" (sparks circling the node), "pulse" (a glow that
    swells again and again), "rise" (motes drifting up), "fall" (drops sinking), "ground" (rings
    spreading on the ground) or "streak" (ribbons trailing behind)."""
    particle = {"color": color, "width": (width, width), "textureName0": "soft_glow"}
    emitter = {"id": 0, "name": kind.capitalize(), "node": 0, "emit": {"rate0": (8.0, 8.0), "fadeInTime": 0.2},
               "particle": particle}
    node = {"id": 0, "name": "Marker"}
    modifiers = [{"id": 0, "name": "Fade", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(1.5, 2.0)),
                  "timeContext": "After", "time": (0.3, 0.3), "emitters": [0]}]
    if kind == "orbit":
        emitter.update(type="Ring", shape={"useEdge": True, "radiusX": (0.35, 0.35), "radiusY": (0.35, 0.35),
                                           "tangentialVelocity": (2.0, 2.0), "angleRangeBehavior": "SequenceLoop",
                                           "angleRangeSequenceSize": 5})
        particle.update(areAttachedToEmitter=True, duration=(0.6, 0.6), textureName0="",
                        textureAnimationName="spark_burst", textureAnimationFps=(8.0, 8.0))
        node["rotation"] = Z_UP
    elif kind == "pulse":
        emitter.update(type="Point")
        emitter["emit"]["rate0"] = (2.0, 2.0)
        particle.update(areAttachedToEmitter=True, duration=(0.5, 0.5),
                        shaderIdForBillboard="Billboard_AdditiveZDisabled")
        modifiers.append({"id": 1, "name": "Swell", "type": "Size",
                          "kind": {"widthChangeRate": (1.0, 1.0), "heightChangeRate": (1.0, 1.0),
                                   "stopWidth": (width * 2.0, width * 2.0), "stopHeight": (width * 2.0, width * 2.0)},
                          "emitters": [0]})
    elif kind == "rise":
        emitter.update(type="Plane", shape={"rangeX": (-0.3, 0.3), "rangeY": (-0.3, 0.3),
                                            "planeNormalVelocity": (0.5, 0.9)})
        particle.update(duration=(0.8, 1.1))
        node["rotation"] = Z_UP
    elif kind == "fall":
        emitter.update(type="Plane", shape={"rangeX": (-0.3, 0.3), "rangeY": (-0.3, 0.3)})
        particle.update(duration=(0.6, 0.8), mass=(1.0, 1.0))
        node["rotation"] = Z_UP
        modifiers.append({"id": 1, "name": "Sink", "type": "Push", "kind": {"forceDirectionVector": (0.0, -2.0, 0.0)},
                          "emitters": [0]})
    elif kind == "ground":
        emitter.update(type="Point")
        emitter["emit"]["rate0"] = (1.0, 1.0)
        particle.update(areAttachedToEmitter=True, duration=(1.0, 1.0), type="Decal", textureName0="ground_ring",
                        shaderIdForDecal="Decal_Additive")
        modifiers.append({"id": 1, "name": "Widen", "type": "Size",
                          "kind": {"widthChangeRate": (0.6, 0.6), "heightChangeRate": (0.6, 0.6),
                                   "stopWidth": (width * 1.5, width * 1.5), "stopHeight": (width * 1.5, width * 1.5)},
                          "emitters": [0]})
    elif kind == "streak":
        emitter.update(type="Ring", shape={"radiusX": (0.25, 0.25), "radiusY": (0.25, 0.25)})
        emitter["emit"]["rate0"] = (30.0, 30.0)
        particle.update(duration=(0.3, 0.3), type="Trail", textureName0="trail_streak")
        node["rotation"] = Z_UP
    else:
        raise ValueError("unknown marker kind " + kind)
    return {"zoom": 4.0, "emitters": [emitter], "nodes": [node], "modifiers": modifiers}


def cast_gather(color):
    """Sparks drawn in to the caster's hand as a cast begins."""
    return {
        "zoom": 3.0,
        "emitters": [
            {"id": 0, "name": "Drawn", "type": "Sphere", "node": 0,
             "shape": {"radiusX": (0.5, 0.5), "radiusY": (0.5, 0.5), "radiusZ": (0.5, 0.5),
                       "radialVelocity": (-1.2, -1.0)},
             "emit": {"duration": (0.3, 0.3), "rate0": (50.0, 50.0)},
             "particle": {"duration": (0.4, 0.4), "color": color, "width": (0.12, 0.18),
                          "textureAnimationName": "spark_burst", "textureAnimationFps": (10.0, 10.0)}},
        ],
        "nodes": [{"id": 0, "name": "Hand"}],
        "modifiers": [
            {"id": 0, "name": "Fade", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(2.5, 2.5)),
             "timeContext": "After", "time": (0.2, 0.2), "emitters": [0]},
        ],
    }


def cast_release(color):
    """A flash and a ring of sparks bursting from the caster as the cast goes off."""
    return {
        "zoom": 4.0,
        "emitters": [
            {"id": 0, "name": "Burst", "type": "Ring", "node": 0,
             "shape": {"useEdge": True, "radiusX": (0.2, 0.2), "radiusY": (0.2, 0.2), "radialVelocity": (2.5, 3.5),
                       "angleRangeBehavior": "SequenceLoop", "angleRangeSequenceSize": 12},
             "emit": burst(12.0, 12.0),
             "particle": {"duration": (0.4, 0.5), "color": color, "width": (0.15, 0.2), "textureName0": "soft_glow"}},
            {"id": 1, "name": "Flash", "type": "Point", "node": 0,
             "emit": burst(1.0, 1.0),
             "particle": {"duration": (0.2, 0.2), "color": color, "width": (0.7, 0.7), "textureName0": "soft_glow",
                          "shaderIdForBillboard": "Billboard_AdditiveZDisabled", "renderLayer": 1}},
        ],
        "nodes": [{"id": 0, "name": "Release", "rotation": Z_UP}],
        "modifiers": [
            {"id": 0, "name": "Fade", "type": "Alpha", "kind": dict(FADE_OUT, changeRate=(2.5, 3.0)),
             "emitters": [0, 1]},
        ],
    }


UNIT_EFFECTS = {
    "Status_Stunned": marker("ffffef5f", "orbit", 0.15),
    "Status_Silenced": marker("ffbf7fff", "pulse", 0.35),
    "Status_Rooted": marker("ff7fbf3f", "ground", 1.2),
    "Status_Feared": marker("ff8f3fbf", "rise", 0.2),
    "Status_Hasted": marker("ff9fefff", "streak", 0.08),
    "Status_Slowed": marker("ff5f8fff", "fall", 0.12),
    "Status_HealingReduced": marker("ffff3f3f", "fall", 0.1),
    "Status_Revealed": marker("ffffaf3f", "pulse", 0.25),
    "Status_TowerTargetHero": marker("ffff2f2f", "ground", 1.4),
    "Status_TowerTargetOther": marker("ffff9f2f", "pulse", 0.3),
    "Cast_Gather": cast_gather("ffffdf7f"),
    "Cast_Release": cast_release("ffffcf5f"),
    "Cast_Gather_Frost": cast_gather("ffbfefff"),
    "Cast_Release_Frost": cast_release("ff7fcfff"),
    "Flair_Ember_Wisps": marker("ffff7f2f", "rise", 0.1),
}
EFFECTS.update(UNIT_EFFECTS)


# Textures ------------------------------------------------------------------------------------

SPARK_FRAME = 32
SPARK_COLUMNS = 2
SPARK_FRAMES = 4


def white(alpha):
    return (255, 255, 255, textures.clamp_byte(alpha * 255))


def centred(x, y, size):
    """The pixel's offset from the image's centre, in units of half the size."""
    half = size / 2.0
    return (x + 0.5 - half) / half, (y + 0.5 - half) / half


def soft_glow(x, y):
    dx, dy = centred(x, y, 32)
    return white(max(0.0, 1.0 - math.hypot(dx, dy)) ** 2)


def ground_ring(x, y):
    dx, dy = centred(x, y, 64)
    band = abs(math.hypot(dx, dy) - 0.8) / 0.12
    return white(max(0.0, 1.0 - band * band))


def trail_streak(x, y):
    """Bright along the middle of the ribbon's width (u), the same all along its length (v)."""
    dx, _ = centred(x, y, 32)
    return white(max(0.0, 1.0 - dx * dx))


def spark_burst(x, y):
    """Four frames of a four-pointed star that thins and dims as it burns out."""
    frame = (y // SPARK_FRAME) * SPARK_COLUMNS + x // SPARK_FRAME
    dx, dy = centred(x % SPARK_FRAME, y % SPARK_FRAME, SPARK_FRAME)
    reach = 1.0 - 0.2 * frame
    arm = max(0.0, 1.0 - abs(dx) * 6.0 / reach - abs(dy) / reach, 1.0 - abs(dy) * 6.0 / reach - abs(dx) / reach)
    core = max(0.0, 1.0 - math.hypot(dx, dy) * 3.0 / reach)
    return white(min(1.0, arm + core) * (1.0 - 0.2 * frame))


SPARK_ANIMATION = (
    "\ufeffTXT\r\n"
    "versionNumber 0\r\n"
    "frameCount %d\r\n"
    "textureName \"spark_burst\"\r\n"
    "columnCount %d\r\n"
    "startTopLeft 0, 0\r\n"
    "size %d, %d\r\n"
    "stride %d, %d\r\n" % (SPARK_FRAMES, SPARK_COLUMNS, SPARK_FRAME, SPARK_FRAME, SPARK_FRAME, SPARK_FRAME))


def with_float_bits(text):
    """The archive text with each float (the numbers with a decimal point) written as the signed
    decimal of its bit pattern, the form the fuzz target reads its text inputs in."""
    def bits(match):
        return str(struct.unpack("<i", struct.pack("<f", float(match.group(0))))[0])
    return re.sub(r"-?\d+\.\d+", bits, text)


def write_corpus():
    """Every shipped effect, the embers too, as a kept input of the fuzz target: a first byte that
    picks the text form, then the record after its header."""
    for file_name in sorted(os.listdir(EFFECT_FOLDER)):
        name, extension = os.path.splitext(file_name)
        if extension != ".effect":
            continue
        with open(os.path.join(EFFECT_FOLDER, file_name), "rb") as file:
            text = file.read().decode("utf-8")
        if not text.startswith(EFFECT_HEADER):
            raise ValueError(file_name + " does not begin with the effect header")
        body = with_float_bits(text[len(EFFECT_HEADER):])
        textures.write(os.path.join(CORPUS_FOLDER, "shipped-" + name.lower().replace("_", "-")),
                       b"\x01" + body.encode("utf-8"))


def texture_bytes(size, pixel):
    return textures.tga_bytes(textures.make_image(size[0], size[1], pixel), 32, False, True)


def main():
    images = {
        "soft_glow.tga": texture_bytes((32, 32), soft_glow),
        "ground_ring.tga": texture_bytes((64, 64), ground_ring),
        "trail_streak.tga": texture_bytes((32, 32), trail_streak),
        "spark_burst.tga": texture_bytes((SPARK_FRAME * SPARK_COLUMNS, SPARK_FRAME * SPARK_FRAMES // SPARK_COLUMNS),
                                         spark_burst),
    }
    for name, data in images.items():
        textures.write(os.path.join(TEXTURE_FOLDER, name), data)
    textures.write(os.path.join(ANIMATION_FOLDER, "spark_burst.textureAnimation"), SPARK_ANIMATION.encode("utf-8"))
    for name, effect in EFFECTS.items():
        textures.write(os.path.join(EFFECT_FOLDER, name + ".effect"),
                       (EFFECT_HEADER + effect_text(effect)).encode("utf-8"))
    write_corpus()


if __name__ == "__main__":
    main()
