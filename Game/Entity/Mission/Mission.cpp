/*
 * Keeps two records of a recruitment in step: the mission's own recruit lists and the mission held
 * by the AI of the hero's player. RecruitUnit and the disbanding methods change both together. A
 * freed hero also goes into disbandedUnits, which is flushed at the end of Update, or at once when
 * no update is running. A kind's OnUpdate typically checks with CanRecruitUnit, takes with
 * RecruitUnit and then hands out an objective.
 */
#include "Game/Entity/Mission/Mission.h"

#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerAi.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

Mission::Mission(Entity* missionEntity)
    : thisEntity(missionEntity)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(Mission)

template <typename Io>
void Mission::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    // Both lists use the same key, so only their order tells them apart.
    for (int32_t i = 0; i < kRecruitListCount; ++i)
        io.EntityReferenceList(*entities, "recruits", recruits[i], EntityType::Unit);
    io.EntityReferenceList(*entities, "disbandedUnits", disbandedUnits, EntityType::Unit);
}

// The template's body is in this source file, while kinds such as LaneMission call it from their
// own; without these instantiations they would not link.
template void Mission::Visit(GameFieldReader& io);
template void Mission::Visit(GameFieldWriter& io);

void Mission::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = disbandedUnits.IdChecksum();
    for (int32_t i = 0; i < kRecruitListCount; ++i)
        sum += recruits[i].IdChecksum();
    checksum = static_cast<int32_t>(sum);
}

bool Mission::Update(float dt)
{
    // A nested update would flush and clear the flag while the outer one is still moving heroes.
    if (!ASSERT(!isUpdating))
        return false;
    isUpdating = true;
    const bool finished = OnUpdate(dt);
    // Has to follow OnUpdate: only now is it known which freed heroes were taken again.
    FlushDisbandedUnits();
    isUpdating = false;
    return finished;
}

int32_t Mission::GetRecruitListIndexOfUnit(const Entity* unit) const
{
    for (int32_t i = 0; i < kRecruitListCount; ++i)
    {
        if (recruits[i].Contains(const_cast<Entity*>(unit)))
            return i;
    }
    return -1;
}

::IMission* Mission::GetIMission() const
{
    return thisEntity != nullptr ? thisEntity->IMission() : nullptr;
}

PlayerAi* Mission::PlayerAiOf(const Entity& unit)
{
    const IUnit* part = unit.IUnit();
    Entity* player = part != nullptr ? part->ownership.GetPlayer() : nullptr;
    return player != nullptr && player->IPlayer() != nullptr ? &player->IPlayer()->ai : nullptr;
}

bool Mission::CanEverRecruitUnit(const Entity& unit) const
{
    // Comes before the team comparison, which uses the unit's IUnit part without testing it.
    if (!UnitHasTrait(&unit, UnitTrait::Hero))
        return false;
    const ::IMission* part = GetIMission();
    const Entity* team = part != nullptr ? part->_team : nullptr;
    if (team == nullptr || team->ITeam() == nullptr || unit.IUnit()->ownership.TeamIndex() != team->ITeam()->teamIndex)
        return false;
    const PlayerAi* ai = PlayerAiOf(unit);
    return ai != nullptr && ai->IsHeroAiEnabled();
}

bool Mission::CanRecruitUnit(const Entity& unit) const
{
    if (!CanEverRecruitUnit(unit))
        return false;
    const Entity* current = AiHelper::GetMissionFromUnitsPlayer(unit);
    if (current != nullptr)
    {
        const ::IMission* mine = GetIMission();
        const ::IMission* theirs = current->IMission();
        if (mine == nullptr || theirs == nullptr)
            return false;
        // A hunt at 8 takes a hero from a lane at 6 outright. Between two hunts at 8 the first
        // test fails and CanTakeOverUnit decides.
        if (!(theirs->GetPriority() < mine->GetPriority()) && !mine->CanTakeOverUnit(unit))
            return false;
    }
    // A unit that got this far should not be in this mission's lists; if it is, list and player AI
    // disagree, and the unit is reported and refused.
    return ASSERT(GetRecruitListIndexOfUnit(&unit) == -1);
}

// Does not weigh priorities, so callers ask CanRecruitUnit first.
void Mission::RecruitUnit(Entity& unit, int32_t recruitListIndex)
{
    // Checked first: a unit bound for a list that does not exist must stay where it is.
    if (!ASSERT(recruitListIndex >= 0 && recruitListIndex < kRecruitListCount))
        return;
    if (!ASSERT(CanEverRecruitUnit(unit)))
        return;
    PlayerAi& ai = *PlayerAiOf(unit);
    Entity* current = ai.GetMission();
    // Must precede SetMission: DisbandUnit requires the player to be still in the old mission and
    // then sets it to null, which would wipe out the new one. An old mission that is not updating
    // also stops the hero's orders right here, before new ones are given. If the old mission is
    // this one, the unit simply changes lists.
    if (current != nullptr && current->IMission() != nullptr && current->IMission()->_mission != nullptr)
        current->IMission()->_mission->DisbandUnit(unit);
    ai.SetMission(thisEntity);
    EntityList& list = recruits[recruitListIndex];
    if (ASSERT_AS(!list.Contains(&unit), "!Contains(data)"))
        list.PushBack(&unit);
}

// Goes by the player's mission, not by the lists. The null test keeps a unit without a mission
// from matching a behaviour without an entity, and the trait test leaves out the player's other
// units, which share the same mission.
bool Mission::CanDisbandUnit(const Entity& unit) const
{
    return AiHelper::GetMissionFromUnitsPlayer(unit) == thisEntity && thisEntity != nullptr &&
           UnitHasTrait(&unit, UnitTrait::Hero);
}

void Mission::DisbandUnit(Entity& unit)
{
    if (!ASSERT(CanDisbandUnit(unit)))
        return;
    // Disbanded and taken again within one update, a unit is listed once.
    if (!disbandedUnits.Contains(&unit))
        disbandedUnits.PushBack(&unit);
    // Cleared before the flush below, which stops orders only for units whose player has no
    // mission.
    PlayerAiOf(unit)->SetMission(nullptr);
    const int32_t recruitListIndex = GetRecruitListIndexOfUnit(&unit);
    if (ASSERT(recruitListIndex != -1))
        recruits[recruitListIndex].Remove(&unit);
    if (!isUpdating)
        FlushDisbandedUnits();
}

void Mission::DisbandAllUnits()
{
    for (int32_t i = 0; i < kRecruitListCount; ++i)
    {
        EntityList& list = recruits[i];
        // Entries stay in place during the walk and the list is cleared afterwards, so the
        // iterator is not disturbed.
        for (EntityList::Iterator unit = list.Begin(); unit != list.End(); ++unit)
        {
            if (!disbandedUnits.Contains(*unit))
                disbandedUnits.PushBack(*unit);
            PlayerAi* ai = PlayerAiOf(**unit);
            if (ASSERT_AS(ai != NULL, "thisEntity->IPlayer()->avatar.Hero() != NULL"))
                ai->SetMission(nullptr);
        }
        list.Clear();
    }
    if (!isUpdating)
        FlushDisbandedUnits();
}

// Touches no entry, only the lists, and so leaves the players' missions as they are.
void Mission::ForgetRefusedState()
{
    for (int32_t i = 0; i < kRecruitListCount; ++i)
        recruits[i].Clear();
    disbandedUnits.Clear();
}

void Mission::ForgetUnit(Entity& unit)
{
    bool wasRecruit = false;
    // TryRemove stands on the left so that it runs for both lists; the other way round, a hit in
    // list 0 would skip list 1.
    for (int32_t i = 0; i < kRecruitListCount; ++i)
        wasRecruit = recruits[i].TryRemove(&unit) || wasRecruit;
    // Otherwise a later flush would reach for a unit that has left the world.
    disbandedUnits.TryRemove(&unit);
    // Only the recruit itself takes the player's mission with it: the player's pets and other
    // units come and go while its hero works on.
    PlayerAi* ai = PlayerAiOf(unit);
    if (wasRecruit && ai != nullptr && ai->GetMission() == thisEntity)
        ai->SetMission(nullptr);
}

void Mission::FlushDisbandedUnits()
{
    for (EntityList::Iterator unit = disbandedUnits.Begin(); unit != disbandedUnits.End(); ++unit)
    {
        IUnit* part = (*unit)->IUnit();
        if (part != nullptr && AiHelper::GetMissionFromUnitsPlayer(**unit) == nullptr)
            part->orders.StopAllOrders();
    }
    // Units that were skipped go too: their orders are now the business of the mission that took
    // them.
    disbandedUnits.Clear();
}

// This mission's current recruits are left out, as CanRecruitUnit refuses listed units; a kind
// that wants them considered disbands them first.
EntityList Mission::GetRecruitableHeroes() const
{
    EntityList result;
    const ::IMission* part = GetIMission();
    const Entity* team = part != nullptr ? part->_team : nullptr;
    if (team == nullptr || team->ITeam() == nullptr)
        return result;
    const EntityList heroes = team->ITeam()->GetLivingPlayerHeroes();
    for (EntityList::ConstIterator hero = heroes.Begin(); hero != heroes.End(); ++hero)
    {
        if (CanRecruitUnit(**hero))
            result.PushBack(*hero);
    }
    return result;
}

// The group is only tried out until it is strong enough, so a failed attempt pulls nobody out of
// another mission. Heroes already recruited do not count towards it.
bool Mission::RecruitToOvercome(const EntityList& candidates, const EntityList& enemyUnits)
{
    if (!ASSERT(enemyUnits.Count() > 0))
        return false;
    EntityList group;
    for (EntityList::ConstIterator candidate = candidates.Begin(); candidate != candidates.End(); ++candidate)
    {
        if (!CanRecruitUnit(**candidate))
            continue;
        group.PushBack(*candidate);
        const float ourTime = AiHelper::TimeToKill(enemyUnits, group);
        const float theirTime = AiHelper::TimeToKill(group, enemyUnits);
        // Say one hero needs 12 to kill the enemies and would fall in 9: not enough. A second
        // makes it 7 against 16, and both are recruited. A tie of 8 against 8 keeps adding.
        if (theirTime > ourTime)
        {
            for (EntityList::Iterator unit = group.Begin(); unit != group.End(); ++unit)
                RecruitUnit(**unit, 0);
            return true;
        }
    }
    return false;
}

void Mission::SetRecruitObjective(Entity& unit, const MissionObjective& objective)
{
    PlayerAi* ai = PlayerAiOf(unit);
    if (ASSERT_AS(ai != NULL, "thisEntity->IPlayer()->avatar.Hero() != NULL"))
        ai->SetMissionObjective(thisEntity, objective);
}
