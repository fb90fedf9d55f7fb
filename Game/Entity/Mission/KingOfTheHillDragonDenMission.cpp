/*
 * Rebuilds the group on the hill from nothing at each update, so it follows the enemy count up and
 * down. The quest behaviour supplies the hill and its guardian, and QuestMissionSteps finds and
 * sorts the heroes. No path returns true, so the mission does not end itself.
 */
#include "Game/Entity/Mission/KingOfTheHillDragonDenMission.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Mission/QuestMissionSteps.h"
#include "Game/Entity/Quest/KingOfTheHillQuest.h"

namespace
{
// Enemy heroes this far beyond the hill's edge count as contesting it.
constexpr float kContestRange = 20.0f;
// Heroes spread about the guardian within this share of the hill's radius.
constexpr float kSpreadShare = 0.6f;
} // namespace

bool KingOfTheHillDragonDenMission::OnUpdate(float)
{
    // Starts the head count at zero and makes former recruits eligible again, since CanRecruitUnit
    // refuses a unit still listed.
    DisbandAllUnits();
    const KingOfTheHillQuest* quest = GetIMission()->GetQuestBehavior<KingOfTheHillQuest>();
    // Leaving here keeps the heroes freed and the mission running.
    if (quest == nullptr || !ASSERT_AS(quest->valkryn != NULL, "valkryn != NULL"))
        return false;
    const float hillRadius = quest->HillRadius();
    const int32_t enemyCount =
        QuestMissionSteps::EnemyHeroesNearPoint(*this, quest->hillPosition, hillRadius + kContestRange).Count();
    // With 2 enemies counted 3 heroes are enough, with none 1 hero, and with 7 the cap of 5 stops
    // the recruiting.
    const auto enough = [&] {
        const int32_t held = Recruits(0).Count();
        return held > enemyCount || held == kMaxHillHeroes;
    };
    if (enough())
        return false;
    EntityList heroes = QuestMissionSteps::LivingHeroes(*this);
    QuestMissionSteps::SortByDistanceToPoint(heroes, quest->hillPosition);
    MissionObjective objective;
    objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::MoveToUnit);
    objective.targetUnit = quest->valkryn;
    objective.arrivalTolerence = 0.0f;
    objective.attackMoveType = 2;
    for (EntityList::ConstIterator hero = heroes.Begin(); hero != heroes.End() && !enough(); ++hero)
    {
        if (!CanRecruitUnit(**hero))
            continue;
        RecruitUnit(**hero, 0);
        // Drawn again for each hero so that the recruits spread out; a hill radius of 10 passes 6.
        objective.offset = QuestMissionSteps::RandomOffset(*this, hillRadius * kSpreadShare);
        SetRecruitObjective(**hero, objective);
    }
    return false;
}
