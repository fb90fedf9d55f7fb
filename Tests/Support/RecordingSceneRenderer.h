// Scene and shadow renderers that draw nothing themselves and record each call in order, with the
// technique, the water description and the camera position it was given. A test derives and
// overrides a pass to draw into the target the pass runs on.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/MeshRenderParams.h"
#include "Core/Render/SceneRenderer.h"
#include "Core/Render/ShadowRenderer.h"

#include <string>
#include <vector>

struct RecordedRenderCall
{
    std::string name;
    ShaderTechnique technique = ShaderTechnique::Invalid;
    MeshRenderParams water;
    Vector3 cameraPosition;
};

class RecordingSceneRenderer : public SceneRenderer
{
public:
    void RenderScene(ShaderTechnique technique) override { Record("RenderScene", technique); }
    void RenderScenePreWater(ShaderTechnique technique, const MeshRenderParams& params) override
    {
        Record("RenderScenePreWater", technique, &params);
    }
    void RenderScenePostWater(ShaderTechnique technique) override { Record("RenderScenePostWater", technique); }
    void RenderReflection(ShaderTechnique technique, const MeshRenderParams& params, Camera& camera) override
    {
        Record("RenderReflection", technique, &params, &camera);
    }
    void RenderDepthPosition() override { Record("RenderDepthPosition", ShaderTechnique::RenderPosition); }
    void RenderWater(const MeshRenderParams& params) override
    {
        Record("RenderWater", ShaderTechnique::Invalid, &params);
    }
    MeshRenderParams GetWaterInfo() override { return water; }
    float GetDesaturatePercent() override { return desaturatePercent; }

    // The names of the calls so far, in order.
    std::vector<std::string> CallNames() const
    {
        std::vector<std::string> names;
        for (const RecordedRenderCall& call : calls)
            names.push_back(call.name);
        return names;
    }

    // What GetWaterInfo and GetDesaturatePercent answer.
    MeshRenderParams water;
    float desaturatePercent = 0.0f;
    std::vector<RecordedRenderCall> calls;

protected:
    void Record(const char* name, ShaderTechnique technique, const MeshRenderParams* params = nullptr,
                const Camera* camera = nullptr)
    {
        RecordedRenderCall call;
        call.name = name;
        call.technique = technique;
        if (params != nullptr)
            call.water = *params;
        if (camera != nullptr)
            call.cameraPosition = camera->GetPosition();
        calls.push_back(call);
    }
};

class RecordingShadowRenderer : public ShadowRenderer
{
public:
    void RenderShadowBlockers(Camera& shadowCamera) override
    {
        calls.push_back("RenderShadowBlockers");
        shadowCameraPosition = shadowCamera.GetPosition();
    }
    void RenderShadowReceivers(const Camera&) override { calls.push_back("RenderShadowReceivers"); }

    std::vector<std::string> calls;
    Vector3 shadowCameraPosition;
};
