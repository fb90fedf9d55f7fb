// The quality settings of textures, meshes, particle effects, shadows and water.
#pragma once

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
