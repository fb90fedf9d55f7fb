// What the client's network thread connects with, copied in one piece when it starts.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

struct WorldClientNetworkConnectParams
{
    int32_t channelCount = 2;
    // Bytes per second; 0 for unlimited.
    int32_t incomingBandwidth = 0;
    int32_t outgoingBandwidth = 0;
    // A dotted address or a name the platform's resolver looks up (IPv4 only).
    FixedString<256> hostName;
    int32_t port = 0;
    // The peer's time-out; 0 takes ENet's own limits (5 to 30 seconds).
    int32_t timeoutMilliseconds = 0;
    // Empty for no capture of the thread's passes and events.
    FixedString<261> networkEventCaptureFileName;
};
