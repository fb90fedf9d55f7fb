// Holds when the actor is a unit with a current order and, unless orderType is Invalid (any
// order), that order is of orderType.
#pragma once

#include "Game/Entity/Order/OrderEnums.h"
#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class ActorHasOrderConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "actor", "orderType" (by name; empty for any order).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return true; }

    WorldActionActor actor = WorldActionActor::Invalid;
    OrderType orderType = OrderType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
