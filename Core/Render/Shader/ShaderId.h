// The shader programs, by the name that particle and terrain prop definitions give them.
#pragma once

#include "Core/Type/EnumNames.h"

// Order and spelling both matter here. IsSkinned tests a range, so a new skinned shader belongs
// between Mesh_Skinned and Mesh_SkinnedWithColorEffectWithAlphaBlend, and an entry of another kind
// must stay out of that block. ShaderSystem looks up the effect file by the entry's name: WaterLow
// is sought as "WaterLow" with the extension ".fxo" in the folder "Shader", so renaming an entry
// means renaming its file and the name in the definitions that use it. IsAdditive works from its
// own list, so a new additive shader has to be added there too.
#define SHADER_ID_VALUES(VALUE)                         \
    VALUE(Prim2DBrushStateNormal)                       \
    VALUE(Prim2DBrushStateDisabled)                     \
    VALUE(Prim2DBrushStatePressed)                      \
    VALUE(Prim2DBrushStateCursorOver)                   \
    VALUE(Prim2DBrushStateFocused)                      \
    VALUE(Prim2DTri)                                    \
    VALUE(Prim3DMesh)                                   \
    VALUE(Prim3DMeshZEnabled)                           \
    VALUE(Prim3DLine)                                   \
    VALUE(Prim3DLineZEnabled)                           \
    VALUE(Prim3DTri)                                    \
    VALUE(Prim3DTriWithTexture)                         \
    VALUE(Prim3DTriWithTextureZEnabled)                 \
    VALUE(Skybox)                                       \
    VALUE(Billboard_Normal)                             \
    VALUE(Billboard_Additive)                           \
    VALUE(Billboard_AdditiveZDisabled)                  \
    VALUE(Decal_Normal)                                 \
    VALUE(Decal_NormalNoLighting)                       \
    VALUE(Decal_Additive)                               \
    VALUE(Decal_AdditiveZDisabled)                      \
    VALUE(Decal_AdditiveNoLighting)                     \
    VALUE(Decal_Terrain)                                \
    VALUE(Mesh_Static)                                  \
    VALUE(Mesh_StaticSSS)                               \
    VALUE(Mesh_StaticMatCap)                            \
    VALUE(Mesh_StaticRimLight)                          \
    VALUE(Mesh_StaticSurfaceBlend)                      \
    VALUE(Mesh_StaticWithDissolve)                      \
    VALUE(Mesh_StaticWithDissolveSSS)                   \
    VALUE(Mesh_StaticWithDissolveMatCap)                \
    VALUE(Mesh_StaticWithDissolveAdditive)              \
    VALUE(Mesh_StaticWithFog)                           \
    VALUE(Mesh_StaticWithFogSSS)                        \
    VALUE(Mesh_StaticWithNormalEffect)                  \
    VALUE(Mesh_StaticWithAdditive)                      \
    VALUE(Mesh_StaticWithAdditiveEffect)                \
    VALUE(Mesh_StaticWithColorEffect)                   \
    VALUE(Mesh_StaticWithAlphaBlend)                    \
    VALUE(Mesh_StaticSSSWithAlphaBlend)                 \
    VALUE(Mesh_StaticMatCapWithAlphaBlend)              \
    VALUE(Mesh_StaticRimLightWithAlphaBlend)            \
    VALUE(Mesh_StaticSurfaceBlendWithAlphaBlend)        \
    VALUE(Mesh_StaticWithDissolveWithAlphaBlend)        \
    VALUE(Mesh_StaticWithDissolveSSSWithAlphaBlend)     \
    VALUE(Mesh_StaticWithDissolveMatCapWithAlphaBlend)  \
    VALUE(Mesh_StaticWithFogWithAlphaBlend)             \
    VALUE(Mesh_StaticWithFogSSSWithAlphaBlend)          \
    VALUE(Mesh_StaticWithNormalEffectWithAlphaBlend)    \
    VALUE(Mesh_StaticWithColorEffectWithAlphaBlend)     \
    VALUE(Mesh_Skinned)                                 \
    VALUE(Mesh_SkinnedSSS)                              \
    VALUE(Mesh_SkinnedMatCap)                           \
    VALUE(Mesh_SkinnedRimLight)                         \
    VALUE(Mesh_SkinnedSurfaceBlend)                     \
    VALUE(Mesh_SkinnedWithDissolve)                     \
    VALUE(Mesh_SkinnedWithDissolveSSS)                  \
    VALUE(Mesh_SkinnedWithDissolveMatCap)               \
    VALUE(Mesh_SkinnedWithDissolveAdditive)             \
    VALUE(Mesh_SkinnedWithAdditive)                     \
    VALUE(Mesh_SkinnedWithColorEffect)                  \
    VALUE(Mesh_SkinnedWithAlphaBlend)                   \
    VALUE(Mesh_SkinnedSSSWithAlphaBlend)                \
    VALUE(Mesh_SkinnedMatCapWithAlphaBlend)             \
    VALUE(Mesh_SkinnedRimLightWithAlphaBlend)           \
    VALUE(Mesh_SkinnedSurfaceBlendWithAlphaBlend)       \
    VALUE(Mesh_SkinnedWithDissolveWithAlphaBlend)       \
    VALUE(Mesh_SkinnedWithDissolveSSSWithAlphaBlend)    \
    VALUE(Mesh_SkinnedWithDissolveMatCapWithAlphaBlend) \
    VALUE(Mesh_SkinnedWithColorEffectWithAlphaBlend)    \
    VALUE(Mesh_Tree)                                    \
    VALUE(Mesh_TreeSSS)                                 \
    VALUE(Mesh_Foliage)                                 \
    VALUE(Mesh_FoliageSSS)                              \
    VALUE(Mesh_GrassSSS)                                \
    VALUE(TerrainSurface)                               \
    VALUE(PostProcessFilters)                           \
    VALUE(PostProcessFinal)                             \
    VALUE(WaterLow)                                     \
    VALUE(WaterMedium)                                  \
    VALUE(WaterHigh)                                    \
    VALUE(WaterUltra)                                   \
    VALUE(Font)
// kShaderIdCount follows the list and sizes the slot array of ShaderSystem, so a new entry gets
// its slot, its turn in CreateAllShaders and its visit in ForEachShader without further changes.
// The ids serve as indexes into that array, from 0 to kShaderIdCount - 1. Invalid is not an entry
// of the list and has no shader: ShaderIdFor returns it when water is off, and the Shader
// constructor tests for it before asking IsSkinned. Callers should therefore compare with Invalid
// before they ask ShaderSystem for a shader.
DEFINE_LISTED_ENUM(ShaderId, kShaderIdCount, SHADER_ID_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
EnumReflectionEntry GetEnumReflectionEntry(ShaderId);

// The skinned mesh shaders, whose vertices carry bone indices and weights.
bool IsSkinned(ShaderId id);
// The shaders that add their colour to what is drawn; Mesh_StaticWithDissolveAdditive is not
// counted among them.
bool IsAdditive(ShaderId id);
