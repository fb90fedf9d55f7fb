// What the stacking rules found among a unit's active buffs for a new buff of a kind: how many
// match, whether the new buff would win over the one it would replace, and that one.
#pragma once

#include <cstdint>

class Entity;

struct BuffDuplicateQuery
{
    // Matching active buffs.
    int32_t count = 0;
    bool newWins = false;
    // The position of duplicateBuffToRemove in the active buffs; -1 without one.
    int32_t duplicateIndex = -1;
    Entity* duplicateBuffToRemove = nullptr;
};
