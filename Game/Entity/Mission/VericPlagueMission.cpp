/*
 * Each update releases all recruits and deals with pelts first, then with the spawn spots, so
 * heroes taken for pelts are already in recruit list 0 when the spots are manned. The pelt step
 * draws on heroes out of combat; the spot step starts again from all living heroes and filters by
 * hit points instead. No path here finishes the mission.
 */
#include "Game/Entity/Mission/VericPlagueMission.h"

#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Mission/QuestMissionSteps.h"
#include "Game/Entity/Quest/VericPlagueQuest.h"
#include "Game/Entity/Unit/IUnit.h"

namespace
{
// Verics and enemy heroes this near a spawn spot belong to it.
constexpr float kSpotRange = 10.0f;
// Heroes with less of their hit points left stay out of the fight.
constexpr float kMinHitPointFraction = 0.5f;
constexpr float kSpotSpread = 5.0f;
constexpr float kDuplicatePositionTolerance = 5.0f;
} // namespace

bool VericPlagueMission::OnUpdate(float)
{
    DisbandAllUnits();
    const VericPlagueQuest* quest = GetIMission()->GetQuestBehavior<VericPlagueQuest>();
    if (quest == nullptr)
        return false;
    const EntityList heroes = QuestMissionSteps::LivingHeroes(*this);

    const EntityList& pelts = quest->peltWatcher.units;
    if (!pelts.IsEmpty() && !heroes.IsEmpty())
    {
        EntityList available;
        for (EntityList::ConstIterator hero = heroes.Begin(); hero != heroes.End(); ++hero)
        {
            if (!(*hero)->IUnit()->ai.IsInCombat())
                available.PushBack(*hero);
        }
        MissionObjective pickUp;
        pickUp.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::PickUpUnit);
        for (EntityList::ConstIterator pelt = pelts.Begin(); pelt != pelts.End(); ++pelt)
        {
            // The order is redone for each pelt, since the nearest hero differs from one pelt to
            // the next.
            QuestMissionSteps::SortByDistanceToUnit(available, **pelt);
            for (EntityList::ConstIterator hero = available.Begin(); hero != available.End(); ++hero)
            {
                if (CanRecruitUnit(**hero))
                    RecruitUnit(**hero, 0);
                // A hero counts if it is in list 0, whether just recruited or there before. One
                // that could not be taken is skipped and the next nearest is tried; the break
                // leaves one hero per pelt.
                if (GetRecruitListIndexOfUnit(*hero) != 0)
                    continue;
                pickUp.targetUnit = *pelt;
                SetRecruitObjective(**hero, pickUp);
                break;
            }
        }
    }

    // Tested only after the pelts, which are still worth fetching when no Veric is alive.
    if (quest->aliveVerics.IsEmpty())
        return false;
    MissionObjective move;
    move.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::MoveToPosition);
    move.duplicateTargetPositionTolerence = kDuplicatePositionTolerance;
    move.arrivalTolerence = 0.0f;
    move.attackMoveType = 1;
    for (int32_t i = 0; i < quest->spawnPositions.Count(); ++i)
    {
        const Vector3& spot = quest->spawnPositions[i];
        if (!AiHelper::IsAnyUnitNearPoint(quest->aliveVerics, spot, kSpotRange))
            continue;
        // Spots 0 and 2 would share list 0, so the recruits held for one count toward the other,
        // as do the heroes sent for pelts.
        const int32_t listIndex = i % 2;
        const int32_t enemyCount = QuestMissionSteps::EnemyHeroesNearPoint(*this, spot, kSpotRange).Count();
        // From an empty list, 2 enemy heroes stop the recruiting at 3, and 6 stop it at the limit
        // of 5. With none the count must still exceed 0, so one hero is sent. It is asked again
        // before each hero, as the list grows.
        const auto enough = [&] {
            const int32_t held = Recruits(listIndex).Count();
            return held > enemyCount || held == kMaxSpotHeroes;
        };
        if (Recruits(listIndex).Count() > enemyCount)
            continue;
        // A copy, because sorting reorders the list and the next spot needs its own order.
        EntityList nearest = heroes;
        QuestMissionSteps::SortByDistanceToPoint(nearest, spot);
        move.targetPosition = spot;
        for (EntityList::ConstIterator hero = nearest.Begin(); hero != nearest.End() && !enough(); ++hero)
        {
            // Exactly half the hit points is still enough.
            if ((*hero)->IUnit()->damage.GetHitPointFraction() < kMinHitPointFraction || !CanRecruitUnit(**hero))
                continue;
            RecruitUnit(**hero, listIndex);
            move.offset = QuestMissionSteps::RandomOffset(*this, kSpotSpread);
            // Must come before the objective is handed over, since it writes the stance into it.
            QuestMissionSteps::ForceQuestStance(**hero, move);
            SetRecruitObjective(**hero, move);
        }
    }
    return false;
}
