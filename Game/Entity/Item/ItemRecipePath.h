// The item definitions on the way from a walk's start down the recipe tree (prerequisites) or up
// it (future items). Data may hold a cycle, which validation reports; a walk that would enter a
// definition already on its way stops there instead of going round for ever.
#pragma once

#include "Core/Type/FixedVector.h"

#include <cstdint>

class IItemDef;

class ItemRecipePath
{
public:
    // Deeper than any recipe of the game; a walk stops there too.
    static constexpr int32_t kMaxDepth = 32;

    // Steps onto def; false, leaving the path as it was, when def is on it already or the path is full.
    bool Enter(const IItemDef* def);
    // Steps back from the last definition entered.
    void Leave();
    bool Contains(const IItemDef* def) const { return defs.Contains(def); }

private:
    FixedVector<const IItemDef*, kMaxDepth> defs;
};
