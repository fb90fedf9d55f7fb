/*
 * Compares a cost with what the owner holds, and sums the same three fields into a checksum.
 */
#include "Game/Entity/Ability/AbilityResourceCheck.h"

bool AbilityResourceCheck::CanAfford() const
{
    // A cost of 50 with 50 held passes for Mana but fails for Health. With no owner (available
    // -1), a Health cost of 0 still passes, while a Mana cost of 0 fails because -1 is below 0.
    if (resourceType == AbilityResourceType::Health)
        return required <= 0.0f || available > required;
    return available >= required;
}

void AbilityResourceCheck::GetChecksum(int32_t& checksum) const
{
    // Added as unsigned because overflow of signed integers is undefined in C++; a resourceType of
    // -1 simply wraps.
    const uint32_t sum =
        static_cast<uint32_t>(resourceType) + ComputeFletcher32(required) + ComputeFletcher32(available);
    checksum = static_cast<int32_t>(sum);
}
