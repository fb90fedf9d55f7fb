// The host's away-from-keyboard tracker, as the host's world sees it: a player's activity is noted
// when the world runs one of that player's hero-control commands.
#pragma once

#include <cstdint>

class WorldServerAfk
{
public:
    // The player (0 to 15) was active at the world's current tick.
    virtual void OnPlayerEvent(int32_t playerIndex) = 0;

protected:
    ~WorldServerAfk() = default;
};
