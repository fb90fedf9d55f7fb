// Where a world effect is placed: in world space, on an entity or on an entity's mesh point.
#pragma once

#include "Core/Type/EnumNames.h"

enum class WorldEffectBasisSpace : int32_t
{
    Invalid = -1,
    World = 0,
    Entity,
    MeshPoint,
};
constexpr int32_t kWorldEffectBasisSpaceCount = 3;
const EnumNames& GetEnumNames(WorldEffectBasisSpace);
