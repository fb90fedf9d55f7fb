// The render states of one technique in OpenGL terms, from the names and values an effect file
// gives (already checked by the reader). Only the states the technique names are applied; the
// others stay as the device has them. The alpha test has no device state: programs discard the
// fragments below their reference themselves.
#pragma once

#include "Core/Render/Shader/ShaderEffectFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GlRenderStates
{
    // False, with the state's name in unknownState, for a state or value the device cannot apply.
    bool Read(const std::vector<ShaderEffectState>& states);
    void Apply() const;

    std::optional<bool> depthTest;
    std::optional<bool> depthWrite;
    std::optional<uint32_t> depthFunc;
    std::optional<bool> blend;
    std::optional<uint32_t> sourceBlend;
    std::optional<uint32_t> destinationBlend;
    // GL_NONE for no culling, else the winding that counts as the front (the other is culled).
    std::optional<uint32_t> frontFace;
    std::optional<uint32_t> polygonMode;
    std::optional<bool> stencilTest;
    std::optional<float> depthBias;
    std::optional<float> slopeScaleDepthBias;
    // Red, green, blue and alpha bits 1, 2, 4 and 8.
    std::optional<uint32_t> colorWriteMask;
    std::string unknownState;
};

// The sampler states of one texture parameter, as a sampler object's parameters.
struct GlSamplerStates
{
    // Unnamed states keep the device's defaults: point filtering, no mip maps, wrapping.
    bool Set(const ShaderEffectSamplerState& state);
    // Gives the sampler object the states.
    void ApplyTo(uint32_t sampler) const;

    enum class Filter
    {
        None,
        Point,
        Linear,
        Anisotropic
    };
    enum class Address
    {
        Wrap,
        Mirror,
        Clamp,
        Border
    };

    std::string texture;
    Filter minFilter = Filter::Point;
    Filter magFilter = Filter::Point;
    Filter mipFilter = Filter::None;
    Address addressU = Address::Wrap;
    Address addressV = Address::Wrap;
    Address addressW = Address::Wrap;
    int32_t maxAnisotropy = 1;
};
