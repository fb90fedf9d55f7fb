// Applies the operators to the units within a radius of an actor, nearest-first or in another
// order when the count is limited.
#pragma once

#include "Game/World/Action/TargetSet/RadiusTargetSetAtomic.h"

class UseEntityOperatorsOnEntitiesInRadiusAtomic : public RadiusTargetSetAtomic
{
public:
    // "radiusOriginActor", "attemptAffectRadiusOrigin", "attemptAffectTargetActor", "secondaryActor",
    // "radiusValue", the radius lerp, the travel time, the count, the operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    WorldActionTargetingType TargetingType() const override;

    WorldActionActor radiusOriginActor = WorldActionActor::Invalid;
    bool attemptAffectRadiusOrigin = false;
    bool attemptAffectTargetActor = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
