/*
 * Makes a creep camp at the spawner's place when its time has come, and starts the wait for the
 * next one when the camp is released. Update runs through the conditions and calls SpawnCamp,
 * which links spawner and camp to each other; OnCampReleased undoes both links and sets the next
 * time. A non-null creepCamp holds back further spawns, so at most one camp is linked at a time.
 * The world's quest can refuse a spawn or put it off.
 */
#include "Game/Entity/Unit/UnitCreepCampSpawner.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

namespace
{
// The world's running quest while the world has a script; null otherwise.
const IQuest* ScriptQuest(const World& world)
{
    if (world.GetScript() == nullptr)
        return nullptr;
    const Entity* quest = world.Quests().ActiveQuest();
    return quest != nullptr ? quest->IQuest() : nullptr;
}

bool QuestAllowsSpawn(const IQuest* quest, const Entity& spawner)
{
    // Without a quest, or with one that has no behaviour, nothing objects to the spawn.
    return quest == nullptr || quest->Behavior() == nullptr || quest->Behavior()->AllowsCreepCampSpawn(spawner);
}

float QuestSpawnDelay(const IQuest* quest)
{
    return quest != nullptr && quest->Behavior() != nullptr ? quest->Behavior()->CreepCampSpawnDelay() : 0.0f;
}

bool HoldsSpawnDisablingBuff(const IUnit& unit)
{
    if (g_worldConst == nullptr || g_worldConst->buff.creepCampSpawnDisablingBuff.IsEmpty())
        return false;
    const Entity* proxy = g_worldConst->buff.creepCampSpawnDisablingBuff.GetProxyEntity();
    // A buff still pending on the unit blocks the spawn as an active one does.
    return proxy != nullptr && (unit.buffs.FindActiveBuff(proxy) != nullptr || unit.buffs.HasPendingBuff(proxy));
}
} // namespace

UnitCreepCampSpawner::UnitCreepCampSpawner(Entity* thisEntity, const UnitCreepCampSpawnerDef& def)
    : thisEntity(thisEntity)
    , def(def)
    , nextRespawnTime(def.initialSpawnTime)
{
}

UnitCreepCampSpawner::~UnitCreepCampSpawner()
{
    ASSERT_AS(creepCamp == nullptr, "creepCamp == NULL");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitCreepCampSpawner)

template <typename Io>
void UnitCreepCampSpawner::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    // The camp is a reference to another unit, so it can be named only where there are world
    // entities to look it up in.
    if (entities != nullptr)
        io.EntityReferenceOrClear(*entities, "creepCamp", &creepCamp, EntityType::Unit);
    io.Float("nextRespawnTime", nextRespawnTime);
    io.Int("spawnCount", spawnCount);
    io.Array("isMinimapIconVisibleToTeamCount", "isMinimapIconVisibleToTeam", isMinimapIconVisibleToTeam);
    spawnerSum.MarkChanged();
}

void UnitCreepCampSpawner::Update()
{
    World* world = thisEntity->World();
    if (!def.isCreepCampSpawner || creepCamp != nullptr || world == nullptr ||
        world->GetDebugWorldState().disableCreepSpawning)
        return;
    if (HoldsSpawnDisablingBuff(*thisEntity->IUnit()))
        return;
    // A spawner that does not respawn is finished after its first camp, however that camp was
    // made.
    if (spawnCount != 0 && !def.doesInfinitelyRespawn)
        return;
    const float now = world->GetTimeSeconds();
    const IQuest* quest = ScriptQuest(*world);
    const bool hasScript = world->GetScript() != nullptr;
    if (nextRespawnTime > now && !world->GetDebugWorldState().instantRespawnTimes)
    {
        // While the spawner still waits, a refusing quest can only lengthen the wait. With the
        // next time at 100 and now at 90, a delay of 30 moves it to 120, while a delay of 5 gives
        // 95 and leaves 100.
        if (hasScript && !QuestAllowsSpawn(quest, *thisEntity))
            SetNextRespawnTime(QuestSpawnDelay(quest), false);
        return;
    }
    const UnitMetaData* placement = thisEntity->IUnit()->MetaData();
    // Only a spawner placed with a quest label answers to the quest once its time has come; the
    // others go straight to the spawn at the end.
    if (placement != nullptr && placement->hasQuestLabel)
    {
        const bool hasQuestLists =
            def.cannotSpawnWhenTheseQuestsActive.Count() > 0 || def.canOnlySpawnWhenTheseQuestsActive.Count() > 0;
        if (!hasScript)
        {
            SpawnCamp(-1);
            return;
        }
        const QuestType activeType = quest != nullptr ? quest->Def().questType : QuestType::Invalid;
        // The two lists are compared with a running quest of a known type; without one they forbid
        // nothing.
        if (hasQuestLists && activeType != QuestType::Invalid)
        {
            if (def.cannotSpawnWhenTheseQuestsActive.Contains(activeType))
                return;
            if (def.canOnlySpawnWhenTheseQuestsActive.Count() > 0 &&
                !def.canOnlySpawnWhenTheseQuestsActive.Contains(activeType))
                return;
        }
        if (!QuestAllowsSpawn(quest, *thisEntity))
        {
            // Forced, because instant respawning can bring Update here with a next time still far
            // ahead, and the quest's delay is to count from now even if that is earlier.
            SetNextRespawnTime(QuestSpawnDelay(quest), true);
            return;
        }
    }
    SpawnCamp(-1);
}

Entity* UnitCreepCampSpawner::SpawnCamp(int32_t baitIndex)
{
    if (!ASSERT_AS(creepCamp == nullptr, "creepCamp == NULL"))
        return nullptr;
    World* world = thisEntity->World();
    if (world == nullptr)
        return nullptr;
    // Update passes -1, which like any index outside the baited list selects the ordinary camp.
    const bool isBaited = baitIndex >= 0 && baitIndex < def.baitedCreepCampDefs.ids.Count();
    const EntityDefId& campDef = isBaited ? def.baitedCreepCampDefs.ids[baitIndex] : def.creepCampDef;
    Entity* proxy = campDef.GetProxyUnit();
    if (proxy == nullptr)
        return nullptr;
    IUnit& spawner = *thisEntity->IUnit();
    const Basis& basis = spawner.basis.Basis();
    CreateUnitParams params(proxy, basis.position, basis.rotation);
    params.teamIndex = spawner.ownership.TeamIndex();
    // Each camp is a level higher than the one before; a long match would pass the last level and
    // report each camp, so the camps stay at it.
    params.level = spawnCount < UnitExperience::kMaxLevel ? spawnCount : UnitExperience::kMaxLevel;
    Entity* camp = world->Entities().CreateUnit(params);
    if (camp == nullptr)
        return nullptr;
    // Both links stand before the creeps are made, because SpawnCreeps also looks at the spawner's
    // placement data.
    creepCamp = camp;
    camp->IUnit()->creepCamp.SetCreepCampSpawner(thisEntity);
    camp->IUnit()->creepCamp.SpawnCreeps();
    // Counted after the level was taken from it: the first camp is made at level 0, the second at
    // level 1.
    ++spawnCount;
    for (int32_t team = 0; team < kTeamCount; ++team)
        isMinimapIconVisibleToTeam[team] = true;
    spawnerSum.MarkChanged();
    if (isBaited)
        spawner.buffs.TriggerCreepCampRespawnedWithBait();
    return camp;
}

void UnitCreepCampSpawner::SetNextRespawnTime(float respawnDelay, bool force)
{
    ASSERT_AS(respawnDelay >= 0.0f, "respawnDelay >= 0.f");
    const World* world = thisEntity->World();
    if (world == nullptr)
        return;
    const float time = world->GetTimeSeconds() + respawnDelay;
    // An unforced call never brings the next spawn forward.
    if (force || time > nextRespawnTime)
    {
        nextRespawnTime = time;
        spawnerSum.MarkChanged();
    }
}

void UnitCreepCampSpawner::OnCampReleased()
{
    if (!ASSERT_AS(creepCamp != nullptr, "creepCamp != NULL"))
        return;
    // The camp is unlinked first, while creepCamp still points to it. Clearing both ends also
    // keeps the destructors of the two from reporting a leftover link.
    creepCamp->IUnit()->creepCamp.SetCreepCampSpawner(nullptr);
    creepCamp = nullptr;
    spawnerSum.MarkChanged();
    // A spawner that spawns once has no respawn time to wait.
    if (def.doesInfinitelyRespawn)
        SetNextRespawnTime(def.respawnTime, true);
}

void UnitCreepCampSpawner::OnReleased()
{
    // Having no camp is normal here, unlike in OnCampReleased, and no respawn time is set because
    // the spawner itself is going.
    if (creepCamp == nullptr)
        return;
    creepCamp->IUnit()->creepCamp.SetCreepCampSpawner(nullptr);
    creepCamp = nullptr;
    spawnerSum.MarkChanged();
}

void UnitCreepCampSpawner::UpdateMinimapIcon(int32_t teamIndex, bool isDetected)
{
    // Only the teams 0 and 1 have an icon; a neutral -1 is ignored.
    if (teamIndex < 0 || teamIndex >= kTeamCount)
        return;
    const bool wasVisible = isMinimapIconVisibleToTeam[teamIndex];
    // With the camp gone, a team that does not see the place keeps its icon, so the map shows what
    // the team last knew.
    if (creepCamp != nullptr)
        isMinimapIconVisibleToTeam[teamIndex] = true;
    else if (isDetected)
        isMinimapIconVisibleToTeam[teamIndex] = false;
    if (isMinimapIconVisibleToTeam[teamIndex] != wasVisible)
        spawnerSum.MarkChanged();
}
