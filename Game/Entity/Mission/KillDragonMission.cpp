/*
 * Each update drops all recruits and rebuilds the group from the quest's present state, leaving
 * the tactics to QuestMissionSteps.
 */
#include "Game/Entity/Mission/KillDragonMission.h"

#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/QuestMissionSteps.h"
#include "Game/Entity/Quest/KillDragonQuest.h"

namespace
{
constexpr float kDragonGatherRange = 20.0f;
constexpr float kDragonEngageRange = 60.0f;
constexpr int32_t kDragonLane = 1;
} // namespace

bool KillDragonMission::OnUpdate(float)
{
    DisbandAllUnits();
    const KillDragonQuest* quest = GetIMission()->GetQuestBehavior<KillDragonQuest>();
    // A missing or mismatched quest leaves the mission idle; only a missing dragon finishes it.
    if (quest == nullptr)
        return false;
    Entity* dragon = quest->GetDragonUnit();
    if (dragon == nullptr)
        return true;
    QuestMissionSteps::FightMonster(*this, *dragon, kDragonGatherRange, kDragonEngageRange, kDragonLane);
    return false;
}
