/*
 * Keeps two sets apart: the heroes assigned to the lane from outside, and the base's recruits,
 * which are those actually taken. Each update tries to turn assigned heroes into recruits and
 * gives the new ones the lane objective. GetPriority is worked out from the towers on demand and
 * weighs in the base's CanRecruitUnit when missions compete for a hero. Taking a hero off the
 * assignment does not by itself free it as a recruit.
 */
#include "Game/Entity/Mission/LaneMission.h"

#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"

LaneMission::LaneMission(Entity* missionEntity)
    : Mission(missionEntity)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(LaneMission)

template <typename Io>
void LaneMission::Visit(Io& io)
{
    Mission::Visit(io);
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    io.Int("laneIndex", laneIndex);
    io.EntityReferenceList(*entities, "heroes", heroes, EntityType::Unit);
}

void LaneMission::GetChecksum(int32_t& checksum) const
{
    int32_t base = 0;
    Mission::GetChecksum(base);
    // Added as unsigned so that an overflow wraps; an unset laneIndex of -1 lowers the sum by 1.
    checksum =
        static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(laneIndex) + heroes.IdChecksum());
}

float LaneMission::GetPriority() const
{
    const ::IMission* part = GetIMission();
    const Entity* team = part != nullptr ? part->_team : nullptr;
    // A lane not yet handed out has no towers to guard.
    if (laneIndex == -1 || team == nullptr || team->ITeam() == nullptr)
        return 0.0f;
    const EntityList towers = AiHelper::GetLaneTowers(*team->ITeam(), laneIndex, true);
    for (EntityList::ConstIterator tower = towers.Begin(); tower != towers.End(); ++tower)
    {
        // One threatened tower is enough. At 6 the lane outbids missions of lower priority, while
        // a hunt at 8 can still take its heroes.
        if (AiHelper::IsAttackedByAny((*tower)->IUnit()->ai.nearbyEnemyUnits, **tower, 1))
            return kThreatenedPriority;
    }
    return 0.0f;
}

void LaneMission::AddHero(Entity* hero)
{
    if (!ASSERT(hero != NULL))
        return;
    if (ASSERT_AS(!heroes.Contains(hero), "!Contains(data)"))
        heroes.PushBack(hero);
}

void LaneMission::OnUnitReleased(Entity& unit)
{
    // The unit need not be assigned here, hence TryRemove. The recruit lists are left to
    // ForgetUnit.
    heroes.TryRemove(&unit);
}

bool LaneMission::OnUpdate(float)
{
    MissionObjective objective;
    objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::Lane);
    objective.laneIndex = laneIndex;
    for (EntityList::Iterator hero = heroes.Begin(); hero != heroes.End(); ++hero)
    {
        // A recruit keeps the objective it has; the take-over rule would refuse it anyway.
        if (GetRecruitListIndexOfUnit(*hero) != -1 || !CanRecruitUnit(**hero))
            continue;
        // Changes recruit lists but not the list being walked, so the iterator stays valid.
        RecruitUnit(**hero, 0);
        SetRecruitObjective(**hero, objective);
    }
    return false;
}
