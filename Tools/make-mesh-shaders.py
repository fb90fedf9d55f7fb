#!/usr/bin/env python3
"""Writes the effect files of every mesh shader into "Data/Shader": the 36 shaders the main view's
render groups draw with, the four colour-effect shaders of single units, the seven static forms that
only props and effect meshes name (distance fog, and the normal and additive effect meshes the
particle renderer colours by EffectColor) and the five shaders of terrain props (Mesh_Tree,
Mesh_TreeSSS, Mesh_Foliage, Mesh_FoliageSSS, Mesh_GrassSSS), each with
the ten techniques the scene passes start (Render, RenderDebug, RenderDebugWireframe,
RenderOutlineMask, RenderOutline, RenderShadowBlock, RenderShadowReceive, RenderPosition,
RenderAboveClipHeight, RenderBelowClipHeight). Every program comes from the one vertex and one
fragment source below: a shader's kind (static or skinned, SSS, MatCap, RimLight, SurfaceBlend,
dissolving, additive, alpha-blended, colour effect, fogged, effect mesh) and the technique become #define lines after the
#version line. The files also go into the kept inputs of the ShaderEffectFile fuzz target. Run it
from anywhere; the output is the same on every run, and the files are committed."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
SHADER_FOLDER = os.path.join(HERE, "..", "Data", "Shader")
CORPUS_FOLDER = os.path.join(HERE, "..", "Tests", "Fuzz", "Corpus", "ShaderEffectFile")

# Name suffix after Mesh_Static / Mesh_Skinned, and the features it switches on.
KINDS = [
    ("", []),
    ("SSS", ["SSS"]),
    ("MatCap", ["MATCAP"]),
    ("RimLight", ["RIMLIGHT"]),
    ("SurfaceBlend", ["SURFACEBLEND"]),
    ("WithDissolve", ["DISSOLVE"]),
    ("WithDissolveSSS", ["DISSOLVE", "SSS"]),
    ("WithDissolveMatCap", ["DISSOLVE", "MATCAP"]),
    ("WithDissolveAdditive", ["DISSOLVE", "ADDITIVE"]),
    ("WithAdditive", ["ADDITIVE"]),
    ("WithAlphaBlend", ["ALPHA_BLEND"]),
    ("SSSWithAlphaBlend", ["SSS", "ALPHA_BLEND"]),
    ("MatCapWithAlphaBlend", ["MATCAP", "ALPHA_BLEND"]),
    ("RimLightWithAlphaBlend", ["RIMLIGHT", "ALPHA_BLEND"]),
    ("SurfaceBlendWithAlphaBlend", ["SURFACEBLEND", "ALPHA_BLEND"]),
    ("WithDissolveWithAlphaBlend", ["DISSOLVE", "ALPHA_BLEND"]),
    ("WithDissolveSSSWithAlphaBlend", ["DISSOLVE", "SSS", "ALPHA_BLEND"]),
    ("WithDissolveMatCapWithAlphaBlend", ["DISSOLVE", "MATCAP", "ALPHA_BLEND"]),
    ("WithColorEffect", ["COLOR_EFFECT"]),
    ("WithColorEffectWithAlphaBlend", ["COLOR_EFFECT", "ALPHA_BLEND"]),
]

# The kinds only a static mesh has: props drawn in the distance fog, and the meshes of mesh
# particles, whose colour (EffectColor) tints them as it tints a billboard.
STATIC_KINDS = [
    ("WithFog", ["FOG"]),
    ("WithFogSSS", ["FOG", "SSS"]),
    ("WithNormalEffect", ["EFFECT"]),
    ("WithAdditiveEffect", ["EFFECT", "ADDITIVE"]),
    ("WithFogWithAlphaBlend", ["FOG", "ALPHA_BLEND"]),
    ("WithFogSSSWithAlphaBlend", ["FOG", "SSS", "ALPHA_BLEND"]),
    ("WithNormalEffectWithAlphaBlend", ["EFFECT", "ALPHA_BLEND"]),
]

TECHNIQUES = [
    "Render",
    "RenderDebug",
    "RenderDebugWireframe",
    "RenderOutlineMask",
    "RenderOutline",
    "RenderShadowBlock",
    "RenderShadowReceive",
    "RenderPosition",
    "RenderAboveClipHeight",
    "RenderBelowClipHeight",
]

# The passes that draw the lit mesh as the scene shows it.
SHADED_TECHNIQUES = {"Render", "RenderDebug", "RenderDebugWireframe", "RenderAboveClipHeight", "RenderBelowClipHeight"}

VERTEX_SOURCE = """\
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 3) in vec2 inTexCoord0;
layout(location = 5) in vec4 inTangent;
#ifdef SKINNED
layout(location = 6) in vec4 inBoneIndices;
layout(location = 7) in vec4 inBoneWeights;
uniform mat4 BoneTransforms[48];
#endif
uniform mat4 WorldTransform;
uniform mat4 ViewProjectionTransform;
uniform mat4 ViewTransform;
#ifdef OUTLINE
uniform float OutlineWidth = 0.0;
#endif
out vec2 texCoord;
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 worldTangent;
out vec3 viewNormal;
#ifdef SKINNED
// Bone 48 is none: its weight counts for nothing.
vec4 Skin(vec4 value)
{
    vec4 skinned = vec4(0.0);
    float total = 0.0;
    for (int i = 0; i < 4; ++i)
    {
        int bone = int(inBoneIndices[i] + 0.5);
        if (bone < 48)
        {
            skinned += inBoneWeights[i] * (BoneTransforms[bone] * value);
            total += inBoneWeights[i];
        }
    }
    return total > 0.0 ? skinned : value;
}
#else
vec4 Skin(vec4 value) { return value; }
#endif
void main()
{
    vec3 normal = normalize(Skin(vec4(inNormal, 0.0)).xyz);
    vec4 position = Skin(vec4(inPosition, 1.0));
#ifdef OUTLINE
    position.xyz += normal * OutlineWidth;
#endif
    vec4 world = WorldTransform * position;
    worldPosition = world.xyz;
    worldNormal = normalize((WorldTransform * vec4(normal, 0.0)).xyz);
    worldTangent = normalize((WorldTransform * vec4(Skin(vec4(inTangent.xyz, 0.0)).xyz, 0.0)).xyz);
    viewNormal = normalize((ViewTransform * vec4(worldNormal, 0.0)).xyz);
    texCoord = inTexCoord0;
    gl_Position = ViewProjectionTransform * world;
    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;
}
"""

FRAGMENT_SOURCE = """\
uniform sampler2D DiffuseTexture;
uniform sampler2D NormalTexture;
uniform sampler2D DataTexture;
uniform sampler2D MatCapTexture;
uniform sampler2D RimLightTexture;
uniform sampler2D SurfaceBlendTexture;
uniform vec4 AmbientColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec3 LightDirection = vec3(0.0, -1.0, 0.0);
uniform vec4 AmbientLightColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 DiffuseLightColor = vec4(0.0, 0.0, 0.0, 0.0);
uniform float Time = 0.0;
uniform float DissolvePercentage = 0.0;
uniform float MaxAlpha = 1.0;
uniform vec2 MatCapDirection = vec2(0.0, 0.0);
uniform float MatCapSpeed = 0.0;
uniform float RimLightLowerBound = 0.0;
uniform float RimLightUpperBound = 1.0;
uniform vec2 RimLightDirection = vec2(0.0, 0.0);
uniform float RimLightSpeed = 0.0;
uniform vec3 SurfaceBlendDirection = vec3(0.0, 1.0, 0.0);
uniform float SurfaceBlendSpeed = 0.0;
uniform vec4 EffectColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 OutlineColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec3 ViewPosition = vec3(0.0, 0.0, 0.0);
uniform vec4 FogColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float FogBegin = 0.0;
uniform float FogEnd = 0.0;
uniform float FogDensity = 0.0;
uniform bool ShowNormals = false;
uniform bool ShowTangents = false;
uniform float ClipHeight = 0.0;
in vec2 texCoord;
in vec3 worldPosition;
in vec3 worldNormal;
in vec3 worldTangent;
in vec3 viewNormal;
out vec4 outColor;
vec4 Shade()
{
    vec4 diffuse = texture(DiffuseTexture, texCoord) * AmbientColor;
#ifdef EFFECT
    // An effect's mesh shines in its particle's colour, unlit as the effect's billboards are.
    diffuse *= EffectColor;
    vec3 colour = diffuse.rgb;
    vec3 normal = normalize(worldNormal);
#else
    vec3 normal = normalize(worldNormal);
    float facing = dot(normal, -LightDirection);
#ifdef SSS
    // Light wraps round the edge as it would through skin.
    float lit = clamp((facing + 0.5) / 1.5, 0.0, 1.0);
#else
    float lit = max(facing, 0.0);
#endif
    vec3 colour = diffuse.rgb * (AmbientLightColor.rgb + DiffuseLightColor.rgb * lit);
#endif
#ifdef MATCAP
    vec2 matCapCoord = normalize(viewNormal).xy * 0.5 + 0.5 + MatCapDirection * MatCapSpeed * Time;
    colour += texture(MatCapTexture, matCapCoord).rgb * texture(DataTexture, texCoord).g;
#endif
#ifdef RIMLIGHT
    float rim = smoothstep(RimLightLowerBound, RimLightUpperBound, 1.0 - abs(normalize(viewNormal).z));
    colour += texture(RimLightTexture, texCoord + RimLightDirection * RimLightSpeed * Time).rgb * rim;
#endif
#ifdef SURFACEBLEND
    float cover = clamp(dot(normal, normalize(SurfaceBlendDirection)), 0.0, 1.0);
    vec4 surface = texture(SurfaceBlendTexture, worldPosition.xz * 0.25 + SurfaceBlendDirection.xz * SurfaceBlendSpeed * Time);
    colour = mix(colour, surface.rgb, cover * surface.a);
#endif
#ifdef COLOR_EFFECT
    colour = mix(colour, EffectColor.rgb, EffectColor.a);
#endif
#ifdef FOG
    // Linear from FogBegin to FogEnd away from the eye, thickening at most to FogDensity.
    float eyeDistance = length(worldPosition - ViewPosition);
    float depth = FogEnd > FogBegin ? clamp((eyeDistance - FogBegin) / (FogEnd - FogBegin), 0.0, 1.0)
                                    : step(FogBegin, eyeDistance);
    colour = mix(colour, FogColor.rgb, depth * clamp(FogDensity, 0.0, 1.0));
#endif
    float alpha = diffuse.a;
#ifdef ALPHA_BLEND
    alpha *= MaxAlpha;
#endif
    return vec4(colour, alpha);
}
void main()
{
#ifdef DISSOLVE
    // The data map's red channel orders the texels' going.
    if (texture(DataTexture, texCoord).r < DissolvePercentage)
        discard;
#endif
#if defined(ABOVE_CLIP_HEIGHT)
    if (worldPosition.y < ClipHeight)
        discard;
#elif defined(BELOW_CLIP_HEIGHT)
    if (worldPosition.y > ClipHeight)
        discard;
#endif
#if defined(OUTLINE)
    outColor = OutlineColor;
#elif defined(OUTLINE_MASK)
    outColor = vec4(1.0);
#elif defined(DEPTH_ONLY)
    if (texture(DiffuseTexture, texCoord).a < 0.5)
        discard;
    outColor = vec4(gl_FragCoord.z, gl_FragCoord.z, gl_FragCoord.z, 1.0);
#elif defined(POSITION)
    outColor = vec4(worldPosition, 1.0);
#elif defined(DEBUG)
    if (ShowNormals)
        outColor = vec4(normalize(worldNormal) * 0.5 + 0.5, 1.0);
    else if (ShowTangents)
        outColor = vec4(normalize(worldTangent) * 0.5 + 0.5, 1.0);
    else
        outColor = Shade();
#else
    outColor = Shade();
#endif
}
"""

SAMPLERS = ["DiffuseTexture", "NormalTexture", "DataTexture", "MatCapTexture", "RimLightTexture", "SurfaceBlendTexture"]


def technique_defines(technique):
    return {
        "RenderDebug": ["DEBUG"],
        "RenderOutlineMask": ["OUTLINE_MASK"],
        "RenderOutline": ["OUTLINE"],
        "RenderShadowBlock": ["DEPTH_ONLY"],
        "RenderShadowReceive": ["DEPTH_ONLY"],
        "RenderPosition": ["POSITION"],
        "RenderAboveClipHeight": ["ABOVE_CLIP_HEIGHT"],
        "RenderBelowClipHeight": ["BELOW_CLIP_HEIGHT"],
    }.get(technique, [])


def render_states(technique, features):
    states = ["ZEnable TRUE"]
    if technique in SHADED_TECHNIQUES and "ADDITIVE" in features:
        states += ["ZWriteEnable FALSE", "AlphaBlendEnable TRUE", "SrcBlend SRCALPHA", "DestBlend ONE"]
    elif technique in SHADED_TECHNIQUES and ("ALPHA_BLEND" in features or "EFFECT" in features):
        states += ["ZWriteEnable FALSE", "AlphaBlendEnable TRUE", "SrcBlend SRCALPHA", "DestBlend INVSRCALPHA"]
    elif technique in ("RenderOutline", "RenderOutlineMask"):
        states += ["ZWriteEnable FALSE", "AlphaBlendEnable FALSE"]
    else:
        states += ["ZWriteEnable TRUE", "AlphaBlendEnable FALSE"]
    # The outline is the grown mesh's back faces, round the mesh itself.
    states.append("CullMode CW" if technique == "RenderOutline" else "CullMode CCW")
    if technique == "RenderDebugWireframe":
        states.append("FillMode WIREFRAME")
    for sampler in SAMPLERS:
        states += ["sampler %s MinFilter LINEAR" % sampler, "sampler %s MagFilter LINEAR" % sampler,
                   "sampler %s MipFilter LINEAR" % sampler]
    return states


def program(source, defines):
    lines = ["#version 330 core"] + ["#define %s" % define for define in defines]
    return "\n".join(lines) + "\n" + source


def technique_lines(technique, states, vertex_source, fragment_source, defines):
    """The lines of one technique of an effect file: its states, then both programs with the defines."""
    out = ["technique %s" % technique]
    out += ["    " + state for state in states]
    out.append("    vertex")
    out.append(program(vertex_source, defines).rstrip("\n"))
    out.append("    end")
    out.append("    fragment")
    out.append(program(fragment_source, defines).rstrip("\n"))
    out.append("    end")
    out.append("end")
    out.append("")
    return out


def effect_text(name, skinned, features):
    out = ["# %s: generated by Tools/make-mesh-shaders.py from its one mesh source; edit that, not this." % name, ""]
    kind_defines = (["SKINNED"] if skinned else []) + features
    for technique in TECHNIQUES:
        defines = kind_defines + technique_defines(technique)
        out += technique_lines(technique, render_states(technique, features), VERTEX_SOURCE, FRAGMENT_SOURCE, defines)
    return "\n".join(out)


def shader_names():
    for base, skinned in (("Mesh_Static", False), ("Mesh_Skinned", True)):
        for suffix, features in KINDS + (STATIC_KINDS if not skinned else []):
            yield base + suffix, skinned, features


# The shaders a terrain prop may name (Data/Terrain/Prop.terrainLibrary): lit as the static mesh of
# the same light wrap. They take no WindFactor: the props stand still.
PROP_SHADERS = [
    ("Mesh_Tree", []),
    ("Mesh_TreeSSS", ["SSS"]),
    ("Mesh_Foliage", []),
    ("Mesh_FoliageSSS", ["SSS"]),
    ("Mesh_GrassSSS", ["SSS"]),
]


def prop_shader_names():
    for name, features in PROP_SHADERS:
        yield name, False, features


def main():
    os.makedirs(SHADER_FOLDER, exist_ok=True)
    os.makedirs(CORPUS_FOLDER, exist_ok=True)
    for name, skinned, features in list(shader_names()) + list(prop_shader_names()):
        text = effect_text(name, skinned, features)
        for folder, file_name in ((SHADER_FOLDER, name + ".fxo"), (CORPUS_FOLDER, name)):
            with open(os.path.join(folder, file_name), "w", newline="\n") as stream:
                stream.write(text)


if __name__ == "__main__":
    main()
