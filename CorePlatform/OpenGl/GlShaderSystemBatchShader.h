// The 2D batches' shader in the program: the shader system's effect of the batch's id, drawn with
// its "Render" technique. A shader that failed to build still starts (its fallback draws nothing).
#pragma once

#include "CorePlatform/OpenGl/GlBatchShader.h"

class Shader;
class ShaderSystem;

class GlShaderSystemBatchShader final : public GlBatchShader
{
public:
    explicit GlShaderSystemBatchShader(ShaderSystem& system);

    bool Start(ShaderId id) override;
    void Stop() override;
    void SetDiffuseTexture(ShaderId id, DeviceTexture* texture) override;

private:
    ShaderSystem& system;
    Shader* started = nullptr;
};
