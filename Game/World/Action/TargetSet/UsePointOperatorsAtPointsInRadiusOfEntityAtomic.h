// Applies the point operators at points spread evenly on a circle around an actor, the first in a
// direction one of the ability's vectors gives.
#pragma once

#include "Game/World/Action/TargetSet/PointTargetSetAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"

class UsePointOperatorsAtPointsInRadiusOfEntityAtomic : public PointTargetSetAtomic
{
public:
    // "radiusOriginActor", "secondaryActor", "pointCountValue", "directionToFirstPointValue", the
    // travel time, "radiusValue", then the point operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The points keep the origin's height. A count above CreatedEntities::kMaxCount is reported and
    // cut; below 1 nothing happens. Every point takes the travel time over the radius.
    WorldActionResult Execute(const WorldActionParams& params) override;
    // Radius with radiusValue.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void*) const override;

    WorldActionActor radiusOriginActor = WorldActionActor::Invalid;
    WorldActionActor secondaryActor = WorldActionActor::Invalid;
    WorldActionValueType pointCountValue = WorldActionValueType::Invalid;
    WorldActionVector3ValueType directionToFirstPointValue = WorldActionVector3ValueType::Invalid;
    WorldActionValueType radiusValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
