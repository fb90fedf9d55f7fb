// Applies the operators to the units along a line across the target point, square to the
// direction from an actor to that point.
#pragma once

#include "Game/World/Action/TargetSet/EntityTargetSetAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic : public EntityTargetSetAtomic
{
public:
    // "lineOrientationActor", "secondaryActor", "hasRange", "rangeValue", "lineHalfLengthValue",
    // "lineHalfWidthValue", the operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const override;
    WorldActionTargetingType TargetingType() const override { return WorldActionTargetingType::PointTarget; }

    WorldActionActor lineOrientationActor = WorldActionActor::Invalid;
    WorldActionActor secondaryActor = WorldActionActor::Invalid;
    bool hasRange = false;
    WorldActionValueType rangeValue = WorldActionValueType::Invalid;
    WorldActionValueType lineHalfLengthValue = WorldActionValueType::Invalid;
    WorldActionValueType lineHalfWidthValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
