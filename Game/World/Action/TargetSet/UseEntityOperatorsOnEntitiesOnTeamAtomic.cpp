/*
 * Picks the teams that stand in a given relation to an actor's team, and for each one copies its
 * units, or just its heroes, into a list and applies the operators until the count is full. The
 * secondary is resolved once and shared by all the targets: it is the reference for sorting and
 * the point from which distance is measured. The context actor has to be a unit, but the secondary
 * may be missing.
 */
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesOnTeamAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UseEntityOperatorsOnEntitiesOnTeamAtomic)

template <typename Io>
void UseEntityOperatorsOnEntitiesOnTeamAtomic::Visit(Io& io)
{
    io.Enum("teamContextActor", teamContextActor);
    io.Enum("teamType", teamType);
    io.Bool("onlyAffectHeroes", onlyAffectHeroes);
    io.Enum("secondaryActor", secondaryActor);
    io.Inline(travelTime);
    io.Inline(count);
    io.Inline(operators);
}

WorldActionResult UseEntityOperatorsOnEntitiesOnTeamAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    Entity* context = params.GetActorEntity(teamContextActor, nullptr, nullptr);
    const IUnit* contextUnit = UnitOf(context);
    if (contextUnit == nullptr)
        return result;
    // Resolved before there is a target, so with no primary to refer to, and it stays the same for
    // all teams.
    Entity* secondary = params.GetActorEntity(secondaryActor, nullptr, nullptr);
    const IUnit* secondaryUnit = UnitOf(secondary);
    const EntityList teams = context->World()->Teams().GetTeamsByRelation(teamType, contextUnit->ownership.TeamIndex());
    for (EntityList::ConstIterator team = teams.Begin(); team != teams.End(); ++team)
    {
        if (*team == nullptr || (*team)->ITeam() == nullptr)
            continue;
        // A copy: an operator may move or kill the team's units.
        WorldActionTargetList candidates;
        // A reference to the team's own list, used just to fill the copy and not touched once
        // operators run.
        const EntityList& units = (*team)->ITeam()->Units();
        for (EntityList::ConstIterator each = units.Begin(); each != units.End(); ++each)
        {
            const IUnit* unit = UnitOf(*each);
            if (unit != nullptr && (!onlyAffectHeroes || unit->traits.HasTraitWithoutSuppression(UnitTrait::Hero)))
                candidates.PushBack(WorldActionTarget{*each, (*each)->GetId()});
        }
        // Prepared inside the team loop, so the limit holds per team and not in total: a limit of
        // 2 over three teams can affect up to 6 units.
        const int32_t limit = count.Prepare(params, TargetCount::SortRule::UnlessMinusOne, secondary, candidates);
        int32_t affected = 0;
        for (WorldActionTargetList::ConstIterator each = candidates.Begin(); each != candidates.End(); ++each)
        {
            if (TargetCount::IsFull(limit, affected))
                break;
            // Without a secondary unit there is nothing to measure from, so the travel time is
            // computed for a distance of 0.
            const float distance = secondaryUnit != nullptr ? Distance(*each->unit->IUnit(), *secondaryUnit) : 0.0f;
            // Only units the operators succeed on count towards the limit, so a refused unit does
            // not use up a place.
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
    // The travel time and the operators answer; the team choice and the count take no part.
    QueryTravelTimeThenOperators(travelTime, query, property);
}
