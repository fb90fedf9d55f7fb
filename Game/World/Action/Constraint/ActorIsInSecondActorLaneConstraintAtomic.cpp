/*
 * Takes the lane and team from the second actor's unit and asks whether the first actor is near
 * that lane.
 */
#include "Game/World/Action/Constraint/ActorIsInSecondActorLaneConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ActorIsInSecondActorLaneConstraintAtomic)

template <typename Io>
void ActorIsInSecondActorLaneConstraintAtomic::Visit(Io& io)
{
    io.Enum("firstActor", firstActor);
    io.Enum("secondActor", secondActor);
}

bool ActorIsInSecondActorLaneConstraintAtomic::Evaluate(const WorldActionParams& params, Entity* primary,
                                                        Entity* secondary) const
{
    const Entity* first = params.GetActorEntity(firstActor, primary, secondary);
    const Entity* second = params.GetActorEntity(secondActor, primary, secondary);
    // Both actors must be units, although the first is passed on as an entity.
    if (first == nullptr || first->IUnit() == nullptr || second == nullptr || second->IUnit() == nullptr)
        return false;
    const IUnit& laneUnit = *second->IUnit();
    const UnitMetaData* placement = laneUnit.MetaData();
    // The team is the second unit's, so the first actor's own team has no influence on which path
    // is measured.
    const int32_t teamIndex = laneUnit.ownership.TeamIndex();
    // -1 marks a missing lane or team; it must not be passed on as an index.
    if (placement == nullptr || placement->laneIndex == -1 || teamIndex == -1)
        return false;
    return AiHelper::IsNearLane(*first, placement->laneIndex, teamIndex, kLaneRange);
}
