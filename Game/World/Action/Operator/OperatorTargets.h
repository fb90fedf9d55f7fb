// What the entity operators act on: the unit part of the entity a world action picked, and the
// pending damages and heals they hand to it, filled from the running params as every operator
// that deals damage or heals fills them.
#pragma once

#include "Game/Entity/Damage/PendingDamage.h"

class DamageInfo;
class Entity;
class IUnit;
class World;
class WorldActionParams;

class OperatorTargets
{
public:
    // The entity's unit part; null for a missing entity or one that is no unit.
    static IUnit* UnitOf(Entity* entity);
    // As UnitOf, and null for a dead unit.
    static IUnit* LivingUnitOf(Entity* entity);

    // A damage of amount from the params' abilities, critical flag and amplified-use states,
    // counted for statistics and assists and shown, landing arrivalDelay seconds from now. The
    // dealer is the caller's to set.
    static PendingDamage MakeDamage(const WorldActionParams& params, const World& world, const DamageInfo& info,
                                    float amount, float arrivalDelay);
    // A heal of amount from the params' first spawner for the params' side and abilities, landing
    // arrivalDelay seconds from now.
    static PendingDamage MakeHeal(const WorldActionParams& params, const World& world, float amount, bool sourceScalars,
                                  bool targetScalars, float arrivalDelay);
};
