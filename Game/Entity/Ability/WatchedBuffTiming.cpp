#include "Game/Entity/Ability/WatchedBuffTiming.h"

namespace
{
const WatchedBuffTiming g_neutralTiming;
const WatchedBuffTiming* g_timing = &g_neutralTiming;
} // namespace

const WatchedBuffTiming& GetWatchedBuffTiming()
{
    return *g_timing;
}

void SetWatchedBuffTiming(const WatchedBuffTiming* timing)
{
    g_timing = timing != nullptr ? timing : &g_neutralTiming;
}

bool WatchedBuffTiming::QueryDuration(const Entity&, float&, float&) const
{
    return false;
}
