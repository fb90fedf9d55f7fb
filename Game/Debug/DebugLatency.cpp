/*
 * Draws loss and delay for one packet and turns the delay into a release time; state is kept
 * between calls only for the reliable channel.
 */
#include "Game/Debug/DebugLatency.h"

#include "Core/Math/RandomStream.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr int32_t kDefaultMinDelay = 70;
constexpr int32_t kDefaultMaxDelay = 80;
constexpr float kDefaultLostChance = 0.1f;
}

DebugLatency::DebugLatency(const char* groupName)
    : isEnabled("isEnabled", groupName, false)
    , minDelay("minDelay", groupName, kDefaultMinDelay)
    , maxDelay("maxDelay", groupName, kDefaultMaxDelay)
    , lostChance("lostChance", groupName, kDefaultLostChance)
{
}

void DebugLatency::Decide(DebugLatencyDecision& decision, int32_t channel)
{
    ASSERT_AS(isEnabled.GetValue(), "isEnabled");
    // Reset first, so that the early return below leaves a packet that is not lost and has release
    // time 0.
    decision = DebugLatencyDecision();
    if (!ASSERT(g_randomStream != NULL))
        return;
    decision.isLost = g_randomStream->NextFloat() < lostChance.GetValue();
    const uint32_t now = GetMillisecondTime() - RealTime::GetStartMilliseconds();
    // The stream reports "maxV >= minV" and gives the largest delay when the range is upside down.
    const int32_t delay = g_randomStream->IntInRange(minDelay.GetValue(), maxDelay.GetValue());
    // Added unsigned, since the sum may wrap and signed overflow would be undefined.
    decision.releaseTime = static_cast<int32_t>(now + static_cast<uint32_t>(delay));
    if (channel != kReliableChannel)
        return;
    // Compared as a difference, so the clock's wrap does not reorder the channel.
    if (hasReliableRelease && static_cast<int32_t>(static_cast<uint32_t>(decision.releaseTime) -
                                                   static_cast<uint32_t>(lastReliableReleaseTime)) < 0)
        decision.releaseTime = lastReliableReleaseTime;
    // The flag marks that a predecessor exists, as 0 is itself a possible time. Example: a packet
    // at 1000 with delay 80 is released at 1080; the next, at 1005 with delay 70, would be due at
    // 1075 and is held until 1080.
    hasReliableRelease = true;
    lastReliableReleaseTime = decision.releaseTime;
}
