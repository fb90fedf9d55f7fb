/*
 * Maps one wave schedule to and from the archive through a single Visit, whose order of calls is
 * the order of the fields.
 */
#include "Game/Entity/Unit/UnitWaveSpawnerWaveDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitWaveSpawnerWaveDef)

template <typename Io>
void UnitWaveSpawnerWaveDef::Visit(Io& io)
{
    io.Field("waveDefId", waveDefId);
    // The range reaches below zero for both times; a respawnTime of zero or less is reported
    // later, by UnitWaveSpawnerDef::Validate.
    io.Float("initialSpawnTime", initialSpawnTime, -kMaxSeconds, kMaxSeconds);
    io.Float("respawnTime", respawnTime, -kMaxSeconds, kMaxSeconds);
    io.Int("startingLevel", startingLevel);
    io.Int("maxSpawnCount", maxSpawnCount);
    io.Bool("canSpawnWhenLaneInhibitorIsActive", canSpawnWhenLaneInhibitorIsActive);
    io.Bool("canSpawnWhenLaneInhibitorIsInactive", canSpawnWhenLaneInhibitorIsInactive);
    io.Bool("canSpawnDuringDay", canSpawnDuringDay);
    io.Bool("canSpawnDuringNight", canSpawnDuringNight);
    // The three lists share the item name "questType", so only their count names and their order
    // tell them apart.
    io.List("cannotSpawnWhenTheseQuestsActiveCount", "questType", cannotSpawnWhenTheseQuestsActive);
    io.List("canOnlySpawnWhenTheseQuestsActiveCount", "questType", canOnlySpawnWhenTheseQuestsActive);
    io.List("canOnlySpawnWhenTheseQuestsWonCount", "questType", canOnlySpawnWhenTheseQuestsWon);
    io.Enum("skipSpawnWhenThisQuestWon", skipSpawnWhenThisQuestWon);
    io.Int("skipSpawnCount", skipSpawnCount);
}
