/*
 * Resolves two actors with the same primary and secondary entities and compares the results by
 * identity.
 */
#include "Game/World/Action/Constraint/ActorComparisonConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ActorComparisonConstraintAtomic)

template <typename Io>
void ActorComparisonConstraintAtomic::Visit(Io& io)
{
    io.Enum("actorA", actorA);
    io.Enum("actorB", actorB);
}

bool ActorComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                               Entity* secondary) const
{
    const Entity* a = params.GetActorEntity(actorA, primary, secondary);
    const Entity* b = params.GetActorEntity(actorB, primary, secondary);
    // Two unresolved actors would compare equal by pointer, so this case is settled first. With
    // one side unresolved, the comparison below gives false.
    if (a == nullptr && b == nullptr)
        return actorA == WorldActionActor::Null || actorB == WorldActionActor::Null;
    return a == b;
}
