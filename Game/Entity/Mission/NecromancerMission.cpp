/*
 * While the quest has capture points, each update releases the recruits, lists the points the team
 * does not hold and gives each hero it may take the nearest one as its target. The mission keeps
 * no plan of its own between updates: the choice is made afresh from the quest's points and from
 * who is capturing them at that moment.
 */
#include "Game/Entity/Mission/NecromancerMission.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Mission/QuestMissionSteps.h"
#include "Game/Entity/Quest/NecromancerQuest.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldPhysics.h"

namespace
{
constexpr float kStandByTolerance = 3.0f;
} // namespace

bool NecromancerMission::OnUpdate(float)
{
    const NecromancerQuest* quest = GetIMission()->GetQuestBehavior<NecromancerQuest>();
    const ITeam* team = QuestMissionSteps::TeamOf(*this);
    if (quest == nullptr || team == nullptr)
    {
        DisbandAllUnits();
        return false;
    }
    // This comes before the release below, so finishing does not itself let the recruits go.
    if (quest->capturePoints.IsEmpty())
        return true;
    ASSERT_AS(quest->capturePoints.Count() > 0, "capturePoints.Count() > 0");
    DisbandAllUnits();
    EntityList targets;
    for (EntityList::ConstIterator point = quest->capturePoints.Begin(); point != quest->capturePoints.End(); ++point)
    {
        if ((*point)->IUnit()->ownership.TeamIndex() != team->teamIndex)
            targets.PushBack(*point);
    }
    // Holding every point does not finish the mission: the heroes stay released and the next
    // update looks again. Past this line targets has an entry, which the use of nearest relies on.
    if (targets.IsEmpty())
        return false;
    const EntityList heroes = QuestMissionSteps::LivingHeroes(*this);
    for (EntityList::ConstIterator i = heroes.Begin(); i != heroes.End(); ++i)
    {
        Entity& hero = **i;
        if (!CanRecruitUnit(hero))
            continue;
        RecruitUnit(hero, 0);
        Entity* nearest = WorldPhysics::FindClosestUnit(targets, *hero.IUnit(), UnitBoundingType::WorldAction);
        const Entity* capturer = nearest->IUnit()->captureTarget.CaptureSource();
        MissionObjective objective;
        objective.targetUnit = nearest;
        // The hero that is itself capturing must keep Capture, or it would be told to stand by at
        // its own point. If A is capturing and B has the same nearest point, A gets Capture and B
        // gets MoveToUnit with a tolerance of 3.
        if (capturer != nullptr && capturer != &hero)
        {
            objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::MoveToUnit);
            objective.arrivalTolerence = kStandByTolerance;
            objective.attackMoveType = 2;
        }
        else
        {
            objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::Capture);
        }
        SetRecruitObjective(hero, objective);
    }
    return false;
}
