// Applies the operators to the living creeps of the camp a creep camp spawner made.
#pragma once

#include "Game/World/Action/TargetSet/EntityTargetSetAtomic.h"
#include "Game/World/Action/WorldActionEnums.h"

class UseEntityOperatorsOnEntitiesInCreepCampAtomic : public EntityTargetSetAtomic
{
public:
    // "creepCampSpawnerActor", "secondaryActor", the operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Each creep in the order it joined its camp; nothing without a spawner unit or a living camp.
    WorldActionResult Execute(const WorldActionParams& params) override;
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const override;
    // The camp's creeps are not known ahead, so their operators are not checked against the event.
    void ValidateForTriggerEvent(int32_t, const EntityDef&) const override {}

    WorldActionActor creepCampSpawnerActor = WorldActionActor::Invalid;
    WorldActionActor secondaryActor = WorldActionActor::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
