// The creep camp spawner part of a unit definition ("creepCampSpawner"): which camp the unit makes
// at its place, which other camps it makes when baited, when it first spawns, whether and how
// soon it spawns again after its camp died, and the quests during which it may not spawn.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Quest/QuestEnums.h"

#include <cstdint>

class EntityDef;

class UnitCreepCampSpawnerDef : public Archivable
{
public:
    static constexpr int32_t kMaxQuestTypeCount = 11;
    using QuestTypes = FixedVector<QuestType, kMaxQuestTypeCount>;

    // "isCreepCampSpawner", then only when set "creepCampDef", "baitedCreepCampDefs",
    // "initialSpawnTime", "doesInfinitelyRespawn", "respawnTime" (only when respawning) and the two
    // quest lists, each a count and "questType" items, at most 11.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Resolves the camps and reports each that is not a creep camp: "%s specifies %s but it is not
    // a creep camp." and "%s specifies %s as a baited camp but it is not a creep camp.".
    void Validate(const EntityDef* owner) const;

    bool isCreepCampSpawner = false;
    EntityDefId creepCampDef;
    // By bait index.
    EntityDefIdList baitedCreepCampDefs;
    // Seconds of world time.
    float initialSpawnTime = -1.0f;
    bool doesInfinitelyRespawn = false;
    // Seconds after the camp's release.
    float respawnTime = -1.0f;
    QuestTypes cannotSpawnWhenTheseQuestsActive;
    // When not empty, the only quests during which the spawner may spawn.
    QuestTypes canOnlySpawnWhenTheseQuestsActive;

private:
    template <typename Io>
    void Visit(Io& io);
};
