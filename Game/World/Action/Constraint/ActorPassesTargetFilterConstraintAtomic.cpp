/*
 * Resolves an actor and puts it through the source ability's filter of the chosen type.
 */
#include "Game/World/Action/Constraint/ActorPassesTargetFilterConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/Constraint/SourceAbilityTargetFilter.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ActorPassesTargetFilterConstraintAtomic)

template <typename Io>
void ActorPassesTargetFilterConstraintAtomic::Visit(Io& io)
{
    io.Enum("actor", actor);
    io.Enum("targetFilterValue", targetFilterValue);
}

bool ActorPassesTargetFilterConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                       Entity* secondary) const
{
    Entity* entity = params.GetActorEntity(actor, primary, secondary);
    if (entity == nullptr)
        return false;
    // The primary and secondary entities serve to resolve the actor and are not handed to the
    // filter, which gets the actor and the params.
    return PassesTargetFilter(FindSourceAbilityTargetFilter(params, targetFilterValue), entity, params);
}

void ActorPassesTargetFilterConstraintAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                            WorldActionProperty property) const
{
    // Answers with the type that Evaluate looks up, so the two must keep using the same field.
    AnswerTargetFilterQuery(query, property, targetFilterValue);
}
