// The quality settings of textures, meshes, particle effects, shadows and water.
#pragma once

#include "Core/Render/Shader/ShaderId.h"
#include "Core/Type/EnumNames.h"

#define TEXTURE_QUALITY_VALUES(VALUE) \
    VALUE(Low)                        \
    VALUE(Medium)                     \
    VALUE(High)                       \
    VALUE(Ultra)
DEFINE_LISTED_ENUM(TextureQuality, kTextureQualityCount, TEXTURE_QUALITY_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define MESH_QUALITY_VALUES(VALUE) \
    VALUE(Low)                     \
    VALUE(Medium)                  \
    VALUE(High)                    \
    VALUE(Ultra)
DEFINE_LISTED_ENUM(MeshQuality, kMeshQualityCount, MESH_QUALITY_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define PARTICLE_EMITTER_QUALITY_VALUES(VALUE) \
    VALUE(Low)                                 \
    VALUE(Medium)                              \
    VALUE(High)                                \
    VALUE(Ultra)
DEFINE_LISTED_ENUM(ParticleEmitterQuality, kParticleEmitterQualityCount, PARTICLE_EMITTER_QUALITY_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define SHADOW_QUALITY_VALUES(VALUE) \
    VALUE(Off)                       \
    VALUE(Low)                       \
    VALUE(Medium)                    \
    VALUE(High)                      \
    VALUE(Ultra)
DEFINE_LISTED_ENUM(ShadowQuality, kShadowQualityCount, SHADOW_QUALITY_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define WATER_QUALITY_VALUES(VALUE) \
    VALUE(Off)                      \
    VALUE(Low)                      \
    VALUE(Medium)                   \
    VALUE(High)                     \
    VALUE(Ultra)
DEFINE_LISTED_ENUM(WaterQuality, kWaterQualityCount, WATER_QUALITY_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// Whether shadows are drawn at least at the level; a value without a name is reported and gives false.
bool AtLeastLow(ShadowQuality quality);
bool AtLeastMedium(ShadowQuality quality);
bool AtLeastHigh(ShadowQuality quality);

// The water shader of the level: WaterLow to WaterUltra, Invalid (no water shader) for Off; a
// value without a name is reported and gives Invalid.
ShaderId ShaderIdFor(WaterQuality quality);
