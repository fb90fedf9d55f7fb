// A unit's attack ability, when it has one.
#pragma once

struct UnitAttackAbilityValues
{
    bool exists = false;
    float activeRange = 0.0f;
    // Seconds between two attacks at the plain rate.
    float cooldownTime = 0.0f;
};
