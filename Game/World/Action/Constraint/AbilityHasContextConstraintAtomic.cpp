/*
 * Tests the context stored in the definition of the first ability selected, so the ability's
 * running state plays no part.
 */
#include "Game/World/Action/Constraint/AbilityHasContextConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/Constraint/AbilityConstraintTerms.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AbilityHasContextConstraintAtomic)

template <typename Io>
void AbilityHasContextConstraintAtomic::Visit(Io& io)
{
    io.Object("ability", ability);
    io.Enum("abilityContext", abilityContext);
}

bool AbilityHasContextConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    const Entity* first = AbilityConstraintTerms::FirstAbility(ability, params);
    // Each link is checked before the next is followed; a missing entity, ability part or
    // definition gives false, even when abilityContext is Invalid. Proxies are not turned away
    // here.
    return first != nullptr && first->IAbility() != nullptr && first->IAbility()->Def() != nullptr &&
           first->IAbility()->Def()->context == abilityContext;
}

void AbilityHasContextConstraintAtomic::Validate(const EntityDef& def) const
{
    AbilityConstraintTerms::ValidateNotList(ability, def, "AbilityHasContextConstraintAtomic");
}
