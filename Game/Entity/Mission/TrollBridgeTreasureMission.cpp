/*
 * Each update releases all recruits and then acts on the quest's current phase alone, so a change
 * of phase needs no clean-up of earlier orders. The troll phase goes through FightMonster, while
 * the two treasure phases recruit here or fall back to SendToLane. In the carried phase the bearer
 * goes into recruit list 1 and its escorts into list 0.
 */
#include "Game/Entity/Mission/TrollBridgeTreasureMission.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Mission/QuestMissionSteps.h"
#include "Game/Entity/Quest/TrollBridgeTreasureQuest.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Detect/DetectGrid.h"

namespace
{
// Limits which enemy heroes are counted with the troll when the group is sized up; it does not
// limit which of the team's own heroes may come.
constexpr float kTrollGatherRange = 20.0f;
// All recruits must be this near the troll before any of them is told to attack.
constexpr float kTrollEngageRange = 20.0f;
constexpr int32_t kTrollLane = 2;
constexpr int32_t kRetreatLane = 0;
constexpr float kEscortSpread = 3.0f;
} // namespace

bool TrollBridgeTreasureMission::OnUpdate(float)
{
    DisbandAllUnits();
    const TrollBridgeTreasureQuest* quest = GetIMission()->GetQuestBehavior<TrollBridgeTreasureQuest>();
    const ITeam* team = QuestMissionSteps::TeamOf(*this);
    // The recruits are already released here, so without a quest or team the heroes are left free
    // while the mission goes on.
    if (quest == nullptr || team == nullptr)
        return false;
    switch (quest->questPhase)
    {
    // The one phase that finishes the mission; all other paths return false and are tried again at
    // the next update.
    case -1:
        return true;
    case TrollBridgeTreasureQuest::kPhaseTroll:
        if (quest->troll != nullptr)
            QuestMissionSteps::FightMonster(*this, *quest->troll, kTrollGatherRange, kTrollEngageRange, kTrollLane);
        return false;
    case TrollBridgeTreasureQuest::kPhaseTreasureOnGround:
    {
        Entity* treasure = quest->treasureUnit;
        // Without the detection test the heroes would be sent to a treasure their team cannot see.
        if (treasure == nullptr || !DetectGrid::IsDetectedByTeam(treasure, team->teamIndex))
        {
            QuestMissionSteps::SendToLane(*this, kRetreatLane);
            return false;
        }
        MissionObjective objective;
        objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::PickUpUnit);
        objective.targetUnit = treasure;
        const EntityList heroes = QuestMissionSteps::LivingHeroes(*this);
        for (EntityList::ConstIterator hero = heroes.Begin(); hero != heroes.End(); ++hero)
        {
            if (!CanRecruitUnit(**hero))
                continue;
            RecruitUnit(**hero, 0);
            SetRecruitObjective(**hero, objective);
        }
        return false;
    }
    case TrollBridgeTreasureQuest::kPhaseTreasureCarried:
    {
        Entity* bearer = QuestBehavior::HeroOfItemOwner(quest->treasureItem);
        // A bearer without a hero cannot be escorted: the heroes are better off on the lane.
        if (!ASSERT_AS(bearer != NULL, "treasureBearer != NULL") ||
            bearer->IUnit()->ownership.TeamIndex() != team->teamIndex)
        {
            QuestMissionSteps::SendToLane(*this, kRetreatLane);
            return false;
        }
        // A bearer the mission may not take gets no capture order, yet the others still escort it
        // below.
        if (CanRecruitUnit(*bearer))
        {
            MissionObjective capture;
            capture.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::Capture);
            capture.targetUnit = quest->dropOffUnit;
            RecruitUnit(*bearer, 1);
            SetRecruitObjective(*bearer, capture);
        }
        MissionObjective escort;
        escort.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::MoveToUnit);
        escort.targetUnit = bearer;
        escort.attackMoveType = 2;
        const EntityList heroes = QuestMissionSteps::LivingHeroes(*this);
        for (EntityList::ConstIterator hero = heroes.Begin(); hero != heroes.End(); ++hero)
        {
            // The bearer is among the living heroes too; without this test it could be told to
            // escort itself.
            if (*hero == bearer || !CanRecruitUnit(**hero))
                continue;
            RecruitUnit(**hero, 0);
            // One escort objective serves all the heroes: only the offset is redrawn for each,
            // which spreads them about the bearer instead of sending them to one spot.
            escort.offset = QuestMissionSteps::RandomOffset(*this, kEscortSpread);
            SetRecruitObjective(**hero, escort);
        }
        return false;
    }
    default:
        ASSERT_AS(false, "false");
        return false;
    }
}
