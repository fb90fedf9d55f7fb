// The abilities an action or operator that changes abilities (amplified states, cooldowns,
// charges) acts on, and the rule that such changes never reach a definition's proxy.
#pragma once

#include "Game/Entity/EntityList.h"
#include "Game/World/Action/WorldActionAbilities.h"

#include <cstdint>

class Entity;
class EntityDef;
class IAbility;
class WorldActionMathOperationList;
class WorldActionParams;

class ChangedAbilities
{
public:
    // The abilities of abilities resolved with params, in order; an empty entry (an empty slot)
    // is reported and skipped, as is an entity that is no ability.
    template <typename Visit>
    static void ForEach(const WorldActionAbilities& abilities, const WorldActionParams& params, Visit visit);
    // A proxy has no state of its own to change: the proxy types are reported with the atomic's
    // class name and def's name.
    static void RefuseProxyAbilities(const WorldActionAbilities& abilities, const char* atomicName,
                                     const EntityDef& def);
    // The charges after the operations, truncated; the operands are read without entities.
    static int32_t ChangedCharges(const WorldActionParams& params, const IAbility& ability,
                                  const WorldActionMathOperationList& operations);

private:
    static IAbility* AbilityOf(Entity* entry);
};

template <typename Visit>
void ChangedAbilities::ForEach(const WorldActionAbilities& abilities, const WorldActionParams& params, Visit visit)
{
    EntityList list;
    abilities.Resolve(params, list);
    for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
    {
        IAbility* ability = AbilityOf(*i);
        if (ability != nullptr)
            visit(*ability);
    }
}
