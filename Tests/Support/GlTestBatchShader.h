// The 2D batches' shader in tests: the tests' own quad program over a target of a given size, its
// texture bound directly (none draws the colour alone, as a white default texture would). It
// counts the draws it started. A test fixture, not a shader.
#pragma once

#include "CorePlatform/OpenGl/GlBatchShader.h"
#include "CorePlatform/OpenGl/GlDeviceTexture.h"
#include "Support/GlTestQuadProgram.h"

#include <cstdint>

class GlTestBatchShader final : public GlBatchShader
{
public:
    GlTestBatchShader(int32_t targetWidth, int32_t targetHeight)
        : targetWidth(targetWidth)
        , targetHeight(targetHeight)
    {
    }

    bool Start(ShaderId) override
    {
        ++startCount;
        program.Use(targetWidth, targetHeight, texture);
        return true;
    }
    void Stop() override { glUseProgram(0); }
    void SetDiffuseTexture(ShaderId, DeviceTexture* deviceTexture) override
    {
        texture = deviceTexture != nullptr ? static_cast<GlDeviceTexture*>(deviceTexture)->name : 0;
    }

    int32_t startCount = 0;

private:
    GlTestQuadProgram program;
    int32_t targetWidth;
    int32_t targetHeight;
    uint32_t texture = 0;
};
