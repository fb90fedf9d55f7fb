#include "Game/World/Action/Constraint/ActorComparisonConstraintAtomic.h"

#include "Game/World/Action/WorldActionParams.h"

void ActorComparisonConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "actorA", actorA);
    ReadEnum(archive, "actorB", actorB);
}

void ActorComparisonConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "actorA", actorA);
    WriteEnum(archive, "actorB", actorB);
}

bool ActorComparisonConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                               Entity* secondary) const
{
    const Entity* a = params.GetActorEntity(actorA, primary, secondary);
    const Entity* b = params.GetActorEntity(actorB, primary, secondary);
    if (a == nullptr && b == nullptr)
        return actorA == WorldActionActor::Null || actorB == WorldActionActor::Null;
    return a == b;
}
