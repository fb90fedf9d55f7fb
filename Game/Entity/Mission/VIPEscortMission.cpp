/*
 * Each update releases the recruits, finds the team's own state in the quest and follows one of
 * two plans. With a VIP waiting to be picked up, the nearest candidate fetches it and the others
 * may escort that picker. Otherwise the bearer is sent to the checkpoint and the rest follow it.
 * Picker and bearer go into recruit list 1, escorts into list 0, and no path here finishes the
 * mission.
 */
#include "Game/Entity/Mission/VIPEscortMission.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Mission/QuestMissionSteps.h"
#include "Game/Entity/Quest/VIPEscortQuest.h"
#include "Game/Entity/Quest/VIPEscortTeamState.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldPhysics.h"

namespace
{
// A VIP waiting this near the keep needs no escort to its picker.
constexpr float kHomeRange = 20.0f;
constexpr float kVipEscortSpread = 3.0f;
} // namespace

bool VIPEscortMission::OnUpdate(float)
{
    DisbandAllUnits();
    const VIPEscortQuest* quest = GetIMission()->GetQuestBehavior<VIPEscortQuest>();
    const ITeam* team = QuestMissionSteps::TeamOf(*this);
    if (quest == nullptr || team == nullptr)
        return false;
    const int32_t teamIndex = team->teamIndex;
    // The range test guards the array: a team index of -1 gives null and ends the update below
    // instead of reading before the first element.
    const VIPEscortTeamState* teamState =
        teamIndex >= 0 && teamIndex < VIPEscortQuest::kTeamCount ? &quest->teamState[teamIndex] : nullptr;
    if (!ASSERT_AS(teamState != NULL, "teamState != NULL"))
        return false;

    // Shared by both plans, which fill in the target and a fresh offset for each hero before
    // handing it out.
    MissionObjective escort;
    escort.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::MoveToUnit);
    escort.arrivalTolerence = 0.0f;
    escort.attackMoveType = 2;
    Entity* waiting = teamState->vipPickupUnit;
    if (waiting != nullptr)
    {
        const EntityList candidates = GetRecruitableHeroes();
        Entity* picker = WorldPhysics::FindClosestUnit(candidates, *waiting->IUnit(), UnitBoundingType::WorldAction);
        if (picker != nullptr)
        {
            MissionObjective pickUp;
            pickUp.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::PickUpUnit);
            pickUp.targetUnit = waiting;
            RecruitUnit(*picker, 1);
            SetRecruitObjective(*picker, pickUp);
        }
        // At exactly 20 from the keep the VIP still counts as home; at 21 the escorts are sent.
        // Near home, or without a keep, the picker goes alone and the other heroes stay released.
        const Entity* keep = team->GetKeep(false);
        if (keep == nullptr || WorldPhysics::DistanceBetweenUnits(*waiting->IUnit(), *keep->IUnit(),
                                                                  UnitBoundingType::WorldAction) <= kHomeRange)
            return false;
        escort.targetUnit = picker;
        for (EntityList::ConstIterator hero = candidates.Begin(); hero != candidates.End(); ++hero)
        {
            // The candidates were listed before the picker was recruited, so the picker is still
            // among them and has to be left out by hand.
            if (*hero == picker || !CanRecruitUnit(**hero))
                continue;
            RecruitUnit(**hero, 0);
            escort.offset = QuestMissionSteps::RandomOffset(*this, kVipEscortSpread);
            SetRecruitObjective(**hero, escort);
        }
        return false;
    }

    DisbandAllUnits();
    // A VIP item that is gone or whose owner has no hero leaves no VIP to follow: the escort
    // heads for the checkpoint instead.
    Entity* vip = teamState->VIPHero();
    ASSERT_AS(vip != NULL, "vip != NULL");
    // The answer is kept because the VIP is recruited at once, while its objective has to wait
    // until the checkpoint is known.
    const bool vipRecruited = vip != nullptr && CanRecruitUnit(*vip);
    if (vipRecruited)
        RecruitUnit(*vip, 1);
    Entity* checkpoint = teamState->checkpointUnit;
    // Without a checkpoint a recruited bearer stays in list 1 with no objective from this update,
    // and no escorts are taken.
    if (checkpoint == nullptr)
        return false;
    if (vipRecruited)
    {
        MissionObjective capture;
        capture.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::Capture);
        capture.targetUnit = checkpoint;
        SetRecruitObjective(*vip, capture);
    }
    // Only being alive matters here, not being recruited: a living VIP the mission may not take is
    // still followed, while for a dead one the escorts head for the checkpoint.
    const bool vipAlive = vip != nullptr && !vip->IUnit()->death.IsDead();
    escort.targetUnit = vipAlive ? vip : checkpoint;
    const EntityList heroes = QuestMissionSteps::LivingHeroes(*this);
    for (EntityList::ConstIterator hero = heroes.Begin(); hero != heroes.End(); ++hero)
    {
        // The VIP is not singled out in this loop as the picker is above; whether it is passed
        // over rests on CanRecruitUnit alone.
        if (!CanRecruitUnit(**hero))
            continue;
        RecruitUnit(**hero, 0);
        escort.offset = QuestMissionSteps::RandomOffset(*this, kVipEscortSpread);
        SetRecruitObjective(**hero, escort);
    }
    return false;
}
