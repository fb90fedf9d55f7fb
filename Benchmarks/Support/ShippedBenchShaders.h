// The shader system of a benchmark's headless device with every shader the program ships made, as
// the program makes them at its start, from the shipped data folder.
#pragma once

#include "CorePlatform/OpenGl/GlRenderDevice.h"
#include "CorePlatform/OpenGl/GlShaderSystem.h"
#include "Support/TestPaths.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

// Set up and installed as g_shaderSystem; the caller restores the previous one after its teardown.
inline std::unique_ptr<GlShaderSystem> CreateShippedBenchShaders(GlRenderDevice& device)
{
    auto shaders = std::make_unique<GlShaderSystem>(device);
    g_shaderSystem = shaders.get();
    shaders->Setup();
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        const ShaderId id = static_cast<ShaderId>(i);
        if (std::filesystem::exists(std::string(TestPaths::DataDir()) + "/Shader/" + ToString(id) + ".fxo"))
            shaders->CreateShaderById(id);
    }
    return shaders;
}
