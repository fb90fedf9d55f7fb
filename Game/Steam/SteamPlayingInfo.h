// What the user is playing, published as the "pi_" rich-presence keys and read back from friends.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

struct SteamPlayingInfo
{
    // The id of the world and game mode being played.
    FixedString<256> worldGameModeId;
    // The def name of the player's hero.
    FixedString<256> hero;
    // Game time in whole seconds.
    int32_t time = 0;
    int32_t kills = 0;
    int32_t assists = 0;
    int32_t deaths = 0;
};
