/*
 * Measures a buff's running time against its world's clock, through one exchangeable instance
 * shared by all callers.
 */
#include "Game/Entity/Ability/WatchedBuffTiming.h"

#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/World.h"

namespace
{
const WatchedBuffTiming g_programTiming;
// Never null, because the setter falls back to the program's instance. It does not own its target,
// so an instance put here must stay alive until it is replaced.
const WatchedBuffTiming* g_timing = &g_programTiming;
} // namespace

const WatchedBuffTiming& GetWatchedBuffTiming()
{
    return *g_timing;
}

void SetWatchedBuffTiming(const WatchedBuffTiming* timing)
{
    g_timing = timing != nullptr ? timing : &g_programTiming;
}

// The outputs are written only when the result is true. A buff started at 10 seconds and asked at
// 12.5 gives a timeSinceStart of 2.5.
bool WatchedBuffTiming::QueryDuration(const Entity& buff, float& timeSinceStart, float& duration) const
{
    const IBuff* part = buff.IBuff();
    const World* world = buff.World();
    if (part == nullptr || world == nullptr)
        return false;
    const BuffDurationQuery query = part->Duration();
    if (!query.found)
        return false;
    timeSinceStart = world->GetTimeSeconds() - part->StartTime();
    duration = query.duration;
    return true;
}
