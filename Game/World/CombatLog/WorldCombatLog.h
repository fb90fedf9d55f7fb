// The world's fan-out of combat events to a few listeners, called at once in the order they were
// added; nothing is queued or stored. The statistics are added first, when the world is built,
// so that they count an event before any view shows it.
#pragma once

#include "Core/Type/FixedVector.h"

#include <cstdint>

class World;
class WorldCombatLogEvent;
class WorldCombatLogListener;

class WorldCombatLog
{
public:
    static constexpr int32_t kMaxListenerCount = 4;

    explicit WorldCombatLog(World* world);
    // Every listener has been removed by now; one left behind is reported.
    ~WorldCombatLog();
    WorldCombatLog(const WorldCombatLog&) = delete;
    WorldCombatLog& operator=(const WorldCombatLog&) = delete;

    // A listener already present, or a fifth one, is reported and not added.
    void AddCallback(WorldCombatLogListener* listener);
    // A listener that is not present is reported.
    void RemoveCallback(WorldCombatLogListener* listener);
    void Notify(const WorldCombatLogEvent& event) const;

    int32_t CallbackCount() const { return _callbacks.Count(); }
    World* GetWorld() const { return world; }

private:
    World* world;
    FixedVector<WorldCombatLogListener*, kMaxListenerCount> _callbacks;
};
