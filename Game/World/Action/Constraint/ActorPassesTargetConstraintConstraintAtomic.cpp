/*
 * Resolves an actor and lets a nested target constraint judge it.
 */
#include "Game/World/Action/Constraint/ActorPassesTargetConstraintConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ActorPassesTargetConstraintConstraintAtomic)

template <typename Io>
void ActorPassesTargetConstraintConstraintAtomic::Visit(Io& io)
{
    io.Enum("actor", actor);
    io.Object("targetConstraint", targetConstraint);
}

bool ActorPassesTargetConstraintConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                           Entity* secondary) const
{
    Entity* entity = params.GetActorEntity(actor, primary, secondary);
    if (entity == nullptr)
        return false;
    // The resolved actor takes the place of the primary entity, so the call's own primary matters
    // only for resolving the actor; the secondary goes through unchanged.
    return targetConstraint.IsSatisfied(params, entity, secondary).isSatisfied;
}
