// What the main view hands the terrain renderer to draw its visible patches with: the shader and
// technique, the camera, the patch list BuildVisibility made, and the debug technique's switches.
#pragma once

#include "Core/Render/Shader/ShaderTechnique.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Camera;
class Shader;
class Texture;

struct TerrainPatchRenderParams
{
    // The TerrainSurface shader of the shader system.
    Shader* shader = nullptr;
    ShaderTechnique technique = ShaderTechnique::Render;
    Camera* camera = nullptr;
    // Patch indices in drawing order; not owned.
    const DynamicVector<int32_t>* visiblePatches = nullptr;
    bool showMipMaps = false;
    bool showSplat = false;
    bool showSplatSpecularColors = false;
    bool showGuide = false;
    float guideAlpha = 0.0f;
    Texture* debugOverlayTexture = nullptr;
};
