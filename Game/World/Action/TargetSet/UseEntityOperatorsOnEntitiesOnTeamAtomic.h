// Applies the operators to the units, or only the heroes, of the teams that stand in a relation to
// an actor's team, with a limit per team.
#pragma once

#include "Game/World/Action/TargetSet/EntityTargetSetAtomic.h"
#include "Game/World/Action/TargetSet/TargetCount.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/WorldEnums.h"

class UseEntityOperatorsOnEntitiesOnTeamAtomic : public EntityTargetSetAtomic
{
public:
    // "teamContextActor", "teamType", "onlyAffectHeroes", "secondaryActor", the travel time, the
    // count, the operators.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const override;
    // Whole teams are picked, whatever event triggers the action.
    void ValidateForTriggerEvent(int32_t, const EntityDef&) const override {}

    WorldActionActor teamContextActor = WorldActionActor::Invalid;
    WorldTeamType teamType = WorldTeamType::Invalid;
    bool onlyAffectHeroes = false;
    WorldActionActor secondaryActor = WorldActionActor::Invalid;
    WorldActionTravelTime travelTime;
    TargetCount count;

private:
    template <typename Io>
    void Visit(Io& io);
};
