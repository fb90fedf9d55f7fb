/*
 * Keeps a team supplied with missions and runs them. Each update first makes the standing missions
 * that are absent: one to defend the base, one per lane and one per enemy hero. It then updates
 * every mission and releases those that report being finished. Quests add and release further
 * missions in the same list. When a lane mission has been made, the team's heroes are split anew
 * over the lanes by trying every ordering of them and keeping the one whose roles score best. The
 * missions list is the shared state, and lookups search it by definition, lane or hunted hero.
 */
#include "Game/Entity/Team/Ai/TeamAi.h"

#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/IMissionDef.h"
#include "Game/Entity/Mission/KillHeroMission.h"
#include "Game/Entity/Mission/LaneMission.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"

#include <algorithm>

namespace
{
constexpr int32_t kLaneCount = 3;

// Serves both as the roles of one hero and as the union of the roles in one lane. Being flags,
// they do not count: a second melee hero adds nothing to a lane.
struct LaneRoles
{
    bool melee = false;
    bool ranged = false;
    bool support = false;
    bool mid = false;
};

// The lane of the hero at this place of an ordering: the split fills lane 0, then 1, then 2.
int32_t LaneOfPlace(int32_t place)
{
    // A place beyond the sum of the capacities gives kLaneCount, which is not a lane. The callers
    // avoid it by keeping places below kMaxLaneHeroCount.
    int32_t lane = 0;
    int32_t filled = 0;
    while (lane < kLaneCount && place >= filled + TeamAi::kLaneCapacities[lane])
        filled += TeamAi::kLaneCapacities[lane++];
    return lane;
}

// roles[order[i]] is the i-th hero of the ordering; at most kMaxLaneHeroCount are split.
float ScoreOrdering(const LaneRoles* roles, const int32_t* order, int32_t count)
{
    LaneRoles lanes[kLaneCount];
    for (int32_t place = 0; place < count && place < TeamAi::kMaxLaneHeroCount; ++place)
    {
        const LaneRoles& hero = roles[order[place]];
        LaneRoles& lane = lanes[LaneOfPlace(place)];
        lane.melee |= hero.melee;
        lane.ranged |= hero.ranged;
        lane.support |= hero.support;
        lane.mid |= hero.mid;
    }
    // Each outer lane earns one point for each of melee, ranged and support, so two melee heroes
    // together give 1 and a melee with a ranged hero 2.
    float score = 0.0f;
    for (const int32_t outer : {0, 2})
        score += (lanes[outer].melee ? 1.0f : 0.0f) + (lanes[outer].ranged ? 1.0f : 0.0f) +
                 (lanes[outer].support ? 1.0f : 0.0f);
    const LaneRoles& middle = lanes[1];
    // The middle ranges from -2 to 2: a ranged mid hero gives 2, a melee mid hero 0. With 3 from
    // each outer lane the best total is 8.
    score += (middle.melee ? -1.0f : 0.0f) + (middle.ranged ? 1.0f : 0.0f) + (middle.support ? -1.0f : 0.0f) +
             (middle.mid ? 1.0f : 0.0f);
    return score;
}

// The roles of each hero, as the AI helper sorts heroes.
void ReadRoles(const Entity* const* heroes, int32_t count, LaneRoles* roles)
{
    // The helper sorts whole lists, so the heroes are gathered once and each result is looked up
    // per hero afterwards. A hero found in several results gets several roles.
    EntityList all;
    for (int32_t i = 0; i < count; ++i)
        all.PushBack(const_cast<Entity*>(heroes[i]));
    const EntityList melee = AiHelper::GetMeleeHeroes(all);
    const EntityList ranged = AiHelper::GetRangedHeroes(all);
    const EntityList support = AiHelper::GetSupportHeroes(all);
    const EntityList mid = AiHelper::GetMidHeroes(all);
    for (int32_t i = 0; i < count; ++i)
    {
        Entity* hero = const_cast<Entity*>(heroes[i]);
        roles[i].melee = melee.Contains(hero);
        roles[i].ranged = ranged.Contains(hero);
        roles[i].support = support.Contains(hero);
        roles[i].mid = mid.Contains(hero);
    }
}

bool IsMissionOfType(const Entity* mission, MissionType missionType)
{
    return mission->IMission() != nullptr && mission->IMission()->Def()._missionType == missionType;
}

Mission* MissionBehaviourOf(const Entity* mission)
{
    // Null when the entity has no mission part, and also when that part has no behaviour; callers
    // must test for it.
    return mission->IMission() != nullptr ? mission->IMission()->_mission : nullptr;
}
} // namespace

TeamAi::TeamAi(Entity* owner)
    : owner(owner)
{
    // Only the names are set here; CreateMission checks later whether the data defines them.
    defendBaseDefId.SetName("Mission-DefendBase");
    laneDefId.SetName("Mission-Lane");
    killHeroDefId.SetName("Mission-KillHero");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(TeamAi)

template <typename Io>
void TeamAi::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    if (!ASSERT(entities != NULL))
        return;
    // The list is archived as references to mission entities, which is why the world's entities
    // are required first.
    io.EntityReferenceList(*entities, "mission", missions, EntityType::Mission);
}

void TeamAi::GetChecksum(int32_t& checksum) const
{
    // Replaces the value passed in instead of combining with it.
    checksum = static_cast<int32_t>(missions.IdChecksum());
}

void TeamAi::Update(float dt)
{
    // Upkeep comes before the update loop, so a mission made in this tick is already updated in
    // it.
    UpkeepDefendBase();
    const World* world = owner->World();
    // Without a world or script there are no lanes, and the lane upkeep makes nothing.
    const int32_t laneCount =
        world != nullptr && world->GetScript() != nullptr ? world->GetScript()->GetLaneCount() : 0;
    // The split is done again only when a lane mission was made, so heroes are not moved between
    // lanes on every update.
    if (UpkeepLanes(laneCount))
        AssignHeroesToLanes(laneCount);
    UpkeepKillHeroes();

    // Finished missions are collected first because ReleaseMission removes from the list being
    // walked. A standing mission released here is made anew by the upkeep of the next update, if
    // it is still wanted.
    EntityList finished;
    for (EntityList::ConstIterator i = missions.Begin(); i != missions.End(); ++i)
    {
        if ((*i)->IMission()->Update(dt))
            finished.PushBack(*i);
    }
    for (EntityList::ConstIterator i = finished.Begin(); i != finished.End(); ++i)
        ReleaseMission(*i);
}

void TeamAi::AddQuestMission(Entity& quest)
{
    if (!ASSERT_AS(quest.IQuest() != NULL, "quest->IQuest() != NULL"))
        return;
    const EntityDefId& missionDefId = quest.IQuest()->Def().missionDefId;
    // At most one mission per definition is added for quests: if a second quest names the same
    // definition, nothing is made and the mission keeps its first quest.
    if (!ASSERT_AS(!missionDefId.IsEmpty(), "!questDef->missionDefId.IsEmpty()") ||
        FindMission(missionDefId) != nullptr)
        return;
    Entity* mission = CreateMission(missionDefId);
    if (mission != nullptr)
        mission->IMission()->_quest = &quest;
}

void TeamAi::ReleaseQuestMission(const Entity& quest)
{
    if (quest.IQuest() == nullptr)
        return;
    const EntityDefId& missionDefId = quest.IQuest()->Def().missionDefId;
    if (missionDefId.IsEmpty())
        return;
    // Finds nothing if the mission has already finished and been released by Update.
    Entity* mission = FindMission(missionDefId);
    if (mission != nullptr)
        ReleaseMission(mission);
}

void TeamAi::ReleaseMissions()
{
    // The loop ends because ReleaseMission takes the mission out of the list.
    while (!missions.IsEmpty())
        ReleaseMission(missions.First());
}

void TeamAi::OnUnitReleased(Entity& unit)
{
    for (EntityList::ConstIterator i = missions.Begin(); i != missions.End(); ++i)
    {
        Mission* behaviour = MissionBehaviourOf(*i);
        if (behaviour == nullptr)
            continue;
        // Every mission with a behaviour drops the unit, but only lane and hero hunting missions
        // are also told of the release.
        behaviour->ForgetUnit(unit);
        if (IsMissionOfType(*i, MissionType::Lane) || IsMissionOfType(*i, MissionType::KillHero))
            behaviour->OnUnitReleased(unit);
    }
}

Entity* TeamAi::FindMission(const EntityDefId& missionDefId) const
{
    // An unknown definition counts as not found, so the upkeep goes on to CreateMission, which
    // does the reporting.
    const EntityDef* def = missionDefId.IsValid() ? missionDefId.EntityDef() : nullptr;
    if (def == nullptr)
        return nullptr;
    for (EntityList::ConstIterator i = missions.Begin(); i != missions.End(); ++i)
    {
        if ((*i)->Def() == def)
            return *i;
    }
    return nullptr;
}

Entity* TeamAi::FindLaneMission(int32_t laneIndex) const
{
    for (EntityList::ConstIterator i = missions.Begin(); i != missions.End(); ++i)
    {
        if (!IsMissionOfType(*i, MissionType::Lane))
            continue;
        // The type in the definition does not guarantee the behaviour's class, so the cast result
        // is tested too. Callers may rely on a returned mission having a LaneMission.
        const LaneMission* lane = (*i)->IMission()->GetMission<LaneMission>();
        if (lane != nullptr && lane->laneIndex == laneIndex)
            return *i;
    }
    return nullptr;
}

Entity* TeamAi::FindKillHeroMission(const Entity* hero) const
{
    for (EntityList::ConstIterator i = missions.Begin(); i != missions.End(); ++i)
    {
        if (!IsMissionOfType(*i, MissionType::KillHero))
            continue;
        const KillHeroMission* hunt = (*i)->IMission()->GetMission<KillHeroMission>();
        if (hunt != nullptr && hunt->GetEnemyHero() == hero)
            return *i;
    }
    return nullptr;
}

float TeamAi::ScoreLaneOrdering(const Entity* const* heroes, int32_t heroCount)
{
    // Heroes beyond the capacity are ignored; the others are scored in the order given, without a
    // search for a better one.
    const int32_t count = std::min(heroCount, kMaxLaneHeroCount);
    LaneRoles roles[kMaxLaneHeroCount];
    ReadRoles(heroes, count, roles);
    int32_t order[kMaxLaneHeroCount];
    for (int32_t i = 0; i < count; ++i)
        order[i] = i;
    return ScoreOrdering(roles, order, count);
}

Entity* TeamAi::CreateMission(const EntityDefId& missionDefId)
{
    World* world = owner->World();
    if (!ASSERT(world != NULL))
        return nullptr;
    if (!missionDefId.IsValid())
    {
        // Data without the standing missions would otherwise be reported on every update.
        if (!hasReportedMissingDef)
            REPORT_ERROR("EntityDefId not found: %s\nRequested by: the team AI", missionDefId.GetName());
        // One flag serves all definitions, so only the first missing one is reported.
        hasReportedMissingDef = true;
        return nullptr;
    }
    Entity* mission = world->Entities().CreateMission(missionDefId, owner);
    if (!ASSERT_AS(mission != NULL, "mission != NULL"))
        return nullptr;
    // A definition whose kind the program cannot play would sit in the list doing nothing.
    if (!ASSERT_AS(mission->IMission()->_mission != NULL, "mission->IMission()->_mission != NULL"))
    {
        // Released directly, since the mission has not yet joined the list and has no units to
        // disband through ReleaseMission.
        world->Entities().ReleaseEntity(mission);
        return nullptr;
    }
    missions.PushBack(mission);
    return mission;
}

void TeamAi::ReleaseMission(Entity* mission)
{
    Mission* behaviour = MissionBehaviourOf(mission);
    // The units are let go while the mission entity still exists; releasing the entity comes last.
    if (behaviour != nullptr)
        behaviour->DisbandAllUnits();
    missions.TryRemove(mission);
    if (mission->World() != nullptr)
        mission->World()->Entities().ReleaseEntity(mission);
}

void TeamAi::UpkeepDefendBase()
{
    if (FindMission(defendBaseDefId) == nullptr)
        CreateMission(defendBaseDefId);
}

bool TeamAi::UpkeepLanes(int32_t laneCount)
{
    bool isAnyMade = false;
    for (int32_t laneIndex = 0; laneIndex < laneCount; ++laneIndex)
    {
        if (FindLaneMission(laneIndex) != nullptr)
            continue;
        Entity* mission = CreateMission(laneDefId);
        LaneMission* lane = mission != nullptr ? mission->IMission()->GetMission<LaneMission>() : nullptr;
        if (lane == nullptr)
        {
            // Played by a behaviour of another class (a stand-in): it cannot hold a lane.
            if (mission != nullptr)
                ReleaseMission(mission);
            continue;
        }
        // FindLaneMission matches on this index, so it must be set before the heroes are assigned.
        lane->laneIndex = laneIndex;
        isAnyMade = true;
    }
    return isAnyMade;
}

void TeamAi::UpkeepKillHeroes()
{
    const World* world = owner->World();
    const Entity* enemy = world != nullptr ? world->Teams().GetOtherTeam(owner->ITeam()->teamIndex) : nullptr;
    if (!ASSERT_AS(enemy != NULL, "firstEnemyTeam != NULL"))
        return;
    const EntityList& enemyHeroes = enemy->ITeam()->Heroes();
    for (EntityList::ConstIterator i = enemyHeroes.Begin(); i != enemyHeroes.End(); ++i)
    {
        if (FindKillHeroMission(*i) != nullptr)
            continue;
        Entity* mission = CreateMission(killHeroDefId);
        KillHeroMission* hunt = mission != nullptr ? mission->IMission()->GetMission<KillHeroMission>() : nullptr;
        // The hero is the key by which FindKillHeroMission recognises the hunt. A mission of
        // another class would never be found, and another would be added on every update, so it is
        // released at once.
        if (hunt != nullptr)
            hunt->SetEnemyHero(*i);
        else if (mission != nullptr)
            ReleaseMission(mission);
    }
}

void TeamAi::AssignHeroesToLanes(int32_t laneCount)
{
    const EntityList& heroes = owner->ITeam()->Heroes();
    if (laneCount == 1)
    {
        Entity* mission = FindLaneMission(0);
        if (!ASSERT_AS(mission != NULL, "laneMission != NULL"))
            return;
        // Needs no null test, because FindLaneMission returns only missions that have a
        // LaneMission.
        LaneMission& lane = *mission->IMission()->GetMission<LaneMission>();
        lane.ClearHeroes();
        for (EntityList::ConstIterator i = heroes.Begin(); i != heroes.End(); ++i)
            lane.AddHero(*i);
        return;
    }
    // Only one lane or three are supported; any other count leaves the heroes where they are.
    if (!ASSERT_AS(laneCount == kLaneCount, "false"))
        return;

    // The five lowest ids, ascending: beyond the split's capacity the search would grow
    // factorially inside one tick, and the split could not place the others anyway.
    const Entity* sorted[kMaxLaneHeroCount];
    int32_t count = 0;
    for (EntityList::ConstIterator i = heroes.Begin(); i != heroes.End(); ++i)
    {
        // Insertion into an ascending list that keeps the lowest ids. With 2, 3, 5, 8, 9 held and
        // 4 arriving, place becomes 2, then 5 and 8 move up, 9 drops out and 2, 3, 4, 5, 8 remain.
        int32_t place = count;
        while (place > 0 && sorted[place - 1]->GetId() > (*i)->GetId())
            --place;
        // The list is full and this id is higher than all those kept.
        if (place >= kMaxLaneHeroCount)
            continue;
        const int32_t last = std::min(count, kMaxLaneHeroCount - 1);
        for (int32_t j = last; j > place; --j)
            sorted[j] = sorted[j - 1];
        sorted[place] = *i;
        count = std::min(count + 1, kMaxLaneHeroCount);
    }
    ASSERT_AS(heroes.Count() <= kMaxLaneHeroCount, "false");

    LaneRoles roles[kMaxLaneHeroCount];
    ReadRoles(sorted, count, roles);
    int32_t order[kMaxLaneHeroCount];
    int32_t best[kMaxLaneHeroCount];
    // std::next_permutation visits every ordering only when it starts from the ascending one. Five
    // heroes give 120 orderings, the first of which is scored before the loop.
    for (int32_t i = 0; i < count; ++i)
        order[i] = best[i] = i;
    float bestScore = ScoreOrdering(roles, order, count);
    // The places hold indices into the ascending list, so their lexicographic order is that of
    // the ids; only a strictly higher score replaces the best, so the earliest best ordering wins.
    while (std::next_permutation(order, order + count))
    {
        const float score = ScoreOrdering(roles, order, count);
        if (score > bestScore)
        {
            bestScore = score;
            std::copy(order, order + count, best);
        }
    }

    for (int32_t laneIndex = 0; laneIndex < kLaneCount; ++laneIndex)
    {
        Entity* mission = FindLaneMission(laneIndex);
        // The heroes placed in a lane without a mission are not moved to another lane.
        if (!ASSERT_AS(mission != NULL, "laneMission != NULL"))
            continue;
        LaneMission& lane = *mission->IMission()->GetMission<LaneMission>();
        // Emptied first, so that a new split does not leave heroes of the previous one behind.
        lane.ClearHeroes();
        for (int32_t place = 0; place < count; ++place)
        {
            // best holds indices into sorted, not ids: if best begins with 2, the hero with the
            // third lowest id takes the first place of lane 0.
            if (LaneOfPlace(place) == laneIndex)
                lane.AddHero(const_cast<Entity*>(sorted[best[place]]));
        }
    }
}
