// What the cursor action's range indicator draws for an ability: the ability, its level, the shape
// of its active action's decal and that decal's range and radius at the level (0 where the shape
// has no such measure). Empty parameters (no ability, -1 values) draw nothing.
#pragma once

#include "Game/Entity/Ability/AbilityEnums.h"

#include <cstdint>

class Entity;

struct AbilityRangeIndicatorParams
{
    // The parameters of an ability with an active action at its current level; empty ones for
    // none, one without an active action or one not learned.
    static AbilityRangeIndicatorParams Of(const Entity* ability);

    bool IsEmpty() const { return ability == nullptr; }

    const Entity* ability = nullptr;
    int32_t level = -1;
    AbilityUiDecal decalType = AbilityUiDecal::Invalid;
    float range = -1.0f;
    float radius = -1.0f;
};
