// Holds when two actors stand for the same entity. Two actors that both stand for nothing are equal
// only when one of them is Null: the data asks "is there no such entity".
#pragma once

#include "Game/World/Action/WorldActionConstraintAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class ActorComparisonConstraintAtomic : public WorldActionConstraintAtomic
{
public:
    // "actorA", "actorB".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    bool Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const override;
    bool IsValidForAbilityConstraint() const override { return true; }

    WorldActionActor actorA = WorldActionActor::Invalid;
    WorldActionActor actorB = WorldActionActor::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
