/*
 * Looks through the abilities in the candidate's definition for one whose own definition has the
 * configured context, and stops at the first match. The abilities are reached through their proxy
 * entities, so no ability instance of the unit is consulted. Validate reports a context other than
 * Attack or Special, the same two that FailureFeedback has messages for.
 */
#include "Game/Entity/Target/Constraint/UnitAbilityContextConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAbilityContextConstraintAtomic)

template <typename Io>
void UnitAbilityContextConstraintAtomic::Visit(Io& io)
{
    io.Enum("context", context);
}

TargetConstraintResult UnitAbilityContextConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                                       Entity*) const
{
    const IUnit* unit = TargetUnit(primaryEntity);
    if (unit == nullptr)
        return Answer(false, FailureFeedback());
    for (const EntityDefId& abilityDefId : unit->abilities.Def().abilities)
    {
        // An id without a proxy, a proxy that is no ability and an ability without a definition
        // are passed over, so one unresolved entry does not end the search.
        const Entity* proxy = abilityDefId.GetProxyAbility();
        const IAbility* ability = proxy != nullptr ? proxy->IAbility() : nullptr;
        if (ability != nullptr && ability->Def() != nullptr && ability->Def()->context == context)
            return Answer(true, InputFeedbackId::Invalid);
    }
    return Answer(false, FailureFeedback());
}

void UnitAbilityContextConstraintAtomic::Validate(const EntityDef&) const
{
    ASSERT_AS(context == AbilityContext::Attack || context == AbilityContext::Special,
              "context == AbilityContext::Attack || context == AbilityContext::Special");
}

// Called only when the test fails. With a context other than Attack or Special, a failed test
// therefore asserts, while a match returns before getting here.
InputFeedbackId UnitAbilityContextConstraintAtomic::FailureFeedback() const
{
    if (context == AbilityContext::Attack)
        return InputFeedbackId::TargetConstraintFailedHasAttackAbility;
    if (context == AbilityContext::Special)
        return InputFeedbackId::TargetConstraintFailedHasSpecialAbility;
    ASSERT(false);
    return InputFeedbackId::Invalid;
}
