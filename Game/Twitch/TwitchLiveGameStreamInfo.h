// One channel streaming the game right now, as the watch pages list it.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

struct TwitchLiveGameStreamInfo
{
    FixedString<256> channelName;
    FixedString<256> streamTitle;
    FixedString<256> channelUrl;
    int32_t viewerCount = 0;
};
