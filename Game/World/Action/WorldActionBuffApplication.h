// What every action that puts a buff on a unit shares: the buff kind's references resolved once
// per pass, and the set-up a new buff takes from the running action's context.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Buff/IBuff.h"

class EntityDef;
class EntityDefId;
class WorldActionParams;

class WorldActionBuffApplication
{
public:
    // Adds the buff kind to resolvedBuffDefs and lets it resolve its own references, once per
    // pass: buffs that apply each other are visited once.
    static void ResolveReferences(const EntityDefId& buff, DynamicVector<EntityDef*>& resolvedBuffDefs);
    // owner's new buff from params: its spawners (the current spawner becomes the previous one),
    // ownership, source ability, the running buff as the parent, the target and point, the level.
    static BuffSetup Setup(const WorldActionParams& params, Entity* owner);
};
