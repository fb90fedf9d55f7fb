// Holds when the first actor stands near the lane of the second: the second is a unit placed on a
// lane and on a team, and the first lies within kLaneRange metres of that team's path of the lane.
#pragma once

#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class ActorIsInSecondActorLaneConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    static constexpr float kLaneRange = 7.0f;

    // "firstActor", "secondActor".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return false; }

    WorldActionActor firstActor = WorldActionActor::Invalid;
    WorldActionActor secondActor = WorldActionActor::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
