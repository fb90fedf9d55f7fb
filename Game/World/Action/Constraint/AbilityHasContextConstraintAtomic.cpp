#include "Game/World/Action/Constraint/AbilityHasContextConstraintAtomic.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/Constraint/AbilityConstraintTerms.h"

void AbilityHasContextConstraintAtomic::Read(Archive& archive)
{
    archive.ReadObject("ability", ability);
    ReadEnum(archive, "abilityContext", abilityContext);
}

void AbilityHasContextConstraintAtomic::Write(Archive& archive)
{
    archive.WriteObject("ability", ability);
    WriteEnum(archive, "abilityContext", abilityContext);
}

bool AbilityHasContextConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    const Entity* first = AbilityConstraintTerms::FirstAbility(ability, params);
    return first != nullptr && first->IAbility() != nullptr && first->IAbility()->Def() != nullptr &&
           first->IAbility()->Def()->context == abilityContext;
}

void AbilityHasContextConstraintAtomic::Validate(const EntityDef& def) const
{
    AbilityConstraintTerms::ValidateNotList(ability, def, "AbilityHasContextConstraintAtomic");
}
