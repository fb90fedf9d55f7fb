// Applies the operators to the units whose world-action circle reaches into a sector in front of
// the current spawner: an angle about a direction, out to a radius.
#pragma once

#include "Game/World/Action/TargetSet/RadiusTargetSetAtomic.h"
#include "Game/World/Action/WorldActionValueEnums.h"

class UseEntityOperatorsOnEntitiesInTargetedArcAtomic : public RadiusTargetSetAtomic
{
public:
    // "targetingType", "arcTargetDirectionValue", "secondaryActor", "angleOfEffectValue",
    // "radiusValue", the radius lerp, the travel time, the count, the operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    WorldActionTargetingType TargetingType() const override { return targetingType; }

    WorldActionTargetingType targetingType = WorldActionTargetingType::Invalid;
    WorldActionVector3ValueType arcTargetDirectionValue = WorldActionVector3ValueType::Invalid;
    // Degrees: the whole opening of the sector.
    WorldActionValueType angleOfEffectValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
