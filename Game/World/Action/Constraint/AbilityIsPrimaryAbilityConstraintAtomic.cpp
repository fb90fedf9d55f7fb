/*
 * Tells whether the first selected ability is a primary one, which it is when it names no other
 * ability as its primary.
 */
#include "Game/World/Action/Constraint/AbilityIsPrimaryAbilityConstraintAtomic.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/Constraint/AbilityConstraintTerms.h"

bool AbilityIsPrimaryAbilityConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    const Entity* first = AbilityConstraintTerms::FirstAbility(ability, params);
    // The null test comes last because an empty selection or a proxy must give false, not pass as
    // primary.
    return first != nullptr && !first->IsProxy() && first->IAbility() != nullptr &&
           first->IAbility()->PrimaryAbility() == nullptr;
}

void AbilityIsPrimaryAbilityConstraintAtomic::Validate(const EntityDef& def) const
{
    AbilityConstraintTerms::ValidateNotList(ability, def, "AbilityIsPrimaryAbilityConstraintAtomic");
}
