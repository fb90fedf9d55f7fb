// What the ability constraints share: the one ability a WorldActionAbilities record selects, and
// the report of a record that selects a list where the kind reads one ability.
#pragma once

#include "Game/World/Action/WorldActionAbilities.h"

class Entity;
class EntityDef;
class WorldActionParams;

namespace AbilityConstraintTerms
{
// The first ability the record selects with the params; null when it selects none.
Entity* FirstAbility(const WorldActionAbilities& record, const WorldActionParams& params);
// The ability when the record selects exactly one; else null.
Entity* SingleAbility(const WorldActionAbilities& record, const WorldActionParams& params);
// Reports "<definition> with <kindName> does not support ability lists" for a list type.
void ValidateNotList(const WorldActionAbilities& record, const EntityDef& def, const char* kindName);
}
