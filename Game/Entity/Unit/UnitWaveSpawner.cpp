/*
 * Runs the schedules of a wave spawner and keeps the list of waves created from it. Wave
 * definition i is paired with state i throughout. InitSpawnTimes sets the first due times; Update
 * then tests the conditions of each schedule that is due, creates the wave if they allow it, and
 * moves the due time on either way. CreateDynamicWave adds a wave outside the schedules. The
 * queries at the end combine the definitions' limits with the counts kept in the states.
 */
#include "Game/Entity/Unit/UnitWaveSpawner.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

#include <cfloat>

namespace
{
// InitSpawnTimes and the fast start both build first due times on this value, and they must agree
// for the fast start to bring the earliest wave to time zero.
float WaveStartOffset(const World& world)
{
    return world.GetScript() != nullptr ? world.GetScript()->GetMinionSpawnDelayTime() : 0.0f;
}

// The conditions of the schedule in their order; the first that fails decides.
bool CanSpawn(const UnitWaveSpawnerWaveDef& wave, const UnitWaveSpawnState& state, bool inhibitorActive, bool isDay,
              QuestType activeQuest, const WorldQuests::QuestTypes& wonQuests)
{
    // Only the flag for the present state of the inhibitor counts; the other one is not looked at.
    if (!(inhibitorActive ? wave.canSpawnWhenLaneInhibitorIsActive : wave.canSpawnWhenLaneInhibitorIsInactive))
        return false;
    if (!(isDay ? wave.canSpawnDuringDay : wave.canSpawnDuringNight))
        return false;
    if (activeQuest != QuestType::Invalid && wave.cannotSpawnWhenTheseQuestsActive.Contains(activeQuest))
        return false;
    // With no quest running activeQuest is Invalid, so a list with entries refuses the wave unless
    // it holds Invalid itself.
    if (wave.canOnlySpawnWhenTheseQuestsActive.Count() > 0 &&
        !wave.canOnlySpawnWhenTheseQuestsActive.Contains(activeQuest))
        return false;
    // Zero or a negative limit sets no bound here. A limit of 3 lets the wave through at counts 0,
    // 1 and 2.
    if (wave.maxSpawnCount > 0 && state.actualSpawnCount >= wave.maxSpawnCount)
        return false;
    // An empty list asks for nothing; otherwise one won quest out of it is enough.
    if (wave.canOnlySpawnWhenTheseQuestsWon.Count() == 0)
        return true;
    for (int32_t i = 0; i < wonQuests.Count(); ++i)
    {
        if (wave.canOnlySpawnWhenTheseQuestsWon.Contains(wonQuests[i]))
            return true;
    }
    return false;
}
// Moves the due time, less offset, past now in whole periods. A due time far behind (from a saved state), or a
// period below the float step of the due time, would take the loop past any tick's budget or never
// move it: past kMaxCatchUpPeriods the schedule starts again one period after now, and one that
// cannot even be started again is not due any more.
void CatchUp(float& due, float period, float now, float offset)
{
    constexpr int32_t kMaxCatchUpPeriods = 64;
    // Due at 30 with period 30, now 95 and offset 0, the time moves to 60, 90 and 120. Update has
    // spawned at most one wave by then, so the periods passed over bring none of their own.
    for (int32_t periods = 0; now >= due - offset; ++periods)
    {
        if (periods == kMaxCatchUpPeriods)
        {
            due = now + offset + period;
            // A large time can swallow a small period: at 16777216 seconds, adding 0.5 rounds back
            // to the same float, so the new due time would not lie after now.
            if (!(now < due - offset))
                due = FLT_MAX;
            return;
        }
        due += period;
    }
}
} // namespace

UnitWaveSpawner::UnitWaveSpawner(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitWaveSpawner)

template <typename Io>
void UnitWaveSpawner::Visit(Io& io)
{
    io.Array("waveSpawnStateCount", "waveSpawnState", waveSpawnState);
    // After a failed read of the states, the waves and the last spawn time are left as they were.
    if (io.IsReading() && io.archive.HasFailed())
        return;
    WorldEntities* entities = io.Entities();
    if (entities != nullptr)
        io.EntityReferenceList(*entities, "waves", waves, EntityType::Unit);
    io.Float("lastWaveSpawnTime", lastWaveSpawnTime);
}

uint32_t UnitWaveSpawner::SumAfresh() const
{
    return ComputeContainerChecksum(waveSpawnState) + waves.IdChecksum() + ElementChecksum(lastWaveSpawnTime);
}

void UnitWaveSpawner::InitSpawnTimes()
{
    const UnitWaveSpawnerDef& def = thisEntity->IUnit()->Def()->waveSpawner;
    const World* world = thisEntity->World();
    const float offset = world != nullptr ? WaveStartOffset(*world) : 0.0f;
    // A script delay of 10 and an initial time of 30 make the first wave due at 40.
    for (int32_t i = 0; i < def.waveDefs.Count(); ++i)
        waveSpawnState[i].nextRespawnTime = offset + def.waveDefs[i].initialSpawnTime;
    keptChecksum.MarkChanged();
}

void UnitWaveSpawner::Update()
{
    IUnit& unit = *thisEntity->IUnit();
    const UnitWaveSpawnerDef& def = unit.Def()->waveSpawner;
    World* world = thisEntity->World();
    // Due times stand still while waves are disabled. Once they are enabled again, each overdue
    // schedule is handled once and CatchUp passes over the rest.
    if (!def.isWaveSpawner || world == nullptr || world->GetGameOver().IsGameOver() ||
        world->GetDebugWorldState().disableWaves)
        return;
    // The schedules change below, and the waves as they are created.
    keptChecksum.MarkChanged();
    const float now = world->GetTimeSeconds();
    float offset = 0.0f;
    // The fast start shifts all schedules by the earliest first due time and keeps their spacing.
    // With first times of 40 and 60 the offset is 40, so they come due at 0 and 20. The stored
    // times stay unshifted; the offset is subtracted at each test.
    if (world->GetDebugWorldState().fastStartWaves)
    {
        offset = FLT_MAX;
        for (int32_t i = 0; i < def.waveDefs.Count(); ++i)
        {
            const float first = WaveStartOffset(*world) + def.waveDefs[i].initialSpawnTime;
            if (first < offset)
                offset = first;
        }
    }
    for (int32_t i = 0; i < def.waveDefs.Count(); ++i)
    {
        if (!ASSERT_AS(i < kWaveSpawnStateCount, "i < waveSpawnState.Count()"))
            break;
        const UnitWaveSpawnerWaveDef& wave = def.waveDefs[i];
        UnitWaveSpawnState& state = waveSpawnState[i];
        if (now < state.nextRespawnTime - offset)
            continue;
        ProfilerScope scope("WaveSpawn");
        const int32_t team = unit.ownership.TeamIndex();
        const WorldQuests::QuestTypes wonQuests = world->Quests().QuestTypesWonBy(team);
        // A spawner without a lane or a side counts its inhibitor as active.
        bool inhibitorActive = true;
        const UnitMetaData* record = unit.MetaData();
        if (record != nullptr && record->laneIndex != -1 && team != -1)
        {
            const Entity* enemies = world->Teams().GetOtherTeam(team);
            // The inhibitor asked about is the other team's on this lane; with no other team it
            // counts as inactive.
            inhibitorActive = enemies != nullptr && enemies->ITeam()->IsLaneInhibitorAlive(record->laneIndex);
        }
        const WorldDayNightState dayNight = world->DayNight().GetState();
        ASSERT_AS(dayNight == WorldDayNightState::Day || dayNight == WorldDayNightState::Night, "false");
        const bool isDay = dayNight == WorldDayNightState::Day;
        const Entity* quest = world->Quests().ActiveQuest();
        const QuestType activeQuest =
            quest != nullptr && quest->IQuest() != nullptr ? quest->IQuest()->Def().questType : QuestType::Invalid;
        const bool canSpawn = CanSpawn(wave, state, inhibitorActive, isDay, activeQuest, wonQuests);
        bool skip = false;
        // A skip is used up even when the conditions refuse the wave anyway. With a definition
        // count of 2, the first two due times after the quest is won are passed over, and later
        // ones are not.
        if (state.skipSpawnCount < wave.skipSpawnCount && wonQuests.Contains(wave.skipSpawnWhenThisQuestWon))
        {
            skip = true;
            ++state.skipSpawnCount;
        }
        if (canSpawn && !skip)
        {
            ProfilerScope createScope("CreateWaveEntity");
            const Basis& basis = unit.basis.Basis();
            CreateUnitParams params(wave.waveDefId.GetProxyUnit(), basis.position, basis.rotation);
            params.teamIndex = team;
            // Every due time raises the level; a long match would pass the last level and report
            // each wave, so the waves stay at it.
            const int32_t level = wave.startingLevel + state.attemptedSpawnCount;
            // The attempt is counted at the end of the loop, so the first wave has startingLevel
            // itself. Refused and skipped attempts count too: starting at 1 after four attempts
            // gives level 5, even if none of them spawned.
            params.level = level < UnitExperience::kMaxLevel ? level : UnitExperience::kMaxLevel;
            Entity* created = params.proxyUnit != nullptr ? world->Entities().CreateUnit(params) : nullptr;
            ASSERT_AS(world->IsRandModifiable(), "isRandModifiable");
            // Drawn before the result of the creation is looked at, so the random stream advances
            // once for each spawn let through, with or without a skin group. Drawing only when
            // needed would shift all later numbers.
            const float r = world->GetRandomStream().NextFloat();
            if (created != nullptr)
            {
                const char* skinGroupName = "";
                if (record != nullptr && record->unitSpawnerSkinGroupNameUsePercentage > 0.0f &&
                    r <= record->unitSpawnerSkinGroupNameUsePercentage)
                    skinGroupName = record->skinGroupName.GetBuffer();
                waves.PushBack(created);
                // The spawner is set before the members are created, so that they can reach it
                // through their wave from the start.
                created->IUnit()->wave.SetWaveSpawner(thisEntity);
                created->IUnit()->wave.SpawnUnits(skinGroupName);
            }
            ++state.actualSpawnCount;
            lastWaveSpawnTime = now;
        }
        // A schedule without a positive period cannot catch up in whole periods: it is due once.
        if (wave.respawnTime > 0.0f)
            CatchUp(state.nextRespawnTime, wave.respawnTime, now, offset);
        else
            state.nextRespawnTime = FLT_MAX;
        // Counted for spawned, refused and skipped waves alike, after the level above has used the
        // old value.
        ++state.attemptedSpawnCount;
    }
}

// Creates an empty wave at the spawner's place and on its side, to be filled through
// UnitWave::AddUnit. The schedules, their counts and lastWaveSpawnTime are untouched. Gives null
// when the world, its constants, the proxy or the new unit is absent.
Entity* UnitWaveSpawner::CreateDynamicWave()
{
    World* world = thisEntity->World();
    if (!ASSERT(world != NULL && g_worldConst != NULL))
        return nullptr;
    Entity* proxy = g_worldConst->unit.dynamicWave.GetProxyUnit();
    if (!ASSERT_AS(proxy != nullptr, "dynamicWave.GetProxyUnit() != NULL"))
        return nullptr;
    const Basis& basis = thisEntity->IUnit()->basis.Basis();
    CreateUnitParams params(proxy, basis.position, basis.rotation);
    params.teamIndex = thisEntity->IUnit()->ownership.TeamIndex();
    Entity* created = world->Entities().CreateUnit(params);
    if (created == nullptr)
        return nullptr;
    waves.PushBack(created);
    keptChecksum.MarkChanged();
    created->IUnit()->wave.SetWaveSpawner(thisEntity);
    return created;
}

void UnitWaveSpawner::ClearReferencesTo(const Entity* unit)
{
    // A unit that was not in the list changes nothing, and the kept sum stays valid.
    if (waves.TryRemove(const_cast<Entity*>(unit)))
        keptChecksum.MarkChanged();
}

void UnitWaveSpawner::ForgetUnits()
{
    waves.Clear();
    keptChecksum.MarkChanged();
}

int32_t UnitWaveSpawner::TotalMaxSpawnCount() const
{
    const UnitWaveSpawnerDef& def = thisEntity->IUnit()->Def()->waveSpawner;
    int32_t total = 0;
    for (int32_t i = 0; i < def.waveDefs.Count(); ++i)
    {
        // One schedule marked -1 makes the whole total unlimited: limits of 3 and -1 give -1, not
        // 2.
        if (def.waveDefs[i].maxSpawnCount == -1)
            return -1;
        total += def.waveDefs[i].maxSpawnCount;
    }
    return total;
}

int32_t UnitWaveSpawner::TotalSpawnCount() const
{
    const UnitWaveSpawnerDef& def = thisEntity->IUnit()->Def()->waveSpawner;
    int32_t total = 0;
    // Counts waves, not their members. The second bound keeps a longer definition from reading
    // past the states.
    for (int32_t i = 0; i < def.waveDefs.Count() && i < kWaveSpawnStateCount; ++i)
        total += waveSpawnState[i].actualSpawnCount;
    return total;
}

int32_t UnitWaveSpawner::RemainingSpawnCount() const
{
    const UnitWaveSpawnerDef& def = thisEntity->IUnit()->Def()->waveSpawner;
    int32_t total = 0;
    for (int32_t i = 0; i < def.waveDefs.Count() && i < kWaveSpawnStateCount; ++i)
    {
        const int32_t max = def.waveDefs[i].maxSpawnCount;
        if (max == -1)
            return -1;
        const int32_t left = max - waveSpawnState[i].actualSpawnCount;
        // A schedule at or past its limit adds 0, so it cannot eat into what others have left:
        // limits 5 and 2 with counts 2 and 3 leave 3.
        total += left > 0 ? left : 0;
    }
    return total;
}

// The earliest stored due time among schedules that still have spawns left, or -1 when there is
// none. Times of 90 with its limit reached, 120 and 105 give 105. Quests, daylight and the
// inhibitor are not considered, so a wave need not appear at that time, and the fast-start offset
// is not subtracted.
float UnitWaveSpawner::NextSpawnTime() const
{
    const UnitWaveSpawnerDef& def = thisEntity->IUnit()->Def()->waveSpawner;
    float next = -1.0f;
    for (int32_t i = 0; i < def.waveDefs.Count() && i < kWaveSpawnStateCount; ++i)
    {
        const int32_t max = def.waveDefs[i].maxSpawnCount;
        const UnitWaveSpawnState& state = waveSpawnState[i];
        if (max > 0 && state.actualSpawnCount >= max)
            continue;
        if (next < 0.0f || state.nextRespawnTime < next)
            next = state.nextRespawnTime;
    }
    return next;
}
