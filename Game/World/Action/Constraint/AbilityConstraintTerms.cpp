/*
 * Resolves an ability record into a temporary list and reduces it to one entity, either leniently
 * (the first) or strictly (the sole one), and reports list types at validation.
 */
#include "Game/World/Action/Constraint/AbilityConstraintTerms.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"

Entity* AbilityConstraintTerms::FirstAbility(const WorldActionAbilities& record, const WorldActionParams& params)
{
    EntityList abilities;
    record.Resolve(params, abilities);
    return abilities.First();
}

Entity* AbilityConstraintTerms::SingleAbility(const WorldActionAbilities& record, const WorldActionParams& params)
{
    EntityList abilities;
    record.Resolve(params, abilities);
    // Two or more abilities give null just as none does, so callers cannot tell the cases apart.
    return abilities.Count() == 1 ? abilities.First() : nullptr;
}

void AbilityConstraintTerms::ValidateNotList(const WorldActionAbilities& record, const EntityDef& def,
                                             const char* kindName)
{
    if (WorldActionAbilities::IsListType(record.abilityType))
        REPORT_ERROR("%s with %s does not support ability lists", def.entityDefId.GetName(), kindName);
}
