/*
 * Carries a unit definition's wave schedules to and from the archive and checks them once loaded.
 * Visit sets a single field order for both directions. Validate looks at each schedule's wave
 * through its proxy entity, so the definitions the schedules refer to have to be loaded before it
 * is called.
 */
#include "Game/Entity/Unit/UnitWaveSpawnerDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitWaveSpawnerDef)

template <typename Io>
void UnitWaveSpawnerDef::Visit(Io& io)
{
    io.Bool("isWaveSpawner", isWaveSpawner);
    // When reading, this tests the value the line above has just filled in, so the flag must stay
    // ahead of the list.
    if (isWaveSpawner)
        io.List("waveDefCount", "waveDef", waveDefs, true);
}

bool UnitWaveSpawnerDef::Validate(const char* defName) const
{
    // Only ever goes from true to false, so one call reports the faults of all schedules instead
    // of stopping at the first.
    bool sound = true;
    for (int32_t i = 0; i < waveDefs.Count(); ++i)
    {
        const UnitWaveSpawnerWaveDef& wave = waveDefs[i];
        const char* waveName = wave.waveDefId.GetName();
        const Entity* proxy = wave.waveDefId.GetProxyEntity();
        if (!ASSERT_AS(proxy != nullptr && proxy->IUnit() != nullptr,
                       "waveDefId.ProxyEntity() != NULL && waveDefId.ProxyEntity()->IUnit() != NULL"))
            sound = false;
        else if (!proxy->IUnit()->Def()->wave.isWave)
        {
            REPORT_ERROR("%s specifies %s but it is not a wave.", defName, waveName);
            sound = false;
        }
        if (wave.respawnTime <= 0.0f)
        {
            REPORT_ERROR("%s has wave %s with respawn time <= 0", defName, waveName);
            sound = false;
        }
        if (wave.startingLevel < 0)
        {
            REPORT_ERROR("%s has wave %s invalid startingLevel", defName, waveName);
            sound = false;
        }
        const bool hasSkipQuest = wave.skipSpawnWhenThisQuestWon != QuestType::Invalid;
        // A quest needs a count of at least 1, and no quest allows no positive count: a quest with
        // 0 fails, no quest with 2 fails, no quest with 0 passes.
        if (hasSkipQuest ? wave.skipSpawnCount < 1 : wave.skipSpawnCount > 0)
        {
            REPORT_ERROR("%s has wave %s with invalid skipSpawn parameters", defName, waveName);
            sound = false;
        }
    }
    return sound;
}
