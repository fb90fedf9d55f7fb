/*
 * Compares the id of the candidate's definition with the configured one, and on a mismatch adds
 * the candidate's definition name to the refusal. Validate resolves the configured id on behalf of
 * the definition that holds the constraint.
 */
#include "Game/Entity/Target/Constraint/EntityDefIdConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(EntityDefIdConstraintAtomic)

template <typename Io>
void EntityDefIdConstraintAtomic::Visit(Io& io)
{
    io.LabelledValue("unitDefId", unitDefId);
}

TargetConstraintResult EntityDefIdConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                                Entity*) const
{
    // The unit test comes first, so Def() is reached only for a candidate that has a unit. This
    // early refusal carries no name, as there may be no definition to take one from.
    if (TargetUnit(primaryEntity) == nullptr || primaryEntity->Def() == nullptr)
        return Answer(false, InputFeedbackId::TargetConstraintFailedHasEntityDefId);
    const EntityDefId& targetDefId = primaryEntity->Def()->entityDefId;
    TargetConstraintResult result =
        Answer(targetDefId == unitDefId, InputFeedbackId::TargetConstraintFailedHasEntityDefId);
    // Unit definitions carry no display name of their own; the definition's name tells the player
    // which unit was refused.
    if (!result.isSatisfied)
        result.text = targetDefId.GetName();
    return result;
}

void EntityDefIdConstraintAtomic::Validate(const EntityDef& def) const
{
    unitDefId.ResolveOrFailForDef(&def);
}
