// Applies the operators to the units along the line from the current spawner to an actor.
#pragma once

#include "Game/World/Action/TargetSet/EntityTargetSetAtomic.h"
#include "Game/World/Action/TargetSet/TargetRange.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class UseEntityOperatorsOnEntitiesOnLineToEntityAtomic : public EntityTargetSetAtomic
{
public:
    // "endLineActor", "secondaryActor", the travel time; for the Target only the range; then
    // "lineHalfWidthValue" and the operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const override;
    WorldActionTargetingType TargetingType() const override;

    WorldActionActor endLineActor = WorldActionActor::Invalid;
    WorldActionActor secondaryActor = WorldActionActor::Invalid;
    WorldActionTravelTime travelTime;
    // Only for the Target.
    TargetRange range;
    WorldActionValueType lineHalfWidthValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
