#include "Game/World/Action/Constraint/ActorPassesTargetFilterConstraintAtomic.h"

#include "Game/World/Action/Constraint/SourceAbilityTargetFilter.h"
#include "Game/World/Action/WorldActionParams.h"

void ActorPassesTargetFilterConstraintAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "actor", actor);
    ReadEnum(archive, "targetFilterValue", targetFilterValue);
}

void ActorPassesTargetFilterConstraintAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "actor", actor);
    WriteEnum(archive, "targetFilterValue", targetFilterValue);
}

bool ActorPassesTargetFilterConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                       Entity* secondary) const
{
    Entity* entity = params.GetActorEntity(actor, primary, secondary);
    if (entity == nullptr)
        return false;
    return PassesTargetFilter(FindSourceAbilityTargetFilter(params, targetFilterValue), entity, params);
}

void ActorPassesTargetFilterConstraintAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                            WorldActionProperty property) const
{
    AnswerTargetFilterQuery(query, property, targetFilterValue);
}
