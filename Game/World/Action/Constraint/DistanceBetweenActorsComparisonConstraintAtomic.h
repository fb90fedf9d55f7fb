// Holds when the distance from the first actor's unit to the edge of the second's world-action
// circle compares true with a value. Actors that are not units make it false.
#pragma once

#include "Core/Math/ComparisonOperator.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class DistanceBetweenActorsComparisonConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "firstActor", "secondActor", "operatorType", "compareValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return true; }

    WorldActionActor firstActor = WorldActionActor::Invalid;
    WorldActionActor secondActor = WorldActionActor::Invalid;
    ComparisonOperator operatorType = ComparisonOperator::Invalid;
    WorldActionValueType compareValue = WorldActionValueType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
