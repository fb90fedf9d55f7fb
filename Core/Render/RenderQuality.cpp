#include "Core/Render/RenderQuality.h"

static_assert(static_cast<int32_t>(TextureQuality::Ultra) + 1 == kTextureQualityCount);
DEFINE_ENUM_NAMES(TextureQuality, kTextureQualityCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Low", "Medium",
                  "High", "Ultra")

static_assert(static_cast<int32_t>(MeshQuality::Ultra) + 1 == kMeshQualityCount);
DEFINE_ENUM_NAMES(MeshQuality, kMeshQualityCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Low", "Medium", "High",
                  "Ultra")

static_assert(static_cast<int32_t>(ParticleEmitterQuality::Ultra) + 1 == kParticleEmitterQualityCount);
DEFINE_ENUM_NAMES(ParticleEmitterQuality, kParticleEmitterQualityCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Low",
                  "Medium", "High", "Ultra")

static_assert(static_cast<int32_t>(ShadowQuality::Ultra) + 1 == kShadowQualityCount);
DEFINE_ENUM_NAMES(ShadowQuality, kShadowQualityCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Off", "Low", "Medium",
                  "High", "Ultra")

static_assert(static_cast<int32_t>(WaterQuality::Ultra) + 1 == kWaterQualityCount);
DEFINE_ENUM_NAMES(WaterQuality, kWaterQualityCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Off", "Low", "Medium",
                  "High", "Ultra")
