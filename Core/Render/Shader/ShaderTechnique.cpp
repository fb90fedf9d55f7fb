/*
 * Fills a fixed set of techniques from the names an effect offers. MapShaderTechniques walks those
 * names twice, exact names first and fallback names second, so an exact name wins wherever it
 * stands in the effect. Both walks share the result table, where -1 marks an empty entry, and one
 * flag per name that keeps a placed name out of the second walk.
 */
#include "Core/Render/Shader/ShaderTechnique.h"

#include "Core/Utility/Output.h"

namespace
{
// Indexed by the enum's value, so the entries must keep the order of SHADER_TECHNIQUE_VALUES. An
// entry left out at the end would be a null pointer, which the std::string comparisons below
// cannot take.
constexpr const char* kShaderTechniqueFallbackNames[kShaderTechniqueCount] = {
    "RenderFallback",
    "RenderDebugFallback",
    "RenderDebugWireframeFallback",
    "RenderOutlineMaskFallback",
    "RenderOutlineFallback",
    "RenderShadowBlockFallback",
    "RenderShadowReceiveFallback",
    "RenderShadowReceiveDebugFallback",
    "RenderPositionFallback",
    "RenderAboveClipHeightFallback",
    "RenderBelowClipHeightFallback",
    "RenderWithSMAA_EdgeDetection",
    "RenderWithSMAA_BlendWeights",
    "RenderWithSMAA_FinalComposition",
    "Ps_RenderWithoutAAFallback",
};

// A name either table holds: one that lost to an earlier technique is no stranger.
bool IsKnownTechniqueName(const std::string& name)
{
    for (int32_t t = 0; t < kShaderTechniqueCount; ++t)
        if (name == ToString(static_cast<ShaderTechnique>(t)) || name == kShaderTechniqueFallbackNames[t])
            return true;
    return false;
}
}

const char* GetShaderTechniqueFallbackName(ShaderTechnique technique)
{
    const int32_t index = static_cast<int32_t>(technique);
    if (index < 0 || index >= kShaderTechniqueCount)
    {
        ASSERT(false);
        return "";
    }
    return kShaderTechniqueFallbackNames[index];
}

ShaderTechniqueMapping MapShaderTechniques(const std::vector<std::string>& effectTechniques)
{
    ShaderTechniqueMapping mapping;
    for (int32_t& index : mapping.effectTechniqueIndex)
        index = -1;
    std::vector<bool> used(effectTechniques.size(), false);

    for (size_t i = 0; i < effectTechniques.size(); ++i)
    {
        for (int32_t t = 0; t < kShaderTechniqueCount; ++t)
        {
            if (effectTechniques[i] != ToString(static_cast<ShaderTechnique>(t)))
                continue;
            // A second technique of the same name leaves the first in place.
            if (mapping.effectTechniqueIndex[t] == -1)
            {
                mapping.effectTechniqueIndex[t] = static_cast<int32_t>(i);
                used[i] = true;
            }
            break;
        }
    }
    // Starts only after every exact name has settled. For an effect listing "RenderFallback" and
    // then "Render", the first walk gives Render index 1; "RenderFallback" then finds its
    // technique taken and is dropped, without counting as unknown.
    for (size_t i = 0; i < effectTechniques.size(); ++i)
    {
        if (used[i])
            continue;
        for (int32_t t = 0; t < kShaderTechniqueCount; ++t)
        {
            if (mapping.effectTechniqueIndex[t] == -1 && effectTechniques[i] == kShaderTechniqueFallbackNames[t])
            {
                mapping.effectTechniqueIndex[t] = static_cast<int32_t>(i);
                used[i] = true;
                break;
            }
        }
        if (!used[i] && !IsKnownTechniqueName(effectTechniques[i]))
            mapping.unknown.push_back(effectTechniques[i]);
    }
    return mapping;
}

bool IsSceneColorTechnique(ShaderTechnique technique)
{
    return technique == ShaderTechnique::Render || technique == ShaderTechnique::RenderAboveClipHeight ||
           technique == ShaderTechnique::RenderBelowClipHeight;
}
