/*
 * Names the placement spaces in order and ties their count to MeshPoint being last.
 */
#include "Game/Effect/WorldEffectBasisSpace.h"

static_assert(static_cast<int32_t>(WorldEffectBasisSpace::MeshPoint) + 1 == kWorldEffectBasisSpaceCount);
DEFINE_ENUM_NAMES(WorldEffectBasisSpace, kWorldEffectBasisSpaceCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "World",
                  "Entity", "MeshPoint")
