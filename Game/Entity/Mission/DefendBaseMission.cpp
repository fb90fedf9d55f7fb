#include "Game/Entity/Mission/DefendBaseMission.h"

#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Damage/UnitDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldTeams.h"

namespace
{
// A structure hit by an enemy this recently counts as under attack.
constexpr float kAttackedSeconds = 10.0f;
// Enemy heroes this far beyond the base's edge already count as intruders.
constexpr float kIntruderMargin = 20.0f;
// A recruit this far beyond the base's edge goes home before it defends.
constexpr float kInsideMargin = 10.0f;

// One entry of the list at random from the world's stream; a single entry needs no draw. Null
// for an empty list or outside the simulation.
Entity* PickAtRandom(const EntityList& units, World& world)
{
    const int32_t count = units.Count();
    if (count <= 1)
        return units.First();
    if (!ASSERT_AS(world.IsRandModifiable(), "isRandModifiable"))
        return nullptr;
    int32_t index = static_cast<int32_t>(world.GetRandomStream().NextFloat() * static_cast<float>(count));
    if (index > count - 1)
        index = count - 1;
    return units.GetAt(index);
}
} // namespace

bool DefendBaseMission::OnUpdate(float)
{
    DisbandAllUnits();
    const ::IMission* part = GetIMission();
    const Entity* teamEntity = part != nullptr ? part->_team : nullptr;
    if (teamEntity == nullptr || teamEntity->ITeam() == nullptr)
        return false;
    const ITeam& team = *teamEntity->ITeam();
    World& world = *GetMissionEntity()->World();
    const float now = world.GetTimeSeconds();

    EntityList attacked;
    const EntityList structures = AiHelper::GetBaseStructures(team);
    for (EntityList::ConstIterator structure = structures.Begin(); structure != structures.End(); ++structure)
    {
        const float hit = (*structure)->IUnit()->damage.LastDamage().timeOfLastDamageFromEnemy;
        if (hit > 0.0f && hit > now - kAttackedSeconds)
            attacked.PushBack(*structure);
    }
    EntityList intruders;
    const Entity* enemyTeam = world.Teams().GetOtherTeam(team.teamIndex);
    if (enemyTeam != nullptr && enemyTeam->ITeam() != nullptr)
    {
        const EntityList enemyHeroes = enemyTeam->ITeam()->GetLivingPlayerHeroes();
        for (EntityList::ConstIterator hero = enemyHeroes.Begin(); hero != enemyHeroes.End(); ++hero)
        {
            if (AiHelper::IsWithinBase(**hero, team, kIntruderMargin))
                intruders.PushBack(*hero);
        }
    }
    EntityList deadInhibitors;
    const EntityList inhibitors = team.GetLaneInhibitors();
    for (EntityList::ConstIterator inhibitor = inhibitors.Begin(); inhibitor != inhibitors.End(); ++inhibitor)
    {
        if ((*inhibitor)->IUnit()->death.IsDead())
            deadInhibitors.PushBack(*inhibitor);
    }
    if (attacked.IsEmpty() && intruders.IsEmpty() && deadInhibitors.IsEmpty())
        return false;

    const Entity* sanctuary = team.GetSanctuary();
    if (!ASSERT_AS(sanctuary != NULL, "sanctuary != NULL"))
        return false;
    // Structures merely under fire call one hero; each intruder and each open lane one more.
    const int32_t limit = intruders.Count() + deadInhibitors.Count() + 1;
    EntityList candidates = GetRecruitableHeroes();
    const IUnit& home = *sanctuary->IUnit();
    candidates.Sort([&home](const Entity* a, const Entity* b) {
        return WorldPhysics::DistanceBetweenUnits(*a->IUnit(), home, UnitBoundingType::Collision) <
               WorldPhysics::DistanceBetweenUnits(*b->IUnit(), home, UnitBoundingType::Collision);
    });
    for (EntityList::Iterator hero = candidates.Begin(); hero != candidates.End() && Recruits(0).Count() < limit;
         ++hero)
        RecruitUnit(**hero, 0);

    // The threat the defenders head for: an intruder first, then a structure under fire, then an
    // open lane.
    const EntityList& threats = !intruders.IsEmpty() ? intruders : (!attacked.IsEmpty() ? attacked : deadInhibitors);
    MissionObjective objective;
    objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::Lane);
    for (EntityList::ConstIterator recruit = Recruits(0).Begin(); recruit != Recruits(0).End(); ++recruit)
    {
        if (!AiHelper::IsWithinBase(**recruit, team, kInsideMargin))
        {
            AiHelper::RetreatToBase(**recruit);
            continue;
        }
        const Entity* unitForLaneReference = PickAtRandom(threats, world);
        if (!ASSERT_AS(unitForLaneReference != NULL, "unitForLaneReference != NULL"))
            continue;
        objective.laneIndex = AiHelper::GetNearestLaneIndex(*unitForLaneReference, team.teamIndex);
        SetRecruitObjective(**recruit, objective);
    }
    return false;
}
