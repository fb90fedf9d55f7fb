/*
 * Gives the concrete constraint tests their two shared steps: fetching the candidate's unit part,
 * with null for a bad candidate, and building a result that carries feedback only on failure.
 */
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
