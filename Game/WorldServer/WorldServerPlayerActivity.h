// The host as the world tells it of its players' activity: what keeps a player from being taken
// for away from the keyboard. The world tells it nothing else of its players.
#pragma once

#include <cstdint>

class WorldServerPlayerActivity
{
public:
    // The player (0 to 15) was active at the world's current tick: one of its hero-control
    // commands ran, or its hero respawned.
    virtual void OnPlayerActivity(int32_t playerIndex) = 0;

protected:
    ~WorldServerPlayerActivity() = default;
};
