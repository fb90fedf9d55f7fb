// What a damage or heal tells the buffs of the units on both sides of it; each trigger event takes
// the fields it carries. Every entity is a non-owning reference that may be null.
#pragma once

#include "Game/Entity/Ability/AbilityAmplifiedUseStates.h"

class DamageInfo;
class Entity;

struct BuffDamageEvent
{
    Entity* damageDealer = nullptr;
    // The damaged or healed unit.
    Entity* target = nullptr;
    float damageDealt = 0.0f;
    const DamageInfo* damageInfo = nullptr;
    float cappedDamageDealt = 0.0f;
    bool isCriticalAttack = false;
    AbilityAmplifiedUseStates amplifiedUseStates;
    Entity* rootAbility = nullptr;
    Entity* proxyRootAbility = nullptr;
    Entity* currentAbility = nullptr;
    Entity* proxyCurrentAbility = nullptr;
    // Seconds until a queued damage lands.
    float timeToDamage = 0.0f;
};
