// Where a world effect is placed: in world space, on an entity or on an entity's mesh point.
#pragma once

#include "Core/Type/EnumNames.h"

#define WORLD_EFFECT_BASIS_SPACE_VALUES(VALUE) \
    VALUE(World)                               \
    VALUE(Entity)                              \
    VALUE(MeshPoint)
DEFINE_LISTED_ENUM(WorldEffectBasisSpace, kWorldEffectBasisSpaceCount, WORLD_EFFECT_BASIS_SPACE_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
