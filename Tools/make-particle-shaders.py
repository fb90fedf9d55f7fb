#!/usr/bin/env python3
"""Writes the effect files of the particle and decal shaders in "Data/Shader": the billboards
(quads, beams and trails of the 3D triangle batch: world points, a colour and a texture coordinate)
and the decals (decal meshes: world points, a normal, a colour, a tangent and a texture coordinate),
each with the techniques the particle passes start: Render, RenderDebug (the mip-level view of the
decal passes, drawn as Render here), RenderDebugWireframe, and the two water-reflection passes that
keep only what lies above or below ClipHeight. Each file also goes to the kept inputs of the
effect-file fuzz target. Run it from anywhere; the output is the same on every run, and the files
are committed."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
SHADER_FOLDER = os.path.join(HERE, "..", "Data", "Shader")
CORPUS_FOLDER = os.path.join(HERE, "..", "Tests", "Fuzz", "Corpus", "ShaderEffectFile")

BLEND_NORMAL = ("SRCALPHA", "INVSRCALPHA")
BLEND_ADDITIVE = ("SRCALPHA", "ONE")

# name: (comment, blend, depth tested, lit)
BILLBOARDS = {
    "Billboard_Normal": ("Particles blended over the scene by their alpha, hidden behind nearer surfaces.",
                         BLEND_NORMAL, True),
    "Billboard_Additive": ("Particles that add their light to the scene, hidden behind nearer surfaces.",
                           BLEND_ADDITIVE, True),
    "Billboard_AdditiveZDisabled": ("Particles that add their light to the scene over everything drawn before "
                                    "them;\n# the particle passes draw them before the opaque meshes.",
                                    BLEND_ADDITIVE, False),
}
DECALS = {
    "Decal_Normal": ("Ground decals blended by their alpha and lit by the terrain light.", BLEND_NORMAL, True, True),
    "Decal_NormalNoLighting": ("Ground decals blended by their alpha, unlit.", BLEND_NORMAL, True, False),
    "Decal_Additive": ("Ground decals that add their light, lit by the terrain light.", BLEND_ADDITIVE, True, True),
    "Decal_AdditiveZDisabled": ("Ground decals that add their light over everything drawn before them, unlit.",
                                BLEND_ADDITIVE, False, False),
    "Decal_AdditiveNoLighting": ("Ground decals that add their light, unlit.", BLEND_ADDITIVE, True, False),
    "Decal_Terrain": ("The map's own decals (lane markings, scorch marks) on the ground and the prop surfaces,\n"
                      "# blended by their alpha and lit by the terrain light.", BLEND_NORMAL, True, True),
}

TECHNIQUES = ["Render", "RenderDebug", "RenderDebugWireframe", "RenderAboveClipHeight", "RenderBelowClipHeight"]

BILLBOARD_VERTEX = """#version 330 core
layout(location = 0) in vec3 inPosition;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inTexCoord0;
uniform mat4 ViewProjectionTransform;
out vec4 color;
out vec2 texCoord;
out float worldHeight;
void main()
{
    // The corners are world points: the camera's view and projection place them.
    gl_Position = ViewProjectionTransform * vec4(inPosition, 1.0);
    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;
    color = inColor;
    texCoord = inTexCoord0;
    worldHeight = inPosition.y;
}"""

DECAL_VERTEX = """#version 330 core
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inTexCoord0;
uniform mat4 ViewProjectionTransform;
out vec4 color;
out vec2 texCoord;
out vec3 normal;
out float worldHeight;
void main()
{
    // Decal meshes are built in world space.
    gl_Position = ViewProjectionTransform * vec4(inPosition, 1.0);
    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;
    color = inColor;
    texCoord = inTexCoord0;
    normal = inNormal;
    worldHeight = inPosition.y;
}"""

CLIP = {
    "RenderAboveClipHeight": "    if (worldHeight < ClipHeight)\n        discard;\n",
    "RenderBelowClipHeight": "    if (worldHeight > ClipHeight)\n        discard;\n",
}


def fragment(technique, lit, decal):
    lines = ["#version 330 core", "uniform sampler2D DiffuseTexture;", "in vec4 color;", "in vec2 texCoord;"]
    if decal:
        lines.append("in vec3 normal;")
    lines.append("in float worldHeight;")
    if technique in CLIP:
        lines.append("uniform float ClipHeight = 0.0;")
    if lit:
        lines += ["uniform vec3 LightDirection = vec3(0.0, -1.0, 0.0);",
                  "uniform vec4 AmbientLightColor = vec4(1.0, 1.0, 1.0, 1.0);",
                  "uniform vec4 DiffuseLightColor = vec4(0.0, 0.0, 0.0, 0.0);"]
    lines += ["out vec4 outColor;", "void main()", "{"]
    body = CLIP.get(technique, "")
    if technique == "RenderDebugWireframe":
        body += "    outColor = vec4(color.rgb, 1.0);\n"
    else:
        body += "    vec4 texel = texture(DiffuseTexture, texCoord) * color;\n"
        if lit:
            body += ("    float facing = max(dot(normalize(normal), -LightDirection), 0.0);\n"
                     "    texel.rgb *= AmbientLightColor.rgb + DiffuseLightColor.rgb * facing;\n")
        body += "    outColor = texel;\n"
    return "\n".join(lines) + "\n" + body + "}"


def technique_text(technique, blend, depth_tested, vertex, fragment_text):
    states = ["ZEnable " + ("TRUE" if depth_tested else "FALSE"), "ZWriteEnable FALSE", "CullMode NONE"]
    if technique == "RenderDebugWireframe":
        states += ["FillMode WIREFRAME", "AlphaBlendEnable FALSE"]
    else:
        states += ["AlphaBlendEnable TRUE", "SrcBlend " + blend[0], "DestBlend " + blend[1]]
        states += ["sampler DiffuseTexture " + state + " LINEAR" for state in ("MinFilter", "MagFilter", "MipFilter")]
    text = "technique " + technique + "\n"
    text += "".join("    " + state + "\n" for state in states)
    text += "    vertex\n" + vertex + "\n    end\n"
    text += "    fragment\n" + fragment_text + "\n    end\nend\n"
    return text


def effect_text(comment, blend, depth_tested, lit, decal):
    text = "# " + comment + "\n"
    if decal:
        text += "# The texture is laid over the decal's rectangle; the vertex colour tints it.\n"
    else:
        text += "# Texture times vertex colour, seen from either side.\n"
    for technique in TECHNIQUES:
        text += "\n" + technique_text(technique, blend, depth_tested, DECAL_VERTEX if decal else BILLBOARD_VERTEX,
                                       fragment(technique, lit and technique != "RenderDebugWireframe", decal))
    return text


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", newline="\n") as file:
        file.write(text)


def main():
    effects = {}
    for name, (comment, blend, depth_tested) in BILLBOARDS.items():
        effects[name] = effect_text(comment, blend, depth_tested, False, False)
    for name, (comment, blend, depth_tested, lit) in DECALS.items():
        effects[name] = effect_text(comment, blend, depth_tested, lit, True)
    for name, text in effects.items():
        write(SHADER_FOLDER, name + ".fxo", text)
        write(CORPUS_FOLDER, name.lower().replace("_", "-"), text)


if __name__ == "__main__":
    main()
