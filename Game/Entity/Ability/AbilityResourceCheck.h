// One resource cost of a use set against what the owner holds: the resource, the points the use
// needs and the points the owner has (-1 without an owner).
#pragma once

#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Ability/AbilityEnums.h"

class AbilityResourceCheck : public Checksummable
{
public:
    // Whether the owner can pay: a unit may not pay with its last hit points, so Health needs more
    // than the cost (or no cost at all); any other resource needs at least the cost.
    bool CanAfford() const;

    // The resource type's value plus the Fletcher-32 of each float's bits, wrapping at 32 bits.
    void GetChecksum(int32_t& checksum) const override;

    AbilityResourceType resourceType = AbilityResourceType::Invalid;
    float required = 0.0f;
    float available = -1.0f;
};

// One check per resource cost of a definition, at most two.
using AbilityResourceChecks = FixedVector<AbilityResourceCheck, 2>;
