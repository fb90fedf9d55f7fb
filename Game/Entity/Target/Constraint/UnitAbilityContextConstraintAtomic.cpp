#include "Game/Entity/Target/Constraint/UnitAbilityContextConstraintAtomic.h"

#include "Core/Utility/Output.h"

void UnitAbilityContextConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "context", context);
}

void UnitAbilityContextConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "context", context);
}

TargetConstraintResult UnitAbilityContextConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                                       Entity*) const
{
    return UnitPartMissing(primaryEntity, FailureFeedback());
}

void UnitAbilityContextConstraintAtomic::Validate(const EntityDef&) const
{
    ASSERT_AS(context == AbilityContext::Attack || context == AbilityContext::Special,
              "context == AbilityContext::Attack || context == AbilityContext::Special");
}

InputFeedbackId UnitAbilityContextConstraintAtomic::FailureFeedback() const
{
    if (context == AbilityContext::Attack)
        return InputFeedbackId::TargetConstraintFailedHasAttackAbility;
    if (context == AbilityContext::Special)
        return InputFeedbackId::TargetConstraintFailedHasSpecialAbility;
    ASSERT(false);
    return InputFeedbackId::Invalid;
}
