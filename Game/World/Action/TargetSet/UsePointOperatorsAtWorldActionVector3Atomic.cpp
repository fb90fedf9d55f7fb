/*
 * Runs the point operators once at a position looked up from a vector value. A failed lookup ends
 * the action with an empty result; otherwise the position may first be moved to one the navigation
 * mesh search returns. The targeting type is a stored field here, not derived from an actor.
 */
#include "Game/World/Action/TargetSet/UsePointOperatorsAtWorldActionVector3Atomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/NavMeshSafePosition.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionRangeFields.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UsePointOperatorsAtWorldActionVector3Atomic)

template <typename Io>
void UsePointOperatorsAtWorldActionVector3Atomic::Visit(Io& io)
{
    io.Enum("targetingType", targetingType);
    io.Enum("positionValue", positionValue);
    io.Bool("shouldConstrainPositionToSafeNavMeshPosition", shouldConstrainPositionToSafeNavMeshPosition);
    io.Enum("actor", actor);
    io.Inline(travelTime);
    WorldActionRangeFields::Visit(io, hasRange, rangeValue);
    io.Inline(operators);
}

WorldActionResult UsePointOperatorsAtWorldActionVector3Atomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    const WorldActionVector3Result found =
        params.GetVector3(positionValue, nullptr, nullptr, Vector3(0.0f, 0.0f, 0.0f));
    if (!found.isValid)
        return result;
    Vector3 position = found.value;
    const IUnit* spawner = params.currentSpawner != nullptr ? params.currentSpawner->IUnit() : nullptr;
    // Without a spawner the search has no starting position, so the looked-up position is used as
    // it is even when the constraint is set.
    if (shouldConstrainPositionToSafeNavMeshPosition && spawner != nullptr)
        position = NavMeshSafePosition::Find(*params.world, spawner->basis.Basis().position, position);
    Entity* entity = params.GetActorEntity(actor, nullptr, nullptr);
    // The travel time is taken to the position after any constraint, the same one the operators
    // act at.
    operators.Apply(params, position, entity, 0.0f, TravelTimeTo(params, position, entity), result);
    return result;
}

void UsePointOperatorsAtWorldActionVector3Atomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                WorldActionProperty property, const void*) const
{
    if (!QueryRange(hasRange, rangeValue, query, property))
        QueryTravelTimeThenOperators(query, property);
}
