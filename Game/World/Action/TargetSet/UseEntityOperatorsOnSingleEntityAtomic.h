// Applies the operators to one actor, scaled, when asked, by its distance over the action's range.
#pragma once

#include "Game/World/Action/TargetSet/EntityTargetSetAtomic.h"
#include "Game/World/Action/TargetSet/TargetRange.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class UseEntityOperatorsOnSingleEntityAtomic : public EntityTargetSetAtomic
{
public:
    // "primaryActor", "secondaryActor", the travel time; for the Target only "hasRange", with it
    // "rangeValue" and "shouldLerpOverRange", with that the two lerp values; the operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    // Range only with a range, and then never the operators'.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const override;
    WorldActionTargetingType TargetingType() const override;

    WorldActionActor primaryActor = WorldActionActor::Invalid;
    WorldActionActor secondaryActor = WorldActionActor::Invalid;
    WorldActionTravelTime travelTime;
    // Only for the Target.
    TargetRange range;

private:
    template <typename Io>
    void Visit(Io& io);
};
