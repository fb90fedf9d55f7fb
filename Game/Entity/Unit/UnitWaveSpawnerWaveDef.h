// One schedule of a wave spawner: which wave comes when, how often, at what level and under which
// conditions of the match.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/DefinitionLimits.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Quest/QuestEnums.h"

#include <cstdint>

class UnitWaveSpawnerWaveDef : public Archivable
{
public:
    static constexpr int32_t kMaxQuestTypeCount = 11;
    static constexpr float kMaxSeconds = DefinitionLimits::kMaxSeconds;
    using QuestTypes = FixedVector<QuestType, kMaxQuestTypeCount>;

    // "waveDefId", "initialSpawnTime", "respawnTime", "startingLevel", "maxSpawnCount",
    // "canSpawnWhenLaneInhibitorIsActive", "canSpawnWhenLaneInhibitorIsInactive",
    // "canSpawnDuringDay", "canSpawnDuringNight", the three quest lists (each a count and
    // "questType" items, at most 11), "skipSpawnWhenThisQuestWon" by name, "skipSpawnCount".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // A unit definition with an isWave part.
    EntityDefId waveDefId;
    // Seconds after the world script's wave start offset.
    float initialSpawnTime = 0.0f;
    float respawnTime = 0.0f;
    int32_t startingLevel = 0;
    // 0 and -1 both mean no limit.
    int32_t maxSpawnCount = -1;
    bool canSpawnWhenLaneInhibitorIsActive = true;
    bool canSpawnWhenLaneInhibitorIsInactive = true;
    bool canSpawnDuringDay = true;
    bool canSpawnDuringNight = true;
    QuestTypes cannotSpawnWhenTheseQuestsActive;
    QuestTypes canOnlySpawnWhenTheseQuestsActive;
    QuestTypes canOnlySpawnWhenTheseQuestsWon;
    QuestType skipSpawnWhenThisQuestWon = QuestType::Invalid;
    // How many due times the won quest suppresses.
    int32_t skipSpawnCount = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
