// What the simulated bad network decided for one received match packet.
#pragma once

#include <cstdint>

struct DebugLatencyDecision
{
    // The packet is to be lost (the receivers only delay a reliable one).
    bool isLost = false;
    // Milliseconds since the program started at which the packet may be handled.
    int32_t releaseTime = 0;
};
