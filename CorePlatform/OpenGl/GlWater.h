// The water's two screen-sized targets and the water variant of the scene pass on OpenGL (stands
// in for D3D9Water): the scene renderer writes world positions into the position target
// (A32B32G32R32F) and draws the scene mirrored at the water plane into the reflection target
// (A8R8G8B8); then it draws the scene below the water, the water surfaces with the shader of
// "WaterQuality", and the scene after the water. A member of the post-processing, which makes and
// releases its targets with its own. Main thread only.
#pragma once

#include "Core/Math/Size.h"
#include "Core/Render/Shader/ShaderId.h"
#include "CorePlatform/OpenGl/GlRenderTarget.h"

#include <cstdint>

class Camera;
class Gl;
class SceneRenderer;
struct MeshRenderParams;

class GlWater
{
public:
    explicit GlWater(Gl& gl);
    // The targets are released by now (each reports itself otherwise).
    ~GlWater() = default;
    GlWater(const GlWater&) = delete;
    GlWater& operator=(const GlWater&) = delete;

    // water: the description the scene renderer gave, handed back to it unchanged; waterQuality
    // 1 to 4 picks the water shader.
    void RenderSceneWithWater(const MeshRenderParams& water, const Camera& camera, SceneRenderer& renderer,
                              int32_t waterQuality);
    // Both targets at the back buffer's size; a format the device refuses is logged and that
    // target is left out.
    void CreateDeviceObjects(const Size& backBufferSize);
    void ReleaseDeviceObjects();
    bool HasTargets() const { return positionTarget.Exists() && reflectionTarget.Exists(); }
    const GlRenderTarget& GetPositionTarget() const { return positionTarget; }
    const GlRenderTarget& GetReflectionTarget() const { return reflectionTarget; }

    // WaterLow to WaterUltra for 1 to 4; Invalid for 0 (no water) and other values.
    static ShaderId GetWaterShaderId(int32_t waterQuality);
    // The camera seen in the plane y = clipHeight: its position and the point one step ahead
    // mirrored, up (0, 1, 0), its transforms to be worked out again.
    static void MirrorCamera(const Camera& camera, float clipHeight, Camera& mirrored);

private:
    Gl& gl;
    GlRenderTarget positionTarget{"waterDepthPositionTexture"};
    GlRenderTarget reflectionTarget{"reflectionTexture"};
};
