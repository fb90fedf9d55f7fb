/*
 * Asks the first selected ability whether it is in use.
 */
#include "Game/World/Action/Constraint/AbilityIsBeingUsedConstraintAtomic.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/Constraint/AbilityConstraintTerms.h"

bool AbilityIsBeingUsedConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    const Entity* first = AbilityConstraintTerms::FirstAbility(ability, params);
    // A proxy is ruled out before its ability part is asked, so it counts as not in use, as does
    // an empty selection.
    return first != nullptr && !first->IsProxy() && first->IAbility() != nullptr && first->IAbility()->IsUsingAbility();
}

void AbilityIsBeingUsedConstraintAtomic::Validate(const EntityDef& def) const
{
    AbilityConstraintTerms::ValidateNotList(ability, def, "AbilityIsBeingUsedConstraintAtomic");
}
