#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesOnTeamAtomic.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

void UseEntityOperatorsOnEntitiesOnTeamAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "teamContextActor", teamContextActor);
    ReadEnum(archive, "teamType", teamType);
    archive.ReadBool("onlyAffectHeroes", onlyAffectHeroes);
    ReadEnum(archive, "secondaryActor", secondaryActor);
    travelTime.Read(archive);
    count.Read(archive);
    operators.Read(archive);
}

void UseEntityOperatorsOnEntitiesOnTeamAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "teamContextActor", teamContextActor);
    WriteEnum(archive, "teamType", teamType);
    archive.WriteBool("onlyAffectHeroes", onlyAffectHeroes);
    WriteEnum(archive, "secondaryActor", secondaryActor);
    travelTime.Write(archive);
    count.Write(archive);
    operators.Write(archive);
}

WorldActionResult UseEntityOperatorsOnEntitiesOnTeamAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    Entity* context = params.GetActorEntity(teamContextActor, nullptr, nullptr);
    const IUnit* contextUnit = UnitOf(context);
    if (contextUnit == nullptr)
        return result;
    Entity* secondary = params.GetActorEntity(secondaryActor, nullptr, nullptr);
    const IUnit* secondaryUnit = UnitOf(secondary);
    const EntityList teams = context->World()->Teams().GetTeamsByRelation(teamType, contextUnit->ownership.TeamIndex());
    for (EntityList::ConstIterator team = teams.Begin(); team != teams.End(); ++team)
    {
        if (*team == nullptr || (*team)->ITeam() == nullptr)
            continue;
        // A copy: an operator may move or kill the team's units.
        WorldActionTargetList candidates;
        const EntityList& units = (*team)->ITeam()->Units();
        for (EntityList::ConstIterator each = units.Begin(); each != units.End(); ++each)
        {
            const IUnit* unit = UnitOf(*each);
            if (unit != nullptr && (!onlyAffectHeroes || unit->traits.HasTraitWithoutSuppression(UnitTrait::Hero)))
                candidates.PushBack(WorldActionTarget{*each, (*each)->GetId()});
        }
        const int32_t limit = count.Prepare(params, TargetCount::SortRule::UnlessMinusOne, secondary, candidates);
        int32_t affected = 0;
        for (WorldActionTargetList::ConstIterator each = candidates.Begin(); each != candidates.End(); ++each)
        {
            if (TargetCount::IsFull(limit, affected))
                break;
            const float distance = secondaryUnit != nullptr ? Distance(*each->unit->IUnit(), *secondaryUnit) : 0.0f;
            if (operators.Apply(params, each->unit, secondary, 1.0f, 0.0f, travelTime.Compute(params, distance),
                                result))
                ++affected;
        }
    }
    return result;
}

void UseEntityOperatorsOnEntitiesOnTeamAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                             WorldActionProperty property, const void*) const
{
    QueryTravelTimeThenOperators(travelTime, query, property);
}
