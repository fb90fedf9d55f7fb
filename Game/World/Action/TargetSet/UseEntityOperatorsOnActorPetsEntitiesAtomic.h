// Applies the operators to the pets of the player who owns an actor.
#pragma once

#include "Game/World/Action/TargetSet/EntityTargetSetAtomic.h"
#include "Game/World/Action/TargetSet/TargetCount.h"
#include "Game/World/Action/WorldActionEnums.h"

class UseEntityOperatorsOnActorPetsEntitiesAtomic : public EntityTargetSetAtomic
{
public:
    // "petsOwnerActor", "secondaryActor", the count, the operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const override;

    WorldActionActor petsOwnerActor = WorldActionActor::Invalid;
    WorldActionActor secondaryActor = WorldActionActor::Invalid;
    TargetCount count;

private:
    template <typename Io>
    void Visit(Io& io);
};
