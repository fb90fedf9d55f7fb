// What a world action, a group or an operator hands back to whoever ran it: the first buff it
// created and the damage it added, absorbed or prevented. Results of several actions are merged
// into one by the same rule everywhere (groups, target sets, the buffs of a unit).
#pragma once

class Entity;

struct WorldActionResult
{
    // Keeps the first non-null created buff and adds the floats.
    void Merge(const WorldActionResult& other)
    {
        if (createdBuff == nullptr)
            createdBuff = other.createdBuff;
        addedDamageBeforeCriticalStrike += other.addedDamageBeforeCriticalStrike;
        addedDamageAfterCriticalStrike += other.addedDamageAfterCriticalStrike;
        damageAbsorbed += other.damageAbsorbed;
        damagePrevented += other.damagePrevented;
    }

    Entity* createdBuff = nullptr;
    float addedDamageBeforeCriticalStrike = 0.0f;
    float addedDamageAfterCriticalStrike = 0.0f;
    // Taken out of a buff float value.
    float damageAbsorbed = 0.0f;
    float damagePrevented = 0.0f;
};
