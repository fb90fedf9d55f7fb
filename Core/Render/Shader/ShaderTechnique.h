// The techniques a draw picks from an effect. Each is filled by the effect's technique of the
// same name, or failing that by its fallback name.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>
#include <string>
#include <vector>

#define SHADER_TECHNIQUE_VALUES(VALUE)     \
    VALUE(Render)                          \
    VALUE(RenderDebug)                     \
    VALUE(RenderDebugWireframe)            \
    VALUE(RenderOutlineMask)               \
    VALUE(RenderOutline)                   \
    VALUE(RenderShadowBlock)               \
    VALUE(RenderShadowReceive)             \
    VALUE(RenderShadowReceiveDebug)        \
    VALUE(RenderPosition)                  \
    VALUE(RenderAboveClipHeight)           \
    VALUE(RenderBelowClipHeight)           \
    VALUE(RenderWithSMAA_EdgeDetection)    \
    VALUE(RenderWithSMAA_BlendWeights)     \
    VALUE(RenderWithSMAA_FinalComposition) \
    VALUE(RenderWithoutAA)
DEFINE_LISTED_ENUM(ShaderTechnique, kShaderTechniqueCount, SHADER_TECHNIQUE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

// Render and the two clip-height passes: the techniques that draw the scene's colours, which the
// debug views replace.
bool IsSceneColorTechnique(ShaderTechnique technique);

// The name that fills the technique when the effect lacks its own name; a value outside the
// table is reported and gives an empty text.
const char* GetShaderTechniqueFallbackName(ShaderTechnique technique);

// For each technique, the index into effectTechniques that fills it, -1 for none. First every
// effect technique takes the first empty technique of its exact name; then, in technique order,
// each technique still empty takes the first effect technique whose name is its fallback name.
// unknown receives, in effect order, the names that neither table holds.
struct ShaderTechniqueMapping
{
    int32_t effectTechniqueIndex[kShaderTechniqueCount];
    std::vector<std::string> unknown;
};
ShaderTechniqueMapping MapShaderTechniques(const std::vector<std::string>& effectTechniques);
