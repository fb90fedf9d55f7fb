#include "Game/Entity/Target/Constraint/EntityDefIdConstraintAtomic.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"

void EntityDefIdConstraintAtomic::Read(Archive& archive)
{
    unitDefId.Read("unitDefId", archive);
}

void EntityDefIdConstraintAtomic::Write(Archive& archive)
{
    unitDefId.Write("unitDefId", archive);
}

TargetConstraintResult EntityDefIdConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                                Entity*) const
{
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
