// Holds when at least a number of units within a radius of an actor's unit pass one of the source
// ability's target filters. The units come from the world's AI grid, measured with their
// world-action circles, in the grid's order.
#pragma once

#include "Game/Entity/Target/TargetEnums.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class HasValidTargetsInRadiusConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "originActor", "targetFilterValue", "radiusValue", "targetCountValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The count is truncated; below 1 it never holds. False for an origin that is no unit.
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return true; }
    // The target filter (targetFilterValue) and the radius (radiusValue).
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;

    WorldActionActor originActor = WorldActionActor::Invalid;
    TargetFilterType targetFilterValue = TargetFilterType::Invalid;
    WorldActionValueType radiusValue = WorldActionValueType::Invalid;
    WorldActionValueType targetCountValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
