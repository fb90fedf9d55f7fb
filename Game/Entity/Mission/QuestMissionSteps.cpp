/*
 * Stateless helpers with which the quest missions find their own and the enemy's heroes, order
 * them by distance and turn the result into objectives. FightMonster ties them together: it sorts
 * the heroes, gathers the opposition, lets the mission recruit and gives all recruits one shared
 * objective. No helper here calls DisbandAllUnits, so a mission that wants a fresh choice does so
 * first.
 */
#include "Game/Entity/Mission/QuestMissionSteps.h"

#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Ability/AutoCastStance.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldTeams.h"

// A missing IMission part, a missing team entity and an entity without a team part all come out as
// null, so callers need to test one pointer only.
const ITeam* QuestMissionSteps::TeamOf(const Mission& mission)
{
    const ::IMission* part = mission.GetIMission();
    const Entity* team = part != nullptr ? part->_team : nullptr;
    return team != nullptr ? team->ITeam() : nullptr;
}

EntityList QuestMissionSteps::LivingHeroes(const Mission& mission)
{
    const ITeam* team = TeamOf(mission);
    return team != nullptr ? team->GetLivingPlayerHeroes() : EntityList();
}

// The world is fetched before the team is tested, so the mission must have an entity even when it
// has no team.
EntityList QuestMissionSteps::EnemyHeroes(const Mission& mission)
{
    const ITeam* team = TeamOf(mission);
    const World* world = mission.GetMissionEntity()->World();
    if (team == nullptr || world == nullptr)
        return EntityList();
    const Entity* enemy = world->Teams().GetOtherTeam(team->teamIndex);
    return enemy != nullptr && enemy->ITeam() != nullptr ? enemy->ITeam()->GetLivingPlayerHeroes() : EntityList();
}

EntityList QuestMissionSteps::EnemyHeroesNearPoint(const Mission& mission, const Vector3& point, float range)
{
    return AiHelper::GetUnitsNearPoint(EnemyHeroes(mission), point, range);
}

void QuestMissionSteps::FightMonster(Mission& mission, Entity& monster, float gatherRange, float engageRange,
                                     int32_t laneIndex)
{
    EntityList heroes = LivingHeroes(mission);
    if (heroes.IsEmpty())
        return;
    // RecruitToOvercome is handed the heroes nearest first, so that the group it takes is the
    // nearest one.
    SortByDistanceToUnit(heroes, monster);
    EntityList enemies = AiHelper::GetUnitsInRange(EnemyHeroes(mission), monster, gatherRange);
    // The monster is added after the range filter and counts as opposition even with no enemy hero
    // about.
    enemies.PushBack(&monster);
    if (!mission.RecruitToOvercome(heroes, enemies))
        return;
    const EntityList& recruits = mission.Recruits(0);
    if (!ASSERT_AS(recruits.Count() > 0, "recruits.Count() > 0"))
        return;
    // One straggler holds back the whole group: with three recruits and two of them in range, 2 is
    // not 3, and all three get the Lane objective, the two near the monster included.
    const bool allInRange = AiHelper::GetUnitsInRange(recruits, monster, engageRange).Count() == recruits.Count();
    MissionObjective objective;
    if (allInRange)
    {
        objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::AttackUnit);
        objective.targetUnits.PushBack(&monster);
    }
    else
    {
        objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::Lane);
        objective.laneIndex = laneIndex;
    }
    for (EntityList::ConstIterator recruit = recruits.Begin(); recruit != recruits.End(); ++recruit)
    {
        // The stance is written into the shared objective, so this has to come before the
        // objective is handed over. Recruits still on the lane keep the default stance value of 0.
        if (allInRange)
            ForceQuestStance(**recruit, objective);
        mission.SetRecruitObjective(**recruit, objective);
    }
}

// Heroes go into recruit list 0 with one common objective. Those the mission may not take are
// passed over and get no order here.
void QuestMissionSteps::SendToLane(Mission& mission, int32_t laneIndex)
{
    MissionObjective objective;
    objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::Lane);
    objective.laneIndex = laneIndex;
    const EntityList heroes = LivingHeroes(mission);
    for (EntityList::ConstIterator hero = heroes.Begin(); hero != heroes.End(); ++hero)
    {
        if (!mission.CanRecruitUnit(**hero))
            continue;
        mission.RecruitUnit(**hero, 0);
        mission.SetRecruitObjective(**hero, objective);
    }
}

// The comparison reads the unit part of every entry without a test, so the list may hold units
// only.
void QuestMissionSteps::SortByDistanceToPoint(EntityList& units, const Vector3& point)
{
    units.Sort([&point](const Entity* a, const Entity* b) {
        return WorldPhysics::DistanceFromPointToUnit(point, *a->IUnit(), true, UnitBoundingType::Collision) <
               WorldPhysics::DistanceFromPointToUnit(point, *b->IUnit(), true, UnitBoundingType::Collision);
    });
}

void QuestMissionSteps::SortByDistanceToUnit(EntityList& units, const Entity& unit)
{
    const IUnit& reference = *unit.IUnit();
    units.Sort([&reference](const Entity* a, const Entity* b) {
        return WorldPhysics::DistanceBetweenUnits(*a->IUnit(), reference, UnitBoundingType::Collision) <
               WorldPhysics::DistanceBetweenUnits(*b->IUnit(), reference, UnitBoundingType::Collision);
    });
}

// Each successful call draws from the world's shared stream, so adding, dropping or reordering
// calls changes what later draws return. The result is a unit vector times length: a length of 3
// puts the offset 3 away, not somewhere within 3.
Vector3 QuestMissionSteps::RandomOffset(const Mission& mission, float length)
{
    World* world = mission.GetMissionEntity()->World();
    if (world == nullptr || !ASSERT_AS(world->IsRandModifiable(), "isRandModifiable"))
        return Vector3();
    return world->GetRandomStream().UnitVector() * length;
}

// Call this before SetRecruitObjective, so that the objective handed over already carries the
// stance the unit has been switched to.
void QuestMissionSteps::ForceQuestStance(Entity& unit, MissionObjective& objective)
{
    objective.defaultMissionAutoCastStance = static_cast<int32_t>(AutoCastStance::KillQuestMinions);
    unit.IUnit()->autoCastAi.stance = AutoCastStance::KillQuestMinions;
}
