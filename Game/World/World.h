// A match world: the deterministic simulation that the host and every client run side by side.
// It grows with the features that make up a match; so far it keeps the tick it has reached,
// which its entities read for their logs.
#pragma once

#include <cstdint>

class World
{
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Ticks of 10 ms since the match began.
    int32_t GetTick() const { return tick; }
    void SetTick(int32_t newTick) { tick = newTick; }

private:
    int32_t tick = 0;
};
