// Holds when an actor passes one of the source ability's target filters.
#pragma once

#include "Game/Entity/Target/TargetEnums.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class ActorPassesTargetFilterConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "actor", "targetFilterValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // False when the actor stands for no entity.
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return true; }
    // The target filter: targetFilterValue.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const override;

    WorldActionActor actor = WorldActionActor::Invalid;
    TargetFilterType targetFilterValue = TargetFilterType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
