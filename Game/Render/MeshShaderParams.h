// The per-draw switches of one mesh draw: the debug views and mip-map bias, whether the draw is an
// outline pass with its width and colour, and an optional tint. The entity passes fill one and
// apply it to the mesh shader before they start it.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Render/Shader/ShaderTechnique.h"

class Shader;

struct MeshShaderParams
{
    // The outline and the tint only when asked for; the debug switches and the bias always.
    // "compileInMeshDebugTextures needed to show MipMaps" is logged while showMipMaps is on.
    void Apply(Shader& shader) const;
    // The "Render-Meshes" debug switches and bias (the defaults without a mesh resource system), no
    // outline and no tint.
    static MeshShaderParams FromMeshSettings();
    // The technique a scene colour pass draws with: RenderDebug while normals, tangents or mip maps
    // are shown, else RenderDebugWireframe with the wire frame on; other techniques stay.
    ShaderTechnique GetDrawTechnique(ShaderTechnique technique) const;

    bool showNormals = false;
    bool showTangents = false;
    bool showWireframe = false;
    bool showMipMaps = false;
    float customMipMapLoDBias = -1.0f;
    bool isOutline = false;
    float outlineWidth = 0.0f;
    Color outlineColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    bool hasEffectColor = false;
    Color effectColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
};
