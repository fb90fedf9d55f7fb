// The quality settings of textures, meshes, particle effects, shadows and water.
#pragma once

#include "Core/Type/EnumNames.h"

enum class TextureQuality : int32_t
{
    Invalid = -1,
    Low = 0,
    Medium,
    High,
    Ultra,
};
constexpr int32_t kTextureQualityCount = 4;
const EnumNames& GetEnumNames(TextureQuality);

enum class MeshQuality : int32_t
{
    Invalid = -1,
    Low = 0,
    Medium,
    High,
    Ultra,
};
constexpr int32_t kMeshQualityCount = 4;
const EnumNames& GetEnumNames(MeshQuality);

enum class ParticleEmitterQuality : int32_t
{
    Invalid = -1,
    Low = 0,
    Medium,
    High,
    Ultra,
};
constexpr int32_t kParticleEmitterQualityCount = 4;
const EnumNames& GetEnumNames(ParticleEmitterQuality);

enum class ShadowQuality : int32_t
{
    Invalid = -1,
    Off = 0,
    Low,
    Medium,
    High,
    Ultra,
};
constexpr int32_t kShadowQualityCount = 5;
const EnumNames& GetEnumNames(ShadowQuality);

enum class WaterQuality : int32_t
{
    Invalid = -1,
    Off = 0,
    Low,
    Medium,
    High,
    Ultra,
};
constexpr int32_t kWaterQualityCount = 5;
const EnumNames& GetEnumNames(WaterQuality);
