// What the unit AI's test of one ability against a target works out from the ability alone: its
// range for use and the parameters its target filters are checked with. A search over many targets
// keeps one, which works them out at the first target that needs them, and hands it to the test
// of each target: nothing the search reads changes before it ends.
#pragma once

#include "Game/World/Action/WorldActionParams.h"

class Entity;

class AbilityUseSearch
{
public:
    explicit AbilityUseSearch(const Entity* ability)
        : ability(ability)
    {
    }
    AbilityUseSearch(const AbilityUseSearch&) = delete;
    AbilityUseSearch& operator=(const AbilityUseSearch&) = delete;

    const Entity* Ability() const { return ability; }

    bool hasRangeForUse = false;
    float rangeForUse = 0.0f;
    bool hasParams = false;
    WorldActionParams params;

private:
    const Entity* ability;
};
