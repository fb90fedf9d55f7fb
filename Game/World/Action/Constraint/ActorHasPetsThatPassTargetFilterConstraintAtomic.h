// Holds when one of the pets of the player that owns an actor's unit passes one of the source
// ability's target filters.
#pragma once

#include "Game/Entity/Target/TargetEnums.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class ActorHasPetsThatPassTargetFilterConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "petsOwnerActor", "targetFilterValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The pets in the player's order, up to the first that passes. False for an actor that is no
    // unit or whose unit no player owns.
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return true; }
    // The target filter: targetFilterValue.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;

    WorldActionActor petsOwnerActor = WorldActionActor::Invalid;
    TargetFilterType targetFilterValue = TargetFilterType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
