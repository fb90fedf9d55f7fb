// Who sees an effect that a world action plays, turned into the clients that show it.
#pragma once

#include "Game/Effect/WorldEffectClientVisibility.h"
#include "Game/Entity/Unit/Ownership.h"
#include "Game/World/Action/WorldActionEnums.h"

class Entity;
class World;

// The First-spawner visibilities follow ownership (the side the action was cast for, kept in its
// params); the Owner ones the owner unit's side now. With alwaysShowFirstSpawnerEnemyEffects (a
// debug switch) an effect meant for the first spawner's team shows to everyone else instead and
// one meant for its enemies shows to everyone. A value outside the enumeration reports "false" and
// gives Invalid with index -1 (nobody); an owner visibility without an owner unit reports
// "owner != NULL" and gives the same.
WorldEffectClientVisibility ToClientVisibility(const Ownership& ownership, const Entity* owner,
                                               WorldActionEffectVisibility visibility,
                                               bool alwaysShowFirstSpawnerEnemyEffects);
// The same with the debug switch of world (off without a world).
WorldEffectClientVisibility ToClientVisibility(const World* world, const Ownership& ownership, const Entity* owner,
                                               WorldActionEffectVisibility visibility);
