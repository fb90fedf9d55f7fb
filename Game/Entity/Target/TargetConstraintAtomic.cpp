#include "Game/Entity/Target/TargetConstraintAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"

const IUnit* TargetConstraintAtomic::TargetUnit(const Entity* primaryEntity)
{
    if (!ASSERT(primaryEntity != NULL && primaryEntity->IUnit() != NULL))
        return nullptr;
    return primaryEntity->IUnit();
}

TargetConstraintResult TargetConstraintAtomic::Answer(bool isSatisfied, InputFeedbackId feedback)
{
    TargetConstraintResult result;
    result.isSatisfied = isSatisfied;
    if (!isSatisfied)
        result.inputFeedbackId = feedback;
    return result;
}

TargetConstraintResult TargetConstraintAtomic::UnitPartMissing(const Entity* primaryEntity, InputFeedbackId feedback)
{
    if (TargetUnit(primaryEntity) == nullptr)
        return Answer(false, feedback);
    ASSERT_AS(false, "the unit part this target constraint reads is not in the program");
    return Answer(false, feedback);
}
