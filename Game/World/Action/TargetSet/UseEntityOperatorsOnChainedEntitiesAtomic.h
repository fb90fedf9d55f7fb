// Applies the operators along a chain that jumps from a first target to the next unit in range
// that the chain's filter accepts, each link a little later than the one before.
#pragma once

#include "Game/Entity/Target/TargetEnums.h"
#include "Game/World/Action/TargetSet/EntityTargetSetAtomic.h"
#include "Game/World/Action/TargetSet/TargetCount.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class UseEntityOperatorsOnChainedEntitiesAtomic : public EntityTargetSetAtomic
{
public:
    // "firstSourceActor", "firstDestinationActor", "chainTargetFilterValue", the travel time,
    // "chainDelay", "chainRangeValue", the count, the operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    // TargetFilter: the chain's filter, in the query's secondary value.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const override;
    WorldActionTargetingType TargetingType() const override;
    // The delay may not be negative, then the operators.
    void Validate(const EntityDef& def) const override;

    WorldActionActor firstSourceActor = WorldActionActor::Invalid;
    WorldActionActor firstDestinationActor = WorldActionActor::Invalid;
    TargetFilterType chainTargetFilterValue = TargetFilterType::Invalid;
    WorldActionTravelTime travelTime;
    // Seconds between one link's arrival and the next one's start.
    float chainDelay = 0.0f;
    WorldActionValueType chainRangeValue = WorldActionValueType::Invalid;
    TargetCount count;

private:
    template <typename Io>
    void Visit(Io& io);
};
