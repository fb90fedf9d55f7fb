// Applies the point operators at a position that one of the ability's vectors works out.
#pragma once

#include "Game/World/Action/TargetSet/PointTargetSetAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"

class UsePointOperatorsAtWorldActionVector3Atomic : public PointTargetSetAtomic
{
public:
    // "targetingType", "positionValue", "shouldConstrainPositionToSafeNavMeshPosition", "actor", the
    // travel time, "hasRange" and, when set, "rangeValue", then the point operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Nothing when the vector finds no position; with the constraint the position is where the
    // current spawner could get to on the navigation mesh. The operators act with the actor's entity
    // and the travel time from it.
    WorldActionResult Execute(const WorldActionParams& params) override;
    // Range only with hasRange (the operators are not asked then).
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void*) const override;
    WorldActionTargetingType TargetingType() const override { return targetingType; }

    WorldActionTargetingType targetingType = WorldActionTargetingType::Invalid;
    WorldActionVector3ValueType positionValue = WorldActionVector3ValueType::Invalid;
    bool shouldConstrainPositionToSafeNavMeshPosition = false;
    WorldActionActor actor = WorldActionActor::Invalid;
    bool hasRange = false;
    WorldActionValueType rangeValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
