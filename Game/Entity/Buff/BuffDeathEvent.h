// What a death tells the buffs of the dying unit and of its killer. Every entity is a
// non-owning reference that may be null.
#pragma once

#include "Game/Entity/Death/DeathType.h"

class DamageInfo;
class Entity;

struct BuffDeathEvent
{
    Entity* killer = nullptr;
    Entity* victim = nullptr;
    const DamageInfo* damageInfo = nullptr;
    DeathType deathType = DeathType::Invalid;
    Entity* proxyRootAbility = nullptr;
    Entity* proxyCurrentAbility = nullptr;
};
