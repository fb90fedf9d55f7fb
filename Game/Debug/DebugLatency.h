// Simulated bad network on the receiving side of a local or LAN match: for each received packet,
// whether it is lost and when it may be handled. Two instances exist, one for the client
// ("Debug-ClientLatency") and one for the host ("Debug-ServerLatency"); their settings are never
// added to the setting system, so the simulation is off unless a developer turns it on in a debug
// window. The draws come from the program's stream (g_randomStream), never a world's, so the
// simulation's determinism is untouched. Main thread only.
#pragma once

#include "Core/Utility/Setting.h"
#include "Game/Debug/DebugLatencyDecision.h"

#include <cstdint>

class DebugLatency
{
public:
    // The reliable channel of the match packets: its packets are handled in the order sent.
    static constexpr int32_t kReliableChannel = 0;

    explicit DebugLatency(const char* groupName);
    DebugLatency(const DebugLatency&) = delete;
    DebugLatency& operator=(const DebugLatency&) = delete;

    // Asks only while "isEnabled" is on (asserted). Two draws on every call: the loss, below
    // "lostChance", and the delay, uniform over "minDelay" to "maxDelay" milliseconds with both
    // ends included. A packet of the reliable channel is never released before the reliable packet
    // decided before it, as the network itself would never hand them over out of order; packets of
    // the other channel may pass each other.
    void Decide(DebugLatencyDecision& decision, int32_t channel);

    Setting<bool> isEnabled;
    Setting<int32_t> minDelay;
    Setting<int32_t> maxDelay;
    Setting<float> lostChance;

private:
    bool hasReliableRelease = false;
    int32_t lastReliableReleaseTime = 0;
};
