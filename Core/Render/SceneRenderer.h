// The scene passes the post-processing and water code ask the view to draw; the main view
// implements it. Main thread only.
#pragma once

#include "Core/Render/Shader/ShaderTechnique.h"

class Camera;
struct MeshRenderParams;

class SceneRenderer
{
public:
    SceneRenderer() = default;
    virtual ~SceneRenderer() = default;

    // The main scene pass.
    virtual void RenderScene(ShaderTechnique technique) = 0;
    // The scene below the water's clip height; water is the description GetWaterInfo gave.
    virtual void RenderScenePreWater(ShaderTechnique technique, const MeshRenderParams& water) = 0;
    // What is drawn after the water surface.
    virtual void RenderScenePostWater(ShaderTechnique technique) = 0;
    // The water reflection, seen by the mirrored camera.
    virtual void RenderReflection(ShaderTechnique technique, const MeshRenderParams& water, Camera& camera) = 0;
    // The terrain's world positions, technique RenderPosition.
    virtual void RenderDepthPosition() = 0;
    // The water surfaces.
    virtual void RenderWater(const MeshRenderParams& water) = 0;
    // The water of the view, or the default "no clip" value when it shows none.
    virtual MeshRenderParams GetWaterInfo() = 0;
    // 0 (full colour) to 1 (grey).
    virtual float GetDesaturatePercent() = 0;
};
