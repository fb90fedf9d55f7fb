#include "Game/World/Action/TargetSet/UsePointOperatorsAtWorldActionVector3Atomic.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/NavMeshSafePosition.h"
#include "Game/World/Action/WorldActionParams.h"

void UsePointOperatorsAtWorldActionVector3Atomic::Read(Archive& archive)
{
    ReadEnum(archive, "targetingType", targetingType);
    ReadEnum(archive, "positionValue", positionValue);
    archive.ReadBool("shouldConstrainPositionToSafeNavMeshPosition", shouldConstrainPositionToSafeNavMeshPosition);
    ReadEnum(archive, "actor", actor);
    travelTime.Read(archive);
    ReadRange(archive, hasRange, rangeValue);
    operators.Read(archive);
}

void UsePointOperatorsAtWorldActionVector3Atomic::Write(Archive& archive)
{
    WriteEnum(archive, "targetingType", targetingType);
    WriteEnum(archive, "positionValue", positionValue);
    archive.WriteBool("shouldConstrainPositionToSafeNavMeshPosition", shouldConstrainPositionToSafeNavMeshPosition);
    WriteEnum(archive, "actor", actor);
    travelTime.Write(archive);
    WriteRange(archive, hasRange, rangeValue);
    operators.Write(archive);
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
    if (shouldConstrainPositionToSafeNavMeshPosition && spawner != nullptr)
        position = NavMeshSafePosition::Find(*params.world, spawner->basis.Basis().position, position);
    Entity* entity = params.GetActorEntity(actor, nullptr, nullptr);
    operators.Apply(params, position, entity, 0.0f, TravelTimeTo(params, position, entity), result);
    return result;
}

void UsePointOperatorsAtWorldActionVector3Atomic::QueryProperty(WorldActionPropertyQuery& query,
                                                                WorldActionProperty property, const void*) const
{
    if (!QueryRange(hasRange, rangeValue, query, property))
        QueryTravelTimeThenOperators(query, property);
}
