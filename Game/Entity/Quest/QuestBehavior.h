// The rules of one quest type, owned by its quest entity. The world's schedule tells the
// behaviour when its quest starts, updates it every tick and tells it when the quest ends; a
// quest without a behaviour never finishes by itself and ends only when its time runs out.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class Entity;

class QuestBehavior : public Archivable, public Checksummable
{
public:
    virtual ~QuestBehavior() = default;

    virtual void Start() = 0;
    // dt in seconds of world time; true once the quest is finished.
    virtual bool Update(float dt) = 0;
    // The quest is being completed: the type's own results (reward items).
    virtual void OnFinished() = 0;
    // After the quest ended: the type removes its units.
    virtual void Cleanup() = 0;
    // While the world preloads its data.
    virtual void PreLoadData() {}
    virtual bool HasParticipantUI() const { return false; }
    virtual bool IsParticipant(int32_t) const { return false; }
    // A hero picked up an item of proxyItem's definition.
    virtual void OnPickUpFinished(Entity&, Entity&) {}
    // source captured target, which belonged to previousTeamIndex.
    virtual void OnUnitCaptured(int32_t, Entity&, Entity&) {}
    // Whether the creep camp spawner may spawn while the quest runs.
    virtual bool AllowsCreepCampSpawn(const Entity&) const { return true; }
    // Seconds a spawner that may not spawn waits; not negative.
    virtual float CreepCampSpawnDelay() const { return 0.0f; }
};
