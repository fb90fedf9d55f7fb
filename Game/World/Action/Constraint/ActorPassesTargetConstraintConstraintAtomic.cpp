#include "Game/World/Action/Constraint/ActorPassesTargetConstraintConstraintAtomic.h"

#include "Game/World/Action/WorldActionParams.h"

void ActorPassesTargetConstraintConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "actor", actor);
    archive.ReadObject("targetConstraint", targetConstraint);
}

void ActorPassesTargetConstraintConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "actor", actor);
    archive.WriteObject("targetConstraint", targetConstraint);
}

bool ActorPassesTargetConstraintConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                           Entity* secondary) const
{
    Entity* entity = params.GetActorEntity(actor, primary, secondary);
    if (entity == nullptr)
        return false;
    return targetConstraint.IsSatisfied(params, entity, secondary).isSatisfied;
}
