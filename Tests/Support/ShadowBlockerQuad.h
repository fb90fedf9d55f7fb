// A flat quad over x and z from 0 to 1 at y 0, placed by WorldTransform and the camera's
// ViewProjectionTransform, as tests of the shadow passes draw their casters: its block technique
// writes the depth as the light sees it, as the mesh shaders' do. Drawn from gl_VertexID, so it
// needs no buffers.
#pragma once

#include "Core/Math/Matrix44.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Shader/Shader.h"
#include "Support/ScopedGlShaders.h"

#include <epoxy/gl.h>
#include <string>

namespace ShadowBlockerQuad
{
inline const std::string kVertex =
    "#version 330 core\n"
    "uniform mat4 WorldTransform;\n"
    "uniform mat4 ViewProjectionTransform;\n"
    "out vec4 worldPosition;\n"
    "out float lightDepth;\n"
    "void main()\n"
    "{\n"
    "    const vec2 corners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0),\n"
    "                                    vec2(1.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 1.0));\n"
    "    worldPosition = WorldTransform * vec4(corners[gl_VertexID].x, 0.0,\n"
    "                                          corners[gl_VertexID].y, 1.0);\n"
    "    gl_Position = ViewProjectionTransform * worldPosition;\n"
    "    lightDepth = gl_Position.z / gl_Position.w;\n"
    "    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;\n"
    "}\n";
inline const std::string kStates = "    CullMode NONE\n    AlphaBlendEnable FALSE\n";
inline const std::string kBlockTechnique = GlShaderTexts::Technique(
    "RenderShadowBlock", kVertex, GlShaderTexts::Fragment("in float lightDepth;\n", "vec4(lightDepth, 0.0, 0.0, 1.0)"),
    kStates);

// The quad stretched to width along x and depth along z, its corner at (x, y, z).
inline Matrix44 Placement(float x, float y, float z, float width, float depth)
{
    Matrix44 m;
    m.SetIdentity();
    m.m[0][0] = width;
    m.m[2][2] = depth;
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

// One draw of the quad at the placement with the shader's technique, seen by the camera.
inline void Draw(Shader& shader, Camera& camera, ShaderTechnique technique, const Matrix44& placement)
{
    camera.ApplyShaderParams();
    shader.SetMatrix(ShaderParam::WorldTransform, placement);
    shader.Start(technique);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    shader.Stop();
}
}
